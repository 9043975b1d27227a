#pragma once
// The construction centre's panel buildzd: the four buildings it can raise, paged with
// "<" and ">", each with its picture and its description and price; "Построить" pays from
// the centre's stocks and leaves the choice of the site to a press on the map.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class ConstructionPanel {
public:
    explicit ConstructionPanel(Form3& form);

    forms::PictureBox buildzd;
    forms::ControlArray<forms::Label, 3> Al;  // the centre's stocks
    forms::PictureBox BZDPIC;                 // the picture of the building shown
    forms::ControlArray<forms::Label, 4> Label1;  // the four descriptions, one visible
    forms::CommandButton lb;           // "<"
    forms::CommandButton rb;           // ">"
    forms::CommandButton Buildbutton;  // "Построить"
    forms::CommandButton Canc;         // "Отмена"

    // Shows the panel for the construction centre in building row CurUnit, with the
    // first building.
    void open();
    void lb_Click();
    void rb_Click();
    void Buildbutton_Click();
    void Canc_Click();

private:
    void showChoice();
    Form3& f_;
};

}  // namespace zorgant
