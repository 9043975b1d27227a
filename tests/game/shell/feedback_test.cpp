// What the battle screen tells the player above the game's own screens, under both
// settings: the way out of an ended battle (loading a saved game from the end panel, the
// closing screens back to the menu), the alerts of losses, the speed's named steps, and
// the selection list and message after a load. Under "Классическое управление" every
// screen stays as the game defines it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include "game/frontend/end_record.h"
#include "game/frontend/endings.h"
#include "game/frontend/form1.h"
#include "game/frontend/form6.h"
#include "game/frontend/form7.h"
#include "game/frontend/form8.h"
#include "game/frontend/form9.h"
#include "game/frontend/speed_steps.h"
#include "game/games/missions.h"
#include "game/games/world.h"
#include "game/shell/minimap.h"
#include "game/shell/reasons.h"
#include "platform/base/text_file.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

// Key codes handed to Form_KeyDown. Above the rules the space bar moves the view to the place of
// the last alert and F3 opens the load panel, as the tests below expect.
constexpr int KeySpace = 32, KeyF3 = 114;
// The packed 0xRRGGBB value that a minimap pixel has where a ping ring is drawn. It uses the same
// packing as rgbOf, with all three channels full.
constexpr std::uint32_t PingPixel = 0xFFFFFF;

// Each test gets the folder member for its whole run. The battle screen finds the files written in
// SetUp by their bare relative names.
struct Feedback : ::testing::Test {
    TempFolder folder;

    void SetUp() override
    {
        // An empty list of saved names, so the save and load panels start with nothing remembered.
        // The saved-games test reads this file back and empties it again between its two runs.
        writeTextLines("SVNAME.txt", {});
        // Files under the names of the victory, defeat and alert sounds, so that starting them
        // finds something on disk. The loss test looks for a "start" event on zvbeep.mp3.
        for (const char* sound : {VictoryMusic, DefeatMusic, "zvbeep.mp3"}) std::ofstream(sound) << "sound";
    }

    // A ring of the ping's colour around a cell, within five cells of it.
    static bool minimapShowsAPing(Form3& s, int cellX, int cellY)
    {
        // The canvas is addressed in map units, 25 to a cell, as every pixelAtUnits call in this
        // file does.
        const forms::Canvas& map = *s.KARTA.canvas;
        // Scans a square from 125 units before the cell's corner to 150 after, in steps of 2, so a
        // ring around the cell is crossed by some sample. For cell (30, 40) that is x from 625 to
        // 900 and y from 875 to 1150.
        for (double dx = -125; dx <= 150; dx += 2) {
            for (double dy = -125; dy <= 150; dy += 2) {
                // One sample of the exact ping colour is enough, and the scan stops at the first.
                if (map.pixelAtUnits(25.0 * cellX + dx, 25.0 * cellY + dy) == PingPixel) return true;
            }
        }
        // Reached only when no sample in the whole square had the ping colour.
        return false;
    }

    // Saves through the panels: Command8 opens the save panel, the name goes into the file-name
    // box, and Save writes it. Later loads ask for "<name>.sav", so the extension is added on
    // saving.
    static void saveGame(Form3& s, const std::string& name)
    {
        s.Command8_Click();
        s.files.filenam.setText(name);
        s.files.Save_Click();
    }
};

// A single game on the blank world with both leader machines on the map, so that the
// battle goes on.
Form3& battleWithLeaders(TestProgram& t, bool classic, int soundOff = 1)
{
    // A blank battle under the given sound and control settings. Its two leaders are added
    // afterwards.
    Form3& s = testing::startBlankBattle(t, 0, soundOff, classic);
    // The leaders stand at opposite corners, (3, 3) and (97, 97), away from the cells where the
    // tests place their own units.
    placeUnit(s.battle, true, KindLeader, 3, 3);
    placeUnit(s.battle, false, KindLeader, 97, 97);
    return s;
}

// The screens the player passes, space bar by space bar, after "Выход" on the end panel:
// each visible closing screen with its hint, then "menu" or "end".
std::vector<std::string> closingScreens(TestProgram& t, Form3& battle)
{
    // Each entry is a screen's name, with the hint appended while its space-bar hint is shown. The
    // last entry is the state the walk ended in.
    std::vector<std::string> passed;
    // The end panel's exit button starts the closing sequence.
    battle.endPanel.Command7_Click();
    // Eight presses bound the walk, so a sequence that loops ends the list instead of hanging. The
    // longest expected list has five entries.
    for (int presses = 0; presses < 8; ++presses) {
        // The end of the program is checked first, so no screen counts once the program has ended.
        if (t.ended) {
            passed.push_back("end");
            break;
        }
        // The menu counts only when it is loaded and visible. Whether the battle screen is still
        // loaded tells "menu over a battle" apart from "menu".
        if (const Form1* menu = t.program.loadedScreen<Form1>(); menu && menu->visible) {
            passed.push_back(t.program.loadedScreen<Form3>() ? "menu over a battle" : "menu");
            break;
        }
        ClosingScreen* shown = nullptr;
        // If several closing screens are visible, the last one in load order is the one taken.
        for (forms::Form* f : t.program.loadedForms()) {
            if (auto* c = dynamic_cast<ClosingScreen*>(f); c && c->visible) shown = c;
        }
        // There is no visible closing screen, no menu and no end, so the walk is stuck.
        if (!shown) {
            passed.push_back("nothing");
            break;
        }
        passed.push_back(shown->name() + (shown->SpaceHint.visible ? " Пробел — дальше" : ""));
        // One space-bar press on the screen shown. The next round sees where it led.
        shown->Form_KeyPress(U' ');
    }
    return passed;
}

