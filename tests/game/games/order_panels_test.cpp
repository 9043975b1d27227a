// The order panels on the battle screen: "Построить" opens the panel that the selected
// building has, the construction panel pays and waits for a site on the map, the machine
// and weapons panels order, "Ремонт" repairs; G and H do as the buttons do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/games/form3_mouse.h"
#include "game/games/panel_kit.h"
#include "game/games/world.h"
#include "game/render/battle_pictures.h"
#include "game/state/economy.h"
#include "tests/support/blank_battle.h"
#include "tests/support/price_list.h"

namespace zorgant {
namespace {

using forms::MouseButton;

// Fixture on a blank battle started by startBlank. The helpers add selected buildings, read stocks
// and check that the screen has paused.
struct Orders : testing::BlankBattle {
    void SetUp() override { startBlank(); }
    // A finished player building with its stocks, selected in slot 0.
    BuildingRow& selected(int kind, int x, int y, Price stock)
    {
        // placeBuilding returns the building's row. A reference into BuildingTable is returned so
        // that tests can change HP, SelSlot or stocks afterwards.
        const int row = placeBuilding(s->rules, kind, SidePlayer, x, y);
        BuildingRow& building = b->BuildingTable[row];
        building.Aluminium = stock.Aluminium;
        building.Energy = stock.Energy;
        building.X11 = stock.X11;
        building.SelSlot = 0;
        return building;
    }
    // Stocks in the Price order aluminium, energy, X11, so they can be compared with a braced
    // Price.
    static Price stocks(const BuildingRow& r) { return {r.Aluminium, r.Energy, r.X11}; }
    int drawnElement(int x, int y) const
    {
        // element gives what is drawn on a cell, and 0 means nothing. A 0 is reported here but
        // still returned, so the mouse press that follows then hits nothing.
        const int e = element(x, y);
        EXPECT_NE(e, 0) << "nothing drawn on " << x << ", " << y;
        return e;
    }
    // The pause an order panel brings on: timer off, the Build button (Command3) disabled and
    // keyPreview off.
    bool paused() const { return !s->Timer1.enabled && !s->Command3.enabled && !s->keyPreview; }
};

TEST_F(Orders, BuildWithoutAProducingBuildingSaysSo)
{
    const std::string none = "Нет выделенных зданий, которые могут что-либо производить.";
    s->Command3_Click();
    EXPECT_EQ(s->SOOBSHlbl.caption, none);
    // A solar battery produces nothing, so the same message appears as with nothing selected.
    BuildingRow& battery = selected(BuildingSolarBattery, 20, 20, {});
    s->Command3_Click();
    EXPECT_EQ(s->SOOBSHlbl.caption, none);
    // The battery is deselected so that only the centre is looked at.
    battery.SelSlot = -1;
    BuildingRow& centre = selected(BuildingConstructionCentre, 30, 20, {32000, 32000, 32000});
    centre.BuildTimer = 10;  // still being built
    s->Command3_Click();
    EXPECT_FALSE(s->construction.buildzd.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_EQ(s->SOOBSHlbl.caption, none);
    centre.BuildTimer = 0;
    s->Timer1.enabled = false;  // the battle stands still: no orders
    s->Command3_Click();
    EXPECT_FALSE(s->construction.buildzd.visible);
}

TEST_F(Orders, TheConstructionPanelPagesPaysAndWaitsForTheSite)
{
    // The stocks are exactly the solar battery's price, choice 4 (its description holds 15010).
    // Paying for it later leaves all three stocks at 0.
    BuildingRow& centre = selected(BuildingConstructionCentre, 30, 30, {15010, 8965, 5030});
    s->Command3_Click();
    auto& panel = s->construction;
    ASSERT_TRUE(panel.buildzd.visible);
    EXPECT_TRUE(paused());
    EXPECT_EQ(s->SOOBSHlbl.caption, "Выберите здание>");
    EXPECT_EQ(panel.Al[0].caption, "Алюминий - 15010");
    EXPECT_EQ(panel.Al[2].caption, "Вещество Х11 - 5030");
    // The picture for choice n is holder("zdkart")[n - 1].
    EXPECT_EQ(panel.BZDPIC.picture, holder("zdkart")[0]);
    // Paging stops at both ends; one description is shown, with its price.
    const std::pair<void (ConstructionPanel::*)(), int> steps[] = {
        {&ConstructionPanel::lb_Click, 1}, {&ConstructionPanel::rb_Click, 2}, {&ConstructionPanel::rb_Click, 3},
        {&ConstructionPanel::rb_Click, 4}, {&ConstructionPanel::rb_Click, 4}, {&ConstructionPanel::lb_Click, 3},
        {&ConstructionPanel::rb_Click, 4},
    };
    for (const auto& [step, choice] : steps) {
        (panel.*step)();
        EXPECT_EQ(b->BuildChoice, choice);
        EXPECT_EQ(panel.BZDPIC.picture, holder("zdkart")[choice - 1]);
        // Only the description of the current choice is visible.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(panel.Label1[k].visible, k == choice - 1);
    }
    EXPECT_NE(panel.Label1[3].caption.find("15010"), std::string::npos);
    // The construction centre's description (choice 1) shows an X11 price of 30150, the price the
    // next test falls one short of.
    EXPECT_NE(panel.Label1[0].caption.find("30150"), std::string::npos);

    panel.Buildbutton_Click();  // exactly the solar battery's price
    EXPECT_EQ(stocks(centre), (Price{0, 0, 0}));
    // PlaceCode reads 254 while a site is awaited and goes back to 0 once one is accepted.
    // BuildFromX/Y note the centre's cell, which the site must lie near.
    EXPECT_EQ(b->PlaceCode, 254);
    EXPECT_EQ(b->BuildFromX, 30);
    EXPECT_EQ(b->BuildFromY, 30);
    EXPECT_FALSE(panel.buildzd.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_TRUE(s->Command3.enabled);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Укажите место строительства>");

    // The site: a press with any button on a cell within ten cells of the centre.
    b->ViewX = 24.0 * CellSize;
    b->ViewY = 24.0 * CellSize;
    s->rules.sdvig();
    draw();
    // 41 - 30 = 11 cells from the centre, beyond ten, so the press is ignored and PlaceCode stays
    // 254.
    s->ta_MouseDown(drawnElement(41, 30), MouseButton::Middle, 0, 0, 0);  // eleven cells away
    EXPECT_EQ(b->PlaceCode, 254);
    // 34,36 is 4 and 6 cells from 30,30, so it is accepted; the right button works as well as any
    // other.
    s->ta_MouseDown(drawnElement(34, 36), MouseButton::Right, 0, 0, 0);
    EXPECT_EQ(b->PlaceCode, 0);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Строительство начато.");
    // The battery takes building row 2, after the centre.
    const BuildingRow& battery = b->BuildingTable[2];
    EXPECT_EQ(battery.Kind, BuildingSolarBattery);
    EXPECT_EQ(battery.X, 34);
    EXPECT_EQ(battery.Y, 36);
    // Construction starts with BuildTimer at 1000.
    EXPECT_EQ(battery.BuildTimer, 1000);
}

TEST_F(Orders, ACentreThatCannotPayKeepsThePanelOpen)
{
    // X11 of 30149 is one below the centre's 30150; aluminium and energy are enough.
    BuildingRow& centre = selected(BuildingConstructionCentre, 30, 30, {30124, 29995, 30149});
    s->Command3_Click();
    s->construction.Buildbutton_Click();  // a construction centre: one short in Х11
    EXPECT_TRUE(s->construction.buildzd.visible);
    EXPECT_EQ(stocks(centre), (Price{30124, 29995, 30149}));
    EXPECT_EQ(b->PlaceCode, 0);
    EXPECT_EQ(b->BuildFromX, 30);  // noted whether paid or not
    EXPECT_TRUE(paused());
    s->construction.Canc_Click();
    EXPECT_FALSE(s->construction.buildzd.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_TRUE(s->keyPreview);
}

TEST_F(Orders, TheMachinePanelShowsTheFactorysStocksAndItsExit)
{
    BuildingRow& factory = selected(BuildingMachineFactory, 30, 30, {9000, 8000, 7000});
    s->Command3_Click();
    auto& panel = s->machines;
    ASSERT_TRUE(panel.Build.visible);
    EXPECT_TRUE(paused());
    EXPECT_EQ(panel.Met.caption, "Алюминий - 9000");
    EXPECT_EQ(panel.Energy.caption, "Энергия - 8000");
    EXPECT_EQ(panel.Metan.caption, "Вещество Х11 - 7000");
    EXPECT_EQ(panel.vozmexit.caption, "Выберите объект>");
    EXPECT_EQ(s->SOOBSHlbl.caption, "Выберите объект>");
    panel.Cancel_Click();
    // The cell right and one up from the factory's cell is its exit; the new scout's destination
    // in a later test is the same cell.
    b->BlockGrid(factory.X + 1, factory.Y - 1) = 1;
    s->Command3_Click();
    EXPECT_EQ(panel.vozmexit.caption, "Место перед выходом из здания занято. Постройка невозможна.");
    EXPECT_EQ(s->SOOBSHlbl.caption, panel.vozmexit.caption);
    panel.Btank_Click();  // the exit is closed: refused, the panel stays
    EXPECT_TRUE(panel.Build.visible);
    EXPECT_EQ(factory.WorkTimer, 0);
}

TEST_F(Orders, AMachineOrderBuildsInsideTheFactoryAndPays)
{
    // The stocks are exactly a scout's price, so they end at 0.
    BuildingRow& factory = selected(BuildingMachineFactory, 30, 30, unitPrice(*b, KindScout));
    // With 4 scouts counted, the new one gets Number 5 and the counter rises to 5.
    b->counters.NumScouts = 4;
    // freeUnitRow(true) tells which row the order will use. Leftover StoreKind is put there to
    // show that the order empties it.
    const int row = b->freeUnitRow(true);
    b->UnitGear[row].StoreKind = WeaponDeath;
    s->Command3_Click();
    s->machines.Picture2_Click();  // a rocket launcher costs more than this
    EXPECT_TRUE(s->machines.Build.visible);
    s->machines.Razv_Click();
    EXPECT_FALSE(s->machines.Build.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_TRUE(s->keyPreview);
    EXPECT_EQ(stocks(factory), (Price{0, 0, 0}));
    EXPECT_EQ(factory.WorkTimer, 1000);
    // The exit cell 31,29 is blocked as soon as the scout is ordered.
    EXPECT_EQ(b->BlockGrid(31, 29), 1);
    const UnitRow& scout = b->UnitTable[row];
    EXPECT_EQ(scout.Kind, KindScout);
    EXPECT_EQ(scout.HP, 250);
    EXPECT_EQ(scout.X, 31 * CellSize);
    EXPECT_EQ(scout.Y, 30 * CellSize);
    // The scout starts at cell 31,30 inside the factory and heads one cell up to the exit.
    EXPECT_EQ(scout.DestX, scout.X);
    EXPECT_EQ(scout.DestY, 29 * CellSize);
    EXPECT_EQ(scout.Number, 5);
    EXPECT_EQ(b->counters.NumScouts, 5);
    // A new scout comes with a cannon charged to 100 and an empty store.
    EXPECT_EQ(b->UnitGear[row].WeaponKind, WeaponCannon);
    EXPECT_EQ(b->UnitGear[row].WeaponCharge, 100);
    EXPECT_EQ(b->UnitGear[row].StoreKind, 0);
}

// A factory on the map's top row (as a mission may hold one) has its exit and its output
// cell off the map: closed, so the machine panel refuses and the weapons panel stays shut.
TEST_F(Orders, AFactoryOnTheTopRowHasNoExitAndNoOutputCell)
{
    // Y 0 is the top row, so the exit one cell up lies off the map.
    BuildingRow& machines = selected(BuildingMachineFactory, 30, 0, {32000, 32000, 32000});
    s->Command3_Click();
    auto& panel = s->machines;
    ASSERT_TRUE(panel.Build.visible);
    EXPECT_EQ(panel.vozmexit.caption, "Место перед выходом из здания занято. Постройка невозможна.");
    // The order is refused: the panel stays open and WorkTimer stays 0.
    panel.Transportpic_Click();
    EXPECT_TRUE(panel.Build.visible);
    EXPECT_EQ(machines.WorkTimer, 0);
    panel.Cancel_Click();
    machines.SelSlot = -1;

    // The weapons factory's output cell is off the map as well, so its panel stays shut and no
    // dialog message is left.
    selected(BuildingWeaponsFactory, 40, 0, {32000, 32000, 32000});
    s->Command3_Click();
    EXPECT_FALSE(s->weapons.BUILDOR.visible);
    EXPECT_EQ(t.program.globals.DialogMessage, "");
}

TEST_F(Orders, WithoutAFreeUnitRowNothingIsBuiltOrPaid)
{
    BuildingRow& factory = selected(BuildingMachineFactory, 30, 30, {32000, 32000, 32000});
    // Every player row is given HP 5, so no free unit row is left and the order cannot place a
    // machine.
    for (int r = 0; r <= LastPlayerRow; ++r) {
        if (b->UnitTable[r].HP <= 0) b->UnitTable[r].HP = 5;
    }
    s->Command3_Click();
    s->machines.Transportpic_Click();
    EXPECT_FALSE(s->machines.Build.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_EQ(stocks(factory), (Price{32000, 32000, 32000}));
    EXPECT_EQ(factory.WorkTimer, 0);
}

TEST_F(Orders, EachFactionSeesItsOwnMachineButtons)
{
    struct Case {
        int faction;
        bool tank, scout, blackDeath;
    };
    // Faction 0 sees the tank button, faction 1 the scout and black death buttons. The other two
    // buttons show for both.
    for (const Case c : {Case{0, true, false, false}, Case{1, false, true, true}}) {
        s->unload();
        t.program.collectUnloaded();
        // startBlank with the faction replaces the screen just unloaded.
        startBlank(c.faction);
        const MachinePanel& panel = s->machines;
        EXPECT_EQ(panel.Btank.visible, c.tank);
        EXPECT_EQ(panel.Razv.visible, c.scout);
        EXPECT_EQ(panel.Picture3.visible, c.blackDeath);
        EXPECT_TRUE(panel.Picture2.visible);
        EXPECT_TRUE(panel.Transportpic.visible);
        // 18 price labels, three per kind for six kinds (p / 3). The leader's labels stay hidden,
        // the faction-bound kinds follow their buttons, and the rest show.
        for (int p = 0; p < 18; ++p) {
            const int kind = p / 3;
            const bool shown = kind == KindTank ? c.tank : kind == KindScout ? c.scout : kind == KindBlackDeath ? c.blackDeath : kind != KindLeader;
            EXPECT_EQ(panel.cenaunit[p].visible, shown) << "price label " << p;
        }
        // The buttons left close ranks: each price column stands under its button.
        std::vector<double> lefts;
        for (const forms::PictureBox* box : {&panel.Btank, &panel.Razv, &panel.Picture3, &panel.Picture2, &panel.Transportpic}) {
            if (box->visible) lefts.push_back(box->left);
        }
        // The visible buttons stand 1600 apart, however many are hidden.
        for (std::size_t i = 1; i < lefts.size(); ++i) EXPECT_EQ(lefts[i] - lefts[i - 1], 1600);
        EXPECT_EQ(panel.cenaunit[3 * KindWorker].left, panel.Transportpic.left);
        // Label 9, the first label of kind 3, reads "0".
        EXPECT_EQ(panel.cenaunit[9].caption, "0");
    }
}

TEST_F(Orders, TheWeaponsPanelOpensOnlyOnAFreeOutputCell)
{
    BuildingRow& factory = selected(BuildingWeaponsFactory, 30, 30, {2000, 2000, 2000});
    // A cannon lying at 32,29 fills the output cell, two right and one up from the factory at
    // 30,30.
    placeItem(*b, WeaponCannon, 32, 29);
    s->Command3_Click();
    EXPECT_FALSE(s->weapons.BUILDOR.visible);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Место выпуска оружия занято. Постройка невозможна. Освободите место выпуска.");
    // An item of kind 0 empties that cell again.
    placeItem(*b, 0, 32, 29);
    s->Command3_Click();
    ASSERT_TRUE(s->weapons.BUILDOR.visible);
    EXPECT_TRUE(paused());
    EXPECT_EQ(s->SOOBSHlbl.caption, "Выберите предмет>");
    EXPECT_EQ(s->weapons.res[1].caption, "Энергия - 2000");
    // Command5 closes the panel and lets the timer run.
    s->weapons.Command5_Click();
    EXPECT_TRUE(s->Timer1.enabled);
    factory.Product = 3;  // an item still waiting to come out
    s->Command3_Click();
    EXPECT_FALSE(s->weapons.BUILDOR.visible);
}

TEST_F(Orders, AnItemIsOrderedAtThePricesItsCaptionsShow)
{
    BuildingRow& factory = selected(BuildingWeaponsFactory, 30, 30, {2000, 4000, 3000});
    s->Command3_Click();
    auto& panel = s->weapons;
    // Three captions per item, Restr[3 * i] to Restr[3 * i + 2] for item i + 1, built from
    // itemPrice.
    for (int i = 0; i < 6; ++i) {
        const Price p = itemPrice(i + 1);
        EXPECT_EQ(panel.Restr[3 * i].caption, std::to_string(p.Aluminium));
        EXPECT_EQ(panel.Restr[3 * i + 2].caption, std::to_string(p.X11));
    }
    panel.Bor_Click(1);  // "Пр-1" needs 3912 Х11
    EXPECT_TRUE(panel.BUILDOR.visible);
    EXPECT_EQ(factory.WorkTimer, 0);
    // The X11 caption is lowered to 2999 so the stock of 3000 can pay. The payment follows the
    // captions: 3000 - 2999 = 1 X11 left, with 997 aluminium and 1053 energy taken.
    panel.Restr[5].caption = "2999";  // the captions are the price list
    panel.Bor_Click(1);
    EXPECT_FALSE(panel.BUILDOR.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_EQ(stocks(factory), (Price{2000 - 997, 4000 - 1053, 1}));
    // The item is made with WorkTimer 500 and Product set to WeaponPR1.
    EXPECT_EQ(factory.WorkTimer, 500);
    EXPECT_EQ(factory.Product, WeaponPR1);
}

TEST_F(Orders, APriceCaptionThatIsNoNumberIsTheGamesErrorAndCostsNothing)
{
    BuildingRow& factory = selected(BuildingWeaponsFactory, 30, 30, {32000, 32000, 32000});
    s->Command3_Click();
    // A caption that does not parse brings up the game's error dialog. Nothing is paid and the
    // panel stays open.
    s->weapons.Restr[0].caption = "сто";
    s->weapons.Bor_Click(0);
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    EXPECT_EQ(t.program.globals.DialogMessage, UnexpectedErrorText);
    EXPECT_EQ(stocks(factory), (Price{32000, 32000, 32000}));
    EXPECT_EQ(factory.WorkTimer, 0);
    EXPECT_TRUE(s->weapons.BUILDOR.visible);
}

// Each order panel's price captions, with the stock that would pay them: a price a stock
// cannot pay shows in the warning colour unless the game is played classic, and the order
// is still refused without a word from the panel.
TEST_F(Orders, PricesTheStocksCannotPayAreShownInTheWarningColourUnlessClassic)
{
    const Price centrePrice = buildingPrice(BuildingConstructionCentre);
    const Price tankPrice = unitPrice(*b, KindTank);
    const Price cannonPrice = itemPrice(WeaponCannon);
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "with hints");
        s->ClassicControls = classic;
        // The colour a price label should have: ShortColour when the stock is short and classic is
        // off, else the resource's own colour (index 0 aluminium, 1 energy, 2 X11).
        const auto expected = [&](bool shortOfIt, int resource) { return shortOfIt && !classic ? panelkit::ShortColour : panelkit::ResourceColours[resource]; };

        // A centre short of Х11 alone for a construction centre, the first choice.
        BuildingRow& centre = selected(BuildingConstructionCentre, 30, 30, {centrePrice.Aluminium, centrePrice.Energy, static_cast<Int16>(centrePrice.X11 - 1)});
        s->Command3_Click();
        ASSERT_TRUE(s->construction.buildzd.visible);
        EXPECT_EQ(s->construction.Al[0].foreColor, expected(false, 0));
        EXPECT_EQ(s->construction.Al[1].foreColor, expected(false, 1));
        EXPECT_EQ(s->construction.Al[2].foreColor, expected(true, 2));
        // The warning colour does not change the outcome: the order is refused in both modes and
        // PlaceCode stays 0.
        s->construction.Buildbutton_Click();  // still refused
        EXPECT_EQ(b->PlaceCode, 0);
        s->construction.Canc_Click();
        // Deselecting lets the next Command3_Click open the next building's panel.
        centre.SelSlot = -1;

        // A machine factory that can pay a tank's energy but not its aluminium.
        BuildingRow& factory = selected(BuildingMachineFactory, 40, 30, {static_cast<Int16>(tankPrice.Aluminium - 1), tankPrice.Energy, tankPrice.X11});
        s->Command3_Click();
        ASSERT_TRUE(s->machines.Build.visible);
        // The tank's three labels start at 3 * KindTank.
        EXPECT_EQ(s->machines.cenaunit[3 * KindTank].foreColor, expected(true, 0));
        EXPECT_EQ(s->machines.cenaunit[3 * KindTank + 1].foreColor, expected(false, 1));
        EXPECT_EQ(s->machines.cenaunit[3 * KindTank + 2].foreColor, expected(false, 2));
        s->machines.Cancel_Click();
        factory.SelSlot = -1;

        // A weapons factory with exactly a cannon's price: nothing short for it.
        BuildingRow& armoury = selected(BuildingWeaponsFactory, 50, 30, cannonPrice);
        s->Command3_Click();
        ASSERT_TRUE(s->weapons.BUILDOR.visible);
        // The cannon's captions start at 3 * (WeaponCannon - 1); with exact stocks, none of them
        // is short.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(s->weapons.Restr[3 * (WeaponCannon - 1) + r].foreColor, expected(false, r));
        s->weapons.Command5_Click();
        // Energy one short, then the panel is opened again so its colours are worked out anew.
        armoury.Energy = static_cast<Int16>(cannonPrice.Energy - 1);
        s->Command3_Click();
        EXPECT_EQ(s->weapons.Restr[3 * (WeaponCannon - 1) + 1].foreColor, expected(true, 1));
        s->weapons.Command5_Click();
        armoury.SelSlot = -1;
    }
}

TEST_F(Orders, RepairMendsWhatIsSelectedDamagedAndCanPay)
{
    struct UnitCase {
        // box is the unit's StoreKind, after its expected HP, used whether the box is gone
        // afterwards.
        int kind, hp, box, after;
        bool used;
    };
    // A tank at 500 and a black death at 1 go to 800, a megatank at 900 to 1100. An undamaged
    // tank, the scout and a tank holding a cannon keep their HP and their store.
    const UnitCase units[] = {
        {KindTank, 500, WeaponRepairBox, 800, true},       {KindBlackDeath, 1, WeaponRepairBox, 800, true},
        {KindMegatank, 900, WeaponRepairBox, 1100, true},  {KindTank, 800, WeaponRepairBox, 800, false},
        {KindScout, 100, WeaponRepairBox, 100, false},     {KindTank, 500, WeaponCannon, 500, false},
    };
    std::vector<int> rows;
    for (std::size_t i = 0; i < std::size(units); ++i) {
        // Units stand two cells apart, and SelSlot i selects each one in its own slot.
        const int row = placeUnit(*b, true, units[i].kind, 20 + 2 * static_cast<int>(i), 20);
        b->UnitTable[row].HP = units[i].hp;
        b->UnitTable[row].SelSlot = static_cast<int>(i);
        b->UnitGear[row].StoreKind = units[i].box;
        rows.push_back(row);
    }
    // A damaged tank with a repair box that is not selected stays at 300.
    const int unselected = placeUnit(*b, true, KindTank, 20, 25);
    b->UnitTable[unselected].HP = 300;
    b->UnitGear[unselected].StoreKind = WeaponRepairBox;
    BuildingRow& rich = selected(BuildingMachineFactory, 40, 40, {2500, 2600, 2700});
    // HP 1500 gives 10000 - 7500 = 2500 of each resource. The stocks 2500, 2600, 2700 leave 0,
    // 100, 200 and the factory rises to 2000.
    rich.HP = 1500;  // costs 10000 - 5 * 1500 = 2500 of each
    // Same damage and cost, but 2499 aluminium is one short, so nothing is paid or mended.
    BuildingRow& poor = selected(BuildingWeaponsFactory, 50, 40, {2499, 9000, 9000});
    poor.HP = 1500;
    s->Bzd_Click();
    for (std::size_t i = 0; i < std::size(units); ++i) {
        EXPECT_EQ(b->UnitTable[rows[i]].HP, units[i].after) << i;
        EXPECT_EQ(b->UnitGear[rows[i]].StoreKind, units[i].used ? 0 : units[i].box) << i;
    }
    EXPECT_EQ(b->UnitTable[unselected].HP, 300);
    EXPECT_EQ(rich.HP, 2000);
    EXPECT_EQ(stocks(rich), (Price{0, 100, 200}));
    EXPECT_EQ(poor.HP, 1500);
    EXPECT_EQ(stocks(poor), (Price{2499, 9000, 9000}));
    EXPECT_EQ(s->SOOBSHlbl.caption, "Ремонт завершён.");
}

TEST_F(Orders, RepairWithNothingToMendSaysWhatItLooksFor)
{
    selected(BuildingConstructionCentre, 30, 30, {32000, 32000, 32000});  // undamaged
    s->Bzd_Click();
    EXPECT_EQ(s->SOOBSHlbl.caption, "Нет выделенных юнитов (повреждённых) с Ремонтным ящиком в модуле хранения. Нет выделенных "
                                    "зданий (повреждённых) с достаточным количеством ресурсов для ремонта.");
}

TEST_F(Orders, GAndHAreTheBuildAndRepairButtons)
{
    // The centre at HP 1000 has enough stocks, so H mends it to 2000.
    selected(BuildingConstructionCentre, 30, 30, {32000, 32000, 32000}).HP = 1000;
    s->Form_KeyDown('H', 0);
    EXPECT_EQ(b->BuildingTable[1].HP, 2000);
    // Modifier 1 is the Shift flag; G still opens the construction panel.
    s->Form_KeyDown('G', 1);  // Shift+G is G
    EXPECT_TRUE(s->construction.buildzd.visible);
    s->construction.Canc_Click();
    b->ConsoleOn = -1;  // with the code console on the letters are typed, not obeyed
    s->Form_KeyDown('G', 0);
    EXPECT_FALSE(s->construction.buildzd.visible);
}

TEST_F(Orders, HotKeysWorkFromTheStartOfEveryModeAndAfterTheStory)
{
    s->unload();
    t.program.collectUnloaded();
    // In the editor keyPreview is on from the start.
    Form3& editor = testing::startBattleScreen(t, ModeEditor);
    EXPECT_TRUE(editor.keyPreview);
    editor.unload();
    t.program.collectUnloaded();
    Form3& campaign = testing::startBattleScreen(t, ModeCampaign);
    EXPECT_TRUE(campaign.keyPreview);  // F1 helps under the story panel too
    // The story panel is closed and the keys still reach the screen.
    campaign.story.Command6_Click();
    EXPECT_TRUE(campaign.keyPreview);
    campaign.unload();
    t.program.collectUnloaded();
    // The opening map picker of a single game takes the keys for its name box, as every
    // file panel does; the loaded map gives them to the battle.
    Form3& single = testing::startBattleScreen(t, ModeSingleGame);
    EXPECT_FALSE(single.keyPreview);
    // Loading a shipped map through the picker closes the file panel and hands the keys to the
    // battle.
    std::filesystem::copy_file(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "Полигон.map", "Полигон.map");
    single.files.filenam.setText("Полигон.map");
    single.files.Load_Click();
    ASSERT_FALSE(single.files.Sandl.visible);
    EXPECT_TRUE(single.keyPreview);
}

// What the panels show is the price list: the machine panel's labels, three to a kind,
// the weapons panel's captions, three to an item, and the construction panel's
// descriptions.
TEST_F(Orders, ThePanelsShowThePriceList)
{
    const MachinePanel& machines = s->machines;
    // Each unit in the list has three labels at 3 * code for aluminium, energy and X11.
    for (const testing::ListedPrice& p : testing::UnitPriceList) {
        EXPECT_EQ(machines.cenaunit[3 * p.code].caption, std::to_string(p.price.Aluminium)) << p.name;
        EXPECT_EQ(machines.cenaunit[3 * p.code + 1].caption, std::to_string(p.price.Energy)) << p.name;
        EXPECT_EQ(machines.cenaunit[3 * p.code + 2].caption, std::to_string(p.price.X11)) << p.name;
    }
    selected(BuildingWeaponsFactory, 30, 30, {0, 0, 0});
    s->Command3_Click();
    const auto& weapons = s->weapons;
    for (const testing::ListedPrice& p : testing::ItemPriceList) {
        // Item codes start at 1, and their captions sit at index code - 1.
        const int i = p.code - 1;
        EXPECT_EQ(weapons.Restr[3 * i].caption, std::to_string(p.price.Aluminium)) << p.name;
        EXPECT_EQ(weapons.Restr[3 * i + 1].caption, std::to_string(p.price.Energy)) << p.name;
        EXPECT_EQ(weapons.Restr[3 * i + 2].caption, std::to_string(p.price.X11)) << p.name;
    }
    const auto& construction = s->construction;
    for (const testing::ListedPrice& p : testing::BuildingPriceList) {
        const std::string& text = construction.Label1[p.code - 1].caption;
        // A description only has to contain each of the three numbers, wherever they stand in its
        // text.
        for (const int value : {p.price.Aluminium, p.price.Energy, p.price.X11}) {
            EXPECT_NE(text.find(std::to_string(value)), std::string::npos) << p.name << " " << value;
        }
    }
}

}  // namespace
}  // namespace zorgant
