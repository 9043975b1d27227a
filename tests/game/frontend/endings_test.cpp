// The screens that close a battle: leaving a finished battle into them, the ship's
// flight in the final cutscene, the defeat slides' order, the end screen's two space
// bars, the music the end record asks for and the reports when a file fails.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "game/frontend/end_record.h"
#include "game/frontend/endings.h"
#include "game/frontend/form1.h"
#include "game/frontend/form6.h"
#include "game/frontend/form7.h"
#include "game/frontend/form8.h"
#include "game/frontend/form9.h"
#include "game/games/form3.h"
#include "game/program/dialog.h"
#include "game/program/launch_record.h"
#include "game/render/picture_catalogue.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::TestProgram;
using testing::writeBytes;

// A game folder with the two pieces of music (their content does not matter to the
// silent players) and a launch record.
struct Endings : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    // Counts the calls to the program's beep hook, which SetUp points here.
    int beeps = 0;

    void SetUp() override
    {
        // The music files must exist, since the failure test shows that a screen stops loading
        // when they are missing.
        for (const char* music : {VictoryMusic, DefeatMusic}) std::ofstream(music) << "music";
        // withMenuDefaults on an empty record gives the menu's default settings, so every screen
        // finds a valid launch record.
        LaunchRecord launch = withMenuDefaults({});
        writeLaunchRecord(launch);
        t.program.beep = [this] { ++beeps; };
    }
    // Reads the record, changes only Faction and writes it back, so the other settings keep their
    // values.
    void setFaction(int faction)
    {
        LaunchRecord launch = readLaunchRecord();
        launch.Faction = static_cast<std::int16_t>(faction);
        writeLaunchRecord(launch);
    }
    // Fetches the screen of type F, shows it and returns it, so a test can check what showing did:
    // music, beep, dialogs.
    template <typename F>
    F& show()
    {
        F& screen = t.program.screen<F>();
        screen.show();
        return screen;
    }
    // True only if a Dialog is loaded and visible, its message matches exactly and DialogCode is
    // DialogError.
    bool dialogShows(const std::string& message)
    {
        const Dialog* dialog = t.program.loadedScreen<Dialog>();
        return dialog && dialog->visible && t.program.globals.DialogMessage == message &&
               t.program.globals.DialogCode == DialogError;
    }
};

TEST_F(Endings, LeavingAFinishedBattleWritesTheEndRecordAndShowsTheNextScreen)
{
    // Each row gives the sound-off flag, the mission, the player's and the enemy's leader counts,
    // the bytes expected in konec.bin, and the one screen expected to be visible besides the
    // battle.
    struct Case {
        int soundOff;
        int mission, playerAlive, enemyAlive;
        std::vector<unsigned char> record;
        const char* screen;
    };
    // With mission 255 the side left with no leader decides between the victory screen (Form8) and
    // the defeat slides (Form9); in a campaign mission a win at mission 5 leads to the cutscene.
    const Case cases[] = {
        {1, 255, 1, 0, {1, 0, 0, 0}, "Form8"},
        {0, 255, 0, 2, {0, 0, 0xA8, 0xFD}, "Form9"},  // sound on: the music's volume, -600
        {1, 3, 0, 2, {1, 0, 0, 0}, "Form9"},  // a lost campaign battle: the defeat screens
        {1, 5, 1, 0, {1, 0, 0, 0}, "Form6"},  // the campaign won
    };
    for (const Case& c : cases) {
        // A fresh program for each row, so that screens shown in an earlier row are not counted in
        // this one.
        TestProgram run;
        Form3& battle = testing::startBattleScreen(run, ModeSingleGame, 0, "ЗОТ - 1.1", c.soundOff);
        battle.battle.Mission = static_cast<std::uint8_t>(c.mission);
        battle.battle.PlayerZOAlive = static_cast<std::uint8_t>(c.playerAlive);
        battle.battle.EnemyZOAlive = static_cast<std::int16_t>(c.enemyAlive);
        // Command7 on the end panel leaves the battle.
        battle.endPanel.Command7_Click();
        EXPECT_EQ(fileBytes("konec.bin"), c.record) << c.screen;
        // Leaving the battle stops its timer.
        EXPECT_FALSE(battle.Timer1.enabled);
        EXPECT_TRUE(battle.isLoaded()) << "the battle screen stays behind the chain";
        std::vector<std::string> shown;
        // The battle screen is skipped because it stays loaded and visible behind the next screen.
        for (forms::Form* f : run.program.loadedForms())
            if (f->visible && f->name() != "Form3") shown.push_back(f->name());
        EXPECT_EQ(shown, std::vector<std::string>{c.screen});
    }
}