// Each case sets the mission and how many ZO each side has alive, then walks the closing screens
// from the exit button. Mission 255 is the single game, as the saved-games test's "одиночная игра"
// shows.
TEST_F(Feedback, ClosingScreensLeadBackToTheMenuButAfterAWonCampaign)
{
    struct Case {
        bool classic;
        int mission, playerAlive, enemyAlive;
        std::vector<std::string> passed;
    };
    const std::string hint = " Пробел — дальше";
    // For example, a classic single game with the player's ZO gone passes Form9, then Form7 twice,
    // then ends. Above the rules the same loss shows Form9 with its hint and then the menu. A won
    // mission 5 runs through Form6, Form8 and Form7 to the end under both settings.
    const Case cases[] = {
        {true, 255, 0, 2, {"Form9", "Form7", "Form7", "end"}},
        {true, 255, 1, 0, {"Form8", "Form7", "Form7", "end"}},
        {true, 5, 1, 0, {"Form6", "Form8", "Form7", "Form7", "end"}},
        {false, 255, 0, 2, {"Form9" + hint, "menu"}},
        {false, 255, 1, 0, {"Form8" + hint, "menu"}},
        {false, 0, 0, 2, {"Form9" + hint, "menu"}},  // a campaign lost in its first mission
        {false, 5, 1, 0, {"Form6" + hint, "Form8" + hint, "Form7" + hint, "Form7" + hint, "end"}},
    };
    // A fresh TestProgram for each case, so no screen from the previous case is still loaded.
    for (const Case& c : cases) {
        TestProgram t;
        Form3& battle = testing::startBattleScreen(t, ModeSingleGame, 0, "ЗОТ - 1.1", 1, c.classic);
        // The outcome is set straight into the battle's fields. No tick runs before the exit
        // click.
        battle.battle.Mission = static_cast<std::uint8_t>(c.mission);
        battle.battle.PlayerZOAlive = static_cast<std::uint8_t>(c.playerAlive);
        battle.battle.EnemyZOAlive = static_cast<std::int16_t>(c.enemyAlive);
        // The message carries the setting, the mission and the player's count, so a failing case
        // can be found.
        EXPECT_EQ(closingScreens(t, battle), c.passed) << c.classic << " " << c.mission << c.playerAlive;
    }
}

TEST_F(Feedback, TheEndPanelLoadsASavedGameAboveTheRules)
{
    // A defeat by the death of the player's leader, run under each setting.
    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = testing::startBlankBattle(t, 0, 1, classic);
        const int leader = placeUnit(s.battle, true, KindLeader, 20, 20);
        placeUnit(s.battle, false, KindLeader, 80, 80);
        // Saved while both leaders live, so loading this file brings back a battle that goes on.
        saveGame(s, "keep");
        // The player's only leader at zero HP: the next tick finds a defeat and shows the end
        // panel.
        s.battle.UnitTable[leader].HP = 0;
        s.Timer1_Timer();
        ASSERT_TRUE(s.endPanel.Picture5.visible);
        ASSERT_EQ(s.endPanel.Label4.caption, "Поражение");
        // Above the rules the end panel carries its own load button, and the game's exit button
        // stands at 2350 instead of 1200.
        EXPECT_EQ(s.feedback.endLoad.isShown(), !classic);
        EXPECT_EQ(s.endPanel.Command7.left, classic ? 1200 : 2350) << "the game's own button stands alone under the classic setting";

        // F3 pressed on an ended battle opens the load panel only above the rules.
        s.Form_KeyDown(KeyF3, 0);
        EXPECT_EQ(s.files.Sandl.visible, !classic);
        // The cancel and load steps below apply only above the rules.
        if (classic) continue;
        s.files.Command14_Click();  // cancelled: back to the ended battle, still stopped
        EXPECT_FALSE(s.files.Sandl.visible);
        EXPECT_FALSE(s.Timer1.enabled);
        EXPECT_TRUE(s.endPanel.Picture5.visible);

        // The end panel's load button opens the same load panel again.
        s.feedback.endLoad.click();
        ASSERT_TRUE(s.files.Sandl.visible);
        s.files.filenam.setText("keep.sav");
        // Loading hides the end panel and restarts the timer, and the message names the file as it
        // was typed.
        s.files.Load_Click();
        EXPECT_FALSE(s.endPanel.Picture5.visible);
        EXPECT_TRUE(s.Timer1.enabled);
        EXPECT_EQ(s.SOOBSHlbl.caption, "Игра загружена: keep.sav");
        // One tick after the load. The saved leaders are alive, so no end is found again.
        s.Timer1_Timer();
        EXPECT_FALSE(s.endPanel.Picture5.visible) << "the loaded battle goes on";
        EXPECT_TRUE(s.Timer1.enabled);
    }
}

