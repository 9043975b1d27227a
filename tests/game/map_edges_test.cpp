// Buildings on the edges of the map: nothing of their rules reaches past the edge. A
// cell off the map is closed to machines and takes no item, no deposit and no stamp;
// the editor and the map check refuse a building that could never work.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/economy.h"
#include "game/games/battlefield_file.h"
#include "game/render/battle_pictures.h"
#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

struct Edge {
    const char* name;
    // The top-left of the building numbered i along this edge, starting at offset.
    int (*x)(int i, int offset);
    int (*y)(int i, int offset);
    int count;  // how many fit along the edge three cells apart
};

constexpr int LastLeft = LastCell - 2, LastTop = LastCell - 1;

const Edge Edges[] = {
    {"top", [](int i, int o) { return o + 3 * i; }, [](int, int) { return 0; }, LastLeft / 3 + 1},
    {"bottom", [](int i, int o) { return o + 3 * i; }, [](int, int) { return LastTop; }, LastLeft / 3 + 1},
    {"left", [](int, int) { return 0; }, [](int i, int o) { return 1 + o + 3 * i; }, (LastTop - 1) / 3 + 1},
    {"right", [](int, int) { return LastLeft; }, [](int i, int o) { return 1 + o + 3 * i; }, (LastTop - 1) / 3 + 1},
};

// A battle with a row of buildings of one kind and side along one edge, at work: the
// factories near the end of an order, full stocks for the opponent's own orders and
// construction, loaded workers of both sides looking for a home, and, against the
// player's buildings, a rocket launcher of the opponent that brings one of them down.
struct EdgeRun : testing::RulesFixture {
    std::vector<int> rows;

    EdgeRun(int kind, int side, const Edge& edge, int offset)
    {
        rules.ozenkaunitov();
        b.EnemyBuildStage = 4;
        b.Faction = 0;
        b.EnemyUnitsAlive = 30;
        for (int i = 0; i < edge.count; ++i) {
            const int x = edge.x(i, offset), y = edge.y(i, offset);
            if (x > LastLeft || y > LastTop) continue;
            const int row = stockedBuilding(kind, side, x, y, StockLimit, StockLimit, StockLimit);
            BuildingRow& building = b.BuildingTable[row];
            building.HP = 400;  // one missile brings it down
            if (kind == BuildingMachineFactory || kind == BuildingWeaponsFactory) building.WorkTimer = 20;
            if (kind == BuildingWeaponsFactory) building.Product = WeaponCannon;
            rows.push_back(row);
        }
        for (const bool player : {true, false}) {
            const int mining = unit(player, KindWorker, player ? 40 : 60, 50);
            b.TerrainGrid(player ? 40 : 60, 50) = TerrainAluminium;
            UnitRow& full = b.UnitTable[mining];
            full.CargoKind = TerrainAluminium;
            full.Cargo = 9980;
            full.HomeBuilding = -1;
            const int carrying = unit(player, KindWorker, player ? 45 : 55, 45);
            b.UnitTable[carrying].CargoKind = ResourceX11;
            b.UnitTable[carrying].Cargo = 3000;
            b.UnitTable[carrying].HomeBuilding = -1;
        }
        if (side == SidePlayer) {
            const BuildingRow& target = b.BuildingTable[rows[rows.size() / 2]];
            const int lx = std::min(std::max(target.X + 1, 5), 95), ly = std::min(std::max(int(target.Y), 5), 95);
            unit(false, KindLauncher, lx, ly);
        }
    }
    bool anyFallen() const
    {
        for (const int row : rows) {
            if (!b.BuildingTable[row].standing()) return true;
        }
        return false;
    }
    bool everyMachineOnTheMap() const
    {
        for (const UnitRow& u : b.UnitTable) {
            if (u.HP > 0 && (u.X < 0 || u.Y < 0 || u.X > LastCell * CellSize || u.Y > LastCell * CellSize)) return false;
        }
        return true;
    }
};

