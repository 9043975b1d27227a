// Worker machines and the opponent's rules without a screen: mining, delivery and the
// way back; the opponent's weapons, rockets, guards and waves; its construction ring and
// its choices of home building and deposit (the index against the full scan).
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/economy.h"
#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

// A battle with its prices; one per case of a table.
struct World : testing::RulesFixture {
    World() { rules.ozenkaunitov(); }

    int building(int kind, int side, int x, int y, Price stock = {})
    {
        return stockedBuilding(kind, side, x, y, stock.Aluminium, stock.Energy, stock.X11);
    }
    void deposit(int code, int x, int y, int mined = 0)
    {
        b.TerrainGrid(x, y) = code;
        b.MinedGrid(x, y) = mined;
    }
    int worker(bool player, int x, int y)
    {
        const int row = unit(player, KindWorker, x, y);
        b.UnitTable[row].HomeBuilding = -1;
        return row;
    }
    // The unit rule step U11 alone for one row, on a tick of the given counters.
    void rulesFor(int row, int tickCount = 1, int cycleTick = 1)
    {
        b.TickCount = tickCount;
        b.CycleTick = cycleTick;
        b.CurUnit = row;
        const UnitRow& u = b.UnitTable[row];
        b.CurCellX = Battle::cellOf(u.X);
        b.CurCellY = Battle::cellOf(u.Y);
        b.AtCellCentre = Battle::onCell(u.X, u.Y) ? -1 : 0;
        rules.workerRules();
        rules.opponentRules();
    }
    static Price stocks(const BuildingRow& r) { return {r.Aluminium, r.Energy, r.X11}; }
    // One call of the opponent's construction by its centre at a stage; the buildings it
    // raised, in row order.
    std::vector<const BuildingRow*> raisedBy(int centre, int stage)
    {
        b.EnemyBuildStage = stage;
        b.CurUnit = centre;
        rules.enemyProduction();
        std::vector<const BuildingRow*> raised;
        for (int r = 1; r <= 100; ++r) {
            if (r != centre && b.BuildingTable[r].standing()) raised.push_back(&b.BuildingTable[r]);
        }
        return raised;
    }
};

struct Opponent : ::testing::Test, World {};

TEST_F(Opponent, AWorkerMinesOnlyWhatItCarriesUnlessItCarriesNothing)
{
    struct Case {
        const char* what;
        int terrain, cargoKind, cargo;
        int wantCargo, wantKind, wantMined;
    };
    const Case cases[] = {
        {"empty on aluminium", TerrainAluminium, 0, 0, 20, TerrainAluminium, 20},
        {"aluminium on aluminium", TerrainAluminium, TerrainAluminium, 400, 420, TerrainAluminium, 20},
        {"Х11 on aluminium", TerrainAluminium, TerrainX11, 400, 400, TerrainX11, 0},
        {"empty on energy", TerrainEnergy, 0, 0, 20, TerrainEnergy, 20},
        {"empty on grass", 0, 0, 0, 0, 0, 0},
        {"empty on scorched ground", 18, 0, 0, 0, 0, 0},
        {"full", TerrainX11, TerrainX11, 10000, 10000, TerrainX11, 0},
    };
    for (const Case& c : cases) {
        World t;
        t.deposit(c.terrain, 30, 30);
        const int w = t.worker(true, 30, 30);
        UnitRow& u = t.b.UnitTable[w];
        u.CargoKind = c.cargoKind;
        u.Cargo = c.cargo;
        t.rulesFor(w);
        EXPECT_EQ(u.Cargo, c.wantCargo) << c.what;
        EXPECT_EQ(u.CargoKind, c.wantKind) << c.what;
        EXPECT_EQ(t.b.MinedGrid(30, 30), c.wantMined) << c.what;
        if (c.cargoKind == 0 && c.wantCargo > 0) {
            EXPECT_EQ(u.GatherX, 30 * CellSize) << c.what;
            EXPECT_EQ(u.GatherY, 30 * CellSize) << c.what;
        }
    }
}

TEST_F(Opponent, AFullWorkerGoesToTheBuildingOfItsSideWithLeastOfItsLoad)
{
    // The player's centre holds most Х11; the machine factory less; the solar battery
    // least, but a battery is no home; the opponent's centre holds none and is not ours.
    const int centre = building(BuildingConstructionCentre, SidePlayer, 20, 20, {0, 0, 9000});
    const int factory = building(BuildingMachineFactory, SidePlayer, 30, 20, {0, 0, 5000});
    building(BuildingSolarBattery, SidePlayer, 40, 20, {0, 0, 100});
    building(BuildingConstructionCentre, SideEnemy, 50, 20, {0, 0, 0});
    deposit(TerrainX11, 30, 40);
    const int w = worker(true, 30, 40);
    UnitRow& u = b.UnitTable[w];
    u.CargoKind = TerrainX11;
    u.Cargo = 9980;
    rulesFor(w);
    EXPECT_EQ(u.Cargo, 10000);
    EXPECT_EQ(u.HomeBuilding, factory);
    EXPECT_EQ(u.DestX, 30 * CellSize);
    EXPECT_EQ(u.DestY, 19 * CellSize);
    // With the factory's delivery cell closed nothing changes.
    u.HomeBuilding = -1;
    u.DestX = u.X;
    u.DestY = u.Y;
    u.Cargo = 9980;
    b.BlockGrid(30, 19) = 1;
    rulesFor(w);
    EXPECT_EQ(u.HomeBuilding, -1);
    EXPECT_EQ(u.DestX, u.X);
    (void)centre;
}

TEST_F(Opponent, ADeliveryIsAddedUpTo21999AndFillsTheStockAboveIt)
{
    struct Case {
        int stock, load, want;
    };
    const Case cases[] = {{0, 10000, 10000}, {21999, 10000, 31999}, {22000, 20, 32000}, {31990, 10000, 32000}};
    for (const Case& c : cases) {
        World t;
        const int home = t.building(BuildingConstructionCentre, SidePlayer, 20, 20, {c.stock, 0, 0});
        const int w = t.worker(true, 20, 19);
        UnitRow& u = t.b.UnitTable[w];
        u.CargoKind = ResourceAluminium;
        u.Cargo = c.load;
        u.HomeBuilding = home;
        u.GatherX = 25 * CellSize;
        u.GatherY = 30 * CellSize;
        t.deposit(TerrainAluminium, 25, 30);
        t.rulesFor(w);
        EXPECT_EQ(t.b.BuildingTable[home].Aluminium, c.want) << c.stock << " + " << c.load;
        // The player's worker goes back to its deposit with nothing.
        EXPECT_EQ(u.Cargo, 0);
        EXPECT_EQ(u.CargoKind, 0);
        EXPECT_EQ(u.HomeBuilding, -1);
        EXPECT_EQ(u.DestX, 25 * CellSize);
        EXPECT_EQ(u.DestY, 30 * CellSize);
    }
}

