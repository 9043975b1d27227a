// The headless simulator: it starts a single game, loads a map as the file panel does,
// runs the battle by the game's own handlers from a script, saves and reports.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/games/battlefield_file.h"
#include "game/games/form3.h"
#include "platform/base/settings.h"
#include "tests/support/temp_folder.h"
#include "tools/mapc/map_source.h"
#include "tools/sim/simulator.h"

namespace zorgant {
namespace {

using sim::Options;
using sim::Simulator;
using sim::UsageError;

void writeMap(const std::string& name, const std::string& source)
{
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(mapc::compileMap(source), image, BattlefieldVariant::Map);
    image.saveAs(name);
}

const char* const Skirmish = "view 0 0\n"
                             "unit player leader 5 5\n"
                             "unit enemy leader 95 95\n"
                             "unit player tank 10 10 weapon cannon\n"
                             "unit player tank 11 10 weapon cannon\n"
                             "unit player tank 12 10 weapon cannon\n"
                             "unit enemy blackdeath 10 22 weapon pr1\n"
                             "unit enemy blackdeath 11 22 weapon cannon\n";

struct Sim : ::testing::Test {
    testing::TempFolder folder;
    Options options;
    void SetUp() override
    {
        writeMap("field.map", Skirmish);
        options.load = "field.map";
    }
};

TEST_F(Sim, LoadsTheMapWithTheFactionRuleAndLeavesTheSettingsFilesAsTheyWere)
{
    std::ofstream("file.bin") << "mine";
    options.faction = 0;
    Simulator sim(options);
    const Battle& b = sim.screen().battle;
    EXPECT_EQ(b.UnitTable[101 + 1].Kind, KindBlackDeath);  // stored as black deaths: the opponent of a tank player
    EXPECT_EQ(b.UnitTable[1].Kind, KindTank);
    EXPECT_FALSE(sim.screen().Sandl.visible);
    std::ifstream in("file.bin");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "mine");
    EXPECT_FALSE(std::filesystem::exists("name.txt"));

