#pragma once
// The wait panel sleep: the battle runs the number of ticks chosen on the bar at once,
// undrawn, while a strip fills with their progress; "Отмена" closes it without a tick.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class WaitPanel {
public:
    explicit WaitPanel(Form3& form);

    forms::PictureBox sleep;
    forms::ScrollBar sleept;                                // ticks to wait
    forms::Label timelbl;                                   // their number
    forms::PictureBox statust;                              // the wait's progress bar
    forms::ControlArray<forms::CommandButton, 2> sleepcmd;  // 0 "Ждать", 1 "Отмена"

    // Shows the panel over the battle, which stops with the commands until it closes.
    void open();
    void sleepcmd_Click(int index);
    void sleept_Change();

private:
    Form3& f_;
};

}  // namespace zorgant
