// The map editor: the press that lays the chosen tool on the map (walls that join, the
// random terrain, units, buildings, devices, items and their removal), the editor panel's
// buttons and device list, and a map made with them stored and read back.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/games/battlefield_file.h"
#include "game/games/form3.h"
#include "game/games/spisok.h"
#include "game/games/world.h"
#include "game/program/program.h"
#include "tests/support/battle_screen.h"
#include "tests/support/rules_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using forms::MouseButton;

// The rules of a blank world in the editor, pressed as the map view presses: on the
// element whose top-left corner stands on a cell.
struct EditorPress : testing::RulesFixture {
    EditorPress() { b.EditorMode = -1; }

    void press(int code, int x, int y, MouseButton button = MouseButton::Left, int pickedDevice = 0)
    {
        b.PlaceCode = code;
        pointAt(x * double(CellSize), y * double(CellSize));
        rules.editorPress(button, pickedDevice);
        if (button == MouseButton::Left && b.PlaceCode == PlaceRemoveUnits) rules.removeUnitsAtPress();
    }
    // The press point at a world position: the view one cell before it.
    void pointAt(double x, double y)
    {
        b.ViewX = x - CellSize;
        b.ViewY = y - CellSize;
        b.PressX = CellSize;
        b.PressY = CellSize;
    }
    int T(int x, int y) const { return b.TerrainGrid(x, y); }
};

// The wall joiner: walls laid one after another (the last is the one asked about), and
// the pieces the cells around show afterwards.
TEST(EditorWalls, EachWallShowsThePieceItsNeighboursGiveIt)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> walls;  // laid in this order; offsets from (50, 50)
        std::vector<std::pair<std::pair<int, int>, std::vector<int>>> expect;  // cell: allowed pieces
    };
    const Case cases[] = {
        {"lone", {{0, 0}}, {{{0, 0}, {13}}}},
        {"under a lone wall", {{0, -1}, {0, 0}}, {{{0, 0}, {12}}, {{0, -1}, {11}}}},
        {"above and below", {{0, -1}, {0, 1}, {0, 0}}, {{{0, 0}, {10}}, {{0, -1}, {11}}, {{0, 1}, {12}}}},
        {"below only", {{0, 1}, {0, 0}}, {{{0, 0}, {11}}, {{0, 1}, {12}}}},
        {"right", {{1, 0}, {0, 0}}, {{{0, 0}, {7, 8}}, {{1, 0}, {13}}}},
        {"right and below", {{1, 0}, {0, 1}, {0, 0}}, {{{0, 0}, {9}}, {{1, 0}, {13}}, {{0, 1}, {12}}}},
        {"left of a lone wall", {{-1, 0}, {0, 0}}, {{{-1, 0}, {7, 8}}, {{0, 0}, {13}}}},
    };
    for (const Case& c : cases) {
        EditorPress f;
        for (const auto& [dx, dy] : c.walls) f.press(12, 50 + dx, 50 + dy);
        for (const auto& [cell, pieces] : c.expect) {
            const int piece = f.T(50 + cell.first, 50 + cell.second);
            EXPECT_NE(std::find(pieces.begin(), pieces.end(), piece), pieces.end())
                << c.what << ": cell " << cell.first << "," << cell.second << " shows " << piece;
            EXPECT_EQ(f.b.BlockGrid(50 + cell.first, 50 + cell.second), 1) << c.what;
            EXPECT_EQ(f.b.SolidGrid(50 + cell.first, 50 + cell.second), 1) << c.what;
        }
    }
}

TEST(EditorWalls, GrassOverTheMiddleOfARunOfThreeLeavesTwoLoneWalls)
{
    EditorPress f;
    for (int y = 49; y <= 51; ++y) f.press(12, 50, y);
    ASSERT_EQ(f.T(50, 49), 11);
    ASSERT_EQ(f.T(50, 50), 10);
    ASSERT_EQ(f.T(50, 51), 12);
    f.press(10, 50, 50);
    EXPECT_LE(f.T(50, 50), 5);
    EXPECT_EQ(f.b.BlockGrid(50, 50), 0);
    EXPECT_EQ(f.T(50, 49), 13);
    EXPECT_EQ(f.T(50, 51), 13);
}