TEST_F(Opponent, APlayersWorkerWhoseDepositRunsOutGoesHomeWithWhatItHasAndStaysThere)
{
    const int home = building(BuildingConstructionCentre, SidePlayer, 20, 20);
    deposit(TerrainAluminium, 24, 26, 29000);
    const int w = worker(true, 24, 26);
    ticks(1200);
    const UnitRow& u = b.UnitTable[w];
    EXPECT_EQ(b.TerrainGrid(24, 26), 0);                // grass now
    EXPECT_EQ(b.BuildingTable[home].Aluminium, 1000);  // 50 ticks of mining
    EXPECT_EQ(cell(w), (std::pair{20, 19}));            // at the delivery cell, for good
    EXPECT_EQ(u.DestX, u.X);
    EXPECT_EQ(u.DestY, u.Y);
    EXPECT_EQ(u.GatherX, 0);
    EXPECT_EQ(u.Cargo, 0);
}

TEST_F(Opponent, AFullWorkerWithoutABuildingOfItsSideWaitsAtTheDeposit)
{
    building(BuildingConstructionCentre, SideEnemy, 20, 20);
    building(BuildingSolarBattery, SidePlayer, 40, 20);  // a battery is no home
    deposit(TerrainEnergy, 30, 30);
    const int w = worker(true, 30, 30);
    ticks(600);
    EXPECT_EQ(b.UnitTable[w].Cargo, 10000);
    EXPECT_EQ(cell(w), (std::pair{30, 30}));
    EXPECT_EQ(b.MinedGrid(30, 30), 10000);
}

TEST_F(Opponent, TheOpponentsWorkerMinesDeliversAndChoosesAnew)
{
    const int centre = building(BuildingConstructionCentre, SideEnemy, 60, 60, {32000, 0, 32000});
    b.EnemyBuildStage = 3;  // it raises nothing with what is delivered
    deposit(TerrainEnergy, 66, 66);
    const int w = worker(false, 62, 66);
    ticks(1);
    UnitRow& u = b.UnitTable[w];
    EXPECT_EQ(u.GatherX, 66 * CellSize);  // its energy stock is not full
    EXPECT_EQ(u.DestX, 66 * CellSize);
    ticks(1200);
    EXPECT_EQ(b.BuildingTable[centre].Energy, 10000);
    // After its delivery it forgot the deposit and chose again: back to the same one.
    EXPECT_EQ(u.GatherX, 66 * CellSize);
    EXPECT_EQ(u.GatherY, 66 * CellSize);
}

TEST_F(Opponent, ANewOpponentWorkerLeavesItsFactorysExitForADeposit)
{
    // A deposit ahead of the factory, and one behind it: the way to that one does not lead
    // back into the factory through the cell the worker came out of (the detour round the
    // factory is the movement's business; the worker may still be on it).
    for (const std::pair<int, int>& at : {std::pair{48, 30}, std::pair{41, 50}}) {
        World t;
        const int factory = t.building(BuildingMachineFactory, SideEnemy, 40, 40, {32000, 32000, 32000});
        t.deposit(TerrainAluminium, at.first, at.second);
        t.b.CurUnit = factory;
        t.b.EnemyUnitsAlive = 3;
        t.b.EnemyWorkersAlive = 0;
        t.rules.struitun();
        int w = -1;
        for (int r = FirstEnemyRow; r <= LastUnitRow; ++r) {
            if (t.b.UnitTable[r].HP > 0 && t.b.UnitTable[r].Kind == KindWorker) w = r;
        }
        ASSERT_GT(w, 0);
        t.ticks(1100);
        EXPECT_EQ(t.b.UnitTable[w].GatherX, at.first * CellSize) << at.second;
        const auto [x, y] = t.cell(w);
        EXPECT_FALSE(x >= 40 && x <= 42 && y >= 40 && y <= 41) << "shut in the factory";
        if (at.second < 40) {
            EXPECT_EQ(t.cell(w), at);  // it got there and mines
        }
        // The exit was free for the factory's next machine.
        int machines = 0;
        for (int r = FirstEnemyRow; r <= LastUnitRow; ++r) machines += t.b.UnitTable[r].HP > 0 ? 1 : 0;
        EXPECT_GE(machines, 2) << at.second;
    }
}

TEST_F(Opponent, AMachineLeavingAFootprintLeavesItClosed)
{
    // A machine on a building's (solid) cell and one on open ground, each a cell away.
    const int inside = unit(true, KindTank, 20, 20);
    const int outside = unit(true, KindTank, 30, 20);
    b.SolidGrid(20, 20) = 1;
    sendTo(inside, 20, 19);
    sendTo(outside, 30, 19);
    b.CycleTick = 1;
    ticks(30);
    EXPECT_EQ(cell(inside), (std::pair{20, 19}));
    EXPECT_EQ(cell(outside), (std::pair{30, 19}));
    EXPECT_EQ(b.BlockGrid(20, 20), 1);
    EXPECT_EQ(b.BlockGrid(30, 20), 0);
}

TEST_F(Opponent, TheDepositChoiceWeighsEnergyAgainstTheMetalItsBuildingsLack)
{
    struct Case {
        const char* what;
        Price stock;          // of the one opponent centre
        int energyX, metalX;  // on row 50, the worker on (50, 50); 0: none
        int metal;            // the metal laid
        int wantX;            // the gather cell's column, 0: none
    };
    const Case cases[] = {
        {"equal distance: energy", {0, 0, 0}, 46, 54, TerrainX11, 46},
        {"energy nearer", {0, 0, 0}, 47, 54, TerrainX11, 47},
        {"metal nearer", {0, 0, 0}, 45, 54, TerrainX11, 54},
        {"energy full: metal however far", {0, 32000, 0}, 49, 60, TerrainX11, 60},
        {"energy full, no metal: it stays", {0, 32000, 0}, 49, 0, TerrainX11, -1},
        {"more Х11 than aluminium: aluminium", {0, 0, 5000}, 0, 54, TerrainAluminium, 54},
        {"more aluminium: Х11 if there is any", {5000, 0, 0}, 0, 54, TerrainX11, 54},
        {"more aluminium, only aluminium", {5000, 0, 0}, 0, 54, TerrainAluminium, 54},
        {"nothing within 100 cells", {0, 0, 0}, 0, 0, TerrainX11, 0},
    };
    for (const Case& c : cases) {
        World t;
        t.building(BuildingConstructionCentre, SideEnemy, 10, 80, c.stock);
        if (c.energyX) t.deposit(TerrainEnergy, c.energyX, 50);
        if (c.metalX) t.deposit(c.metal, c.metalX, 50);
        const int w = t.worker(false, 50, 50);
        t.b.CurUnit = w;
        t.b.CurCellX = 50;
        t.b.CurCellY = 50;
        t.rules.vibor_sobir_resurs();
        const UnitRow& u = t.b.UnitTable[w];
        if (c.wantX > 0) {
            EXPECT_EQ(u.GatherX, c.wantX * CellSize) << c.what;
            EXPECT_EQ(u.DestX, c.wantX * CellSize) << c.what;
            EXPECT_EQ(u.DestY, 50 * CellSize) << c.what;
        } else {
            // Without a deposit to go to it stays where it is, with no gather cell, so
            // that it chooses again.
            EXPECT_EQ(u.DestX, u.X) << c.what;
            EXPECT_EQ(u.DestY, u.Y) << c.what;
            EXPECT_EQ(u.GatherX, 0) << c.what;
            EXPECT_EQ(u.GatherY, 0) << c.what;
        }
    }
}

