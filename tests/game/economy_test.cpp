// The economy's rules without a screen: prices and paying, deliveries into a stock, the
// construction site and the countdown, production timing, and the opponent's machine
// factories taking turns.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/economy.h"
#include "tests/support/price_list.h"
#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

// Fixture for the economy checks: it joins the gtest base with RulesFixture, whose battle b, rules
// and screen every check uses directly. The constructor calls rules.ozenkaunitov() before any body
// runs, and the Rotation fixture inherits that; cases that build a fresh RulesFixture of their own
// make the same call themselves.
struct Economy : ::testing::Test, testing::RulesFixture {
    Economy() { rules.ozenkaunitov(); }

    // Returns a reference into BuildingTable at the row stockedBuilding reports, so later ticks'
    // changes to that row show through it. The stock defaults to a value-initialised Price.
    BuildingRow& building(int kind, int side, int x, int y, Price stock = {})
    {
        return b.BuildingTable[stockedBuilding(kind, side, x, y, stock.Aluminium, stock.Energy, stock.X11)];
    }
    // Packs a row's stocks in the order Aluminium, Energy, X11, so that all three compare against
    // a Price in a single EXPECT_EQ.
    static Price stocks(const BuildingRow& r) { return {r.Aluminium, r.Energy, r.X11}; }
    // The press on the map view that gives a paid building its site, on cell (x, y) of a
    // view that has it three cells from its corner.
    void pressOn(int x, int y)
    {
        // The view corner goes three cells up and left of the target, and the press three cells
        // into the view, so the pressed point is the target cell. For example, pressOn(33, 34)
        // gives ViewX = 30 cells plus PressX = 3 cells, which is column 33.
        b.ViewX = (x - 3.0) * CellSize;
        b.ViewY = (y - 3.0) * CellSize;
        b.PressX = 3 * CellSize;
        b.PressY = 3 * CellSize;
        // Only the view and the press are set here; PlaceCode and BuildFromX/Y must already hold
        // what the caller wants tried.
        rules.constructionSite();
    }
};

TEST_F(Economy, PricesOfUnitsBuildingsAndItems)
{
    EXPECT_EQ(unitPrice(b, KindTank), (Price{5467, 3045, 2384}));
    // The leader has a zero price in all three stocks.
    EXPECT_EQ(unitPrice(b, KindLeader), (Price{0, 0, 0}));
    EXPECT_EQ(unitPrice(b, KindWorker), (Price{3045, 1923, 1102}));
    EXPECT_EQ(buildingPrice(BuildingConstructionCentre), (Price{30124, 29995, 30150}));
    EXPECT_EQ(buildingPrice(BuildingSolarBattery), (Price{15010, 8965, 5030}));
    EXPECT_EQ(itemPrice(WeaponPR1), (Price{997, 1053, 3912}));
    EXPECT_EQ(itemPrice(WeaponRepairBox), (Price{2052, 4926, 572}));
    // Codes outside the building and item tables throw GameError, while unitPrice answers an
    // unlisted kind with a zero price.
    EXPECT_THROW(buildingPrice(5), GameError);
    EXPECT_THROW(itemPrice(7), GameError);
}

TEST_F(Economy, AnOrderIsPaidOnlyWhenEveryStockCoversItsPrice)
{
    const Price price = buildingPrice(BuildingSolarBattery);
    struct Case {
        Price stock;
        bool pays;
    };
    // Each refused case is exactly one unit short in one stock only, so canPay must require all
    // three stocks, and a stock equal to its price counts as covering it.
    const Case cases[] = {
        {{15010, 8965, 5030}, true},  // exactly the price: every stock ends at 0
        {{32000, 32000, 32000}, true},
        {{15009, 8965, 5030}, false},
        {{15010, 8964, 5030}, false},
        {{15010, 8965, 5029}, false},
    };
    for (const Case& c : cases) {
        BuildingRow payer{};
        payer.Aluminium = c.stock.Aluminium;
        payer.Energy = c.stock.Energy;
        payer.X11 = c.stock.X11;
        EXPECT_EQ(canPay(payer, price), c.pays) << c.stock.Aluminium << " " << c.stock.Energy << " " << c.stock.X11;
    }
    BuildingRow exact{};
    exact.Aluminium = 15010;
    exact.Energy = 8965;
    exact.X11 = 5030;
    // pay subtracts the price field by field; from the exact stock every field lands on 0, not
    // below.
    pay(exact, price);
    EXPECT_EQ(stocks(exact), (Price{0, 0, 0}));
}