// Counted over many presses with the fixed seed: the mountain tool's four mountains and
// the grass tool's six grasses, the end values half as likely as the inner ones.
TEST(EditorTerrain, TheRandomToolsDrawTheirRangesWithTheRoundingsWeights)
{
    constexpr int Presses = 6000;
    struct Case {
        int tool;
        std::map<int, double> shares;  // terrain value: expected share of the presses
    };
    const Case cases[] = {
        {16, {{22, 1 / 6.0}, {23, 2 / 6.0}, {24, 2 / 6.0}, {25, 1 / 6.0}}},
        {10, {{0, 0.1}, {1, 0.2}, {2, 0.2}, {3, 0.2}, {4, 0.2}, {5, 0.1}}},
    };
    for (const Case& c : cases) {
        EditorPress f;
        std::map<int, int> counts;
        f.b.PlaceCode = c.tool;
        for (int i = 0; i < Presses; ++i) {
            // The drawn mountain stays the tool: the next press draws again from it.
            f.press(f.b.PlaceCode, 40, 40);
            counts[f.T(40, 40)] += 1;
            if (c.tool == 16) {
                EXPECT_GE(f.b.PlaceCode, 16);
                EXPECT_LE(f.b.PlaceCode, 19);
            }
        }
        EXPECT_EQ(counts.size(), c.shares.size()) << "tool " << c.tool;
        for (const auto& [value, share] : c.shares) {
            EXPECT_NEAR(counts[value] / double(Presses), share, 0.025) << "tool " << c.tool << " value " << value;
        }
    }
    // The mountains all block the way; 22 and 24 also block sight. A corpse only the way.
    EditorPress f;
    for (int i = 0; i < 200; ++i) {
        f.press(16, 41, 41);
        const int laid = f.T(41, 41);
        EXPECT_EQ(f.b.BlockGrid(41, 41), 1);
        EXPECT_EQ(f.b.SolidGrid(41, 41), laid == 22 || laid == 24 ? 1 : 0) << laid;
    }
    f.press(20, 42, 41);
    EXPECT_EQ(f.T(42, 41), TerrainCorpse);
    EXPECT_EQ(f.b.BlockGrid(42, 41), 1);
    EXPECT_EQ(f.b.SolidGrid(42, 41), 0);
}

TEST(EditorUnits, TheLeftButtonLaysThePlayersMachineTheRightTheOpponentsAndAClosedCellNothing)
{
    EditorPress f;
    f.press(KindScout, 30, 30, MouseButton::Left);
    const UnitRow& scout = f.b.UnitTable[0];
    EXPECT_EQ(scout.HP, 250);
    EXPECT_EQ(scout.Kind, KindScout);
    EXPECT_EQ(scout.X, 30 * CellSize);
    EXPECT_EQ(f.b.UnitGear[0].WeaponKind, WeaponCannon);
    EXPECT_EQ(f.b.BlockGrid(30, 30), 1);
    EXPECT_EQ(f.b.counters.NumScouts, 1);

    f.press(KindLauncher, 31, 30, MouseButton::Right);
    EXPECT_EQ(f.b.UnitTable[101].Kind, KindLauncher);
    EXPECT_EQ(f.b.UnitTable[101].HP, 401);
    EXPECT_EQ(f.b.counters.NumLaunchers, 0);  // the opponent's machines are not counted

    // On the scout's cell, on a wall, and with the middle button: nothing.
    f.press(KindTank, 30, 30, MouseButton::Left);
    f.press(12, 32, 30);
    f.press(KindTank, 32, 30, MouseButton::Left);
    f.press(KindTank, 33, 30, MouseButton::Middle);
    for (int r = 1; r <= 100; ++r) EXPECT_LE(f.b.UnitTable[r].HP, 0) << r;
    EXPECT_LE(f.b.UnitTable[102].HP, 0);
}

