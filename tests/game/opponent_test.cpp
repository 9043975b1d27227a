// Worker machines and the opponent's rules without a screen: mining, delivery and the
// way back; the opponent's weapons, rockets, guards and waves; its construction ring and
// its choices of home building and deposit (the index against the full scan).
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
    for (const std::pair<int, int> at : {std::pair{48, 30}, std::pair{41, 50}}) {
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
        if (at.second < 40) EXPECT_EQ(t.cell(w), at);  // it got there and mines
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
        t.b.EnemyBuildStage = c.stage;
        t.b.CurUnit = centre;
        t.rules.enemyProduction();
        std::vector<std::pair<int, int>> raised;
        for (int r = 1; r <= 100; ++r) {
            const BuildingRow& k = t.b.BuildingTable[r];
            if (r == centre || !k.standing()) continue;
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

}  // namespace
}  // namespace zorgant