TEST_F(Opponent, WithEveryEnergyStockFullTheOpponentNeverMinesEnergy)
{
    building(BuildingConstructionCentre, SideEnemy, 60, 60, {0, 32000, 0});
    building(BuildingMachineFactory, SideEnemy, 70, 60, {0, 32000, 0});
    deposit(TerrainEnergy, 50, 50);
    deposit(TerrainAluminium, 40, 50);
    const int w = worker(false, 51, 50);
    ticks(300);
    EXPECT_EQ(b.MinedGrid(50, 50), 0);
    EXPECT_EQ(b.UnitTable[w].GatherX, 40 * CellSize);
    EXPECT_GT(b.MinedGrid(40, 50), 0);
}

TEST_F(Opponent, TheIndexOfDepositsChoosesAsTheFullScanOnRandomMaps)
{
    Random maps(2024);
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        World t;
        // A few dozen deposits of each sort, some mined out or closed, and walls and
        // mountains (which a choice never takes).
        const int deposits = round % 10 == 0 ? 0 : 5 + maps.below(80);
        for (int i = 0; i < deposits; ++i) {
            const int x = maps.below(MapSize), y = maps.below(MapSize);
            const int codes[] = {TerrainAluminium, TerrainX11, TerrainEnergy, TerrainMountainFirst, 0};
            t.b.TerrainGrid(x, y) = codes[maps.below(5)];
            t.b.MinedGrid(x, y) = maps.below(3) == 0 ? 29990 + maps.below(20) : maps.below(30000);
            t.b.BlockGrid(x, y) = maps.below(4) == 0 ? 1 : 0;
        }
        t.rules.forgetDeposits();
        for (int probe = 0; probe < 20; ++probe) {
            const int fx = maps.below(MapSize), fy = maps.below(MapSize);
            for (const DepositSort sort : {DepositSort::Energy, DepositSort::X11, DepositSort::Aluminium}) {
                const NearestDeposit scan = scanNearestDeposit(t.b, sort, fx, fy);
                const NearestDeposit index = t.rules.nearestDeposit(sort, fx, fy);
                ASSERT_EQ(index.found(), scan.found()) << round << " " << probe;
                if (scan.found()) ++found;
                EXPECT_EQ(index.x, scan.x);
                EXPECT_EQ(index.y, scan.y);
                EXPECT_EQ(index.distance2, scan.distance2);
            }
        }
        // A deposit mined out or closed during the tick is no longer chosen.
        const NearestDeposit before = t.rules.nearestDeposit(DepositSort::X11, 50, 50);
        if (before.found()) {
            t.b.BlockGrid(before.x, before.y) = 1;
            const NearestDeposit after = t.rules.nearestDeposit(DepositSort::X11, 50, 50);
            const NearestDeposit scan = scanNearestDeposit(t.b, DepositSort::X11, 50, 50);
            EXPECT_EQ(after.found(), scan.found());
            EXPECT_EQ(after.x, scan.x);
            EXPECT_EQ(after.y, scan.y);
        }
    }
    EXPECT_GT(found, 1000);  // the maps were not empty
}

TEST_F(Opponent, EqualDistancesKeepTheLaterCellOfTheScan)
{
    // Four energy cells at distance 5 around (50, 50): the scan's last is (55, 50).
    for (auto [x, y] : {std::pair{45, 50}, std::pair{50, 45}, std::pair{50, 55}, std::pair{55, 50}}) deposit(TerrainEnergy, x, y);
    const NearestDeposit d = rules.nearestDeposit(DepositSort::Energy, 50, 50);
    EXPECT_EQ(d.x, 55);
    EXPECT_EQ(d.y, 50);
    EXPECT_EQ(scanNearestDeposit(b, DepositSort::Energy, 50, 50).x, 55);
}

TEST_F(Opponent, TheConstructionCentreRaisesItsRingByStage)
{
    const Price plenty{32000, 32000, 32000};
    struct Case {
        const char* what;
        int stage, centreY;
        Price stock;
        std::vector<std::pair<int, int>> kindsAt;  // (kind, row of the new building's Y relative to centre)
        int wantStage;
    };
    const Price battery = buildingPrice(BuildingSolarBattery);
    const Price twoBatteries{2 * battery.Aluminium, 2 * battery.Energy, 2 * battery.X11};
    const Case cases[] = {
        {"a battery above", 0, 40, battery, {{BuildingSolarBattery, -4}}, 1},
        {"two batteries in one tick", 0, 40, twoBatteries, {{BuildingSolarBattery, -4}, {BuildingSolarBattery, 4}}, 1},
        {"at Y = 6 the battery goes below", 0, 6, battery, {{BuildingSolarBattery, 4}}, 1},
        {"nothing it can pay", 0, 40, {15009, 32000, 32000}, {}, 0},
        {"a weapons factory left", 1, 40, buildingPrice(BuildingWeaponsFactory), {{BuildingWeaponsFactory, 0}}, 2},
        {"a machine factory up right", 2, 40, buildingPrice(BuildingMachineFactory), {{BuildingMachineFactory, -4}}, 4},
        {"stage 3 builds nothing", 3, 40, plenty, {}, 3},
        {"stage 4: a battery first", 4, 40, battery, {{BuildingSolarBattery, -4}}, 4},
    };
    for (const Case& c : cases) {
        World t;
        const int centre = t.building(BuildingConstructionCentre, SideEnemy, 40, c.centreY, c.stock);
        std::vector<std::pair<int, int>> raised;
        for (const BuildingRow* raisedRow : t.raisedBy(centre, c.stage)) {
            const BuildingRow& k = *raisedRow;
            raised.emplace_back(int(k.Kind), k.Y - c.centreY);
            EXPECT_EQ(k.Side, SideEnemy) << c.what;
            EXPECT_EQ(k.BuildTimer, 1000) << c.what;
            EXPECT_EQ(k.HP, 2000) << c.what;
            EXPECT_EQ(stocks(k), (Price{0, 0, 0})) << c.what;
        }
        EXPECT_EQ(raised, c.kindsAt) << c.what;
        EXPECT_EQ(t.b.EnemyBuildStage, c.wantStage) << c.what;
    }
}