    options.faction = 1;
    Simulator spiders(options);
    EXPECT_EQ(spiders.screen().battle.UnitTable[1].Kind, KindBlackDeath);
    EXPECT_EQ(spiders.screen().battle.UnitTable[102].Kind, KindTank);
}

TEST_F(Sim, AScriptSelectsOrdersAndTicksThroughTheGamesHandlers)
{
    writeMap("quiet.map", "unit player leader 5 5\nunit enemy leader 95 95\n"
                          "unit player tank 10 10\nunit player tank 11 10\nunit player tank 12 10\n");
    options.load = "quiet.map";
    Simulator sim(options);
    std::istringstream script("tick 2\n"
                              "select 10 10 12 10   # the three tanks\n"
                              "order 40 40\n"
                              "tick 2000\n");
    sim.runScript(script);
    const Battle& b = sim.screen().battle;
    EXPECT_EQ(b.UnitTable[1].SelSlot, 0);
    EXPECT_EQ(b.UnitTable[3].SelSlot, 2);
    EXPECT_EQ(b.UnitTable[1].DestX, 40 * 1025);
    EXPECT_EQ(b.UnitTable[2].DestX, 39 * 1025);
    EXPECT_EQ(b.UnitTable[3].DestY, 41 * 1025);
}

TEST_F(Sim, TheSkirmishIsFoughtToTheEnd)
{
    Simulator sim(options);
    std::istringstream script("select 10 10 12 10\norder 11 21\n");
    sim.runScript(script);
    sim.tick(3000);
    const Battle& b = sim.screen().battle;
    int alive[2] = {0, 0};
    for (int r : {1, 2, 3}) alive[0] += b.UnitTable[r].HP > 0 && b.UnitTable[r].HP < 2000;
    for (int r : {102, 103}) alive[1] += b.UnitTable[r].HP > 0 && b.UnitTable[r].HP < 2000;
    EXPECT_TRUE(alive[0] == 0 || alive[1] == 0) << alive[0] << " against " << alive[1];
    EXPECT_GT(alive[0] + alive[1], 0);
}

TEST_F(Sim, KeysClicksAndSaves)
{
    Simulator sim(options);
    sim.runLine("key T");
    EXPECT_TRUE(sim.screen().sleep.visible);
    EXPECT_FALSE(sim.screen().Timer1.enabled);
    sim.runLine("click sleepcmd 0");
    EXPECT_EQ(sim.screen().battle.TickCount, 1);  // the wait panel's one tick
    EXPECT_TRUE(sim.screen().Timer1.enabled);
    sim.runLine("click ATAKA");
    EXPECT_EQ(sim.screen().ATAKA.caption, "ПЕРЕМЕЩЕНИЕ");
    sim.runLine("save out.sav");
    EXPECT_EQ(std::filesystem::file_size("out.sav"), SavedGameFileSize + MinedValuesSize);
    Options again = options;
    again.load = "out.sav";
    Simulator loaded(again);
    EXPECT_EQ(loaded.screen().battle.TickCount, 1);
    std::ostringstream json;
    loaded.dumpJson(json);
    EXPECT_NE(json.str().find("\"tickCount\": 1"), std::string::npos);
    EXPECT_NE(json.str().find("\"kind\": 3"), std::string::npos);
}

TEST_F(Sim, TypedTextReachesTheCodeConsoleInTheGamesCodePage)
{
    writeSettings({{"console/armour", "зелёная каша на ужин"}});
    Simulator sim(options);
    std::istringstream script("key Shift+F7\n"
                              "type зелёная каша на ужин   # the armour phrase\n");
    sim.runScript(script);
    const Battle& b = sim.screen().battle;
    for (int r : {1, 2, 3}) EXPECT_EQ(b.UnitTable[r].HP, 1999) << r;
    EXPECT_EQ(sim.screen().SOOBSHlbl.caption, "Зелёная каша на ужин (активизировано)");
    sim.runLine("type ab");
    EXPECT_EQ(b.ConsoleText, "ab");
}

TEST_F(Sim, LinesItDoesNotUnderstandAreRefusedWithTheirNumber)
{
    Simulator sim(options);
    const std::pair<const char*, const char*> lines[] = {
        {"fly 3", "unknown script line"},  {"tick", "takes 1"},          {"tick x", "not a number"},
        {"click Nothing", "no control"},   {"key Hyper", "unknown key"}, {"select 1 2 3", "takes 4"},
        {"order 500 3", "outside the map"}, {"click Status", "cannot click"}, {"press 3 3 up", "mouse button"},
        {"press 3", "takes X Y"},       {"type   # nothing", "takes the text"},
    };
    for (const auto& [line, message] : lines) {
        try {
            sim.runLine(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    std::istringstream script("tick 1\nbogus\n");
    try {
        sim.runScript(script);
        ADD_FAILURE();
    } catch (const UsageError& e) {
        EXPECT_NE(std::string(e.what()).find("script line 2"), std::string::npos) << e.what();
    }
}

TEST(SimOptions, AreCheckedBeforeAnythingRuns)
{
    const std::vector<std::vector<const char*>> bad = {
        {"zorgant-sim"}, {"zorgant-sim", "--load"}, {"zorgant-sim", "--load", "x.map", "--faction", "2"},
        {"zorgant-sim", "--load", "maps/x.map"}, {"zorgant-sim", "--load", "x.map", "--size", "10x10"},
        {"zorgant-sim", "--load", "x.map", "--wat"},
    };
    for (auto args : bad) {
        EXPECT_THROW(sim::parseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data())), UsageError) << args.size();
    }
    const char* good[] = {"zorgant-sim", "--load", "x.map", "--ticks", "5", "--seed", "9", "--size", "800x600", "--dump"};
    const Options o = sim::parseOptions(10, const_cast<char**>(good));
    EXPECT_EQ(o.ticks, 5);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.width, 800);
    EXPECT_TRUE(o.dump);
}

}  // namespace
}  // namespace zorgant
