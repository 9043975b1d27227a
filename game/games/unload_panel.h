#pragma once
// The unloading panel smresurs: a worker standing empty at the front of a selected
// building takes one of the building's three resources, as much as it chooses up to a
// full load, and drives a cell on with it.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class UnloadPanel {
public:
    explicit UnloadPanel(Form3& form);

    forms::PictureBox smresurs;
    forms::ControlArray<forms::CommandButton, 3> Command16;  // the resource: aluminium, energy, Х11
    forms::ControlArray<forms::Label, 3> SMRESURSNAD;        // the building's three stocks
    forms::Label VIGRUZ;                                     // "Выгрузить ресурс: ..." chosen
    forms::ScrollBar kolresurs;                              // the amount
    forms::Label Label11;                                    // "Количество: " and the amount
    forms::ControlArray<forms::CommandButton, 2> Command17;  // 0 "ОК", 1 "Отмена"

    // Stops the battle and shows the panel for the building in row `building` (which
    // becomes CurUnit) and the worker in unit row `worker` at its front.
    void open(int building, int worker);
    void Command16_Click(int index);
    void kolresurs_Change();
    void Command17_Click(int index);

private:
    Form3& f_;
};

}  // namespace zorgant
