// Commanding the battle: selecting by dragging on the map view, orders with the right
// button, the view's limits, the selection panel, the configuration and unloading panels
// and the stance label.
#include <gtest/gtest.h>

#include "game/games/form3_mouse.h"
#include "game/games/world.h"
#include "tests/support/blank_battle.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using forms::MouseButton;

// Fixture on a blank battle whose helpers work in map cells: element(x, y) turns a cell into the
// map view's element, and the tests call draw() again after placing units and before pressing, so
// the view shows what was placed.
struct Command : testing::BlankBattle {
    void SetUp() override
    {
        startBlank();
        draw();
    }
    // A left-button press on the start cell's element, then a drop on the end cell's element; a
    // plain click is a drag whose two ends are the same cell.
    void drag(int x1, int y1, int x2, int y2)
    {
        s->ta_MouseDown(element(x1, y1), MouseButton::Left, 0, 0, 0);
        s->ta_DragDrop(element(x2, y2));
    }
    // Press and release land on the same element, which is how the screen receives an order.
    void rightClick(int x, int y)
    {
        const int e = element(x, y);
        s->ta_MouseDown(e, MouseButton::Right, 0, 0, 0);
        s->ta_MouseUp(e, MouseButton::Right, 0, 0, 0);
    }
    // Units go to the player's side unless player is false; the returned value is the unit's row
    // in UnitTable.
    int unit(int kind, int x, int y, bool player = true) { return placeUnit(*b, player, kind, x, y); }
    // Scans rows 0 to 100 inclusive; a row counts as selected when its SelSlot is 0 or more, since
    // -1 marks an unselected row.
    std::vector<int> selected() const
    {
        std::vector<int> rows;
        for (int r = 0; r <= 100; ++r) {
            if (b->UnitTable[r].SelSlot >= 0) rows.push_back(r);
        }
        return rows;
    }
};

TEST_F(Command, AClickSelectsOnlyUnitsWhoseReferencePointLiesInTheCell)
{
    const int inside = unit(KindTank, 20, 20);
    const int crossing = unit(KindTank, 21, 20);
    // The reference point now lies 600 past the start of column 20; DestX is set to match so the
    // unit is standing, not moving, yet a click on cell 20 still leaves it out.
    b->UnitTable[crossing].X = 20 * CellSize + 600;  // most of the way into the cell on its left
    b->UnitTable[crossing].DestX = b->UnitTable[crossing].X;
    draw();
    drag(20, 20, 20, 20);
    EXPECT_EQ(selected(), std::vector<int>{inside});
    EXPECT_EQ(s->SOOBSHlbl.caption, "Выделено юнитов: 1");
    EXPECT_EQ(s->nameuv[0].caption, "танк    -");
}

// Ten tanks in columns 12 to 21 and a battery all fall inside the drag, but only nine slots exist:
// the tanks take all nine and the battery gets none.
TEST_F(Command, NineSlotsUnitsFirstThenBuildings)
{
    for (int i = 0; i < 10; ++i) unit(KindTank, 12 + i, 14);
    placeBuilding(s->rules, BuildingSolarBattery, SidePlayer, 12, 16);
    draw();
    drag(12, 13, 22, 18);
    EXPECT_EQ(selected().size(), 9u);
    EXPECT_EQ(b->UnitTable[11].SelSlot, -1);  // the tenth
    EXPECT_EQ(b->BuildingTable[1].SelSlot, -1);

}

// The seven scouts fill slots 0 to 6, so the batteries at columns 12 and 16 take slots 7 and 8,
// and the one at column 20 is left out.
TEST_F(Command, SevenUnitsAndThreeBuildingsShareTheNineSlots)
{
    for (int i = 0; i < 7; ++i) unit(KindScout, 12 + i, 12);
    for (int i = 0; i < 3; ++i) placeBuilding(s->rules, BuildingSolarBattery, SidePlayer, 12 + 4 * i, 15);
    draw();
    drag(11, 11, 24, 18);
    EXPECT_EQ(selected().size(), 7u);
    EXPECT_EQ(b->BuildingTable[1].SelSlot, 7);
    EXPECT_EQ(b->BuildingTable[2].SelSlot, 8);
    EXPECT_EQ(b->BuildingTable[3].SelSlot, -1);
    EXPECT_EQ(s->nameuv[7].caption, "СБ                 -");
    EXPECT_EQ(s->nameuv[7].foreColor, forms::colors::Green);
}

