// Replays through the simulator: a recorded run replays to the same bytes, a changed
// input or seed is caught at the check where the battles part, and a damaged file is
// refused before anything runs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/games/battlefield_file.h"
#include "game/games/form3.h"
#include "game/games/form3_mouse.h"
#include "game/games/replay_file.h"
#include "game/shell/game_recording.h"
#include "tests/support/replay_battle.h"
#include "tests/support/temp_folder.h"
#include "tools/mapc/map_source.h"
#include "tools/sim/replay_run.h"

namespace zorgant {
namespace {

using sim::Diverged;
using sim::Options;
using sim::Recording;
using sim::Replaying;
using sim::Simulator;
using testing::BaseMap;
using testing::BattleScript;

std::string readText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Ticks of the battle as its timer gives them (the recording's among them).
void runTicks(Form3& f, int n)
{
    for (int i = 0; i < n && f.Timer1.enabled; ++i) f.Timer1.onTimer();
}

// The pool element the view shows on a cell.
int shownElement(const Battle& b, int x, int y)
{
    const int e = elementAt(b, x * double(CellSize) + 512 - b.ViewX, y * double(CellSize) + 512 - b.ViewY);
    EXPECT_NE(e, 0) << x << " " << y;
    return e;
}

// The map view's left press on one element dropped on another (a selection), and its
// right click, as the view hands them to the recording and to the screen.
void dragOnMap(GameRecording& recording, Form3& f, int from, int to)
{
    recording.mapPress(from, forms::MouseButton::Left);
    f.ta_MouseDown(from, forms::MouseButton::Left, 0, 0, 0);
    recording.mapRelease(to);
    f.ta_DragDrop(to);
}

void rightClickOnMap(GameRecording& recording, Form3& f, int element)
{
    recording.mapPress(element, forms::MouseButton::Right);
    f.ta_MouseDown(element, forms::MouseButton::Right, 0, 0, 0);
    recording.mapRelease(element);
    f.ta_MouseUp(element, forms::MouseButton::Right, 0, 0, 0);
}

struct Replays : ::testing::Test {
    testing::TempFolder folder;
    Options options;
    void SetUp() override
    {
        BinaryRecord image = BinaryRecord::inMemory();
        writeBattlefield(mapc::compileMap(BaseMap), image, BattlefieldVariant::Map);
        image.saveAs("base.map");
        options.load = "base.map";
        options.record = "battle.replay";
        Simulator simulator(options);
        Recording recording(simulator, options);
        std::istringstream script(BattleScript);
        simulator.runScript(script);
        recording.finish();
        simulator.save("recorded.sav");
        recorded = simulator.dump();
    }
    // Replays FILE and returns the simulator at its end.
    std::unique_ptr<Simulator> replay(const std::string& file)
    {
        Options o;
        o.replay = file;
        Replaying replaying(o);
        auto simulator = std::make_unique<Simulator>(replaying.options());
        replaying.run(*simulator);
        return simulator;
    }
    // The tick at which the replay of FILE parts from its record, or -1.
    long long divergence(const std::string& file)
    {
        try {
            replay(file);
        } catch (const Diverged& e) {
            return e.tick;
        }
        return -1;
    }
    nlohmann::ordered_json recorded;
};

TEST_F(Replays, TheRecordedBattleBuildsMinesFightsAndFiresAndItsReplayEndsOnTheSameBytes)
{
    // What the script made happen, so that the replay has all of it to repeat.
    const auto kindsAlive = [&](int kind) {
        int n = 0;
        for (const auto& u : recorded["units"]) n += u["kind"] == kind;
        return n;
    };
    EXPECT_EQ(kindsAlive(KindLauncherEmpty), 1);  // the missile flew
    EXPECT_EQ(kindsAlive(KindBlackDeath), 0);     // the opponent's machine fell
    EXPECT_LT(kindsAlive(KindTank), 4);           // and took tanks with it
    EXPECT_EQ(recorded["buildings"].size(), 3u);  // the solar battery stands
    EXPECT_GT(recorded["units"][1]["cargo"], 0);  // the worker mined

    std::unique_ptr<Simulator> replayed = replay("battle.replay");
    replayed->save("replayed.sav");
    EXPECT_EQ(readText("replayed.sav"), readText("recorded.sav"));
    EXPECT_EQ(replayed->dump(), recorded);
    // The start file of the replay does not stay in the game folder.
    for (const auto& entry : std::filesystem::directory_iterator(".")) EXPECT_EQ(entry.path().filename().string().find("replay-start"), std::string::npos);
}

TEST_F(Replays, AChangedInputOrSeedIsCaughtAtTheFirstCheckAfterIt)
{
    const std::string text = readText("battle.replay");
    // The first check after the input line that ends so.
    const auto checkAfter = [&](const std::string& input) {
        const std::size_t at = text.find(input);
        EXPECT_NE(at, std::string::npos) << input;
        const std::size_t line = text.rfind('\n', at) + 1;
        return (std::stoll(text.substr(line, at - line)) / ReplayCheckEvery + 1) * ReplayCheckEvery;
    };
    const struct {
        const char* what;
        std::string from, to;
        long long tick;
    } cases[] = {
        {"the tanks sent one cell further", " order 34 48\n", " order 34 49\n", checkAfter(" order 34 48\n")},
        {"the worker sent elsewhere", " order 30 32\n", " order 30 31\n", checkAfter(" order 30 32\n")},
        // Another sequence of random numbers: the first check after its first draw.
        {"another seed", "\nseed ", "\nseed 1", -2},
    };
    ASSERT_EQ(divergence("battle.replay"), -1);
    for (const auto& c : cases) {
        std::string changed = text;
        const std::size_t at = changed.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        changed.replace(at, c.from.size(), c.to);
        writeText("changed.replay", changed);
        const long long tick = divergence("changed.replay");
        if (c.tick == -2) {
            EXPECT_GT(tick, 0) << c.what;
            EXPECT_EQ(tick % ReplayCheckEvery, 0) << c.what;
        } else {
            EXPECT_EQ(tick, c.tick) << c.what;
        }
    }
}

TEST_F(Replays, ADamagedOrTruncatedFileIsRefusedWithWhatIsWrong)
{
    const std::string text = readText("battle.replay");
    const std::size_t imageStart = text.find('\n', text.find("\nimage ") + 1) + 1;
    const std::size_t end = text.rfind("end ");
    const struct {
        const char* what;
        std::function<std::string(std::string)> damage;
        const char* message;
    } cases[] = {
        {"empty", [](std::string) { return std::string(); }, "truncated: it ends in its header"},
        {"not a replay", [](std::string) { return std::string("tick 3\norder 4 5\n"); }, "damaged at line 1: not a replay"},
        {"another format", [](std::string t) { return t.replace(t.find(" 1\n"), 3, " 7\n"); }, "format 7 is not the one this game reads"},
        {"cut in the image", [&](std::string t) { return t.substr(0, imageStart + 5000); }, "truncated: it ends in its header"},
        {"cut before the end", [&](std::string t) { return t.substr(0, end); }, "truncated: it has no end line"},
        {"a byte of the image changed", [&](std::string t) { t[imageStart + 100] = t[imageStart + 100] == 'A' ? 'B' : 'A'; return t; }, "the start image is damaged"},
        {"a letter that is not base64", [&](std::string t) { t[imageStart + 100] = '*'; return t; }, "not base64"},
        {"a missing header line", [](std::string t) { const std::size_t f = t.find("faction "); return t.erase(f, t.find('\n', f) + 1 - f); }, "damaged at line 6: \"faction\" expected"},
        {"an unknown mode", [](std::string t) { return t.replace(t.find("mode single"), 11, "mode editor"); }, "mode is single or campaign"},
        {"a screen smaller than the game's", [](std::string t) { return t.replace(t.find("screen 1280 1024"), 16, "screen 100 1024"); }, "out of range: 100"},
        {"a faction out of range", [](std::string t) { return t.replace(t.find("faction 0"), 9, "faction 5"); }, "out of range: 5"},
        {"a tick that is not a number", [&](std::string t) { return t.insert(end, "12x order 3 4\n"); }, "not a number: 12x"},
        {"a tick before the one above", [&](std::string t) { return t.insert(end, "1 order 3 4\n"); }, "a tick before the one above it"},
        {"a hash that is not one", [&](std::string t) { return t.replace(end, 4, "check 9999999 zz\nend "); }, "not a hash: zz"},
        {"lines after the end", [](std::string t) { return t + "5000 order 3 4\n"; }, "lines after the end"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.damage(text));
        try {
            readReplay(in);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// The running game's recording: the inputs as the screen's handlers receive them, the
// ticks as its timer runs them; the replay it leaves in replays/ runs to the same end.
TEST_F(Replays, TheGamesRecordingOfABattleReplaysToItsEnd)
{
    Options o;
    o.load = "base.map";
    Simulator sim(o);
    Form3& f = sim.screen();
    const Battle& b = f.battle;
    const auto ticks = [&](int n) { runTicks(f, n); };
    const auto element = [&](int x, int y) { return shownElement(b, x, y); };
    using Input = forms::Form::Input;
    nlohmann::ordered_json endState;
    std::uint64_t endHash = 0;
    {
        GameRecording recording(f);
        ticks(5);
        f.tellInput({Input::Kind::Click, &f.VVERH});
        f.VVERH.click();
        ticks(3);
        // The leader, with the view a row higher (columns 22 to 38, rows 19 to 33 shown).
        const int from = element(23, 23), to = element(25, 26);
        dragOnMap(recording, f, from, to);
        ticks(2);
        const int target = element(26, 29);
        rightClickOnMap(recording, f, target);
        f.tellInput({Input::Kind::KeyDown, nullptr, nullptr, 'A', 1});
        f.Form_KeyDown('A', 1);
        ticks(1200);
        endState = sim.dump();
        endHash = battleHash(b);
        // A load ends the battle's replay and begins the next.
        f.tellInput({Input::Kind::Click, &f.files.Load});
        ASSERT_TRUE(f.files.loadFile("base.map"));
        ticks(10);
    }
    std::vector<std::filesystem::path> replays;
    for (const auto& entry : std::filesystem::directory_iterator(ReplayFolder)) replays.push_back(entry.path());
    // The battle after the load is the one ten ticks long. On a busy machine the load may
    // come a second later than the start, so its name is numbered only when both began
    // within one second; either way neither file overwrites the other.
    ASSERT_EQ(replays.size(), 2u);
    if (readReplayFile(replays[0].string()).checks.back().tick == 10) std::swap(replays[0], replays[1]);
    EXPECT_EQ(readReplayFile(replays[1].string()).checks.back().tick, 10);
    EXPECT_TRUE(replays[0].filename().string().ends_with("_base.replay")) << replays[0];
    const std::string second = replays[1].filename().string();
    EXPECT_TRUE(second.ends_with("_base.replay") || second.ends_with("_base-2.replay")) << second;
    const Replay replay = readReplayFile(replays[0].string());
    std::vector<std::string> lines;
    for (const ReplayInput& in : replay.inputs) lines.push_back(std::to_string(in.tick) + " " + in.line);
    EXPECT_EQ(lines, (std::vector<std::string>{"5 click VVERH", "8 select 23 23 25 26", "10 press 26 29 right", "10 key Shift+A"}));
    EXPECT_EQ(replay.checks.back().tick, 1210);
    EXPECT_EQ(replay.checks.back().hash, endHash);
    EXPECT_EQ(replay.header.map, "base.map");
    const std::unique_ptr<Simulator> replayed = this->replay(replays[0].string());
    EXPECT_EQ(replayed->dump(), endState);
}

// With the assistant at work the replay keeps its orders among the player's: the leader is
// sent round the construction centre, and the replay (played without the assistant) ends
// where the battle did.
TEST_F(Replays, TheAssistantsOrdersAreRecordedAndReplayWithoutIt)
{
    Options o;
    o.load = "base.map";
    o.assist = true;
    Simulator sim(o);
    Form3& f = sim.screen();
    ASSERT_FALSE(f.ClassicControls);
    const Battle& b = f.battle;
    const auto ticks = [&](int n) { runTicks(f, n); };
    const auto element = [&](int x, int y) { return shownElement(b, x, y); };
    nlohmann::ordered_json endState;
    {
        GameRecording recording(f);
        ticks(3);
        const int leader = element(22, 24);
        dragOnMap(recording, f, leader, leader);
        ticks(2);
        // Beyond the centre (cells 30..32, 30..31): the rules' straight way runs into it.
        const int target = element(34, 31);
        rightClickOnMap(recording, f, target);
        ticks(1500);
        endState = sim.dump();
    }
    EXPECT_EQ(Battle::cellOf(b.UnitTable[0].X), 34);
    EXPECT_EQ(Battle::cellOf(b.UnitTable[0].Y), 31);
    const auto replays = std::filesystem::directory_iterator(ReplayFolder);
    const std::filesystem::path file = begin(replays)->path();
    const Replay replay = readReplayFile(file.string());
    int sends = 0;
    for (const ReplayInput& in : replay.inputs) sends += in.line.rfind("send ", 0) == 0;
    EXPECT_GE(sends, 2) << "the route's legs are the assistant's orders";
    const std::unique_ptr<Simulator> replayed = this->replay(file.string());
    EXPECT_TRUE(replayed->screen().ClassicControls);
    // The message line differs: the alerts above the rules told of a hit in the battle.
    nlohmann::ordered_json replayedState = replayed->dump();
    replayedState.erase("message");
    endState.erase("message");
    EXPECT_EQ(replayedState, endState);
}

// A campaign mission is recorded from its story panel: the click that starts the battle
// is the replay's first input, and the replay starts the campaign as the menu does.
TEST(GameRecording, ACampaignMissionIsRecordedFromItsStoryPanel)
{
    testing::TempFolder folder;
    const std::filesystem::path game = std::getenv("ZORGANT_GAME_DIR");
    for (int n = 1; n <= 6; ++n) std::filesystem::copy_file(game / ("Miss" + std::to_string(n) + ".mis"), "Miss" + std::to_string(n) + ".mis");
    Options o;
    o.campaign = true;
    o.mission = 3;
    o.difficulty = 1;
    Simulator sim(o);
    Form3& f = sim.screen();
    ASSERT_FALSE(f.Timer1.enabled);
    nlohmann::ordered_json endState;
    {
        GameRecording recording(f);
        f.tellInput({forms::Form::Input::Kind::Click, &f.story.Command6});
        f.story.Command6.click();
        for (int i = 0; i < 1500 && f.Timer1.enabled; ++i) f.Timer1.onTimer();
        endState = sim.dump();
    }
    const auto replays = std::filesystem::directory_iterator(ReplayFolder);
    const std::filesystem::path file = begin(replays)->path();
    EXPECT_NE(file.filename().string().find("_Miss3.replay"), std::string::npos) << file;
    const Replay replay = readReplayFile(file.string());
    EXPECT_EQ(replay.header.mode, ReplayMode::Campaign);
    EXPECT_EQ(replay.header.mission, 3);
    EXPECT_EQ(replay.header.difficulty, 1);
    ASSERT_EQ(replay.inputs.size(), 1u);
    EXPECT_EQ(replay.inputs[0].tick, 0);
    EXPECT_EQ(replay.inputs[0].line, "click Command6");
    EXPECT_EQ(replay.checks.back().tick, 1500);
    Options r;
    r.replay = file.string();
    Replaying replaying(r);
    Simulator replayed(replaying.options());
    replaying.run(replayed);
    EXPECT_EQ(replayed.dump(), endState);
}

TEST(ReplayFolder, TheNewestReplaysStayAndTheirNamesTellTimeAndMap)
{
    testing::TempFolder folder;
    std::filesystem::create_directory("replays");
    const char* const names[] = {"2026-12-17_10-42-05_Штурм.replay", "2026-12-16_23-00-00_Полигон.replay", "2027-01-02_08-00-00_Miss1.replay",
                                 "2026-12-17_10-42-06_Штурм.replay"};
    for (const char* name : names) writeText(std::string("replays/") + name, "x");
    writeText("replays/notes.txt", "kept: not a replay");
    keepNewestReplays("replays", 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator("replays")) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"2026-12-17_10-42-06_Штурм.replay", "2027-01-02_08-00-00_Miss1.replay", "notes.txt"}));

    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 17;
    t.tm_hour = 10;
    t.tm_min = 42;
    t.tm_sec = 5;
    t.tm_isdst = -1;
    const auto start = std::chrono::system_clock::from_time_t(std::mktime(&t));
    EXPECT_EQ(replayFileName(start, "Штурм.map"), "2026-12-17_10-42-05_Штурм.replay");
    EXPECT_EQ(replayFileName(start, "Miss6.mis"), "2026-12-17_10-42-05_Miss6.replay");
}

}  // namespace
}  // namespace zorgant