TEST_F(Feedback, LossesAndHitsAreToldWithASoundAPingAndAPlaceToGoTo)
{
    struct Case {
        const char* what;
        std::function<void(Form3&, int tank, int factory)> harm;
        const char* message;
        int cellX, cellY;
    };
    // A hit takes 100 HP, a wreck leaves HP just above WreckHP, "row gone" sets HP to zero, and
    // the factory is razed. The factory, placed at (60, 60), is told at cell (61, 60).
    const Case cases[] = {
        {"hit", [](Form3& s, int tank, int) { s.battle.UnitTable[tank].HP -= 100; }, "Машина атакована", 30, 40},
        {"wreck", [](Form3& s, int tank, int) { s.battle.UnitTable[tank].HP = WreckHP + 5; }, "Потеряна машина: Танк", 30, 40},
        {"row gone", [](Form3& s, int tank, int) { s.battle.UnitTable[tank].HP = 0; }, "Потеряна машина: Танк", 30, 40},
        {"building", [](Form3& s, int, int factory) { s.battle.BuildingTable[factory].HP = 0; }, "Потеряно здание: Завод Машин", 61, 60},
    };
    for (const bool classic : {true, false}) {
        for (const Case& c : cases) {
            TestProgram t;
            // Sound is on here (0), so the alert sound is recorded among the sound events.
            Form3& s = testing::startBlankBattle(t, 0, 0, classic);
            const int tank = placeUnit(s.battle, true, KindTank, 30, 40);
            const int factory = placeBuilding(s.rules, BuildingMachineFactory, SidePlayer, 60, 60);
            placeUnit(s.battle, true, KindLeader, 10, 10);
            placeUnit(s.battle, false, KindLeader, 90, 90);
            // A first tick lets the screen see the unharmed units. The message and the sound
            // events are then cleared, so only the harm's own alert is counted.
            s.Timer1_Timer();
            s.SOOBSHlbl.caption = "";
            t.sound.clearEvents();
            c.harm(s, tank, factory);
            s.Timer1_Timer();
            bool alarm = false;
            // The alarm counts only as a "start" event of zvbeep.mp3.
            for (const auto& e : t.sound.events()) alarm |= e.what == "start" && e.file.filename() == "zvbeep.mp3";
            const bool pinged = minimapShowsAPing(s, c.cellX, c.cellY);  // the view's move below repaints the minimap
            // The view is kept before the space bar, so the classic case can prove that it did not
            // move.
            const double viewX = s.battle.ViewX, viewY = s.battle.ViewY;
            // Space moves the view to the alert's place, but only above the rules.
            s.Form_KeyDown(KeySpace, 0);
            if (classic) {
                EXPECT_EQ(s.SOOBSHlbl.caption, "") << c.what;
                EXPECT_FALSE(alarm) << c.what;
                EXPECT_FALSE(pinged) << c.what;
                EXPECT_EQ(double(s.battle.ViewX), viewX) << c.what;
                EXPECT_EQ(double(s.battle.ViewY), viewY) << c.what;
                continue;
            }
            EXPECT_EQ(s.SOOBSHlbl.caption, c.message) << c.what;
            EXPECT_TRUE(alarm) << c.what;
            EXPECT_TRUE(pinged) << c.what;
            // Space put the place in the middle of the open part of the screen.
            const double middleX = s.battle.ViewX + (s.LeftPult.width + s.Pult.left) / 2;
            // Vertically, the open part runs from the top down to the message label, so its middle
            // is half of SOOBSHlbl.top below ViewY.
            const double middleY = s.battle.ViewY + s.SOOBSHlbl.top / 2;
            // The middle must lie within 0.51 cells of the cell's centre. For column 30 that is
            // between 29.99 and 31.01 cells.
            EXPECT_NEAR(middleX / CellSize, c.cellX + 0.5, 0.51) << c.what;
            EXPECT_NEAR(middleY / CellSize, c.cellY + 0.5, 0.51) << c.what;
        }
    }
}

TEST_F(Feedback, HitsAreToldAtMostOnceEveryHundredTicks)
{
    // Hits on ticks 1, 2 and 101 are told on 1 and 101 only. Tick 2 falls within the hundred ticks
    // after tick 1.
    TestProgram t;
    Form3& s = battleWithLeaders(t, false);
    const int tank = placeUnit(s.battle, true, KindTank, 30, 40);
    s.Timer1_Timer();
    // Hit on ticks 1, 2 and 101 after the first look: told on the first and the last.
    std::vector<int> toldOn;
    // The message is cleared before each tick, so only a message set on that very tick is counted.
    for (int tick = 1; tick <= 101; ++tick) {
        if (tick == 1 || tick == 2 || tick == 101) s.battle.UnitTable[tank].HP -= 10;
        s.SOOBSHlbl.caption = "";
        s.Timer1_Timer();
        if (s.SOOBSHlbl.caption == "Машина атакована") toldOn.push_back(tick);
    }
    EXPECT_EQ(toldOn, (std::vector<int>{1, 101}));
}

TEST_F(Feedback, ANewMissionIsNoLoss)
{
    // The tank's HP drops to zero in the same tick that the mission changes, and no loss is told.
    TestProgram t;
    Form3& s = battleWithLeaders(t, false);
    const int tank = placeUnit(s.battle, true, KindTank, 30, 40);
    s.Timer1_Timer();
    s.battle.Mission = 1;
    s.battle.UnitTable[tank].HP = 0;
    s.SOOBSHlbl.caption = "";
    s.Timer1_Timer();
    EXPECT_EQ(s.SOOBSHlbl.caption, "");
}