TEST(MapEdges, EveryBuildingKindOfEitherSideWorksOnEveryEdgeCellWithoutAnError)
{
    struct Kind {
        int kind;
        std::vector<int> sides;
    };
    const int lastDevice = holder("zdpic").count - 1;
    const Kind kinds[] = {
        {BuildingConstructionCentre, {SidePlayer, SideEnemy}}, {BuildingMachineFactory, {SidePlayer, SideEnemy}},
        {BuildingWeaponsFactory, {SidePlayer, SideEnemy}},     {BuildingSolarBattery, {SidePlayer, SideEnemy}},
        {BuildingFirstDevice, {SideNeutral}},                  {lastDevice, {SideNeutral}},
    };
    for (const Kind& k : kinds) {
        for (const int side : k.sides) {
            for (const Edge& edge : Edges) {
                for (int offset = 0; offset < 3; ++offset) {
                    const std::string what = "kind " + std::to_string(k.kind) + " of side " + std::to_string(side) + " on the " + edge.name +
                                             " edge from " + std::to_string(offset);
                    EdgeRun run(k.kind, side, edge, offset);
                    run.ticks(300);
                    EXPECT_EQ(run.screen.errors, 0) << what;
                    EXPECT_TRUE(run.everyMachineOnTheMap()) << what;
                    // A missile aimed at column 0 never comes down: its aim reads as none.
                    if (side == SidePlayer && std::string(edge.name) != "left") {
                        EXPECT_TRUE(run.anyFallen()) << what << ": the launcher's missile came down elsewhere";
                    }
                }
            }
        }
    }
}

// A factory or a solar battery works through the row in front of it; the other
// buildings need only their six cells on the map.
TEST(MapEdges, TheEditorAndTheMapCheckRefuseABuildingThatCouldNeverWork)
{
    struct Case {
        int kind, x, y;
        bool fits;
    };
    const Case cases[] = {
        {BuildingConstructionCentre, 50, 0, true},  {BuildingMachineFactory, 50, 0, false}, {BuildingWeaponsFactory, 50, 0, false},
        {BuildingSolarBattery, 50, 0, false},       {BuildingFirstDevice, 50, 0, true},     {BuildingMachineFactory, 50, 1, true},
        {BuildingWeaponsFactory, 98, 1, true},      {BuildingSolarBattery, 0, 99, true},    {BuildingConstructionCentre, 98, 0, true},
        {BuildingConstructionCentre, 99, 50, false}, {BuildingSolarBattery, 50, 100, false}, {BuildingMachineFactory, -1, 50, false},
    };
    for (const Case& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
        EXPECT_EQ(buildingFitsMap(c.kind, c.x, c.y), c.fits) << what;

        testing::RulesFixture editor;
        Battle& b = editor.b;
        b.EditorMode = -1;
        b.PlaceCode = 29 + c.kind;
        b.ViewX = (c.x - 1.0) * CellSize;
        b.ViewY = (c.y - 1.0) * CellSize;
        b.PressX = CellSize;
        b.PressY = CellSize;
        editor.rules.editorPress(forms::MouseButton::Right, 0);
        EXPECT_EQ(b.BuildingTable[1].standing(), c.fits) << what << " in the editor";

        Battle stored = testing::RulesFixture().b;
        BuildingRow& building = stored.BuildingTable[7];
        building.Kind = c.kind;
        building.HP = BuildingStartHP;
        building.SelSlot = -1;
        building.Side = c.kind >= BuildingFirstDevice ? SideNeutral : SideEnemy;
        building.X = c.x;
        building.Y = c.y;
        if (c.fits) {
            EXPECT_NO_THROW(checkBattlefield(stored, BattlefieldVariant::Map)) << what << " in a map";
        } else {
            EXPECT_THROW(checkBattlefield(stored, BattlefieldVariant::Map), GameError) << what << " in a map";
        }
    }
}

}  // namespace
}  // namespace zorgant
