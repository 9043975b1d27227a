#pragma once
// The map editor's panel Panelred: picture buttons of the tools in four groups (machines,
// terrain, buildings and devices, weapons on the ground), each with its caption, and the
// buttons that take things away, stop laying, and store or load the map. A tool button
// only chooses what a press on the map view lays (PlaceCode); the chosen one is lit.
#include <functional>

#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class EditorPanel {
public:
    explicit EditorPanel(Form3& form);

    forms::PictureBox Panelred;
    forms::ControlArray<forms::Label, 4> Gruppa;  // the groups' titles
    forms::ControlArray<forms::PictureBox, 9> Ustunit;
    forms::ControlArray<forms::Label, 9> Ustunitnad;
    forms::ControlArray<forms::PictureBox, 8> Fon;
    forms::ControlArray<forms::Label, 8> Fonnad;
    forms::ControlArray<forms::PictureBox, 5> Zdan;
    forms::ControlArray<forms::Label, 5> Zdannad;
    forms::PictureBox CBSPISOK;
    forms::Label CBSPISOKnad;
    forms::ControlArray<forms::PictureBox, 7> ORIJI;
    forms::ControlArray<forms::Label, 7> ORIJInad;
    forms::CommandButton Command15;   // "Удалить здание\прибор"
    forms::CommandButton Delunit;     // "Удалить юнита"
    forms::CommandButton VOVEMOUS;    // "Перемещение"
    forms::CommandButton Saveorload;  // "Сохранить/загрузить карту"

    void Ustunit_Click(int index);
    void Fon_Click(int index);
    void Zdan_Click(int index);
    void ORIJI_Click(int index);
    void CBSPISOK_Click();
    void Command15_Click();
    void Delunit_Click();
    void VOVEMOUS_Click();  // no tool: a press on the map selects and moves again

    // Lights the button of the tool PlaceCode names (none while a paid building waits
    // for its site).
    void showChosenTool();
    // Its place on the screen: beside the command column, from the top.
    void placeBeside(double columnLeft);

private:
    Form3& f_;
    bool deviceListChosen_ = false;  // the device tool came from the list, not the draw
};

}  // namespace zorgant
