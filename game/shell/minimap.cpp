#include "minimap.h"

#include <algorithm>

#include "../../platform/base/rounding.h"

namespace zorgant {

namespace {

enum Occupant : std::uint8_t { Nobody, PlayerThing, OpponentThing, NeutralThing };

constexpr double CellUnits = 25;     // a cell on the minimap's scale
constexpr double FrameThickness = 8;  // the rectangle's line, in minimap units
constexpr int ColumnsApart = 10;      // the columns looked at in one tick lie this far apart

std::uint32_t rgb(const forms::Color& c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

int index(int x, int y) { return y * 101 + x; }

}  // namespace

void MinimapPainter::markOccupants(const Battle& b)
{
    occupant_.fill(Nobody);
    for (int r = 0; r <= LastUnitRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.HP <= 0 || u.HP >= WreckHP) continue;
        const int x = roundToInt(u.X / double(CellSize)), y = roundToInt(u.Y / double(CellSize));
        if (x < 0 || x > LastCell || y < 0 || y > LastCell) continue;
        const bool mine = r <= LastPlayerRow;
        if (!mine && b.FogGrid(x, y) >= FogHidden) continue;  // the opponent only where the player sees
        occupant_[static_cast<std::size_t>(index(x, y))] = mine ? PlayerThing : OpponentThing;
    }
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const BuildingRow& building = b.BuildingTable[r];
        if (!building.standing()) continue;
        const Occupant who = building.Side == SidePlayer ? PlayerThing : building.Side == SideEnemy ? OpponentThing : NeutralThing;
        for (int x = building.X; x <= building.X + 2; ++x) {
            for (int y = building.Y; y <= building.Y + 1; ++y) {
                if (x < 0 || x > LastCell || y < 0 || y > LastCell) continue;
                if (who != PlayerThing && b.FogGrid(x, y) >= FogHidden) continue;
                occupant_[static_cast<std::size_t>(index(x, y))] = who;
            }
        }
    }
}

forms::Color MinimapPainter::cellColour(const Battle& b, int x, int y) const
{
    switch (occupant_[static_cast<std::size_t>(index(x, y))]) {
    case PlayerThing: return minimap::Player;
    case OpponentThing: return minimap::Opponent;
    case NeutralThing: return minimap::Neutral;
    default: break;
    }
    if (!seen_[static_cast<std::size_t>(index(x, y))]) return minimap::Ground;
    const int terrain = b.TerrainGrid(x, y);
    if (terrain >= TerrainAluminium && terrain <= TerrainEnergy && b.MinedGrid(x, y) <= DepositExhausted) {
        return terrain == TerrainAluminium ? minimap::Aluminium : terrain == TerrainX11 ? minimap::X11 : minimap::Energy;
    }
    if (b.SolidGrid(x, y) == 1 && b.BlockGrid(x, y) == 1) return minimap::Wall;
    return minimap::Ground;
}

void MinimapPainter::repaintUnder(const CellBox& box)
{
    for (int x = std::max(box.left, 0); x <= std::min(box.right, LastCell); ++x) {
        for (int y = std::max(box.top, 0); y <= std::min(box.bottom, LastCell); ++y) {
            // Only the outline of a box lies over cells: its inside was never painted over.
            if (x != box.left && x != box.right && y != box.top && y != box.bottom) continue;
            markDirty(x, y);
        }
    }
}

void MinimapPainter::markDirty(int x, int y)
{
    dirty_.set(static_cast<std::size_t>(index(x, y)));
    dirtyColumns_.set(static_cast<std::size_t>(x));
}

void MinimapPainter::paint(const Battle& b, forms::Canvas& canvas, const CellBox& view, std::optional<std::pair<int, int>> ping,
                           int pingRadius)
{
    markOccupants(b);
    if (fresh_) canvas.fillBox(0, 0, 2525, 2525, minimap::Ground);
    dirty_.reset();
    dirtyColumns_.reset();
    // A rectangle that stays where it was is only drawn over again: its cells are left
    // alone, or every tick would repaint them and the rectangle.
    if (lastFrame_ && !(*lastFrame_ == view)) repaintUnder(*lastFrame_);
    if (lastPing_) {
        const CellBox& p = *lastPing_;
        for (int x = std::max(p.left, 0); x <= std::min(p.right, LastCell); ++x) {
            for (int y = std::max(p.top, 0); y <= std::min(p.bottom, LastCell); ++y) markDirty(x, y);
        }
    }
    // As the rules' own minimap: one column in ten looked at again each tick, so that the
    // whole map costs a tick's tenth; cells under the old rectangle or ping at once.
    const int phase = (b.TickCount % ColumnsApart + ColumnsApart) % ColumnsApart;
    for (int x = 0; x <= LastCell; ++x) {
        const bool columnDue = fresh_ || x % ColumnsApart == phase;
        if (!columnDue && !dirtyColumns_[static_cast<std::size_t>(x)]) continue;
        for (int y = 0; y <= LastCell; ++y) {
            const auto i = static_cast<std::size_t>(index(x, y));
            if (!columnDue && !dirty_[i]) continue;
            if (b.FogGrid(x, y) < FogHidden) seen_.set(i);
            const forms::Color colour = cellColour(b, x, y);
            if (!fresh_ && !dirty_[i] && shown_[i] == rgb(colour)) continue;
            shown_[i] = rgb(colour);
            canvas.fillBox(CellUnits * x, CellUnits * y, CellUnits * x + CellUnits, CellUnits * y + CellUnits, colour);
        }
    }
    fresh_ = false;
    // The view's rectangle, its lines inside the cells of its edges.
    const double l = CellUnits * view.left, t = CellUnits * view.top;
    const double r = CellUnits * (view.right + 1), btm = CellUnits * (view.bottom + 1);
    canvas.fillBox(l, t, r, t + FrameThickness, minimap::Frame);
    canvas.fillBox(l, btm - FrameThickness, r, btm, minimap::Frame);
    canvas.fillBox(l, t, l + FrameThickness, btm, minimap::Frame);
    canvas.fillBox(r - FrameThickness, t, r, btm, minimap::Frame);
    lastFrame_ = view;
    lastPing_.reset();
    if (ping) {
        const auto [px, py] = *ping;
        canvas.circle(CellUnits * px + CellUnits / 2, CellUnits * py + CellUnits / 2, CellUnits * pingRadius, minimap::Ping);
        lastPing_ = CellBox{px - pingRadius - 1, py - pingRadius - 1, px + pingRadius + 1, py + pingRadius + 1};
    }
}

}  // namespace zorgant