TEST_F(Feedback, TheSpeedBarHasNamedStepsAboveTheRules)
{
    struct Case {
        int interval;
        const char* readout;
    };
    // The readout is 50 divided by the interval. For example, 50/73 gives ×0,68 with a decimal
    // comma, and 50/2 gives ×25. An interval of 5000 is read out by name instead of a ratio.
    const Case names[] = {{50, "×1"}, {25, "×2"}, {10, "×5"}, {1, "×50"}, {5000, "почти пауза"}, {73, "×0,68"}, {2, "×25"}};
    for (const Case& c : names) EXPECT_EQ(speedName(c.interval), c.readout) << c.interval;
    // speedStepOf snaps an interval to a step: 60 goes to the 50 step, 73 to the 100 step, and 3
    // to the 5 step.
    EXPECT_EQ(SpeedSteps[speedStepOf(60)].interval, 50);
    EXPECT_EQ(SpeedSteps[speedStepOf(73)].interval, 100);
    EXPECT_EQ(SpeedSteps[speedStepOf(3)].interval, 5);

    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = testing::startBlankBattle(t, 0, 1, classic);
        s.Timer1.interval = 73;  // from a launch record, between the steps
        // Command11 opens the settings panel.
        s.Command11_Click();
        EXPECT_EQ(s.Timer1.interval, 73) << "opening the panel changes no speed";
        EXPECT_EQ(s.feedback.speedReadout.isShown(), !classic);
        // The classic bar runs from -5000 to -1 and holds the negated interval, so setting it to
        // -1 makes the interval 1.
        if (classic) {
            EXPECT_EQ(s.settings.Hspeed.min, -5000);
            EXPECT_EQ(s.settings.Hspeed.max, -1);
            EXPECT_EQ(s.settings.Hspeed.value(), -73);
            s.settings.Hspeed.setValue(-1);
            EXPECT_EQ(s.Timer1.interval, 1);
            continue;
        }
        // Above the rules the bar holds step indexes. An interval between the steps, such as 73,
        // is read out by its own ratio and is not snapped by opening the panel.
        EXPECT_EQ(s.feedback.speedReadout.caption, "×0,68");
        EXPECT_EQ(s.settings.Hspeed.min, 0);
        EXPECT_EQ(s.settings.Hspeed.max, SpeedStepCount - 1);
        // Each step sets both the screen's timer and the battle's TickInterval, and the readout
        // shows the step's name.
        for (int step = 0; step < SpeedStepCount; ++step) {
            s.settings.Hspeed.setValue(step);
            EXPECT_EQ(s.Timer1.interval, SpeedSteps[step].interval);
            EXPECT_EQ(int(s.battle.TickInterval), SpeedSteps[step].interval);
            EXPECT_EQ(s.feedback.speedReadout.caption, SpeedSteps[step].name);
        }
        // Switching the setting in the open panel gives the game's bar back at once.
        s.settings.Klassika.setValue(1);
        // The loop's last step has interval 1 (×50), so the classic bar comes back holding -1.
        EXPECT_EQ(s.settings.Hspeed.min, -5000);
        EXPECT_EQ(s.settings.Hspeed.value(), -1);
        EXPECT_FALSE(s.feedback.speedReadout.isShown());
    }
}

TEST_F(Feedback, TheMenusSpeedBarHasTheSameNamedSteps)
{
    for (const bool classic : {true, false}) {
        // The menu's default interval is 50: the classic bar shows -50 and the stepped bar shows
        // ×1.
        std::filesystem::remove("file.bin");  // a first start: the menu's defaults
        TestProgram t;
        Form1& menu = t.program.screen<Form1>();
        menu.show();
        // Command5 opens the menu's settings.
        menu.Command5_Click();
        menu.Klassika.setValue(classic ? 1 : 0);
        EXPECT_EQ(menu.speedReadout.isShown(), !classic);
        if (classic) {
            EXPECT_EQ(menu.Hspeed.min, -5000);
            EXPECT_EQ(menu.Hspeed.value(), -50);
            menu.Hspeed.setValue(-7);
            EXPECT_EQ(menu.TickInterval, 7);
        } else {
            EXPECT_EQ(menu.Hspeed.max, SpeedStepCount - 1);
            EXPECT_EQ(menu.speedReadout.caption, "×1");
            menu.Hspeed.setValue(SpeedStepCount - 1);
            EXPECT_EQ(menu.TickInterval, 1);
            EXPECT_EQ(menu.speedReadout.caption, "×50");
        }
        // Starting a single game writes the launch record with the interval chosen: 7 under the
        // classic setting and 1 above the rules.
        menu.Onegame_Click();
        EXPECT_EQ(readLaunchRecord().TickInterval, classic ? 7 : 1);
    }
}

