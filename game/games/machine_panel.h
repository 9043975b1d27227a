#pragma once
// The machine factory's panel Build: a picture button for each machine of the player's
// faction with its three prices under it, the factory's stocks, and whether its exit is
// free. A machine ordered here waits inside the factory and drives out when it is done.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class MachinePanel {
public:
    explicit MachinePanel(Form3& form);

    forms::PictureBox Build;
    forms::Label Met, Energy, Metan;  // the factory's stocks
    forms::PictureBox Btank, Razv, Picture3, Picture2, Transportpic;
    // The unit prices, three to a kind: label p shows PriceTable(p div 3, p mod 3).
    forms::ControlArray<forms::Label, 18> cenaunit;
    forms::Label vozmexit;  // whether the exit is free
    forms::CommandButton Cancel;

    // Shows the panel for the machine factory in building row CurUnit.
    void open();
    // Writes the price table into the price labels.
    void pisatelceniunitov();
    // The buttons and prices of the machines the other faction builds are hidden; the
    // buttons left close ranks in the middle of the panel.
    void hideOtherFaction(int faction);

    void Btank_Click();
    void Razv_Click();
    void Picture3_Click();
    void Picture2_Click();
    void Transportpic_Click();
    void Cancel_Click();

private:
    void order(int kind);
    void arrange();
    Form3& f_;
};

}  // namespace zorgant