TEST_F(Economy, ADeliveryFillsAStockAbove21999UpToTheLimit)
{
    struct Case {
        int stock, load, after;
    };
    // Below 22000 the whole load is added even when the sum crosses 22000 (21999 + 10000 = 31999).
    // From 22000 up, any load, even 1, sets the stock to 32000, and 31000 + 5000 is capped at
    // 32000.
    const Case cases[] = {{21999, 500, 22499}, {21999, 10000, 31999}, {22000, 1, 32000}, {22000, 10000, 32000}, {31000, 5000, 32000}, {0, 700, 700}};
    for (const Case& c : cases) {
        BuildingRow home{};
        home.Energy = c.stock;
        deliver(home, ResourceEnergy, c.load);
        EXPECT_EQ(home.Energy, c.after) << c.stock << " + " << c.load;
        // Only the stock named by the resource code changes.
        EXPECT_EQ(home.Aluminium, 0);
    }
    BuildingRow home{};
    // Each code fills its own stock: the X11 load lands in X11 and the aluminium load in
    // Aluminium.
    deliver(home, ResourceX11, 300);
    deliver(home, ResourceAluminium, 200);
    EXPECT_EQ(stocks(home), (Price{200, 0, 300}));
    // A load of no resource has no stock that matches: nothing is delivered.
    for (const int code : {0, 7, 18, 22}) deliver(home, code, 1000);
    EXPECT_EQ(stocks(home), (Price{200, 0, 300}));
}

TEST_F(Economy, PriceCaptionsReadAsRoundedNumbers)
{
    // Captions are trimmed of spaces, and halves go to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4. A minus sign is kept.
    const std::pair<const char*, int> numbers[] = {{"100", 100}, {" 3912 ", 3912}, {"2.5", 2}, {"3.5", 4}, {"-7", -7}};
    for (const auto& [caption, value] : numbers) EXPECT_EQ(priceFromCaption(caption), value) << caption;
    // Empty or blank text, a word, trailing letters, exponent form, two decimal points and a
    // too-large number all throw.
    for (const char* caption : {"", "  ", "сто", "12x", "1e3", "1.2.3", "99999999999"}) EXPECT_THROW(priceFromCaption(caption), GameError) << caption;
}

TEST_F(Economy, TheSiteLiesWithinTenCellsInsideTheMapWithItsRingOpen)
{
    // These values are overwritten by every case below.
    b.BuildFromX = 50;
    b.BuildFromY = 50;
    struct Case {
        int fromX, fromY, x, y;
        bool accepted;
        const char* why;
    };
    // Distance is measured from BuildFromX/Y and may reach 10 inclusive: 6² + 8² = 100 is
    // accepted, and 7² + 8² = 113 (about 10.63) is refused. Near the edges, x up to 96 and y up to
    // 97 pass, x 98 and y 98 fail, and 2 passes where 1 fails.
    const Case cases[] = {
        {50, 50, 56, 58, true, "6 across and 8 down: exactly 10"},
        {50, 50, 57, 58, false, "7 across and 8 down: about 10.6"},
        {50, 50, 50, 50, true, "on the centre's own cell"},
        {92, 50, 99, 50, false, "x = 99"},
        {92, 50, 98, 50, false, "x = 98 reaches past the map's right edge"},
        {92, 50, 96, 50, true, "x = 96"},
        {50, 90, 50, 98, false, "y = 98"},
        {50, 90, 50, 97, true, "y = 97"},
        {3, 50, 1, 50, false, "x = 1"},
        {50, 3, 50, 1, false, "y = 1"},
        {3, 3, 2, 2, true, "x = y = 2"},
    };
    for (const Case& c : cases) {
        b.BuildFromX = c.fromX;
        b.BuildFromY = c.fromY;
        EXPECT_EQ(rules.siteAccepted(c.x, c.y), c.accepted) << c.why;
    }
}

TEST_F(Economy, TheRingAroundTheFootprintBlocksButTheRowBelowDoesNot)
{
    b.BuildFromX = 40;
    b.BuildFromY = 40;
    struct Case {
        int dx, dy;
        bool blocks;
    };
    // Offsets are relative to the site at (40, 40). Every cell with dx from -1 to 3 and dy from -1
    // to 1 that is tried blocks the site. Cells at dy 2, dx 4, dy -2 or dx -2 do not.
    const Case cases[] = {
        {-1, 0, true}, {3, 1, true}, {1, -1, true}, {-1, -1, true}, {3, -1, true}, {0, 1, true}, {2, 1, true},
        {0, 2, false}, {-1, 2, false}, {4, 0, false}, {1, -2, false}, {-2, 0, false},
    };
    for (const Case& c : cases) {
        // The blocking machine is a player's tank on the offset cell.
        const int row = unit(true, KindTank, 40 + c.dx, 40 + c.dy);
        EXPECT_EQ(rules.siteAccepted(40, 40), !c.blocks) << c.dx << ", " << c.dy;
        // Opening the cell and emptying the row undo the blocker, so each case sees only its own
        // machine.
        b.BlockGrid(40 + c.dx, 40 + c.dy) = 0;
        b.UnitTable[row].HP = 0;
    }
}