TEST_F(Opponent, AClosedSiteOrAFirstFreeRowOfADestroyedBuildingStopsConstruction)
{
    const Price battery = buildingPrice(BuildingSolarBattery);
    {
        World t;
        const int centre = t.building(BuildingConstructionCentre, SideEnemy, 40, 40, battery);
        t.b.BuildingTable[centre + 1].HP = -300;  // the first free row: a destroyed building's
        t.b.CurUnit = centre;
        t.rules.enemyProduction();
        EXPECT_EQ(t.b.BuildingTable[centre + 1].HP, -300);
        EXPECT_EQ(t.b.BuildingTable[centre + 2].HP, 0);
        EXPECT_EQ(stocks(t.b.BuildingTable[centre]), battery);  // nothing paid
        EXPECT_EQ(t.b.EnemyBuildStage, 0);
    }
    {
        World t;
        const int centre = t.building(BuildingConstructionCentre, SideEnemy, 40, 40, battery);
        t.b.BlockGrid(42, 35) = 1;  // a unit in the area above; below is at Y + 3.. Y + 5
        t.b.BlockGrid(41, 44) = 1;
        t.b.CurUnit = centre;
        t.rules.enemyProduction();
        EXPECT_EQ(t.b.EnemyBuildStage, 0);
        EXPECT_EQ(stocks(t.b.BuildingTable[centre]), battery);
    }
}

TEST_F(Opponent, TheOpponentBuildsWithoutEndFromAFullCentre)
{
    // From stage 0 with stocks topped up: batteries, weapons factories, machine factories
    // on the ring, each on its open site.
    const int centre = building(BuildingConstructionCentre, SideEnemy, 50, 50);
    for (int t = 0; t < 4; ++t) {
        BuildingRow& c = b.BuildingTable[centre];
        c.Aluminium = 32000;
        c.Energy = 32000;
        c.X11 = 32000;
        ticks(42);  // the stamping closes what was raised
    }
    int kinds[5] = {};
    for (int r = 1; r <= 100; ++r) {
        if (b.BuildingTable[r].standing()) kinds[b.BuildingTable[r].Kind] += 1;
    }
    EXPECT_EQ(b.EnemyBuildStage, 4);
    EXPECT_EQ(kinds[BuildingSolarBattery], 2);
    EXPECT_GE(kinds[BuildingWeaponsFactory], 1);
    EXPECT_GE(kinds[BuildingMachineFactory], 1);
}

// strzdan tries its eight sites in their order; each has its own test of the centre's
// cell that keeps it on the map, and the first of a kind it can pay and find open wins
// the stock. The other kinds' sites are closed where a case says so.
TEST_F(Opponent, AtStageFourTheCentreTriesItsEightSitesInOrderWithinTheirBounds)
{
    enum Area { Above, Below, Left, Right, UpRight, DownLeft, DownRight, UpLeft };
    constexpr int areaAt[8][2] = {{0, -5}, {0, 3}, {-5, -1}, {5, -1}, {5, -5}, {-5, 3}, {5, 3}, {-5, -5}};
    struct Case {
        const char* what;
        int kind, x, y;
        std::vector<Area> closed;
        std::pair<int, int> want;  // the new building's offset from the centre; (0, 0) none
    };
    const std::vector<Area> batteries{Above, Below}, weaponsSites{Left, Right};
    auto both = [&](std::vector<Area> more) {
        std::vector<Area> all = batteries;
        all.insert(all.end(), weaponsSites.begin(), weaponsSites.end());
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {"battery above", BuildingSolarBattery, 50, 50, {}, {0, -4}},
        {"battery below at Y = 6", BuildingSolarBattery, 50, 6, {}, {0, 4}},
        {"battery above at Y = 94", BuildingSolarBattery, 50, 94, {}, {0, -4}},
        {"weapons left at X = 7", BuildingWeaponsFactory, 7, 50, batteries, {-5, 0}},
        {"weapons right at X = 6", BuildingWeaponsFactory, 6, 50, batteries, {5, 0}},
        {"weapons right at X = 91", BuildingWeaponsFactory, 91, 50, {Above, Below, Left}, {5, 0}},
        {"no weapons site at X = 92 with the left closed", BuildingWeaponsFactory, 92, 50, {Above, Below, Left}, {0, 0}},
        {"machines up left", BuildingMachineFactory, 50, 50, both({}), {-5, -4}},
        {"machines down right at X = 6", BuildingMachineFactory, 6, 50, both({}), {5, 4}},
        {"machines down right at X = 91", BuildingMachineFactory, 91, 50, both({UpLeft}), {5, 4}},
        {"machines up right at X = 6, Y = 93", BuildingMachineFactory, 6, 93, both({}), {5, -4}},
        {"machines down left at X = 92, Y = 5", BuildingMachineFactory, 92, 5, both({}), {-5, 4}},
        {"machines down left at X = 92", BuildingMachineFactory, 92, 50, both({UpLeft}), {-5, 4}},
    };
    for (const Case& c : cases) {
        World t;
        const Price price = buildingPrice(c.kind);
        const int centre = t.building(BuildingConstructionCentre, SideEnemy, c.x, c.y, price);
        for (const Area a : c.closed) {
            for (int dx = 0; dx <= 2; ++dx) {
                for (int dy = 0; dy <= 2; ++dy) t.b.BlockGrid(c.x + areaAt[a][0] + dx, c.y + areaAt[a][1] + dy) = 1;
            }
        }
        std::vector<std::pair<int, int>> raised;
        for (const BuildingRow* k : t.raisedBy(centre, 4)) {
            EXPECT_EQ(k->Kind, c.kind) << c.what;
            raised.emplace_back(k->X - c.x, k->Y - c.y);
        }
        const std::vector<std::pair<int, int>> want = c.want == std::pair{0, 0} ? std::vector<std::pair<int, int>>{} : std::vector{c.want};
        EXPECT_EQ(raised, want) << c.what;
        EXPECT_EQ(t.b.EnemyBuildStage, 4) << c.what;
    }
}

