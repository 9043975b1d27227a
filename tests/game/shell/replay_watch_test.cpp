// A replay shown in the game's window: a single game and a campaign mission end where the
// simulator's replays of them end (while the watcher looks about and changes the speed), a
// decided battle rests on its end panel, the watcher's orders, saving, loading and console
// are refused, and a damaged or parting replay ends at the error dialog.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/frontend/form1.h"
#include "game/games/battlefield_file.h"
#include "game/games/form3.h"
#include "game/shell/game_recording.h"
#include "game/shell/replay_watch.h"
#include "tests/support/map_view_cells.h"
#include "tests/support/replay_battle.h"
#include "tests/support/shell_fixture.h"
#include "tools/mapc/map_source.h"
#include "tools/sim/replay_run.h"

namespace zorgant {
namespace {

std::string readText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> savedImage(const Battle& b)
{
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(b, image, BattlefieldVariant::SavedGame);
    return image.bytes();
}

struct ReplayWatching : ::testing::Test, testing::ShellFixture {
    long long endTick = 0, lastInputTick = 0;
    std::uint64_t simulatedEnd = 0;      // the simulator's replay at its end
    std::vector<std::uint8_t> simulatedImage;
    Currency simulatedViewX, simulatedViewY;

    void SetUp() override
    {
        storeMap("base.map", testing::BaseMap);
        record("base.map", "battle.replay", [](sim::Simulator& simulator) {
            std::istringstream script(testing::BattleScript);
            simulator.runScript(script);
        });
        const std::unique_ptr<sim::Simulator> replayed = simulatorReplay("battle.replay");
        const Battle& b = replayed->screen().battle;
        simulatedEnd = battleHash(b);
        simulatedImage = savedImage(b);
        simulatedViewX = b.ViewX;
        simulatedViewY = b.ViewY;
        const Replay replay = readReplayFile("battle.replay");
        endTick = replay.checks.back().tick;
        lastInputTick = replay.inputs.back().tick;
    }

    static void storeMap(const std::string& file, const std::string& source)
    {
        BinaryRecord image = BinaryRecord::inMemory();
        writeBattlefield(mapc::compileMap(source), image, BattlefieldVariant::Map);
        image.saveAs(file);
    }
    // Records into FILE the simulator's battle that `start` (a map, or "" for the campaign
    // of `o`) begins and `play` plays.
    static void record(const std::string& start, const std::string& file, const std::function<void(sim::Simulator&)>& play,
                       sim::Options o = {})
    {
        o.load = start;
        o.record = file;
        sim::Simulator simulator(o);
        sim::Recording recording(simulator, o);
        play(simulator);
        recording.finish();
    }
    // The simulator at the end of its replay of FILE.
    static std::unique_ptr<sim::Simulator> simulatorReplay(const std::string& file)
    {
        sim::Options r;
        r.replay = file;
        sim::Replaying replaying(r);
        auto replayed = std::make_unique<sim::Simulator>(replaying.options());
        replaying.run(*replayed);
        return replayed;
    }