TEST_F(Economy, AnAcceptedSiteRaisesTheBuildingOnceAndARefusedOneChangesNothing)
{
    b.BuildFromX = 30;
    b.BuildFromY = 30;
    // PlaceCode is 250 plus a building kind, as in the later cases that write 250 +
    // BuildingMachineFactory; here it raises a solar battery.
    b.PlaceCode = 254;
    // The battery's Number is the counter plus one, so 6 leads to a battery numbered 7 and a
    // counter of 7.
    b.counters.NumSolarBatteries = 6;
    b.BuildingTable[1].HP = -40;  // a destroyed building's row is not taken again
    // Column 45 is 15 from BuildFromX 30, beyond ten cells, so neither PlaceCode nor the messages
    // change.
    pressOn(45, 30);              // too far: nothing happens
    EXPECT_EQ(b.PlaceCode, 254);
    EXPECT_TRUE(screen.messages.empty());
    // 3 across and 4 down is a distance of 5, so the site is accepted and lands in row 2, the
    // first row whose HP is not negative.
    pressOn(33, 34);
    EXPECT_EQ(b.PlaceCode, 0);
    EXPECT_EQ(screen.messages.back(), "Строительство начато.");
    const BuildingRow& battery = b.BuildingTable[2];
    EXPECT_EQ(battery.Kind, BuildingSolarBattery);
    EXPECT_EQ(battery.X, 33);
    EXPECT_EQ(battery.Y, 34);
    EXPECT_EQ(battery.HP, 2000);
    EXPECT_EQ(battery.BuildTimer, 1000);
    EXPECT_EQ(battery.Number, 7);
    EXPECT_EQ(b.counters.NumSolarBatteries, 7);
    EXPECT_EQ(battery.Side, SidePlayer);
    EXPECT_EQ(battery.SelSlot, -1);
    // Row 35 lies just below the footprint's columns 33 to 35. It is cleared of fog and closed in
    // BlockGrid as soon as the site is taken.
    for (int dx = 0; dx <= 2; ++dx) EXPECT_EQ(b.FogGrid(33 + dx, 35), 0);
    for (int dx = 0; dx <= 2; ++dx) EXPECT_EQ(b.BlockGrid(33 + dx, 35), 1);  // closed at once
    // PlaceCode went to 0 on acceptance, so this press finds nothing to place and row 3 stays
    // empty.
    pressOn(36, 30);  // a second press places nothing more
    EXPECT_EQ(b.BuildingTable[3].HP, 0);

    // The same press in the editor raises a finished building, whatever countdown the
    // row's last building left.
    b.EditorMode = -1;
    // In the editor, 251 raises a construction centre; its BuildTimer of 0 overwrites the 700
    // preset in row 3.
    b.PlaceCode = 251;
    b.BuildingTable[3].BuildTimer = 700;
    pressOn(25, 25);
    EXPECT_EQ(b.BuildingTable[3].Kind, BuildingConstructionCentre);
    EXPECT_EQ(b.BuildingTable[3].BuildTimer, 0);
}

TEST_F(Economy, WithoutAFreeBuildingRowTheSiteWaits)
{
    // A negative HP marks a row as not free, so all 100 rows are taken.
    for (int r = 1; r <= 100; ++r) b.BuildingTable[r].HP = -1;
    b.BuildFromX = 30;
    b.BuildFromY = 30;
    // The counter checked below shows that 252 is a machine factory's code. The site at distance
    // about 2.8 is acceptable, but no row is free, so PlaceCode, the messages and the counter all
    // stay as they were.
    b.PlaceCode = 252;
    pressOn(32, 32);
    EXPECT_EQ(b.PlaceCode, 252);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(b.counters.NumMachineFactories, 0);
}

TEST_F(Economy, ABuildingIsFinishedAThousandTicksAfterItsPlacement)
{
    BuildingRow& factory = building(BuildingWeaponsFactory, SidePlayer, 30, 30);
    // BuildTimer drops by one each tick, and WorkTimer is frozen while it is above 0.
    factory.BuildTimer = 1000;
    factory.WorkTimer = 10;  // work waits until the building is finished
    ticks(999);
    EXPECT_EQ(factory.BuildTimer, 1);
    EXPECT_EQ(factory.WorkTimer, 10);
    ticks(1);
    EXPECT_EQ(factory.BuildTimer, 0);
    // On the tick that brings BuildTimer to 0, WorkTimer falls from 10 to 8.
    EXPECT_EQ(factory.WorkTimer, 8);
}

