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
#include "game/games/replay_file.h"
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

// A base with a deposit beside its worker, a rocket launcher in reach of an opponent's
// machine and four tanks to send against it.
const std::string BaseMap = "view 20 20\nterrain\n" + std::string(34, '\n') + std::string(26, '.') + "aaa\nend\n"
                            "unit player leader 22 24\n"
                            "unit enemy leader 95 95\n"
                            "building player centre 30 30 stock 32000 32000 32000\n"
                            "building player machines 40 30 stock 32000 32000 32000\n"
                            "unit player worker 27 34\n"
                            "unit player tank 33 40 weapon cannon\n"
                            "unit player tank 34 40 weapon cannon\n"
                            "unit player tank 35 40 weapon cannon\n"
                            "unit player tank 36 40 weapon cannon\n"
                            "unit player launcher 30 43\n"
                            "unit enemy blackdeath 33 50 weapon pr1\n";

// Builds a solar battery, fires the missile, sends the tanks into the fight and the
// loaded worker to the construction centre.
const char* const BattleScript = "select 30 30 30 30\n"
                                 "click Command3\n"
                                 "click rb\nclick rb\nclick rb\n"
                                 "click Buildbutton\n"
                                 "press 35 35 right\n"
                                 "tick 300\n"
                                 "select 30 43 30 43\n"
                                 "click fraket\n"
                                 "press 33 50 left\n"
                                 "tick 300\n"
                                 "select 33 40 36 40\n"
                                 "order 34 48\n"
                                 "tick 1500\n"
                                 "select 27 34 27 34\n"
                                 "order 30 32\n"
                                 "tick 1200\n";

std::string readText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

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

}  // namespace
}  // namespace zorgant
