// Guided missiles: launched by the player's order, by an opponent launcher that is shot
// at, and by the opponent's attack on buildings; they climb out of the map, fall on the
// aim point and explode in stages that hurt every unit near it and the building under it.
#include <cmath>

#include "../render/battle_pictures.h"
#include "combat_rules.h"

namespace zorgant {

namespace {

constexpr double MissileRange = 14.0 * CellSize;

// Whether a world point lies strictly inside the drawn window of the view.
bool inWindow(const Battle& b, double x, double y)
{
    const long long column = static_cast<long long>(x) / CellSize, row = static_cast<long long>(y) / CellSize;
    return column > b.MapViewLeft / 25.0 && column < b.MapViewRight / 25.0 && row > b.MapViewTop / 25.0 && row < b.MapViewBottom / 25.0;
}

}  // namespace

void CombatRules::startMissile(int launcher, double fromX, double fromY, double aimX, double aimY)
{
    b.UnitTable[launcher].Kind = KindLauncherEmpty;
    MissileRow& m = b.MissileTable[launcher];
    m.ClimbX = static_cast<float>(fromX + 512);  // half a cell
    m.ClimbY = static_cast<float>(fromY);
    m.AimX = static_cast<float>(aimX);
    m.AimY = static_cast<float>(aimY);
    m.FallY = 0;
    m.ClimbReference = static_cast<float>(aimY);
}

void CombatRules::pusk_raket()
{
    const UnitRow& shooter = b.UnitTable[b.CurUnit];
    const int target = b.OtherRow;
    const UnitRow& t = b.UnitTable[target];
    if (t.Kind != KindLauncher || target <= LastPlayerRow) return;
    const double dx = static_cast<double>(t.X) - shooter.X, dy = static_cast<double>(t.Y) - shooter.Y;
    if (std::sqrt(dx * dx + dy * dy) > MissileRange) return;
    startMissile(target, t.X, t.Y, shooter.X, shooter.Y);
    screen.message("Зафиксирован запуск ракеты.");
    if (b.SoundOff == 0) screen.startSound(Player::Launch);
}

void CombatRules::fraket_Click()
{
    if (!screen.timerEnabled()) return;
    b.MissileAiming = FlagOn;
    screen.message("Для запуска ракеты нужно выделить хотя бы одну Ракетницу.");
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.SelSlot >= 0 && u.Kind == KindLauncher && u.HP > 0) {
            screen.message("Выберите цель> (на расстоянии до 14)");
            return;
        }
    }
}

void CombatRules::launchMissiles()
{
    const double aimX = b.ViewX + b.PressX, aimY = b.ViewY + b.PressY;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        const double dx = u.X - aimX, dy = u.Y - aimY;
        if (std::sqrt(dx * dx + dy * dy) > MissileRange || u.Kind != KindLauncher || u.SelSlot < 0) continue;
        screen.message("Ракета запущена.");
        startMissile(r, u.X, u.Y, aimX, aimY);
        if (b.SoundOff == 0) screen.startSound(Player::Launch);
    }
}

void CombatRules::destroyBuilding(int row)
{
    BuildingRow& building = b.BuildingTable[row];
    for (int dx = 0; dx <= 2; ++dx) {
        for (int dy = 0; dy <= 1; ++dy) {
            const int x = building.X + dx, y = building.Y + dy;
            if (!Grid<Byte>::inside(x, y)) continue;
            b.TerrainGrid(x, y) = TerrainScorchedFirst + roundToInt(random.next() * 4);
            b.BlockGrid(x, y) = 0;
            b.SolidGrid(x, y) = 0;
        }
    }
    // A machine factory at work keeps its exit closed for the machine inside; fallen, it
    // no longer lets that machine out, and the exit must not stay an invisible wall.
    if (building.Kind == BuildingMachineFactory && building.WorkTimer > 2) b.setCellClosed(building.X + 1, building.Y - 1, false);
    if (building.SelSlot >= 0) {
        screen.statusPanel().clear(forms::colors::Black);
        screen.setSelectionRow(building.SelSlot, " ", " ");
    }
    for (Int16* field : {&building.X, &building.Y, &building.Kind, &building.SelSlot, &building.Number, &building.Aluminium,
                         &building.Energy, &building.X11, &building.Side}) {
        *field = 0;
    }
}