TEST_F(Economy, AFinishedSolarBatteryKeepsAnEndlessEnergyCellInFront)
{
    BuildingRow& battery = building(BuildingSolarBattery, SidePlayer, 40, 40);
    // After one tick BuildTimer is 1 and the cell above the battery's corner is not yet energy.
    // The second tick finishes the battery and makes that cell energy.
    battery.BuildTimer = 2;
    ticks(1);
    EXPECT_NE(b.TerrainGrid(40, 39), TerrainEnergy);  // still being built
    ticks(1);
    EXPECT_EQ(b.TerrainGrid(40, 39), TerrainEnergy);
    // Mined out and turned to grass: a deposit again on the next tick.
    b.MinedGrid(40, 39) = 30000;
    b.TerrainGrid(40, 39) = 0;
    ticks(1);
    EXPECT_EQ(b.TerrainGrid(40, 39), TerrainEnergy);
    EXPECT_EQ(b.MinedGrid(40, 39), 0);
    EXPECT_NE(b.TerrainGrid(41, 39), TerrainEnergy);
}

TEST_F(Economy, AMachineDrivesOutInThe499thTickAfterItsOrder)
{
    // The factory is stocked with exactly a worker's price, so the order leaves every stock at 0.
    BuildingRow& factory = building(BuildingMachineFactory, SidePlayer, 30, 30, unitPrice(b, KindWorker));
    // CurUnit holds the building's row index, computed from the pointer difference;
    // assembleMachine, startAssembly and orderItem act on the building named there.
    b.CurUnit = static_cast<Int16>(&factory - &b.BuildingTable[0]);
    const int row = b.freeUnitRow(true);
    // assembleMachine fills the free player row before startAssembly runs. The machine then stands
    // inside, one column right of the factory corner at (31, 30), with its destination one row up,
    // and the exit cell (31, 29) is closed at once.
    rules.assembleMachine(row, KindWorker);
    rules.startAssembly(KindWorker);
    EXPECT_EQ(stocks(factory), (Price{0, 0, 0}));
    const UnitRow& worker = b.UnitTable[row];
    EXPECT_EQ(worker.X, 31 * CellSize);
    EXPECT_EQ(worker.Y, 30 * CellSize);
    EXPECT_EQ(worker.DestY, 29 * CellSize);
    EXPECT_EQ(b.BlockGrid(31, 29), 1);
    // After 498 ticks the machine is still inside and the exit still closed. The 499th tick opens
    // the exit and sets WantDir to 0.
    ticks(498);
    EXPECT_EQ(worker.Y, 30 * CellSize);
    EXPECT_EQ(b.BlockGrid(31, 29), 1);
    ticks(1);
    EXPECT_EQ(b.BlockGrid(31, 29), 0);  // the exit opens and the machine sets off
    EXPECT_EQ(worker.WantDir, 0);
    // Forty more ticks bring the worker onto the exit cell, and by then the factory's WorkTimer is
    // 0.
    ticks(40);
    EXPECT_EQ(cell(row), std::make_pair(31, 29));
    EXPECT_EQ(factory.WorkTimer, 0);
}

TEST_F(Economy, AnItemLiesOnTheOutputCellInThe249thTickAfterItsOrder)
{
    BuildingRow& factory = building(BuildingWeaponsFactory, SidePlayer, 30, 30);
    b.CurUnit = static_cast<Int16>(&factory - &b.BuildingTable[0]);
    // The output cell is two columns right of and one row above the factory corner, at (32, 29).
    // The item appears there on the 249th tick with charge 125, and Product is cleared.
    rules.orderItem(WeaponDeath);
    ticks(248);
    EXPECT_EQ(b.GroundItemGrid[ItemCode](32, 29), 0);
    ticks(1);
    EXPECT_EQ(b.GroundItemGrid[ItemCode](32, 29), WeaponDeath);
    EXPECT_EQ(b.GroundItemGrid[ItemCharge](32, 29), 125);
    EXPECT_EQ(factory.Product, 0);
}

TEST_F(Economy, EveryPriceIsThatOfThePriceList)
{
    // The listed prices come from the support tables, and each failure names the entry.
    for (const testing::ListedPrice& p : testing::UnitPriceList) EXPECT_EQ(unitPrice(b, p.code), p.price) << p.name;
    for (const testing::ListedPrice& p : testing::BuildingPriceList) EXPECT_EQ(buildingPrice(p.code), p.price) << p.name;
    for (const testing::ListedPrice& p : testing::ItemPriceList) EXPECT_EQ(itemPrice(p.code), p.price) << p.name;
    // The kinds past the list are not for sale.
    for (int kind = KindMegatank; kind < UnitKinds; ++kind) EXPECT_EQ(unitPrice(b, kind), (Price{0, 0, 0})) << kind;
}

