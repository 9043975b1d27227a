#pragma once
// A battle without a screen for the rules' tests: a blank world as the battle screen's
// start leaves it, a fixed random seed, and helpers that lay units, buildings and walls.
#include "game/games/rules.h"
#include "game/games/world.h"
#include "game/state/headless_screen.h"

namespace zorgant::testing {

struct RulesFixture {
    Battle b;
    HeadlessScreen screen;
    Random random{7};
    Rules rules{b, screen, random};

    RulesFixture()
    {
        random.fixSeed(7);
        clearBuildings(b);
        fillWeaponTable(b);
        parkUnitRows(b);
        b.FogGrid.fill(FogHidden);
        closeBorder(b);
        b.ViewX = 5.0 * CellSize;
        b.ViewY = 5.0 * CellSize;
        b.ViewCols = 18;
        b.ViewRows = 14;
        b.EditorMode = 0;
        b.SoundOff = 1;
        rules.sdvig();
    }

    // A unit of a kind on a cell (player rows for player = true); its row.
    int unit(bool player, int kind, int x, int y)
    {
        const int row = placeUnit(b, player, kind, x, y);
        if (row < 0) throw GameError("test unit not placed");
        return row;
    }
    // A building (kind 1..4) of a side with its top-left on (x, y) holding the stocks
    // given; its row.
    int stockedBuilding(int kind, int side, int x, int y, int aluminium, int energy, int x11)
    {
        const int row = placeBuilding(rules, kind, side, x, y);
        if (row < 0) throw GameError("test building not placed");
        BuildingRow& placed = b.BuildingTable[row];
        placed.Aluminium = aluminium;
        placed.Energy = energy;
        placed.X11 = x11;
        return row;
    }
    void wall(int x, int y)
    {
        b.BlockGrid(x, y) = 1;
        b.SolidGrid(x, y) = 1;
        b.TerrainGrid(x, y) = TerrainWallLone;
    }
    void sendTo(int row, int x, int y)
    {
        b.UnitTable[row].DestX = x * CellSize;
        b.UnitTable[row].DestY = y * CellSize;
    }
    // One pass of the unit loop's step for one row, as the tick runs it.
    void stepRow(int row)
    {
        b.CurUnit = row;
        rules.unitStep();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) rules.Timer1_Timer();
    }
    std::pair<int, int> cell(int row) const { return {Battle::cellOf(b.UnitTable[row].X), Battle::cellOf(b.UnitTable[row].Y)}; }
};

}  // namespace zorgant::testing