TEST_F(Endings, ABattleWithNoFallenLeaderGoesBackToTheMenu)
{
    Form3& battle = testing::startBattleScreen(t, ModeSingleGame);
    // Neither count is zero, so no leader has fallen: the battle screen unloads and the menu is
    // shown again.
    battle.battle.PlayerZOAlive = 1;
    battle.battle.EnemyZOAlive = 2;
    battle.endPanel.Command7_Click();
    EXPECT_FALSE(battle.isLoaded());
    ASSERT_NE(t.program.loadedScreen<Form1>(), nullptr);
    EXPECT_TRUE(t.program.loadedScreen<Form1>()->visible);
}

TEST_F(Endings, TheShipRisesShrinkingAndStopsClimbingAtFlightTickEleventHundred)
{
    // Frames shown, then the flight tick, the ship's place and size in screen units and
    // the ship frame it shows.
    struct Step {
        // ticks is the total number of timer ticks since the cutscene was shown, not the number
        // added by this step.
        int ticks;
        int flightTick, x, y, width, height, frame;
    };
    // The frame is the tick total modulo 4 (1, 2, 3, 0, ...) until movement stops; the height
    // keeps close to half the width, and from flight tick 1100 the ship's top stays at 6216.
    const Step steps[] = {
        {1, 201, 1058, 7495, 9787, 4975, 1},
        {2, 202, 1107, 7490, 9691, 4926, 2},
        {99, 299, 3504, 7150, 4967, 2525, 3},
        {100, 300, 3517, 7148, 4942, 2512, 0},  // 5 * 0.5 = 2.5 climbs 2, 4942.5 wide is 4942
        {101, 301, 3529, 7146, 4918, 2500, 1},
        {899, 1099, 5505, 6216, 989, 503, 3},
        {900, 1100, 5506, 6216, 988, 502, 0},   // 5 * 0.1 = 0.5 rounds to 0: the climb ends
        {901, 1101, 5506, 6216, 988, 502, 1},
        {2000, 2200, 5765, 6216, 471, 239, 0},
        {30000, 30200, 5984, 6216, 33, 17, 0},
        {30001, 30200, 5984, 6216, 33, 17, 0},  // after 30000 ticks nothing moves any more
    };
    Form6& cutscene = show<Form6>();
    // The flight starts from ShipY 7500 with the ship hidden until the first tick.
    EXPECT_EQ(cutscene.Timer1.interval, 50);
    EXPECT_EQ(cutscene.ShipY, 7500);
    EXPECT_FALSE(cutscene.korabl.visible);
    int done = 0;
    for (const Step& step : steps) {
        // done carries over from step to step, so the ticks add up to each step's total.
        for (; done < step.ticks; ++done) cutscene.Timer1_Timer();
        SCOPED_TRACE(step.ticks);
        EXPECT_EQ(cutscene.FlightTick, step.flightTick);
        EXPECT_EQ(cutscene.korabl.left, step.x);
        EXPECT_EQ(cutscene.korabl.top, step.y);
        EXPECT_EQ(cutscene.korabl.width, step.width);
        EXPECT_EQ(cutscene.korabl.height, step.height);
        // Frames are pictures counted from the base of the korpic holder.
        EXPECT_EQ(cutscene.korabl.picture, pictures::holderBase("korpic") + step.frame);
        EXPECT_TRUE(cutscene.korabl.visible);
    }
}

TEST_F(Endings, TheCutsceneStartsInFrontWithABeep)
{
    Form6& cutscene = show<Form6>();
    // Showing the cutscene puts it in front and beeps once.
    EXPECT_EQ(t.program.globals.CurrentScreen, ScreenForm6);
    EXPECT_EQ(beeps, 1);
    // Starting values: scale 1 and flight tick 200, so the first tick gives 201.
    EXPECT_EQ(cutscene.FlightScale, 1);
    EXPECT_EQ(cutscene.FlightTick, 200);
    EXPECT_EQ(cutscene.FrameCount, 0);
}

TEST_F(Endings, TheDefeatSlidesTurnOneTwoZeroAndTheLastOnlyOpensTheShow)
{
    Form9& slides = show<Form9>();
    // On show all four slides are visible at once.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(slides.Image1[i].visible) << i;
    // Each tick leaves exactly one slide visible, cycling 1, 2, 0; slide 3 is never shown again.
    const int order[] = {1, 2, 0, 1, 2, 0, 1};
    for (const int expected : order) {
        slides.Timer1_Timer();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(slides.Image1[i].visible, i == expected) << "slide " << i;
    }
    EXPECT_EQ(slides.Timer1.interval, 250);
}

