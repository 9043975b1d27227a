// The running battle on its screen: the timer and the command column's buttons (the
// stance label, the missiles, "Конфигурация", "Снять задачу", "Настройки" and the view's
// arrows).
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

void Form3::Konfig_Click()
{
    Battle& b = battle;
    if (!Timer1.enabled) return;
    movewindow();
    SOOBSHlbl.caption = "Нет выделенных зданий. Нет выделенных юнитов (которые могут поднимать предметы с земли).";
    int unit = -1;
    for (int r = 0; r <= LastPlayerRow && unit < 0; ++r) {
        if (b.UnitTable[r].SelSlot == 0) unit = r;
    }
    if (unit >= 0) {
        const int kind = b.UnitTable[unit].Kind;
        if (kind == KindTank || kind == KindBlackDeath || kind == KindMegatank || kind == KindUfo || kind == KindHuman) {
            configuration.open(unit);
            return;
        }
    }
    // No machine that carries gear: the unloading of a selected building, when an empty
    // worker stands at its front.
    int building = -1;
    for (int r = 1; r <= LastBuildingRow && building < 0; ++r) {
        if (b.BuildingTable[r].SelSlot == 0 && b.BuildingTable[r].HP >= 1) building = r;
    }
    if (building < 0) return;
    const BuildingRow& home = b.BuildingTable[building];
    int worker = -1;
    for (int r = 0; r <= LastPlayerRow && worker < 0; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.Kind == KindWorker && Battle::cellOf(u.X) == home.X && Battle::cellOf(u.Y) == home.Y - 1) worker = r;
    }
    if (worker < 0) {
        SOOBSHlbl.caption = "Около здания нет Рабочей машины. Некуда выгружать.";
        return;
    }
    if (b.UnitTable[worker].Cargo >= 1) {
        SOOBSHlbl.caption = "Эта Рабочая машина уже занята.";
        return;
    }
    unloading.open(building, worker);
}

void Form3::Command4_Click()
{
    Battle& b = battle;
    if (!Timer1.enabled) return;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        if (u.SelSlot < 0 || !Battle::onCell(u.X, u.Y)) continue;
        b.DirHold[r] = 0;
        u.DestX = u.X;
        u.DestY = u.Y;
    }
}

// The settings panel of the battle: speed and sound, for this battle only.
void Form3::Command11_Click()
{
    if (!Timer1.enabled) return;
    settings.open();
}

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