    // The game started with --replay FILE, as its command line starts it.
    Form3* watch(const std::string& file)
    {
        EXPECT_TRUE(shell->start({"Зоргант", "--replay", QString::fromStdString(file)}));
        QApplication::processEvents();
        return t.program.loadedScreen<Form3>() ? &t.program.screen<Form3>() : nullptr;
    }
    // Ticks of the battle's timer, each as the window's timer gives it.
    void ticks(Form3& f, long long n)
    {
        shell->views.dispatch([&] {
            for (long long i = 0; i < n; ++i) f.Timer1.onTimer();
        });
    }
    void key(Form3& f, Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(shell->views.window(f), k, modifiers);
        QApplication::processEvents();
    }
    // A click on a button or a label, as the mouse gives it.
    void click(const forms::Control& c)
    {
        QWidget* widget = shell->views.widget(c);
        ASSERT_NE(widget, nullptr) << c.name();
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
        } else {
            QTest::mouseClick(widget, Qt::LeftButton);
        }
        QApplication::processEvents();
    }
    const std::string& dialogMessage() const { return t.program.globals.DialogMessage; }
};

TEST_F(ReplayWatching, TheWatchedBattleEndsAsTheSimulatorsReplayWhileTheWatcherLooksAboutAndChangesTheSpeed)
{
    Form3* f = watch("battle.replay");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->visible);
    EXPECT_FALSE(t.program.screen<Form1>().visible);
    ASSERT_GT(lastInputTick, 300);
    ticks(*f, 250);
    // The watcher looks elsewhere before the recorded player's next inputs, and slows the
    // battle down in its settings.
    const Currency recordedX = f->battle.ViewX;
    for (int i = 0; i < 6; ++i) key(*f, Qt::Key_Left);
    click(f->VVERH);
    EXPECT_NE(f->battle.ViewX, recordedX);
    key(*f, Qt::Key_F5);
    ASSERT_TRUE(f->settings.Picture6.visible);
    EXPECT_FALSE(f->Timer1.enabled);
    shell->views.dispatch([&] { f->settings.Hspeed.setValue(-200); });
    click(f->settings.vizzv);
    EXPECT_TRUE(f->Timer1.enabled);
    EXPECT_EQ(f->Timer1.interval, 200);
    ticks(*f, lastInputTick - 250 + 5);
    // And again after the last input, over the checks to the end.
    for (int i = 0; i < 4; ++i) key(*f, Qt::Key_Down);
    ticks(*f, endTick);
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_EQ(f->SOOBSHlbl.caption, ReplayOverText);
    EXPECT_NE(f->battle.ViewY, simulatedViewY) << "the watcher's view stays theirs";
    // With the recorded player's view, the battle is the simulator's to the byte.
    auto ended = std::make_unique<Battle>(f->battle);
    ended->ViewX = simulatedViewX;
    ended->ViewY = simulatedViewY;
    EXPECT_EQ(battleHash(*ended), simulatedEnd);
    EXPECT_EQ(savedImage(*ended), simulatedImage);
    // The replay is over: the battle stands on its last frame.
    const int tickCount = f->battle.TickCount;
    ticks(*f, 20);
    EXPECT_EQ(f->battle.TickCount, tickCount);
    // Watching recorded nothing.
    EXPECT_FALSE(std::filesystem::exists(ReplayFolder) && !std::filesystem::is_empty(ReplayFolder));
    // Esc leaves as usual.
    key(*f, Qt::Key_Escape);
    EXPECT_TRUE(f->exitQuestion.Exitp.visible);
    click(f->exitQuestion.Yes);
    EXPECT_TRUE(t.program.screen<Form1>().visible);
    EXPECT_EQ(t.program.loadedScreen<Form3>(), nullptr);
}

// A campaign's mission starts under its story panel: the recorded click that starts the
// battle is given at once, and the mission runs to the simulator's end.
TEST_F(ReplayWatching, ACampaignMissionIsWatchedFromItsStoryPanelToTheSimulatorsEnd)
{
    const std::filesystem::path game = std::getenv("ZORGANT_GAME_DIR");
    for (int n = 1; n <= 6; ++n) std::filesystem::copy_file(game / ("Miss" + std::to_string(n) + ".mis"), "Miss" + std::to_string(n) + ".mis");
    sim::Options campaign;
    campaign.campaign = true;
    campaign.mission = 2;
    campaign.difficulty = 1;
    record("", "mission.replay", [](sim::Simulator& simulator) {
        simulator.runLine("click Command6");
        simulator.tick(600);
    }, campaign);
    const std::unique_ptr<sim::Simulator> replayed = simulatorReplay("mission.replay");

    Form3* f = watch("mission.replay");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->story.Hist.visible);
    EXPECT_TRUE(f->Timer1.enabled);
    EXPECT_EQ(t.program.globals.Difficulty, 1);
    ticks(*f, 610);
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_EQ(f->SOOBSHlbl.caption, ReplayOverText);
    EXPECT_EQ(f->battle.Mission, replayed->screen().battle.Mission);
    EXPECT_EQ(battleHash(f->battle), battleHash(replayed->screen().battle));
}

// A battle decided in the replay rests on its end panel: the recorded click that left the
// panel is not given, so the watcher stays to leave as usual.
TEST_F(ReplayWatching, ADecidedBattleEndsOnItsEndPanel)
{
    // The opponent has no leader machine: the first tick decides the battle.
    const std::string won = "view 0 0\nterrain\nend\nunit player leader 8 8\nunit enemy tank 30 30 weapon cannon\n";
    storeMap("won.map", won);
    record("won.map", "won.replay", [](sim::Simulator& simulator) {
        simulator.tick(50);
        ASSERT_TRUE(simulator.screen().endPanel.Picture5.visible);
        simulator.runLine("click Command7");
    });
    ASSERT_EQ(readReplayFile("won.replay").inputs.back().line, "click Command7");
    Form3* f = watch("won.replay");
    ASSERT_NE(f, nullptr);
    ticks(*f, 50);
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_TRUE(f->visible);
    EXPECT_TRUE(f->endPanel.Picture5.visible);
    EXPECT_EQ(f->endPanel.Label4.caption, "Победа");
    EXPECT_NE(f->SOOBSHlbl.caption, ReplayOverText);
    EXPECT_FALSE(t.program.screen<Form1>().visible);
}

