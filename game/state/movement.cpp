// Movement: a unit chooses a facing toward its destination whenever it stands on a cell,
// turns one step a tick, and walks 41 units a tick, 25 steps a cell, reserving the cell
// ahead and freeing the one behind; a closed way sends it round by the detour.
#include <cstdlib>

#include "unit_rules.h"

namespace zorgant {

namespace {

int sign(long long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

// A unit at rest keeps its cell closed.
void UnitRules::holdCellAtRest()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    if (u.Y == u.DestY && u.X == u.DestX) b.BlockGrid(b.CurCellX, b.CurCellY) = 1;
}

// On a cell, with a way still to go, a unit chooses the facing of its next step: toward
// its destination, or round what stands in the way.
void UnitRules::chooseDirection()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    b.UnitMoving = u.Y != u.DestY || u.X != u.DestX ? FlagOn : FlagOff;
    if (!(b.AtCellCentre == FlagOn && b.DirHold[row] == 0 && b.UnitMoving == FlagOn && u.WantDir == u.Dir && u.Stance != StanceEngaged)) return;
    if (u.HP > WreckHPLimit) {  // a wreck stops where it stands
        u.DestX = u.X;
        u.DestY = u.Y;
    }
    b.DirChosen = 0;
    struct Rule {
        bool applies;
        int dir;
    };
    const Rule rules[] = {
        {u.DestY < u.Y && u.DestX < u.X, 7}, {u.Y < u.DestY && u.X < u.DestX, 3}, {u.Y < u.DestY && u.DestX < u.X, 5},
        {u.DestY < u.Y && u.X < u.DestX, 1}, {u.DestY < u.Y && u.X == u.DestX, 0}, {u.Y < u.DestY && u.X == u.DestX, 4},
        {u.X < u.DestX && u.Y == u.DestY, 2}, {u.DestX < u.X && u.Y == u.DestY, 6},
    };
    for (const Rule& r : rules) {
        if (!r.applies) continue;
        u.WantDir = r.dir;
        b.DirChosen = 1;
        break;
    }
    const int cx = b.CurCellX, cy = b.CurCellY;
    int dx = stepX(u.WantDir), dy = stepY(u.WantDir);
    if (closed(cx + dx, cy + dy)) {
        obhod();
    } else if (dx != 0 && dy != 0 && (closed(cx, cy + dy) || closed(cx + dx, cy))) {
        obhod();
    }
    dx = stepX(u.WantDir);
    dy = stepY(u.WantDir);
    if (b.DirChosen == 1) {
        const bool straight = dx == 0 || dy == 0;
        if (straight && closed(cx + dx, cy + dy)) b.DirHold[row] = -1;
        if (!straight && !closed(cx + dx, cy) && !closed(cx, cy + dy) && !closed(cx + dx, cy + dy)) b.DirHold[row] = -1;
    }
}

// A unit facing its way steps on, while the cells ahead are open.
void UnitRules::takeStep()
{
    const int row = b.CurUnit;
    const UnitRow& u = b.UnitTable[row];
    if (!(u.Stance != StanceEngaged || b.UnitGear[row].WeaponCharge == 0)) return;
    if (u.Dir != u.WantDir || b.UnitMoving != FlagOn) return;
    const int dx = stepX(u.Dir), dy = stepY(u.Dir), cx = b.CurCellX, cy = b.CurCellY;
    if (b.AtCellCentre == FlagOn) {
        if (closed(cx + dx, cy + dy)) return;
        if (dx != 0 && dy != 0 && (closed(cx + dx, cy) || closed(cx, cy + dy))) return;
        shag();
    } else {
        shag();  // the crossing goes on: its cell was reserved when it began
    }
}

// One step: the cell ahead claimed on leaving a cell, the step counted.
void UnitRules::shag()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    b.DirHold[row] = 0;
    if (b.StepCount[row] < 250) b.StepCount[row] += 1;
    if (Battle::onCell(u.X, u.Y)) {
        b.BlockGrid(b.CurCellX + b.DirDX, b.CurCellY + b.DirDY) = 1;
        b.StepCount[row] = 0;
    }
    // The cell left behind opens, unless it is a building's (a machine leaving its factory
    // stood on the footprint): opened, the machine could walk straight back into the
    // factory before the next stamping and stand there shut in for good.
    const int behindX = b.CurCellX - b.DirDX, behindY = b.CurCellY - b.DirDY;
    if (b.StepCount[row] == 15 && b.SolidGrid(behindX, behindY) == 0) b.BlockGrid(behindX, behindY) = 0;
    b.StepLen = 41;
    u.X += b.StepLen * stepX(u.Dir);
    u.Y += b.StepLen * stepY(u.Dir);
}