TEST_F(Opponent, GuardPostsAreTakenOnlyInsideAndOnOpenCells)
{
    struct Case {
        const char* what;
        int centreX, centreY, ordinal;
        bool closedPost;
        bool taken;
    };
    const Case cases[] = {
        {"first post", 50, 50, 1, false, true},
        {"post on a closed cell", 50, 50, 1, true, false},
        {"post at x = 3", 13, 50, 1, false, false},
        {"post at x = 4", 14, 50, 1, false, true},
        {"post at y = 96", 50, 86, 3, false, true},
        {"post at y = 97", 50, 87, 3, false, false},
    };
    for (const Case& c : cases) {
        World t;
        t.building(BuildingConstructionCentre, SideEnemy, c.centreX, c.centreY);
        const int tank = t.unit(false, KindTank, 30, 70);
        t.b.UnitGear[tank].WeaponKind = WeaponCannon;
        t.b.UnitGear[tank].WeaponCharge = 100;
        const int px = c.centreX + (c.ordinal == 1 ? -10 : 10), py = c.centreY + 10 * (c.ordinal == 1 ? -1 : 1);
        if (c.closedPost) t.b.BlockGrid(px, py) = 1;
        t.b.UnitTable[tank].DestX = 31 * CellSize;  // on its way: it does not wander
        t.b.PatrolOrdinal = c.ordinal;
        t.rulesFor(tank, 1, 37);
        const UnitRow& u = t.b.UnitTable[tank];
        if (c.taken) {
            EXPECT_EQ(u.DestX, px * CellSize) << c.what;
            EXPECT_EQ(u.DestY, py * CellSize) << c.what;
        } else {
            EXPECT_EQ(u.DestX, 31 * CellSize) << c.what;
        }
        EXPECT_EQ(t.b.PatrolOrdinal, c.ordinal + 1) << c.what;
    }
}

TEST_F(Opponent, AttackWavesComeInTheWindowsOfTheTickCount)
{
    struct Case {
        int parity, tick;
        bool attacks;
    };
    const Case cases[] = {
        {0, 5000, false}, {0, 5001, true},  {0, 9999, true},   {0, 10000, false}, {0, 15001, true}, {0, 22000, false},
        {0, 25001, true}, {0, 29999, true}, {0, 30000, false}, {1, 9000, false},  {1, 20001, true}, {1, 29999, true},
        {1, 30000, false},
    };
    for (const Case& c : cases) {
        World t;
        t.building(BuildingConstructionCentre, SideEnemy, 70, 70);
        const int leader = t.unit(true, KindLeader, 20, 20);
        // The tank in a row of the case's parity, the seventeenth of the tick.
        const int filler = t.unit(false, KindWorker, 90, 10);
        const int tank = filler % 2 == c.parity ? filler : t.unit(false, KindTank, 40, 40);
        t.b.UnitTable[tank].Kind = KindTank;
        t.b.UnitGear[tank].WeaponKind = WeaponCannon;
        t.b.UnitGear[tank].WeaponCharge = 100;
        t.b.UnitTable[tank].DestX = t.b.UnitTable[tank].X + CellSize;
        t.b.PatrolOrdinal = 17;
        t.screen.messages.clear();
        t.rulesFor(tank, c.tick, 37);
        const UnitRow& u = t.b.UnitTable[tank];
        const bool marched = u.DestX == t.b.UnitTable[leader].X && u.DestY == t.b.UnitTable[leader].Y;
        EXPECT_EQ(marched, c.attacks) << "row parity " << c.parity << " at " << c.tick;
        EXPECT_EQ(!t.screen.messages.empty() && t.screen.messages.back() == "Противник приближается.", c.attacks) << c.tick;
    }
}

TEST_F(Opponent, LaunchersFireAtTheLastPlayerBuildingWithin14CellsSilently)
{
    const int near1 = building(BuildingSolarBattery, SidePlayer, 40, 40);
    const int near2 = building(BuildingMachineFactory, SidePlayer, 50, 40);
    building(BuildingMachineFactory, SidePlayer, 70, 40);  // 19 cells away
    building(BuildingConstructionCentre, SideEnemy, 46, 30);
    const int launcher = unit(false, KindLauncher, 51, 45);
    rulesFor(launcher, 1, 5);
    EXPECT_EQ(b.UnitTable[launcher].Kind, KindLauncher);  // only at cycle ticks 0 and 41
    rulesFor(launcher, 1, 41);
    EXPECT_EQ(b.UnitTable[launcher].Kind, KindLauncherEmpty);
    const MissileRow& m = b.MissileTable[launcher];
    EXPECT_EQ(m.AimX, 50 * CellSize);
    EXPECT_EQ(m.AimY, 40 * CellSize);
    EXPECT_EQ(m.ClimbX, 51 * CellSize + 512);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_TRUE(screen.sounds.empty());
    (void)near1;
    (void)near2;
}

TEST_F(Opponent, UnarmedMachinesFetchTheWeaponsFactorysItemAndTakeIt)
{
    building(BuildingWeaponsFactory, SideEnemy, 40, 40);
    const int empty = building(BuildingWeaponsFactory, SideEnemy, 60, 40);
    placeItem(b, WeaponPR1, 42, 39);
    const int tank = unit(false, KindBlackDeath, 30, 50);
    rulesFor(tank);
    EXPECT_EQ(b.UnitTable[tank].DestX, 42 * CellSize);
    EXPECT_EQ(b.UnitTable[tank].DestY, 39 * CellSize);
    EXPECT_EQ(b.UnitTable[tank].Stance, StanceAttack);
    ticks(800);
    EXPECT_EQ(b.UnitGear[tank].WeaponKind, WeaponPR1);
    EXPECT_EQ(b.UnitGear[tank].WeaponCharge, 50);
    EXPECT_EQ(b.GroundItemGrid[ItemCode](42, 39), 0);
    (void)empty;
}

TEST_F(Opponent, ScoutsWithoutChargeLaunchersAndUfosChaseThePlayersFirstUnit)
{
    unit(true, KindLeader, 20, 20);
    for (const int kind : {KindScout, KindLauncherEmpty, KindUfo}) {
        const int row = unit(false, kind, 60 + kind, 60);
        b.UnitGear[row] = GearRow{};  // a scout without charge
        rulesFor(row);
        EXPECT_EQ(b.UnitTable[row].DestX, 20 * CellSize) << kind;
        EXPECT_EQ(b.UnitTable[row].DestY, 20 * CellSize) << kind;
    }
}