TEST_F(Feedback, ALoadShowsTheLoadedSelectionAndSaysSoInRussian)
{
    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = testing::startBlankBattle(t, 0, 1, classic);
        const int tank = placeUnit(s.battle, true, KindTank, 30, 40);
        const int centre = placeBuilding(s.rules, BuildingConstructionCentre, SidePlayer, 60, 60);
        // Slots 0 and 1 put the tank and the centre in the first two rows of the selection list.
        // Setting them to -1 after the save means only the load can bring them back.
        s.battle.UnitTable[tank].SelSlot = 0;
        s.battle.BuildingTable[centre].SelSlot = 1;
        saveGame(s, "chosen");
        s.battle.UnitTable[tank].SelSlot = -1;
        s.battle.BuildingTable[centre].SelSlot = -1;
        s.setSelectionRow(0, "Разведчик   -", "7");  // the battle before the load had a scout listed
        // Command9 opens the load panel.
        s.Command9_Click();
        s.files.filenam.setText("chosen.sav");
        s.files.Load_Click();
        // Under the classic setting the message is the bare "loaded", and the stale row stays.
        if (classic) {
            EXPECT_EQ(s.SOOBSHlbl.caption, "loaded");
            EXPECT_EQ(s.nameuv[0].caption, "Разведчик   -");
            continue;
        }
        EXPECT_EQ(s.SOOBSHlbl.caption, "Игра загружена: chosen.sav");
        // Above the rules the rows are rebuilt from the loaded selection. The third row is blanked
        // to 18 spaces.
        EXPECT_EQ(s.nameuv[0].caption, "танк    -");
        EXPECT_EQ(s.nameuv[1].caption, "Строительный Центр    -");
        EXPECT_EQ(s.nameuv[2].caption, std::string(18, ' '));
    }
}

TEST_F(Feedback, TheStatusPanelShowsStocksWorkAndTotals)
{
    struct Case {
        const char* what;
        int kind, workTimer, product, buildTimer;
        bool machineInside;
        const char* report;
    };
    // Each tick takes 2 from a running countdown.
    const Case cases[] = {
        {"machine", BuildingMachineFactory, 552, 0, 0, true, "Завод Машин: алюминий 1200, энергия 3000, Х11 500 — Танк, 45%"},
        {"item", BuildingWeaponsFactory, 252, 2, 0, false, "Завод Вооружения: алюминий 1200, энергия 3000, Х11 500 — ПР-1, 50%"},
        {"idle", BuildingConstructionCentre, 0, 0, 0, false, "Строительный Центр: алюминий 1200, энергия 3000, Х11 500"},
        {"being built", BuildingSolarBattery, 0, 0, 251, false, "СБ: алюминий 1200, энергия 3000, Х11 500 — строится, 75%"},
    };
    for (const bool classic : {true, false}) {
        for (const Case& c : cases) {
            TestProgram t;
            Form3& s = battleWithLeaders(t, classic, 1);
            // The selected building at (30, 30), with stocks of 1200, 3000 and 500.
            BuildingRow& building = s.battle.BuildingTable[placeBuilding(s.rules, c.kind, SidePlayer, 30, 30)];
            building.Aluminium = 1200;
            building.Energy = 3000;
            building.X11 = 500;
            building.WorkTimer = c.workTimer;
            building.Product = c.product;
            building.BuildTimer = c.buildTimer;
            building.SelSlot = 0;
            // The machine goes into unit row 7 at (31, 30) for the case with a machine inside.
            if (c.machineInside) placeUnitInRow(s.battle, 7, KindTank, 31, 30);
            // A second player building adds 1, 2 and 3, so the totals read 1201, 3002 and 503. The
            // enemy's 5000 aluminium is left out.
            BuildingRow& other = s.battle.BuildingTable[placeBuilding(s.rules, BuildingSolarBattery, SidePlayer, 50, 50)];
            other.Aluminium = 1;
            other.Energy = 2;
            other.X11 = 3;
            BuildingRow& enemy = s.battle.BuildingTable[placeBuilding(s.rules, BuildingSolarBattery, SideEnemy, 70, 70)];
            enemy.Aluminium = 5000;  // the opponent's stocks are not the player's
            // One tick fills both status lines.
            s.Timer1_Timer();
            EXPECT_EQ(s.feedback.selectedStocks.isShown(), !classic) << c.what;
            EXPECT_EQ(s.feedback.totalStocks.isShown(), !classic) << c.what;
            if (classic) continue;
            EXPECT_EQ(s.feedback.selectedStocks.caption, c.report) << c.what;
            EXPECT_EQ(s.feedback.totalStocks.caption, "Запасы: алюминий 1201, энергия 3002, Х11 503") << c.what;
        }
    }
}

TEST_F(Feedback, BetweenMissionsTheNextBriefingWaitsAndTheGoalStaysInSight)
{
    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = battleWithLeaders(t, classic, 1);
        // A first tick in mission 1 shows its goal line. A later message then proves that the goal
        // line stays apart from the message label.
        s.battle.Mission = 1;
        s.Timer1_Timer();
        s.SOOBSHlbl.caption = "Машина атакована";  // a later message
        s.Timer1_Timer();
        EXPECT_EQ(s.feedback.goalLine.isShown(), !classic);
        EXPECT_FALSE(s.feedback.missionDone.visible);
        s.battle.Mission = 2;  // the tick's goal test loaded the next mission
        s.Timer1_Timer();
        EXPECT_EQ(s.feedback.missionDone.visible, !classic);
        // Under the classic setting the timer keeps running. Above the rules the panel stops it
        // and disables Command3 until its OK button is pressed.
        EXPECT_EQ(s.Timer1.enabled, classic) << "the battle waits while the player reads";
        if (classic) continue;
        EXPECT_EQ(s.feedback.goalLine.caption, missionBriefing(2));
        EXPECT_EQ(s.feedback.missionDoneText.caption, std::string("Миссия выполнена\n\n") + missionBriefing(2));
        EXPECT_FALSE(s.Command3.enabled);
        s.feedback.missionDoneOk.click();
        EXPECT_FALSE(s.feedback.missionDone.visible);
        EXPECT_TRUE(s.Timer1.enabled);
        EXPECT_TRUE(s.Command3.enabled);
    }
    // A single game has no mission to show.
    TestProgram t;
    // A single game started above the rules shows no goal line after a tick.
    Form3& s = testing::startBlankBattle(t, 0, 1, false);
    s.Timer1_Timer();
    EXPECT_FALSE(s.feedback.goalLine.isShown());
}