// Each kind starts with its own hit points; only the human differs between the sides:
// the player's starts at 100, the opponent's keeps the common 800.
TEST(EditorUnits, EachKindStartsWithItsHitPointsOnEitherSide)
{
    struct Case {
        int kind, player, opponent;
    };
    const Case cases[] = {
        {KindTank, 800, 800},     {KindScout, 250, 250},       {KindBlackDeath, 800, 800},
        {KindLeader, 800, 800},   {KindLauncher, 401, 401},    {KindWorker, 800, 800},
        {KindMegatank, 1100, 1100}, {KindUfo, 800, 800},       {KindHuman, 100, 800},
    };
    for (const Case& c : cases) {
        EditorPress f;
        f.press(c.kind, 30, 30, MouseButton::Left);
        f.press(c.kind, 32, 30, MouseButton::Right);
        EXPECT_EQ(f.b.UnitTable[0].HP, c.player) << c.kind;
        EXPECT_EQ(f.b.UnitTable[FirstEnemyRow].HP, c.opponent) << c.kind;
    }
}

TEST(EditorUnits, RemovalTakesEveryMachineOnTheCellAndAWallCellStaysClosed)
{
    EditorPress f;
    f.press(KindTank, 30, 30, MouseButton::Left);
    f.press(KindTank, 31, 30, MouseButton::Right);
    f.press(PlaceRemoveUnits, 30, 30);
    EXPECT_EQ(f.b.UnitTable[0].HP, 0);
    EXPECT_EQ(f.b.BlockGrid(30, 30), 0);
    EXPECT_EQ(f.b.UnitTable[101].HP, 800);  // a cell away

    // A machine that stands on a wall piece (a file put it there): gone, the wall stays.
    placeUnitInRow(f.b, 5, KindTank, 40, 40);
    f.press(12, 40, 40);
    f.press(PlaceRemoveUnits, 40, 40);
    EXPECT_EQ(f.b.UnitTable[5].HP, 0);
    EXPECT_EQ(f.b.BlockGrid(40, 40), 1);
    // On a mountain where an unused row stands parked, the mountain stays closed too.
    f.press(16, 35, 25);
    ASSERT_EQ(Battle::cellOf(f.b.UnitTable[15].X), 35);
    f.press(PlaceRemoveUnits, 35, 25);
    EXPECT_EQ(f.b.BlockGrid(35, 25), 1);
    // The right button removes nothing.
    f.press(PlaceRemoveUnits, 31, 30, MouseButton::Right);
    EXPECT_EQ(f.b.UnitTable[101].HP, 800);
}

TEST(EditorBuildings, ButtonsGiveTheSideDevicesAreNeutralAndRemovalTakesTheTopLeftCell)
{
    EditorPress f;
    f.press(30, 20, 20, MouseButton::Left);  // construction centre
    f.press(33, 30, 20, MouseButton::Right);  // solar battery
    const BuildingRow& centre = f.b.BuildingTable[1];
    EXPECT_EQ(centre.Kind, BuildingConstructionCentre);
    EXPECT_EQ(centre.Side, SidePlayer);
    EXPECT_EQ(centre.HP, BuildingStartHP);
    EXPECT_EQ(centre.Number, 2);
    EXPECT_EQ(centre.BuildTimer, 0);  // finished at once
    EXPECT_EQ(f.b.BuildingTable[2].Side, SideEnemy);
    EXPECT_EQ(f.b.BlockGrid(22, 21), 1);
    EXPECT_EQ(f.b.FogGrid(22, 21), 0);

    // The device list's item 6 is a building of kind 11, neutral by either button; items 7
    // to 14 place at every press, like the others.
    f.press(PlaceDevice, 40, 20, MouseButton::Right, 6);
    EXPECT_EQ(f.b.BuildingTable[3].Kind, 11);
    EXPECT_EQ(f.b.BuildingTable[3].Side, SideNeutral);
    EXPECT_EQ(f.b.PlaceCode, PlaceDevice + 6);
    f.press(PlaceDevice, 40, 30, MouseButton::Left, 14);
    f.press(f.b.PlaceCode, 40, 40, MouseButton::Left, 0);
    EXPECT_EQ(f.b.BuildingTable[4].Kind, 19);
    EXPECT_EQ(f.b.BuildingTable[5].Kind, 19);
    EXPECT_EQ(f.b.BuildingTable[5].Side, SideNeutral);

    // Removal only by the top-left cell: the middle of the centre's footprint keeps it.
    f.press(PlaceRemoveBuilding, 21, 21);
    EXPECT_EQ(centre.HP, BuildingStartHP);
    f.press(PlaceRemoveBuilding, 20, 20);
    EXPECT_EQ(centre.HP, 0);
    EXPECT_EQ(centre.Kind, 0);
    EXPECT_EQ(centre.SelSlot, -1);
    EXPECT_EQ(f.b.BlockGrid(22, 21), 0);
}