TEST_F(Opponent, AGatherCellOffTheMapIsARunTimeErrorThatRemovesOnlyThatWorker)
{
    const int w = worker(true, 30, 30);
    const int other = worker(true, 32, 30);
    UnitRow& u = b.UnitTable[w];
    u.GatherX = 200 * CellSize;
    u.GatherY = 30 * CellSize;
    u.Cargo = 500;
    u.CargoKind = ResourceAluminium;
    b.TickCount = 99;  // the next tick looks at the gather cell (R3)
    ticks(1);
    EXPECT_EQ(b.UnitTable[w].HP, 0);
    EXPECT_EQ(b.UnitTable[other].HP, 800);
    EXPECT_EQ(screen.errors, 1);
    ticks(1);
    EXPECT_EQ(screen.errors, 1);
}

TEST_F(Opponent, AMissileThatFallsOffTheMapBurnsOutInItsNineTicks)
{
    // An aim beyond the map's last column: the stages that touch the impact cell fail.
    const int launcher = unit(true, KindLauncher, 95, 50);
    rules.startMissile(launcher, 95 * CellSize, 50 * CellSize, 103.0 * CellSize, 50.0 * CellSize);
    const int player = unit(true, KindTank, 30, 30);
    int ticksRun = 0;
    while (b.MissileTable[launcher].AimX > 0 && ticksRun < 400) {
        ticks(1);
        ++ticksRun;
    }
    EXPECT_EQ(b.MissileTable[launcher].AimX, 0);  // finished
    EXPECT_EQ(screen.errors, 2);                   // the item and terrain stages 6 and 7
    EXPECT_LT(ticksRun, 400);
    EXPECT_EQ(b.UnitTable[player].HP, 800);
}

TEST_F(Opponent, PatrolPointsAreDrawnAgainFromTheSeededStreamEveryThousandTicks)
{
    // Two battles with the same seed draw the same patrol points; kvadrat's reseeding
    // does not reach for the clock.
    auto patrol = [](std::uint64_t seed) {
        World t;
        t.random.fixSeed(seed);
        const int tank = t.unit(false, KindTank, 30, 30);
        t.b.PatrolOrdinal = 17;
        t.b.TickCount = 3000;
        t.b.CurUnit = tank;
        t.rules.kvadrat();
        return std::pair{int(t.b.UnitTable[tank].CargoKind), int(t.b.UnitTable[tank].HomeBuilding)};
    };
    const auto a = patrol(5), again = patrol(5);
    EXPECT_EQ(a, again);
    EXPECT_GE(a.first, 10 * CellSize);
    EXPECT_LE(a.first, 90 * CellSize);
    EXPECT_EQ(a.first % CellSize, 0);
    EXPECT_GE(a.second, 10 * CellSize);
    EXPECT_LE(a.second, 90 * CellSize);
}

TEST_F(Opponent, ALoadOfNoResourceFindsAHomeAndIsEmptiedAtDeliveryIntoNoStock)
{
    // A worker in the row of one that fell loaded may carry an amount of nothing.
    struct Case {
        const char* what;
        bool player, onDelivery;
        int cargo;
    };
    const Case cases[] = {
        {"the player's worker full", true, false, 10000},
        {"the opponent's worker full", false, false, 10000},
        {"the player's worker at home", true, true, 500},
        {"the opponent's worker at home", false, true, 500},
    };
    for (const Case& c : cases) {
        World t;
        const int side = c.player ? SidePlayer : SideEnemy;
        const int first = t.building(BuildingConstructionCentre, side, 20, 20, {900, 900, 900});
        t.building(BuildingWeaponsFactory, side, 30, 20, {10, 10, 10});
        const int w = t.worker(c.player, c.onDelivery ? 20 : 40, c.onDelivery ? 19 : 40);
        if (!c.onDelivery) t.deposit(TerrainEnergy, 40, 40);
        UnitRow& u = t.b.UnitTable[w];
        u.Cargo = c.cargo;
        u.CargoKind = 0;
        u.HomeBuilding = c.onDelivery ? first : -1;
        EXPECT_NO_THROW(t.rulesFor(w)) << c.what;
        if (c.onDelivery) {
            EXPECT_EQ(u.Cargo, 0) << c.what;
            EXPECT_EQ(stocks(t.b.BuildingTable[first]), (Price{900, 900, 900})) << c.what;
        } else {
            EXPECT_EQ(u.HomeBuilding, first) << c.what << ": no stock to compare, the first building";
            EXPECT_EQ(u.DestX, 20 * CellSize) << c.what;
            EXPECT_EQ(u.DestY, 19 * CellSize) << c.what;
        }
    }
}

// R9c and R9d: a loaded opponent worker heads for its home's delivery cell, or anywhere
// while that is closed; a home that fell is none, and the worker chooses again.
TEST_F(Opponent, ALoadedWorkerHeadsHomeWandersWhileItIsClosedAndChoosesAgainWhenItFalls)
{
    struct Case {
        const char* what;
        bool deliveryClosed, homeFalls, anotherHome;
    };
    const Case cases[] = {
        {"open delivery cell", false, false, false},
        {"closed delivery cell", true, false, false},
        {"home fallen, another standing", false, true, true},
        {"home fallen, none left", false, true, false},
    };
    for (const Case& c : cases) {
        World t;
        const int home = t.building(BuildingConstructionCentre, SideEnemy, 20, 20);
        const int other = c.anotherHome ? t.building(BuildingWeaponsFactory, SideEnemy, 60, 60) : -1;
        const int w = t.worker(false, 40, 40);
        UnitRow& u = t.b.UnitTable[w];
        u.Cargo = 4000;
        u.CargoKind = ResourceX11;
        u.HomeBuilding = home;
        if (c.deliveryClosed) t.b.BlockGrid(20, 19) = 1;
        if (c.homeFalls) t.rules.destroyBuilding(home);
        for (int tick = 1; tick <= 3; ++tick) {
            ASSERT_NO_THROW(t.rulesFor(w, tick, tick)) << c.what;
            if (c.deliveryClosed) {
                EXPECT_GE(u.DestX, 9 * CellSize) << c.what;
                EXPECT_LE(u.DestX, 99 * CellSize) << c.what;
                EXPECT_GE(u.DestY, 5 * CellSize) << c.what;
                EXPECT_LE(u.DestY, 95 * CellSize) << c.what;
                EXPECT_EQ(u.DestX % CellSize, 0) << c.what;
            }
        }
        if (c.deliveryClosed) continue;
        const int want = c.homeFalls ? other : home;
        EXPECT_EQ(u.HomeBuilding, want) << c.what;
        if (want > 0) {
            EXPECT_EQ(u.DestX, t.b.BuildingTable[want].X * CellSize) << c.what;
            EXPECT_EQ(u.DestY, (t.b.BuildingTable[want].Y - 1) * CellSize) << c.what;
        } else {
            EXPECT_EQ(u.Cargo, 4000) << c.what << ": it keeps its load";
        }
    }
}

