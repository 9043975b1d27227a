// The wait panel.
#include "wait_panel.h"

#include "../../platform/base/rounding.h"
#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

WaitPanel::WaitPanel(Form3& form)
    : sleep(form, "sleep"), sleept(form, "sleept", forms::ScrollBar::Orientation::Horizontal), timelbl(form, "timelbl"),
      statust(form, "statust"), sleepcmd(form, "sleepcmd"), f_(form)
{
    panel(sleep, 6000, 2600);
    label(timelbl, sleep, 300, 250, 5400, 300, "1");
    // The bar runs from 1 to 5000 ticks and starts at 1, which matches the "1" in timelbl.
    bar(sleept, sleep, 300, 650, 5400, 1, 5000, 10, 100);
    sleept.setValue(1);
    place(statust, sleep, 300, 1050, 5400, 300);
    statust.backColor = forms::colors::Black;
    // The strip needs its canvas before it is cleared to black; each wait paints it green from
    // there.
    statust.makeCanvas();
    statust.canvas->clear(forms::colors::Black);
    button(sleepcmd[0], sleep, 300, 1700, 2600, 500, "Ждать");
    button(sleepcmd[1], sleep, 3100, 1700, 2600, 500, "Отмена");

    for (int i = 0; i < 2; ++i) sleepcmd[i].onClick = [this, i] { sleepcmd_Click(i); };
    sleept.onChange = [this] { sleept_Change(); };
}

void WaitPanel::open()
{
    f_.Timer1.enabled = false;
    f_.otkl();
    sleep.visible = true;
}

void WaitPanel::sleept_Change() { timelbl.caption = std::to_string(sleept.value()); }

// Index 0 runs the chosen number of ticks at once; index 1 only closes the panel.
void WaitPanel::sleepcmd_Click(int index)
{
    Battle& b = f_.battle;
    if (index == 0) {
        const int n = sleept.value();
        forms::Canvas& strip = *statust.canvas;
        // The strip grows one step per tick. For a 5400-wide strip, 10 ticks give a step of 540.
        const int step = roundToInt(statust.width / n);
        // DrawEnabled 0 keeps the ticks from drawing; it is set back to 1 only after the panel
        // closes.
        b.DrawEnabled = 0;
        // A battle decided while it waits stays decided: no tick runs after its end.
        for (int i = 1; i <= n && !f_.endPanel.Picture5.visible; ++i) {
            f_.rules.Timer1_Timer();
            strip.fillBox(0, 0, double(i) * step, statust.height, forms::colors::Green);
        }
    }
    sleep.visible = false;
    f_.vkl();
    // If the battle ended during the wait, Timer1 stays off.
    f_.Timer1.enabled = !f_.endPanel.Picture5.visible;
    b.DrawEnabled = 1;
}

}  // namespace zorgant
