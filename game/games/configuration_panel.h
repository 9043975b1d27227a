#pragma once
// The configuration panel Konf of a machine that carries gear: its weapon, its storage
// module and the item on the ground under it, each in a slot with its charge. An item
// dragged onto another slot changes places with what lies there, at once on the machine
// and on the ground; "OK" closes the panel and the battle goes on.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class ConfigurationPanel {
public:
    explicit ConfigurationPanel(Form3& form);

    forms::PictureBox Konf;
    forms::ControlArray<forms::Label, 3> KonfTitle;      // the three slots' titles
    forms::ControlArray<forms::PictureBox, 3> picture1;  // the slots' items, dragged between them
    forms::ControlArray<forms::Label, 3> ppushk;         // the items' charges
    forms::CommandButton Command2;                       // "OK": the gear as the slots show it

    // Stops the battle and shows the panel for the machine in unit row `unit`, which
    // becomes CurUnit.
    void open(int unit);
    void picture1_MouseDown(int index);
    void picture1_DragDrop(int index);
    void Command2_Click();

private:
    void showSlot(int slot);
    Form3& f_;
};

}  // namespace zorgant