void CombatRules::raketa_upravlen()
{
    for (b.CurUnit = 0; b.CurUnit <= LastUnitRow; b.CurUnit += 1) {
        MissileRow& m = b.MissileTable[b.CurUnit];
        if (m.ClimbX > 0) {
            m.ClimbY -= 1000;
            if (inWindow(b, m.ClimbX, m.ClimbY)) placeSprite(takeSprite(), m.ClimbX, m.ClimbY, holder("Raketavv")[0]);
            if (m.ClimbY <= m.ClimbReference - 100000) {
                m.ClimbX = 0;
                m.ClimbY = 0;
            }
        }
        if (m.ClimbX == 0 && m.AimX > 0) {
            if (m.FallY < m.AimY) {
                m.FallY += 1000;
                if (m.FallY < m.AimY && inWindow(b, m.AimX, m.FallY)) placeSprite(takeSprite(), m.AimX, m.FallY, holder("Raketavn")[0]);
            }
            if (m.FallY >= m.AimY) explodeMissile(m);
        }
        const UnitRow& u = b.UnitTable[b.CurUnit];
        if (u.Kind == KindUfo && u.HP > UfoGroundHP && u.HP < WreckHPLimit) {
            // The landing step is the rule; the unit pass shows the UFO where it is seen,
            // so this sprite stays hidden.
            const int sprite = takeSprite();
            UFO_RIS(b.CycleTick % 3, sprite);
            if (sprite) b.ta[sprite].visible = false;
        }
    }
}

void CombatRules::explodeMissile(MissileRow& m)
{
    const double ax = m.AimX, ay = m.AimY;
    const int sprite = takeSprite();
    if (m.ClimbY == 0) {
        placeSprite(sprite, ax, ay, holder("vzriv1")[0]);
        m.ClimbY = 1;
        flagExplosion(ax, ay);
    }
    // The stage is stored before its effects: a stage that fails (an impact off the map)
    // is not tried again, and the missile burns out in its nine ticks all the same.
    m.ClimbY += 1;
    const int stage = static_cast<int>(m.ClimbY);
    if (stage == 3) placeSprite(sprite, ax, ay, holder("vzriv2")[0]);
    if (stage == 4 || stage == 5) placeSprite(sprite, ax, ay, holder("vzriv3")[0]);
    // The smoke of the last stages (the burnt-out fireball holds on to the end).
    if (stage >= 6) placeSprite(sprite, ax, ay, holder("vzriv4")[0]);
    if (stage == 6 || stage == 7) {
        const long long cx = static_cast<long long>(ax) / CellSize, cy = static_cast<long long>(ay) / CellSize;
        b.GroundItemGrid[ItemCode](cx, cy) = 0;
        b.GroundItemGrid[ItemCharge](cx, cy) = 0;
        if (b.TerrainGrid(cx, cy) < 7) b.TerrainGrid(cx, cy) = TerrainScorchedFirst + roundToInt(random.next() * 4);
    }
    if (stage == 7) {
        for (int r = 1; r <= LastBuildingRow; ++r) {
            BuildingRow& building = b.BuildingTable[r];
            if (building.HP <= 0 || ax < double(CellSize) * building.X || ax > double(CellSize) * (building.X + 2) ||
                ay < double(CellSize) * building.Y || ay > double(CellSize) * (building.Y + 1)) {
                continue;
            }
            building.HP -= 500;
            if (building.HP < 1) destroyBuilding(r);
        }
    }
    if (stage >= 2 && stage <= 9) {
        for (int r = 0; r <= LastUnitRow; ++r) {
            UnitRow& u = b.UnitTable[r];
            if (u.HP <= 0 || std::fabs(u.X - ax) > CellSize || std::fabs(u.Y - ay) > CellSize) continue;
            u.HP -= 100;
            if (u.HP < 1) {
                b.BlockGrid(Battle::cellOf(u.X), Battle::cellOf(u.Y)) = 0;
                u.HP = WreckHP;
            }
        }
    }
    if (stage == 9) m.AimX = 0;
}

}  // namespace zorgant