// Packs a colour as 0xRRGGBB, the form that pixelAtUnits returns, so the two can be compared
// directly.
std::uint32_t rgbOf(const forms::Color& c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

TEST_F(Feedback, TheMinimapShowsSidesAndTerrainInColoursOfTheirOwn)
{
    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = battleWithLeaders(t, classic);
        Battle& b = s.battle;
        placeUnit(b, true, KindTank, 20, 20);
        placeUnit(b, false, KindTank, 22, 20);
        placeUnit(b, false, KindTank, 60, 60);  // out of sight
        placeBuilding(s.rules, BuildingSolarBattery, SidePlayer, 30, 30);
        placeBuilding(s.rules, BuildingFirstDevice, SideNeutral, 40, 30);
        layTerrain(s.rules, 12, 25, 25);  // a wall
        layTerrain(s.rules, 13, 26, 25);  // aluminium
        // Fog is cleared everywhere except cell (60, 60), which hides the third tank.
        b.FogGrid.fill(0);
        b.FogGrid(60, 60) = FogHidden;
        b.CycleTick = 1;
        for (int tick = 0; tick < 10; ++tick) s.Timer1_Timer();  // the game's minimap paints a tenth a tick
        const forms::Canvas& map = *s.KARTA.canvas;
        // Samples 12 units into a cell, near its centre.
        const auto at = [&](int x, int y) { return map.pixelAtUnits(25.0 * x + 12, 25.0 * y + 12); };
        struct Case {
            const char* what;
            int x, y;
            forms::Color above, classic;
        };
        // The building placed at (30, 30) is sampled at (31, 31), and the device at (40, 30) at
        // (41, 30). Under the classic setting both sides and walls are green, hidden cells and
        // open ground black, and aluminium grey.
        const Case cases[] = {
            {"player's tank", 20, 20, minimap::Player, forms::colors::Green},
            {"opponent's tank", 22, 20, minimap::Opponent, forms::colors::Green},
            {"opponent out of sight", 60, 60, minimap::Ground, forms::colors::Black},
            {"player's building", 31, 31, minimap::Player, forms::colors::Green},
            {"neutral device", 41, 30, minimap::Neutral, forms::colors::Green},
            {"wall", 25, 25, minimap::Wall, forms::colors::Green},
            {"aluminium", 26, 25, minimap::Aluminium, forms::colors::Grey},
            {"open ground", 50, 50, minimap::Ground, forms::colors::Black},
        };
        for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), rgbOf(classic ? c.classic : c.above)) << c.what << " classic " << classic;
    }
}