// The opponent's weapons factory orders its "ПР-1" only when it can pay for it.
TEST_F(Economy, TheOpponentsWeaponsFactoryOrdersOnlyWhatItCanPay)
{
    // These are the same figures itemPrice gives for WeaponPR1.
    const Price pr1{997, 1053, 3912};
    struct Case {
        const char* what;
        Price stock;
        bool orders;
    };
    const Case cases[] = {
        {"exactly the price", pr1, true},
        {"plenty", {32000, 32000, 32000}, true},
        {"one aluminium short", {996, 1053, 3912}, false},
        {"one energy short", {997, 1052, 3912}, false},
        {"one Х11 short", {997, 1053, 3911}, false},
        {"a tenth of the price", {97, 43, 234}, false},
    };
    // Each case builds a fresh fixture, so stocks and timers from one case never reach the next.
    for (const Case& c : cases) {
        testing::RulesFixture t;
        t.rules.ozenkaunitov();
        BuildingRow& factory = t.b.BuildingTable[t.stockedBuilding(BuildingWeaponsFactory, SideEnemy, 30, 30, c.stock.Aluminium, c.stock.Energy, c.stock.X11)];
        t.b.CurUnit = static_cast<Int16>(&factory - &t.b.BuildingTable[0]);
        t.b.CycleTick = 36;
        t.rules.enemyProduction();
        // An order sets WorkTimer to 500 and Product to PR-1 and subtracts the price. A refusal
        // leaves timer, product and stocks untouched, and no stock ever goes negative.
        EXPECT_EQ(factory.WorkTimer, c.orders ? 500 : 0) << c.what;
        EXPECT_EQ(factory.Product, c.orders ? WeaponPR1 : 0) << c.what;
        const Price want = c.orders ? Price{c.stock.Aluminium - pr1.Aluminium, c.stock.Energy - pr1.Energy, c.stock.X11 - pr1.X11} : c.stock;
        EXPECT_EQ(stocks(factory), want) << c.what;
        EXPECT_GE(factory.Aluminium, 0) << c.what;
    }
}

// A building closes its site when it is raised: neither the opponent nor the player can
// raise a second one on it before the cycle's stamping.
TEST_F(Economy, NoSecondBuildingIsRaisedOnASiteBeforeTheStamping)
{
    // The opponent at stage 4, with stock for one battery at each call.
    {
        testing::RulesFixture t;
        const int centre = t.stockedBuilding(BuildingConstructionCentre, SideEnemy, 40, 40, 0, 0, 0);
        t.b.EnemyBuildStage = 4;
        const Price battery = buildingPrice(BuildingSolarBattery);
        // Before each of the three calls the centre is refilled with exactly one battery's price,
        // so only a lack of sites can stop a call.
        for (int call = 0; call < 3; ++call) {
            BuildingRow& c = t.b.BuildingTable[centre];
            c.Aluminium = battery.Aluminium;
            c.Energy = battery.Energy;
            c.X11 = battery.X11;
            t.b.CurUnit = centre;
            t.rules.enemyProduction();
        }
        std::vector<std::pair<int, int>> sites;
        for (int r = 1; r <= 100; ++r) {
            if (r != centre && t.b.BuildingTable[r].standing()) sites.emplace_back(t.b.BuildingTable[r].X, t.b.BuildingTable[r].Y);
        }
        // The batteries stand four rows above and four rows below the centre's row; the third call
        // finds no open site and raises nothing.
        EXPECT_EQ(sites, (std::vector<std::pair<int, int>>{{40, 36}, {40, 44}})) << "above, then below, then no site left";
    }
    // The player pays twice and presses the same site twice.
    b.BuildFromX = 30;
    b.BuildFromY = 30;
    // PlaceCode is restored before each press, so the second press really tries again; it is
    // refused because the first factory has already closed the site.
    for (int press = 0; press < 2; ++press) {
        b.PlaceCode = 250 + BuildingWeaponsFactory;
        pressOn(33, 33);
    }
    EXPECT_EQ(b.PlaceCode, 250 + BuildingWeaponsFactory) << "the second site was refused";
    EXPECT_TRUE(b.BuildingTable[1].standing());
    EXPECT_FALSE(b.BuildingTable[2].standing());
}

