// The running battle on its screen: the timer, the wait panel, the end panel, the
// stance label and the view's arrows.
#include "../../platform/base/game_error.h"
#include "../frontend/form1.h"
#include "../program/program.h"
#include "form3.h"

namespace zorgant {

void Form3::Timer1_Timer()
{
    rules.Timer1_Timer();
    if (!ClassicControls) assistant.afterTick();
    feedback.afterTick();
}

void Form3::sleept_Change() { timelbl.caption = std::to_string(sleept.value()); }

void Form3::sleepcmd_Click(int index)
{
    if (index == 0) {
        const int n = sleept.value();
        forms::Canvas& strip = *statust.canvas;
        const int step = roundToInt(statust.width / n);
        battle.DrawEnabled = 0;
        // A battle decided while it waits stays decided: no tick runs after its end.
        for (int i = 1; i <= n && !endPanel.Picture5.visible; ++i) {
            rules.Timer1_Timer();
            strip.fillBox(0, 0, double(i) * step, statust.height, forms::colors::Green);
        }
    }
    sleep.visible = false;
    vkl();
    Timer1.enabled = !endPanel.Picture5.visible;
    battle.DrawEnabled = 1;
}

void Form3::ATAKA_Click()
{
    if (!Timer1.enabled) return;
    const bool toMove = battle.AttackMode == FlagOn;
    battle.AttackMode = toMove ? 0 : -1;
    ATAKA.caption = toMove ? "ПЕРЕМЕЩЕНИЕ" : "АТАКА";
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = battle.UnitTable[r];
        if (u.SelSlot >= 0) u.Stance = toMove ? StanceMove : StanceAttack;
    }
}

void Form3::fraket_Click() { rules.fraket_Click(); }

void Form3::VLEVO_Click()
{
    if (battle.ViewX > viewLimits().left) battle.ViewX -= CellSize;
    rules.sdvig();
}

void Form3::VPRAVO_Click()
{
    // Played classic, "Вправо" moves on while the screen's right edge is short of column 100.
    const bool further = ClassicControls ? battle.ViewX + viewWidth() < 100.0 * CellSize : battle.ViewX < viewLimits().right;
    if (further) battle.ViewX += CellSize;
    rules.sdvig();
}

void Form3::VVERH_Click()
{
    if (battle.ViewY > viewLimits().top) battle.ViewY -= CellSize;
    rules.sdvig();
}

void Form3::Vniz_Click()
{
    if (battle.ViewY < viewLimits().bottom) battle.ViewY += CellSize;
    rules.sdvig();
}

}  // namespace zorgant