TEST(MinimapColours, ARedGreenColourBlindPlayerTellsThemApart)
{
    // Colours as a deuteranope and a protanope see them (the usual simulation matrices,
    // on linear light), and as everyone else does.
    using Matrix = std::array<std::array<double, 3>, 3>;
    // The first matrix is the identity, for ordinary sight.
    const Matrix sights[] = {
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
        {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    };
    // Converts an 8-bit channel to linear light with the sRGB curve.
    const auto linear = [](double c) { c /= 255; return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // Clamps to 0..1 and converts back to an 8-bit channel value.
    const auto gamma = [](double l) {
        l = std::clamp(l, 0.0, 1.0);
        return 255 * (l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055);
    };
    // Applies a sight's matrix in linear light and returns the colour on the 0..255 scale.
    const auto seen = [&](const Matrix& m, const forms::Color& c) {
        const double l[3] = {linear(c.r), linear(c.g), linear(c.b)};
        std::array<double, 3> out{};
        for (int i = 0; i < 3; ++i) out[i] = gamma(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
        return out;
    };
    const std::pair<const char*, forms::Color> colours[] = {
        {"ground", minimap::Ground}, {"player", minimap::Player},       {"opponent", minimap::Opponent}, {"neutral", minimap::Neutral},
        {"wall", minimap::Wall},     {"aluminium", minimap::Aluminium}, {"energy", minimap::Energy},    {"Х11", minimap::X11},
        {"frame", minimap::Frame},
    };
    // Under every sight, each pair of distinct entries must be at least 50 apart in the RGB cube,
    // with each pair checked both ways round.
    for (const Matrix& m : sights) {
        for (const auto& [a, ca] : colours) {
            for (const auto& [bName, cb] : colours) {
                // Entries are skipped by name, not by colour, so two entries sharing a colour fail
                // the check.
                if (std::string(a) == bName) continue;
                const auto x = seen(m, ca), y = seen(m, cb);
                const double distance = std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
                EXPECT_GE(distance, 50) << a << " and " << bName;
            }
        }
    }
}

TEST_F(Feedback, TheMinimapDoesNotBlinkAboveTheRules)
{
    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = battleWithLeaders(t, classic, 1);
        placeUnit(s.battle, true, KindTank, 12, 12);
        // Ten ticks give the minimap time to be fully painted before the snapshot.
        for (int tick = 0; tick < 10; ++tick) s.Timer1_Timer();
        const forms::Canvas& map = *s.KARTA.canvas;
        const std::vector<std::uint32_t> settled = map.pixels();
        // The canvas's revision counts repaints, so an unchanged revision means nothing was drawn
        // at all.
        const std::uint64_t revision = map.revision();
        int changedTicks = 0;
        // Over 190 more ticks, any tick whose pixels differ from the snapshot is counted.
        for (int tick = 10; tick < 200; ++tick) {
            s.Timer1_Timer();
            if (map.pixels() != settled) changedTicks += 1;
        }
        if (classic) {
            EXPECT_GT(changedTicks, 0) << "the game wipes its minimap every hundred ticks";
        } else {
            EXPECT_EQ(changedTicks, 0);
            EXPECT_EQ(map.revision(), revision) << "nothing was repainted";
        }
    }
}

// Above the rules the minimap looks at one column in ten a tick, as the game's own does:
// a machine that arrived anywhere shows within ten ticks.
TEST_F(Feedback, AMachineThatArrivesShowsOnTheMinimapWithinTenTicks)
{
    TestProgram t;
    Form3& s = battleWithLeaders(t, false);
    Battle& b = s.battle;
    // The whole map is in sight.
    b.FogGrid.fill(0);
    for (int tick = 0; tick < 10; ++tick) s.Timer1_Timer();
    const forms::Canvas& map = *s.KARTA.canvas;
    const auto at = [&](int x, int y) { return map.pixelAtUnits(25.0 * x + 12, 25.0 * y + 12); };
    // Ten neighbouring columns, 33 to 42, one for each position of the one-in-ten scan. Each must
    // show ground before its tank arrives.
    for (const int x : {33, 34, 35, 36, 37, 38, 39, 40, 41, 42}) {
        ASSERT_EQ(at(x, 70), rgbOf(minimap::Ground)) << x;
        placeUnit(b, true, KindTank, x, 70);
    }
    // Ten ticks after the tanks are placed, every one of their cells shows the player's colour.
    for (int tick = 0; tick < 10; ++tick) s.Timer1_Timer();
    for (const int x : {33, 34, 35, 36, 37, 38, 39, 40, 41, 42}) EXPECT_EQ(at(x, 70), rgbOf(minimap::Player)) << x;
}

TEST_F(Feedback, APressOnTheMinimapCentresTheViewOnThatCellAndItsRectangleShows)
{
    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = battleWithLeaders(t, classic, 1);
        // The press is at cell (40, 50), 20 units in across and 3 units down.
        s.KARTA_MouseDown(forms::MouseButton::Left, 0, 25 * 40 + 20, 25 * 50 + 3);
        if (classic) {
            // Under the classic setting the view's corner lands 6 cells left of column 41 and 5
            // above row 50.
            EXPECT_EQ(double(s.battle.ViewX), CellSize * (41 - 6.0));
            EXPECT_EQ(double(s.battle.ViewY), CellSize * (50 - 5.0));
            continue;
        }
        // Above the rules the view's box of cells is centred within one cell of the pressed cell.
        const CellBox view = s.feedback.viewCells();
        EXPECT_NEAR((view.left + view.right) / 2.0, 40, 1);
        EXPECT_NEAR((view.top + view.bottom) / 2.0, 50, 1);
        s.Timer1_Timer();
        const forms::Canvas& map = *s.KARTA.canvas;
        // Samples 2 units into the box's left column and 22 units into its bottom row, both on the
        // frame's outline.
        EXPECT_EQ(map.pixelAtUnits(25.0 * view.left + 2, 25.0 * ((view.top + view.bottom) / 2) + 12), rgbOf(minimap::Frame));
        EXPECT_EQ(map.pixelAtUnits(25.0 * ((view.left + view.right) / 2) + 12, 25.0 * view.bottom + 22), rgbOf(minimap::Frame));
        EXPECT_NE(map.pixelAtUnits(25.0 * 40 + 12, 25.0 * 50 + 12), rgbOf(minimap::Frame)) << "the rectangle is an outline";
    }
}

TEST_F(Feedback, TheListOfSavedGamesTellsWhenAndWhat)
{
    // tm_mon counts from zero, and tm_isdst of -1 lets mktime decide daylight saving. The list
    // shows the month one-based.
    std::tm savedAt{};
    savedAt.tm_year = 2026 - 1900;
    savedAt.tm_mon = 11;
    savedAt.tm_mday = 17;
    savedAt.tm_hour = 13;
    savedAt.tm_min = 15;
    savedAt.tm_isdst = -1;
    // Turned into a file_clock time, so the three files can be stamped with it.
    const auto when = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&savedAt)));
    for (const bool classic : {true, false}) {
        TestProgram t;
        Form3& s = testing::startBlankBattle(t, 0, 1, classic);
        // Mission 2 is listed as "миссия 3", mission 255 as a single game, and the broken file
        // gets only its time.
        s.battle.Mission = 2;
        saveGame(s, "campaign");
        s.battle.Mission = 255;
        saveGame(s, "single");
        std::ofstream("broken.sav") << "not a battle";
        for (const char* f : {"campaign.sav", "single.sav", "broken.sav"}) std::filesystem::last_write_time(f, when);
        s.Command9_Click();
        // The list is sorted by name.
        ASSERT_EQ(s.files.File1.files(), (std::vector<std::string>{"broken.sav", "campaign.sav", "single.sav"}));
        const std::vector<std::string> shown = {s.files.File1.entry(0), s.files.File1.entry(1), s.files.File1.entry(2)};
        if (classic) {
            EXPECT_EQ(shown, s.files.File1.files());
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{"broken.sav   17.12.2026 13:15", "campaign.sav   17.12.2026 13:15, миссия 3",
                                                        "single.sav   17.12.2026 13:15, одиночная игра"}));
        }
        s.files.File1.pick(1);
        EXPECT_EQ(s.files.filenam.text(), "campaign.sav") << "the name picked is the bare name";
        // The saved-names file holds three lines per save, in save order.
        EXPECT_EQ(readTextLines("SVNAME.txt"),
                  (std::vector<std::string>{"campaign.sav", "ЗОТ - 1.1", "0", "single.sav", "ЗОТ - 1.1", "0"}));
        // Cancelled and cleaned up, so the next setting's run starts with no saves.
        s.files.Command14_Click();
        for (const char* f : {"campaign.sav", "single.sav", "broken.sav"}) std::filesystem::remove(f);
        writeTextLines("SVNAME.txt", {});
    }
}