TEST(EditorBuildings, NothingIsBuiltOverAnotherBuildingAMachineOrPastTheEdge)
{
    EditorPress f;
    f.press(31, 20, 20);
    const int unit = f.unit(true, KindTank, 35, 21);
    struct Case {
        int x, y;
        bool built;
    };
    const Case cases[] = {
        {22, 21, false},  // over the factory's right column and lower row
        {18, 19, false},  // its top-left under this one's right end
        {33, 20, false},  // the tank under the right end
        {99, 50, false},  // past the right edge
        {50, 100, false}, // past the bottom edge
        {23, 20, true},   // beside the factory
    };
    for (const Case& c : cases) {
        const int before = f.b.freeBuildingRow();
        f.press(32, c.x, c.y);
        EXPECT_EQ(f.b.freeBuildingRow() != before, c.built) << c.x << "," << c.y;
    }
    // A machine between two cells stands in the way of both.
    f.b.UnitTable[unit].X = 40 * CellSize + 500;
    f.b.UnitTable[unit].Y = 30 * CellSize;
    f.press(32, 41, 30);
    EXPECT_EQ(f.b.BuildingTable[3].HP, 0);
}

TEST(EditorItems, AnItemLiesWithANewItemsChargeAndTheFirstToolTakesItAway)
{
    EditorPress f;
    f.press(100 + WeaponCannon, 30, 30);
    EXPECT_EQ(f.b.GroundItemGrid[ItemCode](30, 30), WeaponCannon);
    EXPECT_EQ(f.b.GroundItemGrid[ItemCharge](30, 30), f.b.WeaponTable[WeaponCannon].NewCharge);
    f.press(100 + WeaponCannon, 31, 30, MouseButton::Right);
    EXPECT_EQ(f.b.GroundItemGrid[ItemCode](31, 30), 0);
    f.press(100, 30, 30);
    EXPECT_EQ(f.b.GroundItemGrid[ItemCode](30, 30), 0);
    EXPECT_EQ(f.b.GroundItemGrid[ItemCharge](30, 30), 0);
}

TEST(EditorPressOutside, AGameLaysNothingAndAPressBesideTheMapNeither)
{
    EditorPress f;
    f.b.EditorMode = 0;
    f.press(12, 30, 30);
    EXPECT_NE(f.T(30, 30), 13);
    f.b.EditorMode = -1;
    f.pointAt(-2.0 * CellSize, 10.0 * CellSize);
    f.b.PlaceCode = 30;
    f.rules.editorPress(MouseButton::Left, 0);
    f.pointAt(100.6 * CellSize, 10.0 * CellSize);
    f.rules.editorPress(MouseButton::Left, 0);
    EXPECT_EQ(f.b.freeBuildingRow(), 1);
}

// The battle screen in the editor: its panel's buttons, the press through the map view's
// handler, the device list, and the map store.
struct EditorScreen : ::testing::Test {
    testing::TempFolder folder;
    testing::TestProgram t;
    Form3& s = testing::startBattleScreen(t, ModeEditor);
    Battle& b = s.battle;

    // A press on a pool element standing on a cell, as the map view sends it.
    void pressCell(int x, int y, MouseButton button = MouseButton::Left)
    {
        // The view a few cells before it, so that the element's place fits its field.
        b.ViewX = (x - 5.0) * CellSize;
        b.ViewY = (y - 5.0) * CellSize;
        Sprite& element = b.ta[700];
        element.visible = true;
        element.x = x * double(CellSize) - b.ViewX;
        element.y = y * double(CellSize) - b.ViewY;
        s.ta_MouseDown(700, button, 0, 0, 0);
        s.dragElement = 0;
    }
};