TEST_F(Endings, TheDefeatSlidesShowTheOtherFactionOverThePlayersWreck)
{
    // faction: the player's; the slides show the opponent's machines.
    const std::pair<int, const char*> factions[] = {{0, "porazhenie"}, {1, "porazheniepauk"}};
    for (const auto& [faction, set] : factions) {
        setFaction(faction);
        Form9& slides = show<Form9>();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(slides.Image1[i].picture, pictures::holderBase(set) + i) << faction << ", slide " << i;
        // The slides are unloaded and collected so that the next faction loads them again.
        slides.unload();
        t.program.collectUnloaded();
    }
    // Without a launch record the slideshow still runs, with the first set.
    std::filesystem::remove(LaunchRecordFile);
    EXPECT_EQ(show<Form9>().Image1[0].picture, pictures::holderBase("porazhenie"));
    // Showing the slides does not create a launch record when there is none.
    EXPECT_FALSE(std::filesystem::exists(LaunchRecordFile));
}

TEST_F(Endings, TheVictoryScreenShowsThePlayersFaction)
{
    // Faction 1 shows Image1 and hides Image2; faction 0 shows Image2.
    const std::pair<int, bool> factions[] = {{0, false}, {1, true}};  // faction, spiders shown
    for (const auto& [faction, spiders] : factions) {
        setFaction(faction);
        Form8& victory = show<Form8>();
        EXPECT_EQ(victory.Image1.visible, spiders) << faction;
        EXPECT_EQ(victory.Image2.visible, !spiders) << faction;
        victory.unload();
        t.program.collectUnloaded();
    }
}

TEST_F(Endings, EachSpaceBarLeadsOnAndTheSecondOnTheEndScreenEndsTheProgram)
{
    // Form6 -> Form8 -> Form7.
    Form6& cutscene = show<Form6>();
    // Other keys, the Enter key among them, leave the cutscene loaded.
    cutscene.Form_KeyPress(U'x');
    cutscene.Form_KeyPress(U'\r');
    EXPECT_TRUE(cutscene.isLoaded()) << "only the space bar moves on";
    cutscene.Form_KeyPress(U' ');
    EXPECT_FALSE(cutscene.isLoaded());
    Form8* victory = t.program.loadedScreen<Form8>();
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(victory->visible);
    victory->Form_KeyPress(U'q');
    EXPECT_TRUE(victory->isLoaded());
    victory->Form_KeyPress(U' ');
    EXPECT_FALSE(victory->isLoaded());
    Form7* end = t.program.loadedScreen<Form7>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(t.program.globals.CurrentScreen, ScreenForm7);
    // The end screen opens with Label2; the first space bar hides it and shows Label1, and the
    // second ends the program.
    EXPECT_TRUE(end->Label2.visible);
    EXPECT_FALSE(end->Label1.visible);
    end->Form_KeyPress(U'k');
    EXPECT_FALSE(end->Label1.visible);
    end->Form_KeyPress(U' ');
    EXPECT_TRUE(end->Label1.visible);
    EXPECT_EQ(end->Label1.caption, "КОНЕЦ");
    EXPECT_FALSE(end->Label2.visible);
    EXPECT_FALSE(t.ended);
    end->Form_KeyPress(U' ');
    EXPECT_TRUE(t.ended);
}

TEST_F(Endings, TheDefeatSlideshowLeadsToTheEndScreen)
{
    Form9& slides = show<Form9>();
    slides.Form_KeyPress(U' ');
    EXPECT_FALSE(slides.isLoaded());
    ASSERT_NE(t.program.loadedScreen<Form7>(), nullptr);
    EXPECT_TRUE(t.program.loadedScreen<Form7>()->visible);
}