TEST(RefusalReason, NamesEachShortResourceWithItsPriceAndStock)
{
    struct Case {
        Price stock, price;
        const char* reason;
    };
    // Price fields are aluminium, energy and X11, in that order. Only short resources are named,
    // joined by "; " with the second lowercased. Exactly enough gives an empty reason.
    const Case cases[] = {
        {{30000, 20000, 30000}, {1000, 20179, 500}, "Не хватает энергии: 20179, есть 20000"},
        {{0, 0, 3000}, {0, 0, 3912}, "Не хватает Вещества Х11: 3912, есть 3000"},
        {{10, 20, 30}, {11, 20, 31}, "Не хватает алюминия: 11, есть 10; не хватает Вещества Х11: 31, есть 30"},
        {{10, 20, 30}, {10, 20, 30}, ""},  // exactly enough
    };
    for (const Case& c : cases) {
        BuildingRow payer;
        payer.Aluminium = c.stock.Aluminium;
        payer.Energy = c.stock.Energy;
        payer.X11 = c.stock.X11;
        EXPECT_EQ(shortfallReason(payer, c.price), c.reason);
    }
}

TEST_F(Feedback, ARefusedOrderSaysWhyAndIsStillRefused)
{
    struct Case {
        const char* panel;
        int kind;
        std::function<void(Form3&)> order;
        std::function<bool(Form3&)> panelOpen;
    };
    const Case cases[] = {
        {"construction", BuildingConstructionCentre, [](Form3& s) { s.construction.Buildbutton_Click(); },
         [](Form3& s) { return s.construction.buildzd.visible; }},
        {"machines", BuildingMachineFactory, [](Form3& s) { s.machines.Btank_Click(); }, [](Form3& s) { return s.machines.Build.visible; }},
        {"weapons", BuildingWeaponsFactory, [](Form3& s) { s.weapons.Bor_Click(1); }, [](Form3& s) { return s.weapons.BUILDOR.visible; }},
    };
    for (const bool classic : {true, false}) {
        for (const Case& c : cases) {
            TestProgram t;
            Form3& s = battleWithLeaders(t, classic, 1);
            const int row = placeBuilding(s.rules, c.kind, SidePlayer, 30, 30);
            BuildingRow& building = s.battle.BuildingTable[row];
            // One of each resource, too little for any of the orders.
            building.Aluminium = building.Energy = building.X11 = 1;
            building.SelSlot = 0;
            // Command3 opens the panel of the selected building.
            s.Command3_Click();
            ASSERT_TRUE(c.panelOpen(s)) << c.panel;
            const std::string before = s.SOOBSHlbl.caption;
            c.order(s);
            EXPECT_TRUE(c.panelOpen(s)) << c.panel << ": the order is refused";
            // The sum stays 3, so nothing was taken from the stocks.
            EXPECT_EQ(int(building.Aluminium) + building.Energy + building.X11, 3) << c.panel << ": nothing paid";
            if (classic) {
                EXPECT_EQ(s.SOOBSHlbl.caption, before) << c.panel;
            } else {
                // The message starts with the shortfall phrase and reports the stock of 1.
                EXPECT_EQ(s.SOOBSHlbl.caption.rfind("Не хватает ", 0), 0u) << c.panel << ": " << s.SOOBSHlbl.caption;
                EXPECT_NE(s.SOOBSHlbl.caption.find(", есть 1"), std::string::npos) << c.panel;
            }
        }
    }
}

}  // namespace
}  // namespace zorgant