// R1: every hundred ticks a loaded opponent machine on a cell, whose destination lies
// off both its axes on a closed cell, thinks again where to deliver.
TEST_F(Opponent, ALoadedMachineWhoseWayIsClosedThinksAgainEveryHundredTicks)
{
    struct Case {
        const char* what;
        int tick;
        bool player, destOpen, sameColumn;
        int cargo, home;
        bool rethinks;
    };
    const Case cases[] = {
        {"every condition", 200, false, false, false, 500, 1, true},
        {"tick 201", 201, false, false, false, 500, 1, false},
        {"destination open", 200, false, true, false, 500, 1, false},
        {"destination in its column", 200, false, false, true, 500, 1, false},
        {"no load", 200, false, false, false, 0, 1, false},
        {"home row 0", 200, false, false, false, 500, 0, false},
        {"the player's", 200, true, false, false, 500, 1, false},
    };
    for (const Case& c : cases) {
        World t;
        const int side = c.player ? SidePlayer : SideEnemy;
        const int rich = t.building(BuildingConstructionCentre, side, 20, 20, {9000, 0, 0});
        const int poor = t.building(BuildingWeaponsFactory, side, 60, 20, {100, 0, 0});
        ASSERT_EQ(rich, 1);
        // On a deposit of another sort, so that nothing else asks where to deliver.
        t.deposit(TerrainEnergy, 40, 40);
        const int w = t.worker(c.player, 40, 40);
        UnitRow& u = t.b.UnitTable[w];
        u.Cargo = c.cargo;
        u.CargoKind = ResourceAluminium;
        u.HomeBuilding = c.home;
        u.GatherX = 40 * CellSize;  // its deposit is still there: no reason to go home
        u.GatherY = 40 * CellSize;
        const int destX = c.sameColumn ? 40 : 45;
        t.sendTo(w, destX, 50);
        if (!c.destOpen) t.b.BlockGrid(destX, 50) = 1;
        t.rulesFor(w, c.tick, 5);
        EXPECT_EQ(u.HomeBuilding == poor, c.rethinks) << c.what;
    }
}

// R9e: a loaded opponent worker on its way to a deposit that was taken chooses another.
TEST_F(Opponent, AWorkerHeadingForATakenDepositChoosesAnother)
{
    struct Case {
        const char* what;
        bool closed;
        int fromX;
        bool chooses;
    };
    const Case cases[] = {
        {"closed", true, 40, true},
        {"open", false, 40, false},
        {"closed, but in its column", true, 30, false},
    };
    for (const Case& c : cases) {
        World t;
        t.deposit(TerrainAluminium, 30, 30);
        t.deposit(TerrainAluminium, 70, 70);
        if (c.closed) t.b.BlockGrid(30, 30) = 1;
        const int w = t.worker(false, c.fromX, 40);
        UnitRow& u = t.b.UnitTable[w];
        u.Cargo = 200;
        u.CargoKind = ResourceAluminium;
        u.GatherX = 30 * CellSize;
        u.GatherY = 30 * CellSize;
        t.sendTo(w, 30, 30);
        t.rulesFor(w);
        EXPECT_EQ(u.GatherX, (c.chooses ? 70 : 30) * CellSize) << c.what;
        EXPECT_EQ(u.DestX, (c.chooses ? 70 : 30) * CellSize) << c.what;
    }
}

// R9h: an armed opponent machine that stands at its destination wanders at cycle tick
// 37 to a random open cell of 5..90.
TEST_F(Opponent, AnIdleArmedMachineWandersToARandomOpenCellAtCycleTick37)
{
    struct Case {
        const char* what;
        int kind, cycleTick, stance;
        bool armed, atDestination, allClosed;
        bool wanders;
    };
    const Case cases[] = {
        {"an armed tank", KindTank, 37, StanceAttack, true, true, false, true},
        {"an armed megatank", KindMegatank, 37, StanceMove, true, true, false, true},
        {"cycle tick 36", KindTank, 36, StanceAttack, true, true, false, false},
        {"engaged", KindTank, 37, StanceEngaged, true, true, false, false},
        {"unarmed", KindMegatank, 37, StanceAttack, false, true, false, false},
        {"on its way", KindTank, 37, StanceAttack, true, false, false, false},
        {"a launcher", KindLauncher, 37, StanceAttack, true, true, false, false},
        {"every cell closed", KindTank, 37, StanceAttack, true, true, true, false},
    };
    for (const Case& c : cases) {
        World t;
        const int row = t.unit(false, c.kind, 50, 50);
        t.b.UnitGear[row] = GearRow{};
        if (c.armed) {
            t.b.UnitGear[row].WeaponCharge = 40;
            t.b.UnitGear[row].WeaponKind = WeaponCannon;
        }
        UnitRow& u = t.b.UnitTable[row];
        u.Stance = c.stance;
        if (!c.atDestination) t.sendTo(row, 52, 50);
        if (c.allClosed) t.b.BlockGrid.fill(1);
        const int wasX = u.DestX, wasY = u.DestY;
        t.rulesFor(row, 1, c.cycleTick);
        const bool moved = u.DestX != wasX || u.DestY != wasY;
        EXPECT_EQ(moved, c.wanders) << c.what;
        if (!moved) continue;
        const int x = u.DestX / CellSize, y = u.DestY / CellSize;
        EXPECT_EQ(u.DestX % CellSize, 0) << c.what;
        EXPECT_TRUE(x >= 5 && x <= 90 && y >= 5 && y <= 90) << c.what << ": " << x << "," << y;
        EXPECT_EQ(t.b.BlockGrid(x, y), 0) << c.what;
    }
}

// The delivery choice: the first standing building of the side, a solar battery too, and
// then any other than a battery that holds strictly less of the load.
TEST_F(Opponent, TheDeliveryChoiceStartsFromTheFirstBuildingAndKeepsTheEarlierOnATie)
{
    struct Lot {
        int kind, x, stock;  // on row 20, stock of Х11
    };
    struct Case {
        const char* what;
        std::vector<Lot> lots;
        bool firstDeliveryClosed;
        int want;  // index into lots, -1 none
    };
    const Case cases[] = {
        {"a battery first keeps it", {{BuildingSolarBattery, 20, 0}, {BuildingConstructionCentre, 30, 0}}, false, 0},
        {"a battery first loses to less", {{BuildingSolarBattery, 20, 500}, {BuildingConstructionCentre, 30, 100}}, false, 1},
        {"a later battery with less does not win", {{BuildingConstructionCentre, 20, 500}, {BuildingSolarBattery, 30, 100}}, false, 0},
        {"a tie keeps the earlier row", {{BuildingConstructionCentre, 20, 300}, {BuildingMachineFactory, 30, 300}}, false, 0},
        {"the least wins", {{BuildingConstructionCentre, 20, 300}, {BuildingMachineFactory, 30, 299}}, false, 1},
        {"a closed delivery cell changes nothing", {{BuildingConstructionCentre, 20, 0}, {BuildingMachineFactory, 30, 300}}, true, -1},
    };
    for (const Case& c : cases) {
        World t;
        std::vector<int> rows;
        for (const Lot& lot : c.lots) rows.push_back(t.building(lot.kind, SideEnemy, lot.x, 20, {0, 0, lot.stock}));
        if (c.firstDeliveryClosed) t.b.BlockGrid(c.lots[0].x, 19) = 1;
        const int w = t.worker(false, 40, 40);
        UnitRow& u = t.b.UnitTable[w];
        u.Cargo = 500;
        u.CargoKind = ResourceX11;
        t.b.CurUnit = w;
        t.rules.viborzd();
        EXPECT_EQ(u.HomeBuilding, c.want < 0 ? -1 : rows[c.want]) << c.what;
        EXPECT_EQ(u.DestX, (c.want < 0 ? 40 : c.lots[c.want].x) * CellSize) << c.what;
    }
}