// A building raised in the row of one that fell starts idle, with no product and its
// own countdown, whoever raises it.
TEST_F(Economy, ANewBuildingTakesNothingOfTheRowsLastBuilding)
{
    struct Case {
        const char* what;
        std::function<void(testing::RulesFixture&)> raise;
        int buildTimer;
    };
    // Each case has the lambda raise a building in a fixture whose row 1 is a fallen weapons
    // factory holding a leftover timer, product and countdown.
    const Case cases[] = {
        {"the player's site in a game",
         [](testing::RulesFixture& t) {
             t.b.BuildFromX = 30;
             t.b.BuildFromY = 30;
             t.b.PlaceCode = 250 + BuildingMachineFactory;
             t.b.ViewX = 27.0 * CellSize;
             t.b.ViewY = 27.0 * CellSize;
             t.b.PressX = 3 * CellSize;
             t.b.PressY = 3 * CellSize;
             t.rules.constructionSite();
         },
         1000},
        {"the opponent's centre",
         [](testing::RulesFixture& t) {
             const int centre = t.stockedBuilding(BuildingConstructionCentre, SideEnemy, 60, 60, 32000, 32000, 32000);
             t.b.EnemyBuildStage = 2;
             t.b.CurUnit = centre;
             t.rules.enemyProduction();
         },
         1000},
        {"the editor", [](testing::RulesFixture& t) { placeBuilding(t.rules, BuildingWeaponsFactory, SideEnemy, 30, 30); }, 0},
    };
    for (const Case& c : cases) {
        testing::RulesFixture t;
        t.rules.ozenkaunitov();
        // Row 1 is the weapons factory that fell with an item in hand and work to do.
        BuildingRow& fallen = t.b.BuildingTable[1];
        fallen.HP = 0;
        fallen.WorkTimer = 300;
        fallen.Product = WeaponDeath;
        fallen.BuildTimer = 600;
        // The opponent's centre is itself given row 1 by stockedBuilding, since an HP of 0 leaves
        // that row free. The building it raises is therefore looked for in row 2.
        const bool centreInRowOne = std::string(c.what) == "the opponent's centre";
        c.raise(t);
        const BuildingRow& raised = t.b.BuildingTable[centreInRowOne ? 2 : 1];
        ASSERT_TRUE(raised.standing()) << c.what;
        EXPECT_EQ(raised.WorkTimer, 0) << c.what;
        EXPECT_EQ(raised.Product, 0) << c.what;
        // A player's or opponent's raise starts a 1000-tick countdown; the editor's raise starts
        // with none.
        EXPECT_EQ(raised.BuildTimer, c.buildTimer) << c.what;
    }
}

// Production cut short by the fall of its factory: the machine inside is let out, the
// exit is no wall, and no item is laid.
TEST_F(Economy, AFactoryThatFallsAtWorkLeavesNoWallAndPutsNothingOut)
{
    struct Case {
        const char* what;
        int kind;
        bool byMissile;
    };
    const Case cases[] = {
        {"machine factory brought down", BuildingMachineFactory, false},
        {"machine factory hit by a missile", BuildingMachineFactory, true},
        {"weapons factory brought down", BuildingWeaponsFactory, false},
    };
    for (const Case& c : cases) {
        testing::RulesFixture t;
        t.rules.ozenkaunitov();
        // Full stocks ensure that every order is paid.
        const int row = t.stockedBuilding(c.kind, SidePlayer, 30, 30, 32000, 32000, 32000);
        t.b.CurUnit = row;
        int machine = -1;
        if (c.kind == BuildingMachineFactory) {
            machine = t.b.freeUnitRow(true);
            t.rules.assembleMachine(machine, KindWorker);
            t.rules.startAssembly(KindWorker);
        } else {
            t.rules.orderItem(WeaponDeath);
        }
        // After 100 ticks the machine or item is still in production.
        t.ticks(100);
        if (c.byMissile) {
            const int launcher = t.unit(true, KindLauncher, 40, 40);
            // The factory is weakened to 400 HP and the missile is aimed at its middle cell (31,
            // 30). The ticks run for up to 400 steps and stop once the factory has fallen.
            t.b.BuildingTable[row].HP = 400;
            t.rules.startMissile(launcher, 40 * CellSize, 40 * CellSize, 31.0 * CellSize, 30.0 * CellSize);
            for (int i = 0; i < 400 && t.b.BuildingTable[row].standing(); ++i) t.ticks(1);
        } else {
            t.rules.destroyBuilding(row);
        }
        ASSERT_FALSE(t.b.BuildingTable[row].standing()) << c.what;
        t.ticks(600);
        // A machine counts as still inside if its row is alive and not yet a wreck.
        const bool machineInside = machine >= 0 && t.b.UnitTable[machine].HP > 0 && t.b.UnitTable[machine].HP < WreckHP;
        EXPECT_EQ(t.screen.errors, 0) << c.what;
        // Either the machine drove onto the exit cell, or the exit cell ends open. In every case
        // no item appears on the output cell.
        EXPECT_EQ(t.b.GroundItemGrid[ItemCode](32, 29), 0) << c.what;
        if (machineInside) {
            EXPECT_EQ(t.cell(machine), std::make_pair(31, 29)) << c.what << ": the machine drove out";
        } else {
            EXPECT_EQ(t.b.BlockGrid(31, 29), 0) << c.what << ": the exit is open";
        }
    }
}