TEST_F(ReplayWatching, TheWatchersOrdersSavingAndConsoleAreRefused)
{
    Form3* f = watch("battle.replay");
    ASSERT_NE(f, nullptr);
    ticks(*f, 20);
    // The window's timer waits meanwhile: the battle moves only when the test ticks it.
    shell->views.dispatch([&] { f->Timer1.interval = 3'600'000; });
    const std::uint64_t before = battleHash(f->battle);
    QWidget* map = shell->views.widget(f->ta);
    ASSERT_NE(map, nullptr);
    const struct {
        const char* what;
        std::function<void()> give;
    } refused[] = {
        {"a selection on the map", [&] {
             QTest::mousePress(map, Qt::LeftButton, {}, testing::cellOnView(f->battle, 22, 24));
             QTest::mouseRelease(map, Qt::LeftButton, {}, testing::cellOnView(f->battle, 22, 24));
         }},
        {"an order on the map", [&] { QTest::mouseClick(map, Qt::RightButton, {}, testing::cellOnView(f->battle, 25, 25)); }},
        {"the construction button", [&] { click(f->Command3); }},
        {"the attack stance", [&] { click(f->ATAKA); }},
        {"the save panel's key", [&] { key(*f, Qt::Key_F2); }},
        {"the save panel's button", [&] { click(f->Command8); }},
        {"the load panel's key", [&] { key(*f, Qt::Key_F3); }},
        {"the wait key", [&] { key(*f, Qt::Key_T); }},
        {"the console", [&] { key(*f, Qt::Key_F7, Qt::ShiftModifier); }},
    };
    for (const auto& r : refused) {
        shell->views.dispatch([&] { f->SOOBSHlbl.caption.clear(); });
        r.give();
        QApplication::processEvents();
        EXPECT_EQ(f->SOOBSHlbl.caption, WatchingOnlyText) << r.what;
        EXPECT_EQ(battleHash(f->battle), before) << r.what;
        EXPECT_FALSE(f->filePanelShown()) << r.what;
        EXPECT_EQ(f->battle.ConsoleOn, 0) << r.what;
        EXPECT_TRUE(f->Timer1.enabled) << r.what;
    }
    // The recording's own inputs still reach the battle, and it ends as recorded.
    ticks(*f, endTick - 20);
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_EQ(battleHash(f->battle), simulatedEnd);
}

TEST_F(ReplayWatching, AReplayThatCannotBeReadOrPartsFromTheBattleEndsAtTheErrorDialog)
{
    const std::string text = readText("battle.replay");
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const struct {
        const char* what;
        std::string replay;
        const char* message;
        bool battleShown;
    } cases[] = {
        {"cut before its end", text.substr(0, text.rfind("end ")), "не читается (the replay is truncated: it has no end line)", false},
        {"not a replay", "tick 3\norder 4 5\n", "не читается (the replay is damaged at line 1: not a replay)", false},
        {"an order sent elsewhere", changed(" order 34 48\n", " order 34 49\n"), "не совпала с игрой и остановлена (the replay diverged at tick", true},
        {"an input the screen has not", changed(" click fraket\n", " click nothere\n"), "не совпала с игрой и остановлена (no control nothere", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream("damaged.replay", std::ios::binary) << c.replay;
        t.program.globals.DialogMessage.clear();
        Form3* f = watch("damaged.replay");
        if (!c.battleShown) {
            EXPECT_TRUE(f == nullptr || !f->visible);
            EXPECT_TRUE(t.program.screen<Form1>().visible);
        } else {
            ASSERT_NE(f, nullptr);
            ticks(*f, endTick);
            // Stopped where it parted: no tick runs after the dialog.
            const int tickCount = f->battle.TickCount;
            ticks(*f, 5);
            EXPECT_EQ(f->battle.TickCount, tickCount);
            shell->views.dispatch([&] { f->exitQuestion.Yes_Click(); });
            QApplication::processEvents();
        }
        EXPECT_NE(dialogMessage().find(c.message), std::string::npos) << dialogMessage();
        // The player's folder keeps no start file of the replay.
        for (const auto& entry : std::filesystem::directory_iterator(".")) EXPECT_EQ(entry.path().filename().string().find("replay-start"), std::string::npos);
    }
}

}  // namespace
}  // namespace zorgant