// Dragging from (20, 20) to (16, 16) keeps only the cells strictly between the two ends, so the
// tank at 18 is selected and those at 16 and 20 are not.
TEST_F(Command, ADragUpAndLeftLeavesOutItsEndCells)
{
    const int start = unit(KindTank, 20, 20), middle = unit(KindTank, 18, 18), end = unit(KindTank, 16, 16);
    draw();
    drag(20, 20, 16, 16);
    EXPECT_EQ(selected(), std::vector<int>{middle});
    (void)start;
    (void)end;
}

// The first selected unit goes to the clicked cell (20, 20), the second one column left (19, 20),
// the third one left and one down (19, 21); the order also sets attack stance, shows the
// acceptance message and the order marker.
TEST_F(Command, ThreeSelectedUnitsGoToTheCellItsLeftAndItsLowerLeft)
{
    const int a = unit(KindTank, 12, 12), c = unit(KindTank, 13, 12), d = unit(KindTank, 14, 12);
    draw();
    drag(12, 12, 14, 12);
    rightClick(20, 20);
    EXPECT_EQ(b->UnitTable[a].DestX, 20 * CellSize);
    EXPECT_EQ(b->UnitTable[a].DestY, 20 * CellSize);
    EXPECT_EQ(b->UnitTable[c].DestX, 19 * CellSize);
    EXPECT_EQ(b->UnitTable[c].DestY, 20 * CellSize);
    EXPECT_EQ(b->UnitTable[d].DestX, 19 * CellSize);
    EXPECT_EQ(b->UnitTable[d].DestY, 21 * CellSize);
    EXPECT_EQ(b->UnitTable[a].Stance, StanceAttack);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Команда принята.");
    EXPECT_TRUE(b->kur.visible);
    EXPECT_EQ(b->kur.x, 10.0 * CellSize);
    EXPECT_EQ(b->OrderOrdinal, 0);
}

// SelSlot is set directly to i % 9, so rows 9 to 11 repeat slots 0 to 2; only the first nine rows
// get formation places, and the rest keep their destination equal to their position.
TEST_F(Command, TwelveRowsLeftSelectedByADamagedFileGetOnlyTheNineFormationPlaces)
{
    std::vector<int> rows;
    for (int i = 0; i < 12; ++i) {
        rows.push_back(unit(KindTank, 12 + i, 14));
        b->UnitTable[rows.back()].SelSlot = i % 9;
    }
    draw();
    rightClick(20, 20);
    for (int i = 0; i < 9; ++i) EXPECT_NE(b->UnitTable[rows[i]].DestX, b->UnitTable[rows[i]].X) << i;
    EXPECT_EQ(b->UnitTable[rows[8]].DestX, 21 * CellSize);  // the ninth place: one right, one up
    EXPECT_EQ(b->UnitTable[rows[8]].DestY, 19 * CellSize);
    for (int i = 9; i < 12; ++i) {
        EXPECT_EQ(b->UnitTable[rows[i]].DestX, b->UnitTable[rows[i]].X) << i;
        EXPECT_EQ(b->UnitTable[rows[i]].DestY, b->UnitTable[rows[i]].Y) << i;
    }
    EXPECT_EQ(b->OrderOrdinal, 0);
}

// Only the tank is selected, yet the idle worker also takes the enemy as its target; both keep
// their destinations, so the attack is ordered without any movement.
TEST_F(Command, ARightClickOnAnEnemyMakesTheSelectedAndTheIdleWorkersAttackIt)
{
    const int tank = unit(KindTank, 12, 12), worker = unit(KindWorker, 14, 14);
    const int enemy = unit(KindScout, 20, 20, false);
    draw();
    drag(12, 12, 12, 12);
    rightClick(20, 20);
    EXPECT_EQ(b->UnitTable[tank].Target, enemy);
    EXPECT_EQ(b->UnitTable[worker].Target, enemy);
    EXPECT_EQ(b->UnitTable[tank].DestX, 12 * CellSize);  // nobody moves
    EXPECT_EQ(b->UnitTable[worker].DestX, 14 * CellSize);
}

