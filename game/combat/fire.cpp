// Weapon fire: the target bookkeeping, the fire checks of both sides, the line of fire,
// shooting with its damage and kills, the stance toggle and the battle sound pool.
#include <cmath>

#include "combat_rules.h"

namespace zorgant {

CombatRules::FireLine CombatRules::lineOfFire(int target) const
{
    const UnitRow& s = b.UnitTable[b.CurUnit];
    const UnitRow& t = b.UnitTable[target];
    const double dx = static_cast<double>(t.X) - s.X, dy = static_cast<double>(t.Y) - s.Y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) return {false, 0};  // a unit on the shooter's own spot is never a target
    const int side = s.X >= t.X ? -1 : 1;
    const double ratio = dy / d;
    double ox = roundHalfEven(dx / CellSize), oy = roundHalfEven(dy / CellSize);
    const long long n = static_cast<long long>(roundHalfEven(d)) / CellSize;
    for (long long k = 1; k <= n; ++k) {
        oy = ratio * static_cast<double>(k);
        ox = side * std::sqrt(std::max(0.0, static_cast<double>(k * k) - oy * oy));
        if (b.SolidGrid(roundHalfEven(b.CurCellX + ox), roundHalfEven(b.CurCellY + oy)) == 1) break;
    }
    const bool open = b.SolidGrid(roundHalfEven(b.CurCellX + ox), roundHalfEven(b.CurCellY + oy)) == 0;
    return {open, d};
}

// The walk of a line of fire samples cells between the two units; when both stand well
// inside the map it cannot leave it, so skipping a walk whose outcome cannot matter then
// changes nothing (outside, the walk runs as always and may end in a run-time error).
bool CombatRules::walkStaysInside(int target) const
{
    // A position lies on cells 1..99 when 513 <= X <= 101987 (no half can occur: 1025 is odd).
    const UnitRow& t = b.UnitTable[target];
    const auto inside = [](long long world) { return world >= 513 && world <= 101987; };
    const auto insideCell = [](long long c) { return c >= 1 && c <= 99; };
    return insideCell(b.CurCellX) && insideCell(b.CurCellY) && inside(t.X) && inside(t.Y);
}

bool CombatRules::withinRange(int target, int rangeCells) const
{
    const UnitRow& s = b.UnitTable[b.CurUnit];
    const UnitRow& t = b.UnitTable[target];
    const long long dx = static_cast<long long>(t.X) - s.X, dy = static_cast<long long>(t.Y) - s.Y;
    const long long range = static_cast<long long>(rangeCells) * CellSize;
    return dx * dx + dy * dy <= range * range;  // the same as comparing the square root
}

bool CombatRules::fireTestPasses(int target) const
{
    const int row = b.CurUnit;
    const UnitRow& s = b.UnitTable[row];
    const int range = b.WeaponTable[b.UnitGear[row].WeaponKind].Range;
    const bool readyShooter = s.Reload == 0 && Battle::onCell(s.X, s.Y) && b.UnitTable[target].HP > 0;
    if (walkStaysInside(target)) return readyShooter && withinRange(target, range) && lineOfFire(target).open;
    const FireLine line = lineOfFire(target);
    return line.open && line.distance <= range * double(CellSize) && readyShooter;
}

void CombatRules::targetBookkeeping()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    if (u.Stance == StanceEngaged && b.UnitTable[u.Target].HP < 1) {
        u.Stance = StanceAttack;
        u.Target = 0;
    }
    if (u.Reload > 0) u.Reload += 1;
    if (b.UnitTable[u.Target].HP < 1) u.Target = 0;
}

void CombatRules::playerFireCheck()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    if (b.CycleTick % 10 != 0 || b.UnitGear[row].WeaponCharge == 0 || b.SolidGrid(b.CurCellX, b.CurCellY) != 0 || u.HP < 1 ||
        u.HP > LivingHPLimit) {
        return;
    }
    if (u.Reload > b.ReloadTime[row]) u.Reload = 0;
    const bool ready = u.Reload == 0;
    if (u.Reload == 0 && u.Target > 0 && fireTestPasses(u.Target)) fire1();
    if (u.Target == 0) {
        for (int t = FirstEnemyRow; t <= LastUnitRow; ++t) {
            if (b.UnitTable[t].HP <= 0) continue;
            b.OtherRow = t;
            if (fireTestPasses(t)) fire();
        }
    }
    if (ready && u.Reload == 0) u.Reload = 2;
}