TEST_F(EditorScreen, ToolButtonsSetTheCodeOfTheirTable)
{
    struct Case {
        const char* what;
        std::function<void()> click;
        int code;
    };
    EditorPanel& p = s.editor;
    const Case cases[] = {
        {"Ustunit(6)", [&] { p.Ustunit_Click(6); }, 6},   {"Fon(0)", [&] { p.Fon_Click(0); }, 10},
        {"Fon(6)", [&] { p.Fon_Click(6); }, 16},          {"Fon(7)", [&] { p.Fon_Click(7); }, 20},
        {"Zdan(3)", [&] { p.Zdan_Click(3); }, 33},        {"ORIJI(6)", [&] { p.ORIJI_Click(6); }, 106},
        {"Command15", [&] { p.Command15.click(); }, 150}, {"Delunit", [&] { p.Delunit.click(); }, PlaceRemoveUnits},
        {"VOVEMOUS", [&] { p.VOVEMOUS.click(); }, 255},
    };
    for (const Case& c : cases) {
        c.click();
        EXPECT_EQ(b.PlaceCode, c.code) << c.what;
    }
    // The picture and its caption choose alike.
    p.Ustunit[2].onMouseDown(MouseButton::Left, 0, 0, 0);
    EXPECT_EQ(b.PlaceCode, 2);
    p.Fonnad[2].onClick();
    EXPECT_EQ(b.PlaceCode, 12);
    EXPECT_EQ(p.Fon[2].backColor, (forms::Color{112, 84, 24}));  // the chosen tool is lit
    EXPECT_EQ(p.Ustunit[2].backColor, forms::colors::Black);

    // "Приборы" draws the first five devices, not always the same one.
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        p.Zdan_Click(4);
        drawn.insert(b.PlaceCode);
    }
    EXPECT_GT(drawn.size(), 2u);
    EXPECT_GE(*drawn.begin(), 34);
    EXPECT_LE(*drawn.rbegin(), 38);
}

TEST_F(EditorScreen, TheDeviceListChoosesTheDeviceTheNextPressesLay)
{
    s.editor.CBSPISOK.onMouseDown(MouseButton::Left, 0, 0, 0);
    EXPECT_EQ(b.PlaceCode, PlaceDevice);
    Spisok* list = t.program.loadedScreen<Spisok>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->visible);
    EXPECT_EQ(list->Label1.caption, "Выберите элемент:");
    EXPECT_EQ(list->cb1[9].caption, "Энергетическая  установка2");
    EXPECT_TRUE(s.Timer1.enabled);  // the battle does not wait for the list
    list->cb1[12].click();
    EXPECT_FALSE(list->visible);
    EXPECT_EQ(t.program.globals.PickedDevice, 12);
    pressCell(30, 30, MouseButton::Right);
    pressCell(30, 40, MouseButton::Left);
    EXPECT_EQ(b.BuildingTable[1].Kind, 17);
    EXPECT_EQ(b.BuildingTable[2].Kind, 17);
    EXPECT_EQ(b.BuildingTable[2].Side, SideNeutral);
    EXPECT_TRUE(s.Timer1.enabled);  // the press gives the battle back
    // The list goes with the battle screen.
    s.unload();
    EXPECT_EQ(t.program.loadedScreen<Spisok>(), nullptr);
}