TEST_F(Endings, TheMusicFollowsTheEndRecord)
{
    struct Case {
        const char* what;
        // An EndRecord is the sound-off flag and then the music volume, as the first test's bytes
        // show.
        std::optional<EndRecord> record;  // none: no konec.bin at all
        bool plays;
        int volume;
    };
    const Case cases[] = {
        {"sound on", EndRecord{0, -1200}, true, -1200},
        {"sound off", EndRecord{1, 0}, false, 0},
        {"no end record", std::nullopt, true, 0},  // created empty: sound on, loudest
    };
    // The cutscene, the end screen and the victory screen play VictoryMusic; the defeat slides
    // play DefeatMusic.
    const std::pair<std::function<forms::Form&(Endings&)>, const char*> screens[] = {
        {[](Endings& e) -> forms::Form& { return e.show<Form6>(); }, VictoryMusic},
        {[](Endings& e) -> forms::Form& { return e.show<Form7>(); }, VictoryMusic},
        {[](Endings& e) -> forms::Form& { return e.show<Form8>(); }, VictoryMusic},
        {[](Endings& e) -> forms::Form& { return e.show<Form9>(); }, DefeatMusic},
    };
    for (const Case& c : cases) {
        for (const auto& [open, music] : screens) {
            // The record is removed and rewritten for each screen, because opening a screen
            // without one creates it.
            std::filesystem::remove(EndRecordFile);
            if (c.record) writeEndRecord(*c.record);
            // Events are cleared so that only this screen's sound events are counted.
            t.sound.clearEvents();
            forms::Form& screen = open(*this);
            SCOPED_TRACE(std::string(c.what) + " on " + screen.name());
            // Every screen leaves konec.bin in place, even when there was none before.
            EXPECT_TRUE(std::filesystem::exists(EndRecordFile));
            if (c.plays) {
                ASSERT_EQ(t.sound.events().size(), 1u);
                EXPECT_EQ(t.sound.events()[0].what, "start");
                // The player gets an absolute path: the current folder joined with the music
                // file's name.
                EXPECT_EQ(t.sound.events()[0].file, std::filesystem::current_path() / music);
                EXPECT_EQ(t.sound.events()[0].volume, c.volume);
            } else {
                EXPECT_TRUE(t.sound.events().empty());
            }
            screen.unload();
            t.program.collectUnloaded();
        }
    }
}

TEST_F(Endings, AFileThatFailsIsReportedAndTheScreenGoesOnAsFarAsItGot)
{
    // A sound file that cannot be played fails the load where the music starts.
    std::filesystem::remove(VictoryMusic);
    std::filesystem::remove(DefeatMusic);
    Form6& cutscene = show<Form6>();
    // The test expects the report to name konec.bin, with the music files missing.
    EXPECT_TRUE(dialogShows("Не найден файл \"konec.bin\"."));
    EXPECT_EQ(cutscene.Timer1.interval, 0) << "the flight was never set going";
    EXPECT_FALSE(cutscene.enabled) << "the dialog blocks the cutscene";
    // No beep: the load stopped where the music failed, before the beep.
    EXPECT_EQ(beeps, 0);
    cutscene.unload();

    // The end screen is expected to use the reading-error wording with no full stop; the victory
    // screen and the slides use the not-found wording.
    const std::pair<std::function<void(Endings&)>, const char*> screens[] = {
        {[](Endings& e) { e.show<Form7>(); }, "Ошибка чтения файла \"konec.bin\""},
        {[](Endings& e) { e.show<Form8>(); }, "Не найден файл \"konec.bin\"."},
        {[](Endings& e) { e.show<Form9>(); }, "Не найден файл \"konec.bin\"."},
    };
    for (const auto& [open, message] : screens) {
        // Clearing the message keeps a report left by an earlier screen from matching.
        t.program.globals.DialogMessage.clear();
        open(*this);
        EXPECT_TRUE(dialogShows(message)) << message;
    }
}

TEST_F(Endings, AnUnreadableLaunchRecordIsReportedByTheCutsceneAndTheVictoryScreen)
{
    // A folder where file.bin can be neither read nor made.
    std::filesystem::remove(LaunchRecordFile);
    // A directory under the launch record's name can be neither read as the record nor replaced by
    // a new one.
    std::filesystem::create_directory(LaunchRecordFile);
    Form6& cutscene = show<Form6>();
    EXPECT_TRUE(dialogShows("Ошибка чтения файла \"file.bin\"."));
    EXPECT_EQ(cutscene.Timer1.interval, 0);
    // Unlike a missing music file, this failure lets the load reach the beep.
    EXPECT_EQ(beeps, 1) << "the load goes on after loadtime";
    cutscene.unload();
    show<Form8>();
    // The victory screen reports the same directory with the not-found wording.
    EXPECT_TRUE(dialogShows("Не найден файл \"file.bin\"."));
}

TEST_F(Endings, TheCutsceneAndTheEndScreenTakeTheFocusBackUnlessTheDialogHoldsIt)
{
    Form6& cutscene = show<Form6>();
    Form7& end = show<Form7>();
    // Both screens are loaded at once, and the same checks run on each in turn.
    for (forms::Form* screen : {static_cast<forms::Form*>(&cutscene), static_cast<forms::Form*>(&end)}) {
        screen->focusRequested = false;
        screen->onLostFocus();
        EXPECT_TRUE(screen->focusRequested) << screen->name();
        screen->focusRequested = false;
        // Disabling the screen gives the state in which a dialog blocks it; losing focus then must
        // not ask for the focus back.
        screen->enabled = false;
        screen->onLostFocus();
        EXPECT_FALSE(screen->focusRequested) << screen->name();
        screen->enabled = true;
    }
}

}  // namespace
}  // namespace zorgant