// Holds an opponent machine factory at (60, 60) with full stocks, together with its row index for
// writing CurUnit.
struct Rotation : Economy {
    BuildingRow* factory = nullptr;
    int factoryRow = 0;
    Rotation()
    {
        factory = &building(BuildingMachineFactory, SideEnemy, 60, 60, {32000, 32000, 32000});
        factoryRow = static_cast<int>(factory - &b.BuildingTable[0]);
    }
    // One call of the factory's decision; the kind of the machine it starts, or -1.
    int decide(BuildingRow& at)
    {
        b.CurUnit = static_cast<Int16>(&at - &b.BuildingTable[0]);
        // The free opponent row is taken before struitun runs, because that is the row a started
        // machine fills.
        const int row = b.freeUnitRow(false);
        rules.struitun();
        // A WorkTimer still at 0 means nothing was started.
        if (at.WorkTimer == 0) return -1;
        at.WorkTimer = 0;  // idle again for the next call
        // struitun closes the exit cell one right of and one above the corner when it starts a
        // machine; reopening it lets the next call build again.
        b.BlockGrid(at.X + 1, at.Y - 1) = 0;
        return b.UnitTable[row].Kind;
    }
};

TEST_F(Rotation, EachFactionMeetsItsOwnSetOfMachines)
{
    // With 0 workers among 30 units, a worker is allowed at the worker turn.
    b.EnemyUnitsAlive = 30;
    b.EnemyWorkersAlive = 0;
    struct Case {
        int faction;
        std::vector<int> kinds;
    };
    // Each faction repeats its own cycle from EnemyProdTurn 0. The turn lives in b, not in the
    // factory, and stocks are refilled per case because each build spends them.
    const Case cases[] = {
        // Against tanks: workers, black deaths, scouts, rocket launchers.
        {0, {KindWorker, KindBlackDeath, KindScout, KindLauncher, KindWorker, KindBlackDeath, KindScout}},
        // Against spiders: workers, tanks, rocket launchers.
        {1, {KindWorker, KindTank, KindLauncher, KindWorker, KindTank, KindLauncher}},
    };
    for (const Case& c : cases) {
        b.Faction = c.faction;
        b.EnemyProdTurn = 0;
        factory->Aluminium = factory->Energy = factory->X11 = 32000;
        std::vector<int> built;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) built.push_back(decide(*factory));
        EXPECT_EQ(built, c.kinds) << "faction " << c.faction;
    }
}

TEST_F(Rotation, TwoFactoriesShareTheTurns)
{
    b.Faction = 0;
    b.EnemyUnitsAlive = 30;
    BuildingRow& second = building(BuildingMachineFactory, SideEnemy, 70, 60, {32000, 32000, 32000});
    // The turn is shared: the second factory continues where the first left it. With faction 0 it
    // yields a black death, and EnemyProdTurn moves from 1 to 3.
    EXPECT_EQ(decide(*factory), KindWorker);
    EXPECT_EQ(b.EnemyProdTurn, 1);
    EXPECT_EQ(decide(second), KindBlackDeath);  // the tank turn passes to the black death
    EXPECT_EQ(b.EnemyProdTurn, 3);
}

TEST_F(Rotation, AWorkerOnlyWhileWorkersAreFewerThanAThirdOfTheUnits)
{
    b.Faction = 1;
    // Workers must be strictly fewer than a third of the units. 10 of 30 gives no worker, while 9
    // of 30 and 10 of 31 (about 10.3) give one, as does 0 of 0. Either way the turn moves to 1.
    const std::tuple<int, int, int> cases[] = {{30, 10, -1}, {30, 9, KindWorker}, {31, 10, KindWorker}, {0, 0, -1}};
    for (const auto& [units, workers, kind] : cases) {
        b.EnemyUnitsAlive = units;
        b.EnemyWorkersAlive = workers;
        b.EnemyProdTurn = 0;
        EXPECT_EQ(decide(*factory), kind) << units << " units, " << workers << " workers";
        EXPECT_EQ(b.EnemyProdTurn, 1);
    }
}