// The worker carries 500 aluminium; a right click on (20, 19), the cell in front of the centre at
// (20, 20), makes the centre its home building and that cell its destination.
TEST_F(Command, ALoadedWorkerIsSentToDeliverAtTheBuildingsFrontCell)
{
    const int building = placeBuilding(s->rules, BuildingConstructionCentre, SidePlayer, 20, 20);
    const int worker = unit(KindWorker, 14, 14);
    b->UnitTable[worker].Cargo = 500;
    b->UnitTable[worker].CargoKind = ResourceAluminium;
    draw();
    drag(14, 14, 14, 14);
    rightClick(20, 19);
    EXPECT_EQ(b->UnitTable[worker].HomeBuilding, building);
    EXPECT_EQ(b->UnitTable[worker].DestX, 20 * CellSize);
    EXPECT_EQ(b->UnitTable[worker].DestY, 19 * CellSize);
}

// The view is moved two cells left and one down, and sdvig() is called after the change. The click
// on (1, 3) sends the first unit to column 1, while the second one's place in column 0 is refused
// and it stays at (6, 5).
TEST_F(Command, DestinationsOffTheInnerCellsKeepTheUnitInPlace)
{
    b->ViewX = -2.0 * CellSize;
    b->ViewY = 1.0 * CellSize;
    s->rules.sdvig();
    const int a = unit(KindTank, 5, 5), c = unit(KindTank, 6, 5);
    draw();
    drag(5, 5, 6, 5);
    rightClick(1, 3);  // the second unit would go to column 0
    EXPECT_EQ(b->UnitTable[a].DestX, 1 * CellSize);
    EXPECT_EQ(b->UnitTable[c].DestX, 6 * CellSize);
    EXPECT_EQ(b->UnitTable[c].DestY, 5 * CellSize);
}

// With Timer1 disabled the map view ignores the drag, so the tank remains unselected.
TEST_F(Command, NothingReactsWhileTheTimerIsStopped)
{
    const int tank = unit(KindTank, 12, 12);
    draw();
    s->Timer1.enabled = false;
    drag(12, 12, 12, 12);
    EXPECT_EQ(b->UnitTable[tank].SelSlot, -1);
}

// Twenty left or up presses are enough to reach the lower limits. Down stops at 93275, and the
// right limit is checked by the view's width rather than by a fixed value.
TEST_F(Command, TheViewStopsAtItsLimits)
{
    for (int i = 0; i < 20; ++i) s->VLEVO_Click();
    EXPECT_EQ(b->ViewX, -2050);
    for (int i = 0; i < 20; ++i) s->VVERH_Click();
    EXPECT_EQ(b->ViewY, 1025);
    for (int i = 0; i < 120; ++i) s->Vniz_Click();
    EXPECT_EQ(b->ViewY, 93275);
    for (int i = 0; i < 120; ++i) s->VPRAVO_Click();
    const double rightmost = b->ViewX;
    // The rightmost view reaches past the hundred-cell map, while stopping one cell earlier would
    // not.
    EXPECT_GE(rightmost + s->width, 100.0 * CellSize);
    EXPECT_LT(rightmost - CellSize + s->width, 100.0 * CellSize);
    const std::tuple<double, double, double, double> presses[] = {
        {10, 300, -2050, 1025 * 7},  // the left edge
        {400, 125, 1025 * 10, 0},    // y / 25 rounds to 5
        {400, 100, 1025 * 10, 1025}, // y / 25 rounds below 5
        {2500, 2500, rightmost, 93275},  // right and bottom: where the arrows stop
    };
    // Each press on the minimap sets the view absolutely, so the presses do not depend on one
    // another; MapViewLeft must follow as round(25 * ViewX / CellSize + 50).
    for (const auto& [x, y, viewX, viewY] : presses) {
        s->KARTA_MouseDown(MouseButton::Left, 0, x, y);
        EXPECT_EQ(b->ViewX, viewX) << x << "," << y;
        EXPECT_EQ(b->ViewY, viewY) << x << "," << y;
        EXPECT_EQ(b->MapViewLeft, roundToInt(25.0 * b->ViewX / CellSize + 50));
    }
}

