// Building construction: the site that a paid building is given with a press on the map
// view, and the countdown until it is finished.
#include <cmath>

#include "../state/rules.h"
#include "economy.h"

namespace zorgant {

bool Rules::siteAccepted(int x, int y) const
{
    const int dx = x - b.BuildFromX, dy = y - b.BuildFromY;
    if (std::sqrt(double(dx * dx + dy * dy)) > 10) return false;
    if (x <= 1 || y <= 1 || x >= 99 || y >= 98) return false;
    // The footprint with the column on either side and the row above it must be open; the
    // row below is not looked at. Past the map's right edge counts as closed, as the border is.
    for (int cx = x - 1; cx <= x + 3; ++cx) {
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            if (!Grid<Byte>::inside(cx, cy) || b.BlockGrid(cx, cy) != 0) return false;
        }
    }
    return true;
}

int Rules::raiseBuilding(int kind, int x, int y)
{
    const int row = b.newBuildingRow(kind, x, y);
    if (row < 0) return -1;
    BuildingRow& building = b.BuildingTable[row];
    Int16& counter = b.counters.column(Counters::ofBuildingKind(kind));
    building.Number = counter + 1;
    counter += 1;
    building.HP = BuildingStartHP;
    if (b.EditorMode == 0) building.BuildTimer = 1000;
    building.SelSlot = -1;
    building.Side = SidePlayer;
    // Closed at once, so that no second building is raised on the same site before the
    // cycle's stamping.
    b.stampFootprint(building);
    return row;
}

void Rules::constructionSite()
{
    if (b.PlaceCode < 251 || b.PlaceCode > 254) return;
    // 1
    const int x = Battle::cellOf(b.ViewX + b.PressX), y = Battle::cellOf(b.ViewY + b.PressY);
    // 2, 4: a refused site changes nothing; the player may press again.
    if (!siteAccepted(x, y)) return;
    // 3: without a free row nothing is placed either.
    if (raiseBuilding(b.PlaceCode - 250, x, y) < 0) return;
    b.PlaceCode = 0;
    screen.message("Строительство начато.");
}

void Rules::constructionStep()
{
    BuildingRow& building = b.BuildingTable[b.CurUnit];
    // 1
    if (building.BuildTimer > 0) building.BuildTimer -= 1;
    // 2: a finished solar battery keeps the cell in front of its left column an energy
    // deposit that never runs out.
    if (building.BuildTimer == 0 && building.Kind == BuildingSolarBattery && building.HP > 0 && Grid<Byte>::inside(building.X, building.Y - 1)) {
        b.TerrainGrid(building.X, building.Y - 1) = TerrainEnergy;
        b.MinedGrid(building.X, building.Y - 1) = 0;
    }
}

}  // namespace zorgant