TEST_F(Rotation, ANewMachineStandsInsideAndIsPaidFor)
{
    b.Faction = 0;
    // Turn 3 gives a scout. The row's leftover StoreKind and WantDir are cleared when the scout is
    // made.
    b.EnemyProdTurn = 3;
    const int row = b.freeUnitRow(false);
    b.UnitGear[row].StoreKind = WeaponDeath;
    b.UnitTable[row].WantDir = 5;
    b.CurUnit = static_cast<Int16>(factoryRow);
    rules.struitun();
    const UnitRow& scout = b.UnitTable[row];
    EXPECT_EQ(scout.Kind, KindScout);
    EXPECT_EQ(scout.HP, 250);
    EXPECT_EQ(scout.X, 61 * CellSize);
    EXPECT_EQ(scout.Y, 60 * CellSize);
    EXPECT_EQ(scout.DestY, 59 * CellSize);
    EXPECT_EQ(scout.WantDir, 0);
    EXPECT_EQ(b.UnitGear[row].WeaponKind, WeaponCannon);
    EXPECT_EQ(b.UnitGear[row].WeaponCharge, 100);
    EXPECT_EQ(b.UnitGear[row].StoreKind, 0);
    EXPECT_EQ(factory->WorkTimer, 1000);
    // The scout's price is subtracted, the factory is busy for 1000 ticks, the scout gets a cannon
    // with charge 100, and the exit cell is closed.
    EXPECT_EQ(stocks(*factory), (Price{32000 - 1459, 32000 - 2036, 32000 - 989}));
    EXPECT_EQ(b.BlockGrid(61, 59), 1);

    // A worker also goes looking for work from the exit.
    b.EnemyProdTurn = 0;
    // 0 workers among 3 units allows a worker. The factory is made idle and its exit opened, so
    // struitun can start it.
    b.EnemyUnitsAlive = 3;
    b.EnemyWorkersAlive = 0;
    factory->WorkTimer = 0;
    b.BlockGrid(61, 59) = 0;
    const int next = b.freeUnitRow(false);
    b.UnitTable[next].HomeBuilding = 4;
    rules.struitun();
    EXPECT_EQ(b.UnitTable[next].Kind, KindWorker);
    // A leftover HomeBuilding of 4 is replaced by -1, and the gather point becomes the exit cell
    // (61, 59).
    EXPECT_EQ(b.UnitTable[next].HomeBuilding, -1);
    EXPECT_EQ(b.UnitTable[next].GatherX, 61 * CellSize);
    EXPECT_EQ(b.UnitTable[next].GatherY, 59 * CellSize);
}

TEST_F(Rotation, NothingIsBuiltOrPaidWithTheExitClosedOrNoRowFree)
{
    b.Faction = 0;
    b.EnemyUnitsAlive = 30;
    // With the exit cell closed nothing is started or paid, yet the turn still advances.
    b.BlockGrid(61, 59) = 1;
    EXPECT_EQ(decide(*factory), -1);
    EXPECT_EQ(b.EnemyProdTurn, 1);  // the turn passes all the same
    b.BlockGrid(61, 59) = 0;
    // HP 5 in every opponent row leaves no free row, so struitun neither starts a machine nor
    // charges the stocks.
    for (int r = FirstEnemyRow; r <= LastUnitRow; ++r) b.UnitTable[r].HP = 5;
    b.EnemyProdTurn = 0;
    b.CurUnit = static_cast<Int16>(factoryRow);
    rules.struitun();
    EXPECT_EQ(factory->WorkTimer, 0);
    EXPECT_EQ(stocks(*factory), (Price{32000, 32000, 32000}));
}

TEST_F(Rotation, TheTickAsksOnlyIdleFinishedOpponentFactories)
{
    b.Faction = 0;
    b.EnemyProdTurn = 2;
    // While BuildTimer is above 0 the tick never asks the factory, so the turn stays at 2.
    factory->BuildTimer = 5;
    ticks(1);
    EXPECT_EQ(b.EnemyProdTurn, 2);
    factory->BuildTimer = 0;
    // The finished idle factory is asked once: it starts a machine, becomes busy for 1000 ticks,
    // and the turn goes to 3.
    ticks(1);
    EXPECT_EQ(factory->WorkTimer, 1000);
    EXPECT_EQ(b.EnemyProdTurn, 3);
    ticks(1);
    EXPECT_EQ(b.EnemyProdTurn, 3);  // busy
    // The player's machine factory is never asked by the tick, so its WorkTimer stays at 0.
    BuildingRow& players = building(BuildingMachineFactory, SidePlayer, 40, 60, {32000, 32000, 32000});
    ticks(1);
    EXPECT_EQ(players.WorkTimer, 0);
}

}  // namespace
}  // namespace zorgant