// A unit turns one eighth a tick, the shorter way, toward the facing it wants.
void UnitRules::turn()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    b.DirBefore = u.Dir;
    if (u.WantDir != u.Dir) {
        const int d = u.WantDir - b.DirBefore;
        if (d >= -4 && d <= -1) {
            u.Dir -= 1;
        } else if (d >= 1 && d <= 4) {
            u.Dir += 1;
        } else if (d < -4) {
            u.Dir += 1;
        } else if (d > 4) {
            u.Dir -= 1;
        }
    }
    if (u.Dir == 8) u.Dir = 0;
    if (u.Dir == -1) u.Dir = 7;
}

// The exit cell beyond the obstacle, then two wall followers race to it, one keeping
// the wall on its left, the other on its right; the unit turns to the winner's side.
UnitRules::DetourHeadings UnitRules::detourHeadings(int ux, int uy, int ex, int ey) const
{
    int sx = sign(ex - ux), sy = sign(ey - uy);
    DetourHeadings h{{ux, uy, sx, sy}, {ux, uy, sx, sy}};
    if (sx == 0 || sy == 0) return h;
    if (closed(ux + sx, uy)) {
        h.a.hy = h.b.hy = 0;
    } else if (closed(ux, uy + sy)) {
        h.a.hx = h.b.hx = 0;
    } else if (closed(ux + sx, uy + sy)) {
        const Follower onX{ux + sx, uy, 0, sy}, onY{ux, uy + sy, sx, 0};
        if (sx == sy) {
            h.a = onX;
            h.b = onY;
        } else {
            h.a = onY;
            h.b = onX;
        }
    }
    return h;
}

void UnitRules::followLeft(Follower& f) const
{
    if (f.x < 1 || f.x > 99 || f.y < 1 || f.y > 99) return;
    const bool aheadClosed = closed(f.x + f.hx, f.y + f.hy);
    if (aheadClosed && !closed(f.x + f.hy, f.y - f.hx)) {
        f.x += f.hy;
        f.y -= f.hx;
    } else if (!aheadClosed) {
        f.x += f.hx;
        f.y += f.hy;
        const int hx = f.hx;
        f.hx = -f.hy;
        f.hy = hx;
    }
}

void UnitRules::followRight(Follower& f) const
{
    if (f.x < 1 || f.x > 99 || f.y < 1 || f.y > 99) return;
    const bool aheadClosed = closed(f.x + f.hx, f.y + f.hy);
    if (aheadClosed && !closed(f.x - f.hy, f.y + f.hx)) {
        f.x -= f.hy;
        f.y += f.hx;
    } else if (!aheadClosed) {
        f.x += f.hx;
        f.y += f.hy;
        const int hx = f.hx;
        f.hx = f.hy;
        f.hy = -hx;
    }
}

void UnitRules::obhod()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    const int ux = b.CurCellX, uy = b.CurCellY;
    const int tx = Battle::cellOf(u.DestX), ty = Battle::cellOf(u.DestY);
    // The exit cell.
    int ex = ux, ey = uy;
    for (int move = 0; move < 101; ++move) {
        ex += sign(tx - ex);
        ey += sign(ty - ey);
        if (!closed(ex, ey)) break;
    }
    // The race.
    DetourHeadings start = detourHeadings(ux, uy, ex, ey);
    Follower a = start.a, bf = start.b;
    int winner = 0;
    for (int pass = 0; pass < 101 && winner == 0; ++pass) {
        followLeft(a);
        followRight(bf);
        if (a.x == ex && a.y == ey) {
            winner = 1;
        } else if (bf.x == ex && bf.y == ey) {
            winner = 2;
        }
    }
    if (winner == 0) return;
    // The headings toward the exit formed again; the winner's side decides.
    const DetourHeadings end = detourHeadings(ux, uy, ex, ey);
    const Follower& h = winner == 1 ? end.a : end.b;
    if (h.hx == 0 || h.hy == 0) {
        if (winner == 1) {
            if (h.hx == -1) u.WantDir = 4;
            if (h.hx == 1) u.WantDir = 0;
            if (h.hy == 1) u.WantDir = 2;
            if (h.hy == -1) u.WantDir = 6;
        } else {
            if (h.hx == -1) u.WantDir = 0;
            if (h.hx == 1) u.WantDir = 4;
            if (h.hy == 1) u.WantDir = 6;
            if (h.hy == -1) u.WantDir = 2;
        }
    }
    b.DirChosen = 1;
}

}  // namespace zorgant