TEST_F(EditorScreen, RemovingMachinesNearAPaidSolarBatteryRaisesNoBattery)
{
    placeBuilding(s.rules, BuildingConstructionCentre, SidePlayer, 30, 30);
    b.BuildFromX = 30;
    b.BuildFromY = 30;
    s.editor.Ustunit_Click(KindTank);
    pressCell(34, 26);
    ASSERT_EQ(b.UnitTable[0].HP, 800);
    s.editor.Delunit_Click();
    pressCell(34, 26);  // the tank goes
    pressCell(36, 26);  // a free place within the centre's reach: nothing is built
    EXPECT_EQ(b.UnitTable[0].HP, 0);
    EXPECT_EQ(b.freeBuildingRow(), 2);
    EXPECT_EQ(b.PlaceCode, PlaceRemoveUnits);
    // A paid battery still finds its site, and no machine is taken by its press.
    s.editor.Ustunit_Click(KindTank);
    pressCell(35, 26);
    b.PlaceCode = 254;
    pressCell(35, 26);
    EXPECT_EQ(b.UnitTable[0].HP, 800);
    pressCell(36, 24);
    EXPECT_EQ(b.BuildingTable[2].Kind, BuildingSolarBattery);
    EXPECT_EQ(b.PlaceCode, 0);
}

TEST_F(EditorScreen, SaveorloadOnThePanelOpensTheFilePanelForMaps)
{
    EXPECT_EQ(s.editor.Saveorload.container, &s.editor.Panelred);
    EXPECT_EQ(s.editor.Saveorload.caption, "Сохранить/загрузить карту");
    s.editor.Saveorload.click();
    EXPECT_TRUE(s.files.Sandl.visible);
    EXPECT_EQ(s.files.File1.pattern(), "*.map");
    EXPECT_TRUE(s.files.Save.visible && s.files.Load.visible && s.files.Delet.visible);
    EXPECT_FALSE(s.Timer1.enabled);
    EXPECT_FALSE(s.editor.Panelred.enabled);
}

// A map laid with the editor's tools and stored through the file panel reads back as it
// was, with the player's machines and buildings numbered afresh and the opponent's stage.
TEST_F(EditorScreen, AStoredMapReadsBackEqualWithFreshNumbersAndTheOpponentsStage)
{
    const auto choose = [this](int code) { b.PlaceCode = code; };
    choose(12);
    for (int x = 20; x <= 24; ++x) pressCell(x, 15);
    choose(14);
    pressCell(26, 16);
    choose(KindWorker);
    pressCell(30, 20);
    pressCell(31, 20);
    choose(KindTank);
    pressCell(32, 20, MouseButton::Right);
    choose(30);
    pressCell(40, 20);
    choose(31);
    pressCell(50, 20, MouseButton::Right);
    choose(103);
    pressCell(33, 21);
    b.UnitTable[1].Number = 77;  // a number the store puts right
    ASSERT_TRUE(s.files.storeMap("made"));
    ASSERT_TRUE(std::filesystem::exists("made.map"));
    EXPECT_EQ(b.UnitTable[1].Number, 2);
    EXPECT_EQ(b.EnemyBuildStage, 4);

    Battle read;
    readBattlefield(read, BinaryRecord::openExisting("made.map"), BattlefieldVariant::Map);
    for (int r = 0; r <= LastUnitRow; ++r) {
        for (int c = 0; c < UnitRow::Columns; ++c) EXPECT_EQ(read.UnitTable[r].column(c), b.UnitTable[r].column(c)) << r << " " << c;
    }
    for (int r = 0; r < BuildingRows; ++r) {
        for (int f = 0; f < BuildingRow::Fields; ++f) EXPECT_EQ(read.BuildingTable[r].column(f), b.BuildingTable[r].column(f)) << r;
    }
    for (int y = 0; y <= LastCell; ++y) {
        for (int x = 0; x <= LastCell; ++x) {
            ASSERT_EQ(read.TerrainGrid(x, y), b.TerrainGrid(x, y)) << x << "," << y;
            ASSERT_EQ(read.BlockGrid(x, y), b.BlockGrid(x, y)) << x << "," << y;
            ASSERT_EQ(read.GroundItemGrid[ItemCode](x, y), b.GroundItemGrid[ItemCode](x, y)) << x << "," << y;
        }
    }
    for (int i = 0; i < Counters::Count; ++i) EXPECT_EQ(read.counters.column(i), b.counters.column(i)) << i;
    EXPECT_EQ(read.counters.NumWorkers, 2);
    EXPECT_EQ(read.counters.NumCentres, 1);
    EXPECT_EQ(read.EnemyBuildStage, 4);
    EXPECT_EQ(read.Mission, 255);
}

}  // namespace
}  // namespace zorgant