// A loaded battle screen has its pop-up panels in their places before any command opens one.
TEST_F(Command, ThePanelsStandInTheirPlacesFromTheStart)
{
    // Expected left and top of each pop-up panel, paired by panel.
    const std::pair<const forms::PictureBox*, std::pair<double, double>> places[] = {
        {&s->configuration.Konf, {3000, 1000}}, {&s->files.Sandl, {7560, 1800}}, {&s->waitPanel.sleep, {6000, 5000}},
        {&s->machines.Build, {3690, 2070}},     {&s->weapons.BUILDOR, {3000, 2000}},
    };
    for (const auto& [panel, place] : places) {
        EXPECT_EQ(panel->left, place.first) << panel->name();
        EXPECT_EQ(panel->top, place.second) << panel->name();
    }
}

// movewindow leaves Konf at 3000 while Check1 is 0. Setting Check1 to 1 centres Konf and the wait
// panel at once, by integer halves of screen and panel. With Check1 back at 0, Sandl stands at its
// start place.
TEST_F(Command, CentredPanelsArePlacedAgainAtOnce)
{
    s->movewindow();
    EXPECT_EQ(s->configuration.Konf.left, 3000);
    s->settings.Check1.setValue(1);
    EXPECT_EQ(s->configuration.Konf.left, roundToInt(s->width) / 2 - roundToInt(s->configuration.Konf.width) / 2);
    EXPECT_EQ(s->waitPanel.sleep.top, roundToInt(s->height) / 2 - roundToInt(s->waitPanel.sleep.height) / 2);
    s->settings.Check1.setValue(0);
    EXPECT_EQ(s->files.Sandl.left, 7560);
}

// Clicking name slot 2 narrows the selection to that row and moves it to slot 0, leaving slot 2's
// caption as 18 spaces; hovering lights slot 4 red and turns slot 0 back to black.
TEST_F(Command, NarrowingTheSelectionToOneRow)
{
    for (int i = 0; i < 5; ++i) unit(KindTank, 12 + i, 12);
    draw();
    drag(12, 12, 16, 12);
    ASSERT_EQ(selected().size(), 5u);
    const int third = selected()[2];
    s->nameuv_MouseDown(2, MouseButton::Left);
    EXPECT_EQ(selected(), std::vector<int>{third});
    EXPECT_EQ(b->UnitTable[third].SelSlot, 0);
    EXPECT_EQ(s->nameuv[0].caption, "танк    -");
    EXPECT_EQ(s->nameuv[2].caption, std::string(18, ' '));
    s->nameuv_MouseMove(4);
    EXPECT_EQ(s->nameuv[4].backColor, forms::colors::Red);
    EXPECT_EQ(s->nameuv[0].backColor, forms::colors::Black);
}

