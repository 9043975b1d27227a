// Building construction: the site that a paid building is given with a press on the map
// view, and the countdown until it is finished.
#include <cmath>

#include "../state/economy.h"
#include "economy_rules.h"

namespace zorgant {

bool EconomyRules::siteAccepted(int x, int y) const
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

int EconomyRules::raiseBuilding(int kind, int x, int y)
{
    const int row = b.newBuildingRow(kind, x, y);
    if (row < 0) return -1;
    BuildingRow& building = b.BuildingTable[row];
    Int16& counter = b.counters.column(Counters::ofBuildingKind(kind));
    building.Number = counter + 1;
    counter += 1;
    building.HP = BuildingStartHP;
    if (b.EditorMode == 0) building.BuildTimer = buildingFacts(building.Kind).buildTime;
    building.SelSlot = -1;
    building.Side = SidePlayer;
    // Closed at once, so that no second building is raised on the same site before the
    // cycle's stamping.
    b.stampFootprint(building);
    return row;
}

void EconomyRules::constructionSite()
{
    if (b.PlaceCode < 251 || b.PlaceCode > 254) return;
    // The cell under the press.
    const int x = Battle::cellOf(b.ViewX + b.PressX), y = Battle::cellOf(b.ViewY + b.PressY);
    // A refused site changes nothing; the player may press again.
    if (!siteAccepted(x, y)) return;
    // Without a free row nothing is placed either.
    if (raiseBuilding(b.PlaceCode - 250, x, y) < 0) return;
    b.PlaceCode = 0;
    screen.message("Строительство начато.");
}

void EconomyRules::constructionStep()
{
    BuildingRow& building = b.BuildingTable[b.CurUnit];
    // Construction countdown.
    if (building.BuildTimer > 0) building.BuildTimer -= 1;
    // A finished solar battery keeps the cell in front of its left column an energy
    // deposit that never runs out.
    if (building.BuildTimer == 0 && building.Kind == BuildingSolarBattery && building.HP > 0 && Grid<Byte>::inside(building.X, building.Y - 1)) {
        b.TerrainGrid(building.X, building.Y - 1) = TerrainEnergy;
        b.MinedGrid(building.X, building.Y - 1) = 0;
    }
}

}  // namespace zorgant