void CombatRules::enemyFireCheck()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    const GearRow& gear = b.UnitGear[row];
    if (gear.WeaponCharge == 0 || gear.WeaponKind == 0 || !Battle::onCell(u.X, u.Y) || b.SolidGrid(b.CurCellX, b.CurCellY) != 0 ||
        u.HP < 1 || u.HP > WreckHPLimit) {
        return;
    }
    if (u.Reload > b.ReloadTime[row]) u.Reload = 0;
    if (u.Reload != 0) return;
    for (int t = 0; t <= LastPlayerRow; ++t) {
        if (b.UnitTable[t].HP <= 0) continue;
        // A turning unit does not fire; when the test cannot fail it is not made.
        const bool passes = walkStaysInside(t) ? u.WantDir == u.Dir && fireTestPasses(t) : fireTestPasses(t) && u.WantDir == u.Dir;
        if (passes) {
            u.Stance = StanceEngaged;
            b.OtherRow = t;
            fire();
        }
    }
    if (u.Reload == 0) u.Reload = 2;
}

namespace {

// The facing toward a vector: 0 up, clockwise; sectors meet at 22.5 + 45k degrees.
int octant(double dx, double dy, double d)
{
    static const double cos22 = std::cos(22.5 * M_PI / 180), cos67 = std::cos(67.5 * M_PI / 180);
    const bool right = dx >= 0;
    const bool upper = dy <= 0;
    const double share = upper ? std::fabs(dy) / d : std::fabs(dx) / d;
    if (right && upper) return share >= cos22 ? 0 : share >= cos67 ? 1 : 2;
    if (right) return share >= cos22 ? 2 : share >= cos67 ? 3 : 4;
    if (upper) return share >= cos22 ? 0 : share >= cos67 ? 7 : 6;
    return share >= cos22 ? 6 : share >= cos67 ? 5 : 4;
}

}  // namespace

int CombatRules::soundDistance(double x, double y) const
{
    const double dx = b.ViewX + 9600 - x, dy = b.ViewY + 7680 - y;
    return roundToInt(std::sqrt(dx * dx + dy * dy) / CellSize);
}

void CombatRules::fire()
{
    b.UnitTable[b.CurUnit].Target = b.OtherRow;
    fire1();
}

void CombatRules::fire1()
{
    const int row = b.CurUnit;
    UnitRow& s = b.UnitTable[row];
    b.OtherRow = s.Target;
    UnitRow& t = b.UnitTable[b.OtherRow];
    const double dx = static_cast<double>(t.X) - s.X, dy = static_cast<double>(t.Y) - s.Y;
    s.WantDir = octant(dx, dy, std::sqrt(dx * dx + dy * dy));
    const int dc = soundDistance(s.X, s.Y);
    if (s.WantDir == s.Dir) {
        pusk_raket();
        obrabotka_iskr();
        s.Reload = 1;
        t.HP -= b.WeaponTable[b.UnitGear[row].WeaponKind].Damage;
        b.SoundPending[1] = -1;
        b.UnitGear[row].WeaponCharge -= 1;
        if (dc < b.SoundState[1]) {
            screen.setSoundVolume(Player::Shot, b.SoundState[0], b.EffectsVolume - b.SoundAbsorption * dc);
            b.SoundState[1] = dc;
        }
    }
    if (t.HP < 1) {
        b.BlockGrid(Battle::cellOf(t.X), Battle::cellOf(t.Y)) = 0;
        t.HP = WreckHP;
    }
}

void CombatRules::flagExplosion(double x, double y)
{
    b.SoundPending[2] = -1;
    const int dc = soundDistance(x, y);
    if (dc < b.SoundState[2]) {
        screen.setSoundVolume(Player::Explosion, b.SoundState[21], b.EffectsVolume - b.SoundAbsorption * dc);
        b.SoundState[2] = dc;
    }
}

void CombatRules::startPendingSounds()
{
    b.SoundState[1] = 250;
    b.SoundState[2] = 250;
    if (b.SoundPending[1] == -1 && b.SoundOff == 0) {
        b.SoundPending[1] = 0;
        screen.startSound(Player::Shot, b.SoundState[0]);
        b.SoundState[0] += 1;
    }
    if (b.SoundPending[2] == -1 && b.SoundOff == 0) {
        b.SoundPending[2] = 0;
        screen.startSound(Player::Explosion, b.SoundState[21]);
        b.SoundState[21] += 1;
    }
    if (b.SoundState[0] > 14) b.SoundState[0] = 0;
    if (b.SoundState[21] > 14) b.SoundState[21] = 0;
}

}  // namespace zorgant