// The last of the opponent's weapons factories with an item on its output cell is the
// one an unarmed machine goes to; the player's factories are not looked at.
TEST_F(Opponent, AnUnarmedMachineGoesToTheLastOfItsWeaponsFactoriesWithAnItem)
{
    const int first = building(BuildingWeaponsFactory, SideEnemy, 20, 20);
    const int second = building(BuildingWeaponsFactory, SideEnemy, 40, 20);
    building(BuildingWeaponsFactory, SideEnemy, 60, 20);  // its output cell is empty
    building(BuildingWeaponsFactory, SidePlayer, 80, 20);
    for (const int x : {22, 42, 82}) placeItem(b, WeaponSRP, x, 19);
    const int tank = unit(false, KindTank, 50, 50);
    rulesFor(tank);
    EXPECT_EQ(b.UnitTable[tank].DestX, 42 * CellSize);
    EXPECT_EQ(b.UnitTable[tank].DestY, 19 * CellSize);
    ASSERT_LT(first, second);
}

// Machines leave their factory empty, with no home and no deposit, whatever the row's
// last machine carried; the opponent's new worker takes the exit as its gather cell.
TEST_F(Opponent, ANewMachineTakesNothingOfTheRowsLastMachine)
{
    struct Case {
        const char* what;
        bool player;
        int kind;
    };
    const Case cases[] = {
        {"the player's worker", true, KindWorker},
        {"the player's tank", true, KindTank},
        {"the opponent's worker", false, KindWorker},
        {"the opponent's launcher", false, KindLauncher},
    };
    for (const Case& c : cases) {
        World t;
        const int side = c.player ? SidePlayer : SideEnemy;
        const int factory = t.building(BuildingMachineFactory, side, 30, 30, {32000, 32000, 32000});
        const int row = t.b.freeUnitRow(c.player);
        UnitRow& u = t.b.UnitTable[row];
        u.Cargo = 7000;
        u.CargoKind = ResourceEnergy;
        u.HomeBuilding = 12;
        u.GatherX = 70 * CellSize;
        u.GatherY = 70 * CellSize;
        t.b.CurUnit = factory;
        if (c.player) {
            t.rules.assembleMachine(row, c.kind);
            t.rules.startAssembly(c.kind);
        } else {
            t.b.EnemyUnitsAlive = 3;
            t.b.EnemyProdTurn = c.kind == KindWorker ? 0 : 4;
            t.rules.struitun();
        }
        ASSERT_EQ(u.Kind, c.kind) << c.what;
        EXPECT_EQ(u.Cargo, 0) << c.what;
        EXPECT_EQ(u.CargoKind, 0) << c.what;
        EXPECT_EQ(u.HomeBuilding, -1) << c.what;
        const bool gathersAtExit = !c.player && c.kind == KindWorker;
        EXPECT_EQ(u.GatherX, gathersAtExit ? 31 * CellSize : 0) << c.what;
        EXPECT_EQ(u.GatherY, gathersAtExit ? 29 * CellSize : 0) << c.what;
    }
}

// A long battle in which the player's rockets bring down the opponent's buildings while
// its workers carry loads home to them: no worker is lost to an error, and every load
// ends in a standing building.
TEST_F(Opponent, MissilesOnTheOpponentsBuildingsWhileItsWorkersCarryLoadsRaiseNoError)
{
    unit(true, KindLeader, 5, 95);
    unit(false, KindLeader, 95, 5);
    std::vector<int> homes;
    for (int i = 0; i < 4; ++i) homes.push_back(building(BuildingConstructionCentre, SideEnemy, 20 + 15 * i, 30, {1000, 1000, 1000}));
    homes.push_back(building(BuildingMachineFactory, SideEnemy, 50, 60, {1000, 1000, 1000}));
    std::vector<int> workers;
    for (int i = 0; i < 12; ++i) {
        const int w = worker(false, 15 + 6 * i, 45 + (i % 3));
        UnitRow& u = b.UnitTable[w];
        u.Cargo = 5000;
        u.CargoKind = ResourceAluminium + i % 3;
        workers.push_back(w);
    }
    // Launchers of the player, each aimed at one of the homes in turn, a few ticks apart.
    int fired = 0, fallen = 0;
    for (int t = 0; t < 1500; ++t) {
        if (t % 100 == 10 && fired < 4) {
            const BuildingRow& target = b.BuildingTable[homes[fired]];
            const int launcher = unit(true, KindLauncher, 10 + fired, 90);
            rules.startMissile(launcher, b.UnitTable[launcher].X, b.UnitTable[launcher].Y, target.X * CellSize + 1000.0, target.Y * CellSize + 500.0);
            b.BuildingTable[homes[fired]].HP = 300;
            ++fired;
        }
        ticks(1);
    }
    for (const int home : homes) fallen += b.BuildingTable[home].standing() ? 0 : 1;
    EXPECT_EQ(fallen, 4);
    EXPECT_EQ(screen.errors, 0);
    for (const int w : workers) {
        EXPECT_EQ(b.UnitTable[w].HP, 800) << "worker " << w;
        const BuildingRow* home = b.homeOf(b.UnitTable[w]);
        if (b.UnitTable[w].HomeBuilding >= 0) {
            EXPECT_NE(home, nullptr) << "worker " << w << " keeps a fallen home";
        }
    }
    EXPECT_GT(b.BuildingTable[homes.back()].Aluminium + b.BuildingTable[homes.back()].X11 + b.BuildingTable[homes.back()].Energy, 3000)
        << "the loads reached the last building standing";
}

}  // namespace
}  // namespace zorgant