// The tank holds a cannon with charge 77 and a PR1 lies on its cell. Opening the panel stops the
// timer and disables Command3. Dropping picture 0 onto picture 2 swaps the two, so the tank takes
// the PR1 with charge 50 and the ground takes the cannon with 77. Command2 closes the panel and
// turns the timer and keyPreview back on.
TEST_F(Command, TheConfigurationPanelSwapsTheWeaponWithTheGround)
{
    const int tank = unit(KindTank, 12, 12);
    b->UnitGear[tank].WeaponKind = WeaponCannon;
    b->UnitGear[tank].WeaponCharge = 77;
    placeItem(*b, WeaponPR1, 12, 12);
    draw();
    drag(12, 12, 12, 12);
    s->Konfig_Click();
    ASSERT_TRUE(s->configuration.Konf.visible);
    EXPECT_FALSE(s->Timer1.enabled);
    EXPECT_FALSE(s->Command3.enabled);
    EXPECT_EQ(s->configuration.ppushk[0].caption, "77");
    s->configuration.picture1_MouseDown(0);
    s->configuration.picture1_DragDrop(2);
    EXPECT_EQ(b->UnitGear[tank].WeaponKind, WeaponPR1);
    EXPECT_EQ(b->UnitGear[tank].WeaponCharge, 50);
    EXPECT_EQ(b->GroundItemGrid[ItemCode](12, 12), WeaponCannon);
    EXPECT_EQ(b->GroundItemGrid[ItemCharge](12, 12), 77);
    EXPECT_EQ(s->configuration.ppushk[2].caption, "77");
    s->configuration.Command2_Click();
    EXPECT_FALSE(s->configuration.Konf.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_TRUE(s->keyPreview);
}

// A scout gets no gear panel, so Konfig_Click falls through to unloading, which needs a selected
// building with a worker at its front cell (20, 19).
TEST_F(Command, AScoutFallsThroughToUnloadingWhichKeepsItsLimits)
{
    const int building = placeBuilding(s->rules, BuildingConstructionCentre, SidePlayer, 20, 20);
    b->BuildingTable[building].Energy = 25000;
    const int scout = unit(KindScout, 12, 12);
    draw();
    drag(12, 12, 12, 12);
    s->Konfig_Click();
    EXPECT_FALSE(s->configuration.Konf.visible);  // no gear panel for scouts; no building selected either
    EXPECT_EQ(s->SOOBSHlbl.caption, "Нет выделенных зданий. Нет выделенных юнитов (которые могут поднимать предметы с земли).");
    b->UnitTable[scout].SelSlot = -1;
    b->BuildingTable[building].SelSlot = 0;
    s->Konfig_Click();
    EXPECT_EQ(s->SOOBSHlbl.caption, "Около здания нет Рабочей машины. Некуда выгружать.");
    const int worker = unit(KindWorker, 20, 19);
    s->Konfig_Click();
    ASSERT_TRUE(s->unloading.smresurs.visible);
    // The load button stays disabled until a resource is chosen; Command16_Click(1) picks energy.
    EXPECT_FALSE(s->unloading.Command17[0].enabled);
    EXPECT_EQ(s->unloading.SMRESURSNAD[1].caption, "Энергия            - 25000");
    s->unloading.Command16_Click(1);
    EXPECT_TRUE(s->unloading.Command17[0].enabled);
    // The amount is capped at 10000 even though the centre holds 25000, and setting 20000 is
    // clamped down to the cap.
    EXPECT_EQ(s->unloading.kolresurs.max, 10000);
    s->unloading.kolresurs.setValue(20000);
    EXPECT_EQ(s->unloading.kolresurs.value(), 10000);
    // Loading moves 10000 energy (25000 becomes 15000), sends the worker to column 21 and closes
    // the panel; a second Konfig_Click then reports the worker as busy.
    s->unloading.Command17_Click(0);
    EXPECT_EQ(b->UnitTable[worker].Cargo, 10000);
    EXPECT_EQ(b->UnitTable[worker].CargoKind, ResourceEnergy);
    EXPECT_EQ(b->BuildingTable[building].Energy, 15000);
    EXPECT_EQ(b->UnitTable[worker].DestX, 21 * CellSize);
    EXPECT_FALSE(s->unloading.smresurs.visible);
    s->Konfig_Click();
    EXPECT_EQ(s->SOOBSHlbl.caption, "Эта Рабочая машина уже занята.");
}

// Both units are heading for column 30. Command4 resets only the one standing exactly on a cell;
// the unit moved 41 past its cell keeps its destination.
TEST_F(Command, CancellingOrdersStopsOnlyUnitsStandingOnACell)
{
    const int standing = unit(KindTank, 12, 12), crossing = unit(KindTank, 14, 12);
    draw();
    drag(12, 12, 14, 12);
    b->UnitTable[standing].DestX = 30 * CellSize;
    b->UnitTable[crossing].X += 41;
    b->UnitTable[crossing].DestX = 30 * CellSize;
    s->Command4_Click();
    EXPECT_EQ(b->UnitTable[standing].DestX, 12 * CellSize);
    EXPECT_EQ(b->UnitTable[crossing].DestX, 30 * CellSize);
}

// Each click on the stance label toggles it. The first switches to movement, sets AttackMode to 0
// and gives the selected tank move stance; the second restores attack.
TEST_F(Command, TheStanceLabelSwitchesTheSelectedUnits)
{
    const int tank = unit(KindTank, 12, 12);
    draw();
    drag(12, 12, 12, 12);
    s->ATAKA_Click();
    EXPECT_EQ(s->ATAKA.caption, "ПЕРЕМЕЩЕНИЕ");
    EXPECT_EQ(b->AttackMode, 0);
    EXPECT_EQ(b->UnitTable[tank].Stance, StanceMove);
    s->ATAKA_Click();
    EXPECT_EQ(s->ATAKA.caption, "АТАКА");
    EXPECT_EQ(b->UnitTable[tank].Stance, StanceAttack);
}

}  // namespace
}  // namespace zorgant
