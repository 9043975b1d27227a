// The map editor's press on the map view: the tool the editor panel chose (PlaceCode) is
// laid on the pressed cell, or takes away what stands there.
#include <cmath>

#include "rules.h"
#include "world.h"

namespace zorgant {

namespace {

// Terrain that closes its cell by itself: the wall pieces, and the mountains and corpses.
bool closesItsCell(int code) { return (code >= TerrainWallFirst && code <= TerrainWallLone) || code >= TerrainMountainFirst; }
bool onMap(int x, int y) { return x >= 0 && x <= LastCell && y >= 0 && y <= LastCell; }

// The press point in world units: the top-left corner of the pressed element.
struct PressedCell {
    int tx, ty;  // the grid cell: the cell the point lies in
    int ci, cj;  // the placed cell: the cell nearest to the point
};

PressedCell pressedCell(const Battle& b)
{
    const double px = static_cast<double>(b.ViewX) + b.PressX, py = static_cast<double>(b.ViewY) + b.PressY;
    return {static_cast<int>(std::trunc(px / CellSize)), static_cast<int>(std::trunc(py / CellSize)), Battle::cellOf(px),
            Battle::cellOf(py)};
}

// Whether a building of a kind with its top-left on (x, y) could work there and would
// stand on nothing else: no standing building's footprint and no living machine, also
// one between cells.
bool footprintFree(const Battle& b, int kind, int x, int y)
{
    if (!buildingFitsMap(kind, x, y)) return false;
    const auto inside = [x, y](long long cx, long long cy) { return cx >= x && cx <= x + 2 && cy >= y && cy <= y + 1; };
    for (int r = 1; r < BuildingRows; ++r) {
        const BuildingRow& other = b.BuildingTable[r];
        if (other.HP > 0 && other.X > x - 3 && other.X < x + 3 && other.Y > y - 2 && other.Y < y + 2) return false;
    }
    for (int r = 0; r <= LastUnitRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.HP <= 0) continue;
        const long long left = u.X / CellSize, top = u.Y / CellSize;
        const long long right = left + (u.X % CellSize != 0), bottom = top + (u.Y % CellSize != 0);
        if (inside(left, top) || inside(right, top) || inside(left, bottom) || inside(right, bottom)) return false;
    }
    return true;
}

}  // namespace

void Rules::editorPress(forms::MouseButton button, int pickedDevice)
{
    if (b.EditorMode != FlagOn) return;
    const PressedCell cell = pressedCell(b);
    // A press beside the map (the view can show a strip past its edge) lays nothing.
    if (!onMap(cell.tx, cell.ty) || !onMap(cell.ci, cell.cj)) return;
    const bool left = button == forms::MouseButton::Left;
    const bool right = button == forms::MouseButton::Right;
    // A building or a device, with any button. The device list's choice (34 + 7..14)
    // lies above the four buildings' and the five devices' codes: it still places.
    if (b.PlaceCode > 29 && b.PlaceCode <= PlaceLastDevice) editorBuilding(button, pickedDevice, cell.ci, cell.cj);
    // A unit of the player with the left button, of the opponent with the right.
    if (b.PlaceCode < 10 && (left || right)) editorUnit(left, cell.tx, cell.ty, cell.ci, cell.cj);
    // Terrain.
    if (b.PlaceCode > 9 && b.PlaceCode < 30 && left) editorTerrain(cell.tx, cell.ty);
    // A building taken away by its top-left cell.
    if (b.PlaceCode == PlaceRemoveBuilding && left) removeBuildingAt(cell.tx, cell.ty);
    // An item on the ground, or none.
    if (b.PlaceCode > 99 && b.PlaceCode < 120 && left) placeItem(b, b.PlaceCode - 100, cell.tx, cell.ty);
}

void Rules::editorBuilding(forms::MouseButton button, int pickedDevice, int x, int y)
{
    random.seedFromClock();
    if (b.PlaceCode == PlaceDevice) b.PlaceCode = PlaceDevice + pickedDevice;
    // Nothing is built over another building or a machine, nor where it could never
    // work: past the map's edge, or with its front row off the map.
    if (!footprintFree(b, b.PlaceCode - 29, x, y)) return;
    const int row = b.freeBuildingRow();
    if (row < 0) return;
    int side = b.BuildingTable[row].Side;  // the middle button keeps the row's side
    if (button == forms::MouseButton::Left) side = SidePlayer;
    if (button == forms::MouseButton::Right) side = SideEnemy;
    placeBuilding(*this, b.PlaceCode - 29, side, x, y);
}

void Rules::editorUnit(bool player, int tx, int ty, int ci, int cj)
{
    if (b.BlockGrid(tx, ty) != 0) return;
    const int row = b.freeUnitRow(player);
    if (row < 0) return;
    placeUnitInRow(b, row, b.PlaceCode, ci, cj);
    b.BlockGrid(tx, ty) = 1;
}

void Rules::editorTerrain(int x, int y)
{
    // Each press on the mountain tool draws one of the four mountains afresh, and the
    // drawn one stays the tool.
    if (b.PlaceCode >= 16 && b.PlaceCode <= 19) {
        random.seedFromClock();
        b.PlaceCode = 16 + roundToInt(random.next() * 3);
    }
    layTerrain(*this, b.PlaceCode, x, y);
}

void Rules::removeBuildingAt(int x, int y)
{
    for (int row = 1; row < BuildingRows; ++row) {
        BuildingRow& building = b.BuildingTable[row];
        if (building.HP <= 0 || building.X != x || building.Y != y) continue;
        for (int dx = 0; dx <= 2; ++dx) {
            for (int dy = 0; dy <= 1; ++dy) {
                b.BlockGrid(x + dx, y + dy) = 0;
                b.SolidGrid(x + dx, y + dy) = 0;
            }
        }
        for (int f = 0; f < BuildingRow::Fields; ++f) building.column(f) = 0;
        building.SelSlot = -1;
        return;
    }
}

void Rules::removeUnitsAtPress()
{
    const PressedCell cell = pressedCell(b);
    if (!onMap(cell.tx, cell.ty)) return;
    for (int r = 0; r <= LastUnitRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        if (Battle::cellOf(u.X) != cell.tx || Battle::cellOf(u.Y) != cell.ty) continue;
        u.HP = 0;
        b.UnitGear[r] = GearRow{};
        // The cell opens, unless its terrain closes it (the rows no machine uses stand
        // parked on cells all over the map: they must not open a mountain either).
        if (!closesItsCell(b.TerrainGrid(cell.tx, cell.ty))) b.BlockGrid(cell.tx, cell.ty) = 0;
    }
}

}  // namespace zorgant
