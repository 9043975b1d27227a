// The headless simulator: it starts a single game, loads a map as the file panel does,
// runs the battle by the game's own handlers from a script, saves and reports.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <deque>
#include <functional>

#include <nlohmann/json.hpp>

#include "game/frontend/form6.h"
#include "game/frontend/form7.h"
#include "game/frontend/form8.h"
#include "game/games/battlefield_file.h"
#include "game/games/form3.h"
#include "game/games/missions.h"
#include "game/program/dialog.h"
#include "game/program/launch_record.h"
#include "game/program/program.h"
#include "platform/base/settings.h"
#include "tests/support/temp_folder.h"
#include "tools/mapc/map_source.h"
#include "tools/sim/simulator.h"

namespace zorgant {
namespace {

using sim::Options;
using sim::Simulator;
using sim::UsageError;

// Compiles map source text with the map compiler, writes the result into an in-memory record as
// the Map variant of a battlefield, and saves that record under NAME, so each test can make its
// own map file in its folder.
void writeMap(const std::string& name, const std::string& source)
{
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(mapc::compileMap(source), image, BattlefieldVariant::Map);
    image.saveAs(name);
}

// Both leaders stand far apart at 5,5 and 95,95. The three player tanks fill cells 10..12 of row
// 10, and the two enemy black deaths stand at row 22, one with a pr1 and one with a cannon. The
// tests below pick rows 1..3 and 102..103 on this layout.
const char* const Skirmish = "view 0 0\n"
                             "unit player leader 5 5\n"
                             "unit enemy leader 95 95\n"
                             "unit player tank 10 10 weapon cannon\n"
                             "unit player tank 11 10 weapon cannon\n"
                             "unit player tank 12 10 weapon cannon\n"
                             "unit enemy blackdeath 10 22 weapon pr1\n"
                             "unit enemy blackdeath 11 22 weapon cannon\n";

// A scripted run passes only when the error dialog never came up in it.
void expectNoErrorShown(const Simulator& sim)
{
    // Each shown error becomes its own failure with its tick, so a run that shows several errors
    // reports all of them, not only the first.
    for (const sim::ShownError& e : sim.errorsShown()) ADD_FAILURE() << "tick " << e.tick << ": " << e.message;
}

struct Sim : ::testing::Test {
    testing::TempFolder folder;
    Options options;
    void SetUp() override
    {
        writeMap("field.map", Skirmish);
        options.load = "field.map";
    }
};

// The player's settings in the folder are never written, not even for a moment: a
// simulator killed at any point of its run leaves them as they were.
TEST_F(Sim, NeverWritesThePlayersLaunchRecordOrName)
{
    std::ofstream("file.bin") << "mine";
    std::ofstream("name.txt") << "Петя";
    // Non-blocking, so the drain loop below ends when read finds no more events. The watch covers
    // files created, renamed into the folder, deleted, changed or closed after writing, so a
    // temporary file moved over a settings file is caught too.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ::inotify_add_watch(watch, ".", IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE);
    // The game and the editor are each built, run for one timer tick and destroyed inside the
    // loop, so whatever their destructors write happens while the watch is open.
    for (const bool editor : {false, true}) {
        options.editor = editor;
        Simulator sim(options);
        sim.screen().Timer1_Timer();
    }
    // Aligned to inotify_event so that the cast below reads each event's header at a proper
    // boundary.
    alignas(inotify_event) char buffer[8192];
    std::vector<std::string> touched;
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        // Events have variable length: a fixed header followed by len bytes of name, so the next
        // event starts sizeof(inotify_event) + len bytes further on.
        for (char* at = buffer; at < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(at);
            // An event with len 0 concerns the watched folder itself and carries no file name.
            if (e->len > 0) touched.emplace_back(e->name);
            at += sizeof(inotify_event) + e->len;
        }
    }
    ::close(watch);
    // rfind(prefix, 0) == 0 is a prefix test, so any name that begins with file.bin or name.txt
    // counts as touched, such as a temporary file beside it.
    for (const std::string& name : touched) EXPECT_TRUE(name.rfind("file.bin", 0) != 0 && name.rfind("name.txt", 0) != 0) << name;
    EXPECT_EQ(testing::fileBytes("file.bin"), (std::vector<unsigned char>{'m', 'i', 'n', 'e'}));
    EXPECT_TRUE(std::filesystem::exists("name.txt"));
}

TEST_F(Sim, LoadsTheMapWithTheFactionRuleAndLeavesTheSettingsFilesAsTheyWere)
{
    // A launch record already in the folder must survive a load that applies the faction rule.
    std::ofstream("file.bin") << "mine";
    options.faction = 0;
    Simulator sim(options);
    const Battle& b = sim.screen().battle;
    // Row 101 holds the opponent's leader, so 102 is its first machine. With faction 0 the map's
    // enemy machines are stored as black deaths.
    EXPECT_EQ(b.UnitTable[101 + 1].Kind, KindBlackDeath);  // stored as black deaths: the opponent of a tank player
    EXPECT_EQ(b.UnitTable[1].Kind, KindTank);
    EXPECT_FALSE(sim.screen().files.Sandl.visible);
    std::ifstream in("file.bin");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "mine");
    // The simulator creates no name file where there was none.
    EXPECT_FALSE(std::filesystem::exists("name.txt"));

    // With faction 1 the kinds swap: the map's player tanks become black deaths, and the enemy
    // black deaths become tanks.
    options.faction = 1;
    Simulator spiders(options);
    EXPECT_EQ(spiders.screen().battle.UnitTable[1].Kind, KindBlackDeath);
    EXPECT_EQ(spiders.screen().battle.UnitTable[102].Kind, KindTank);
}

TEST_F(Sim, AScriptSelectsOrdersAndTicksThroughTheGamesHandlers)
{
    // Only the far enemy leader stands against the tanks, so nothing interrupts the march.
    writeMap("quiet.map", "unit player leader 5 5\nunit enemy leader 95 95\n"
                          "unit player tank 10 10\nunit player tank 11 10\nunit player tank 12 10\n");
    options.load = "quiet.map";
    Simulator sim(options);
    // A trailing "# ..." is a script comment. The selection rectangle spans cells 10..12 of row
    // 10, which is all three tanks.
    std::istringstream script("tick 2\n"
                              "select 10 10 12 10   # the three tanks\n"
                              "order 40 40\n"
                              "tick 2000\n");
    sim.runScript(script);
    expectNoErrorShown(sim);
    const Battle& b = sim.screen().battle;
    // Selection slots follow row order: rows 1..3 get slots 0..2.
    EXPECT_EQ(b.UnitTable[1].SelSlot, 0);
    EXPECT_EQ(b.UnitTable[3].SelSlot, 2);
    // One order spreads the group around the target. Row 1 gets column 40 itself, row 2 one column
    // to the left, and row 3 one row lower.
    EXPECT_EQ(b.UnitTable[1].DestX, 40 * 1025);
    EXPECT_EQ(b.UnitTable[2].DestX, 39 * 1025);
    EXPECT_EQ(b.UnitTable[3].DestY, 41 * 1025);
}

TEST_F(Sim, TheSkirmishIsFoughtToTheEnd)
{
    Simulator sim(options);
    // Sends the tanks to 11,21, beside the black deaths at row 22.
    std::istringstream script("select 10 10 12 10\norder 11 21\n");
    sim.runScript(script);
    expectNoErrorShown(sim);
    sim.tick(3000);
    const Battle& b = sim.screen().battle;
    int alive[2] = {0, 0};
    // HP of 2000 or more is not counted as a living machine, the same bound the other checks here
    // use.
    for (int r : {1, 2, 3}) alive[0] += b.UnitTable[r].HP > 0 && b.UnitTable[r].HP < 2000;
    for (int r : {102, 103}) alive[1] += b.UnitTable[r].HP > 0 && b.UnitTable[r].HP < 2000;
    // The fight must be decided, with one side gone, yet not with both gone.
    EXPECT_TRUE(alive[0] == 0 || alive[1] == 0) << alive[0] << " against " << alive[1];
    EXPECT_GT(alive[0] + alive[1], 0);
}

TEST_F(Sim, KeysClicksAndSaves)
{
    Simulator sim(options);
    // Key T opens the wait panel, which stops the battle's timer.
    sim.runLine("key T");
    EXPECT_TRUE(sim.screen().waitPanel.sleep.visible);
    EXPECT_FALSE(sim.screen().Timer1.enabled);
    // The panel's button runs exactly one tick and restarts the timer.
    sim.runLine("click sleepcmd 0");
    EXPECT_EQ(sim.screen().battle.TickCount, 1);  // the wait panel's one tick
    EXPECT_TRUE(sim.screen().Timer1.enabled);
    sim.runLine("click ATAKA");
    EXPECT_EQ(sim.screen().ATAKA.caption, "ПЕРЕМЕЩЕНИЕ");
    sim.runLine("save out.sav");
    // A save is the saved-game record followed by the mined values, nothing more.
    EXPECT_EQ(std::filesystem::file_size("out.sav"), SavedGameFileSize + MinedValuesSize);
    Options again = options;
    again.load = "out.sav";
    Simulator loaded(again);
    EXPECT_EQ(loaded.screen().battle.TickCount, 1);
    std::ostringstream json;
    loaded.dumpJson(json);
    // The text search depends on dumpJson writing ": " between key and value.
    EXPECT_NE(json.str().find("\"tickCount\": 1"), std::string::npos);
    EXPECT_NE(json.str().find("\"kind\": 3"), std::string::npos);
}

TEST_F(Sim, AScriptBuildsASolarBatteryAndAWorkerMachineThatDrivesOut)
{
    writeMap("base.map", "view 25 25\n"
                         "unit player leader 31 38\n"
                         "unit enemy leader 95 95\n"
                         "building player centre 30 30 stock 32000 32000 32000\n"
                         "building player machines 40 30 stock 32000 32000 32000\n");
    options.load = "base.map";
    Simulator sim(options);
    // The three rb clicks step the building choice to the solar battery. The right press places it
    // on its site, and key G with Transportpic orders a worker from the machine factory.
    std::istringstream script("select 30 30 30 30      # the construction centre\n"
                              "click Command3\n"
                              "click rb\nclick rb\nclick rb  # the solar battery\n"
                              "click Buildbutton\n"
                              "press 35 35 right       # its site\n"
                              "tick 1000\n"
                              "select 40 30 40 30      # the machine factory\n"
                              "key G\n"
                              "click Transportpic\n"
                              "tick 498\n");
    sim.runScript(script);
    expectNoErrorShown(sim);
    nlohmann::ordered_json d = sim.dump();
    EXPECT_EQ(d["placeCode"], 0);
    // Returns the dump entry whose cell is exactly [x, y], or a null JSON value when none stands
    // there; callers test for null before indexing.
    const auto building = [&d](int x, int y) {
        for (const auto& bl : d["buildings"]) {
            if (bl["cell"] == nlohmann::ordered_json::array({x, y})) return bl;
        }
        return nlohmann::ordered_json();
    };
    const auto battery = building(35, 35);
    ASSERT_FALSE(battery.is_null());
    EXPECT_EQ(battery["kind"], BuildingSolarBattery);
    EXPECT_EQ(battery["buildTimer"], 0);
    // The centre's three stocks must fall by exactly these amounts and by no more.
    EXPECT_EQ(building(30, 30)["stock"], nlohmann::ordered_json::array({32000 - 15010, 32000 - 8965, 32000 - 5030}));
    // After the 498 ticks the factory's work timer stands at 4, so the worker is made but has not
    // yet left.
    EXPECT_EQ(building(40, 30)["workTimer"], 4);
    // Dumps afresh on each call, so every check sees the state after the latest ticks. It returns
    // the first unit of the worker kind, or null.
    const auto worker = [&sim] {
        const nlohmann::ordered_json now = sim.dump();
        for (const auto& u : now["units"]) {
            if (u["kind"] == KindWorker) return u;
        }
        return nlohmann::ordered_json();
    };
    ASSERT_FALSE(worker().is_null());
    // Forty-one more ticks carry it one row up, from 41,30 to 41,29.
    EXPECT_EQ(worker()["cell"], nlohmann::ordered_json::array({41, 30}));  // still inside
    sim.runLine("tick 41");
    EXPECT_EQ(worker()["cell"], nlohmann::ordered_json::array({41, 29}));  // out through the exit
    EXPECT_EQ(sim.screen().battle.TerrainGrid(35, 34), TerrainEnergy);  // the battery's endless cell
}

TEST_F(Sim, TheDumpListsTheItemsOnTheGroundAndCaptionsAsJson)
{
    writeMap("items.map", "unit player leader 5 5\nunit enemy leader 95 95\nitem repair 7 8\nitem pr1 9 8\n");
    options.load = "items.map";
    Simulator sim(options);
    // A caption with embedded quotes must survive JSON escaping and parse back unchanged.
    sim.screen().SOOBSHlbl.caption = "Он сказал: \"Вперёд\"";
    const nlohmann::ordered_json d = sim.dump();
    // Each item lists its cell, kind and charge in map order.
    EXPECT_EQ(d["items"], nlohmann::ordered_json::parse(R"([{"cell": [7, 8], "kind": 6, "charge": 0}, {"cell": [9, 8], "kind": 2, "charge": 50}])"));
    std::ostringstream printed;
    sim.dumpJson(printed);
    EXPECT_EQ(nlohmann::json::parse(printed.str())["message"], "Он сказал: \"Вперёд\"");
    EXPECT_EQ(nlohmann::json::parse(printed.str())["enemyProdTurn"], 0);
}

TEST_F(Sim, TypedTextReachesTheCodeConsoleInTheGamesCodePage)
{
    // Sets the console's armour phrase in the settings before the simulator reads them.
    writeSettings({{"console/armour", "зелёная каша на ужин"}});
    Simulator sim(options);
    // Shift+F7 opens the code console. The spaces before "#" are not typed, otherwise the phrase
    // would not match.
    std::istringstream script("key Shift+F7\n"
                              "type зелёная каша на ужин   # the armour phrase\n");
    sim.runScript(script);
    expectNoErrorShown(sim);
    const Battle& b = sim.screen().battle;
    // The phrase sets every player tank's HP to 1999, the highest value below the 2000 bound used
    // above.
    for (int r : {1, 2, 3}) EXPECT_EQ(b.UnitTable[r].HP, 1999) << r;
    EXPECT_EQ(sim.screen().SOOBSHlbl.caption, "Зелёная каша на ужин (активизировано)");
    // Later typing starts from empty: the console holds only the new letters.
    sim.runLine("type ab");
    EXPECT_EQ(b.ConsoleText, "ab");
}

TEST_F(Sim, LinesItDoesNotUnderstandAreRefusedWithTheirNumber)
{
    Simulator sim(options);
    // Each pair is a line and a fragment its UsageError message must contain. A line that holds
    // only a comment after "type" counts as having no text.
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

// A map laid in the editor by a script and stored through the file panel is played as a
// single game: the machines of both sides, the buildings, the wall and the item are there.
TEST(SimEditor, AMapBuiltByAScriptIsStoredAndPlayedAsASingleGame)
{
    testing::TempFolder folder;
    // Parses the options as the command line would give them.
    const char* args[] = {"zorgant-sim", "--editor"};
    Options options = sim::parseOptions(2, const_cast<char**>(args));
    {
        Simulator editor(options);
        // Editor mode shows as -1 in the battle, and as 0 once the stored map is played.
        EXPECT_EQ(editor.screen().battle.EditorMode, -1);
        // The Fon choices paint terrain at the pressed cells. The left button lays units and
        // buildings for the player and the right for the opponent, as the checks on rows 0, 101
        // and building 2 below bear out.
        std::istringstream script("click Fon 2\n"
                                  "press 20 20\npress 21 20\npress 22 20\n"
                                  "click Fon 4\npress 24 22\n"
                                  "click Ustunit 3\npress 10 10 left\npress 90 90 right\n"
                                  "click Ustunit 5\npress 12 10\n"
                                  "click Zdan 0\npress 14 14 left\n"
                                  "click Zdan 1\npress 80 80 right\n"
                                  "click ORIJI 2\npress 15 10\n"
                                  "save built.map\n");
        editor.runScript(script);
        expectNoErrorShown(editor);
        // After editing, the opponent's build stage stands at 4, the same value the shipped
        // opponent map starts with.
        EXPECT_EQ(editor.screen().battle.EnemyBuildStage, 4);
        // A save into maps/ is refused, like --load maps/x.map in the options.
        EXPECT_THROW(editor.runLine("save maps/built.map"), std::runtime_error);
    }
    Options game;
    game.load = "built.map";
    Simulator single(game);
    const Battle& b = single.screen().battle;
    EXPECT_EQ(b.EditorMode, 0);
    // The second Ustunit choice, laid at 12,10, becomes row 1 with number 1.
    EXPECT_EQ(b.UnitTable[0].Kind, KindLeader);
    EXPECT_EQ(b.UnitTable[1].Kind, KindWorker);
    EXPECT_EQ(b.UnitTable[1].Number, 1);
    EXPECT_EQ(b.UnitTable[101].Kind, KindLeader);
    EXPECT_EQ(b.BuildingTable[1].Kind, BuildingConstructionCentre);
    EXPECT_EQ(b.BuildingTable[2].Side, SideEnemy);
    // Of the three painted cells, the middle one takes one of two codes and the end one a fixed
    // code; the check accepts either code for the middle.
    EXPECT_TRUE(b.TerrainGrid(21, 20) == 7 || b.TerrainGrid(21, 20) == 8) << int(b.TerrainGrid(21, 20));
    EXPECT_EQ(b.TerrainGrid(22, 20), 13);
    EXPECT_EQ(b.TerrainGrid(24, 22), TerrainAluminium + 1);
    EXPECT_EQ(b.GroundItemGrid[ItemCode](15, 10), WeaponPR1);
    // tick returns how many ticks actually ran, so a battle that ended at once would return less.
    EXPECT_EQ(single.tick(30), 30);  // the battle runs
}

TEST(SimOptions, AreCheckedBeforeAnythingRuns)
{
    // Each set must be refused during parsing: missing or dangling values, a faction of 2, a load
    // from maps/, a bad size, an unknown flag, clashing modes, out-of-range difficulty or mission,
    // and --every 0.
    const std::vector<std::vector<const char*>> bad = {
        {"zorgant-sim"}, {"zorgant-sim", "--load"}, {"zorgant-sim", "--load", "x.map", "--faction", "2"},
        {"zorgant-sim", "--load", "maps/x.map"}, {"zorgant-sim", "--load", "x.map", "--size", "10x10"},
        {"zorgant-sim", "--load", "x.map", "--wat"},
        {"zorgant-sim", "--campaign", "--load", "x.map"}, {"zorgant-sim", "--campaign", "--difficulty", "3"},
        {"zorgant-sim", "--campaign", "--mission", "0"}, {"zorgant-sim", "--campaign", "--mission", "7"},
        {"zorgant-sim", "--load", "x.map", "--every", "0"},
        {"zorgant-sim", "--campaign", "--editor"}, {"zorgant-sim", "--editor", "--load", "maps/x.map"},
    };
    for (auto args : bad) {
        EXPECT_THROW(sim::parseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data())), UsageError) << args.size();
    }
    // --size is WIDTHxHEIGHT, and --dump is a flag without a value.
    const char* good[] = {"zorgant-sim", "--load", "x.map", "--ticks", "5", "--seed", "9", "--size", "800x600", "--dump"};
    const Options o = sim::parseOptions(10, const_cast<char**>(good));
    EXPECT_EQ(o.ticks, 5);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.width, 800);
    EXPECT_TRUE(o.dump);
    const char* campaign[] = {"zorgant-sim", "--campaign", "--difficulty", "2", "--mission", "6", "--overview", "o.png"};
    const Options c = sim::parseOptions(8, const_cast<char**>(campaign));
    EXPECT_TRUE(c.campaign);
    EXPECT_EQ(c.difficulty, 2);
    EXPECT_EQ(c.mission, 6);
    EXPECT_EQ(c.overview, "o.png");
}

TEST_F(Sim, ALoadedWorkerSentToABuildingsDeliveryCellDeliversThere)
{
    // The worker mines where it stands; the player sends it, part loaded, to the cell in
    // front of the weapons factory (not the building with least aluminium).
    writeMap("mine.map", "terrain\n" + std::string(12, '\n') + std::string(10, '.') + "a\nend\n"
                         "unit player leader 3 3\nunit enemy leader 95 95\n"
                         "building player centre 4 8 stock 0 0 0\nbuilding player weapons 14 8 stock 5000 0 0\n"
                         "unit player worker 10 12\n");
    // The terrain block leaves rows 0..11 empty and puts the aluminium at column 10 of row 12, the
    // worker's own cell.
    options.load = "mine.map";
    Simulator sim(options);
    const Battle& b = sim.screen().battle;
    sim.tick(200);
    // Scans every player row and keeps the last living worker.
    int worker = -1;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        if (b.UnitTable[r].HP > 0 && b.UnitTable[r].Kind == KindWorker) worker = r;
    }
    ASSERT_GE(worker, 0);
    // More than 3000 aluminium after 200 ticks, so a full delivery is easy to see.
    const int load = b.UnitTable[worker].Cargo;
    ASSERT_GT(load, 3000);
    sim.runLine("select 10 12 10 12");
    // 14,7 is the cell in front of the weapons factory, and the order makes that building, row 2,
    // the worker's home.
    sim.runLine("order 14 7");
    EXPECT_EQ(b.UnitTable[worker].HomeBuilding, 2);
    sim.tick(300);
    // The factory gains exactly the load carried, and the empty centre gains nothing.
    EXPECT_EQ(b.BuildingTable[2].Aluminium, 5000 + load);
    EXPECT_EQ(b.BuildingTable[1].Aluminium, 0);
    EXPECT_EQ(b.UnitTable[worker].Cargo, 0);
    // It goes back to its deposit by itself.
    EXPECT_EQ(b.UnitTable[worker].DestX, 10 * CellSize);
    // The return trip aims at the deposit cell itself, 10,12.
    EXPECT_EQ(b.UnitTable[worker].DestY, 12 * CellSize);
}

// The shipped opponent map, left alone: the opponent raises its ring, mines, produces and
// attacks, as the watch lines and the dump show.
struct OpponentMap : ::testing::Test {
    // The shipped map is copied from ZORGANT_GAME_DIR into the test's folder, with seed 1 so every
    // run fights the same battle.
    testing::TempFolder folder;
    Options options;
    void SetUp() override
    {
        std::filesystem::copy_file(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "Штурм.map", "Штурм.map");
        options.load = "Штурм.map";
        options.seed = 1;
    }
};

TEST_F(OpponentMap, LeftAloneTheOpponentBuildsMinesProducesAndAttacks)
{
    Simulator sim(options);
    std::ostringstream watch;
    // One JSON line goes to the stream every 1000 ticks.
    sim.watchOn(watch, 1000);
    bool carried = false, marched = false;
    // At most 30 steps of 1000 ticks. A step that runs fewer ticks means the battle ended, and the
    // loop stops.
    for (int t = 0; t < 30 && sim.tick(1000) == 1000; ++t) {
        const nlohmann::ordered_json d = sim.dump();
        for (const auto& u : d["units"]) {
            if (u["side"] == "enemy" && u["kind"] == KindWorker && u["cargo"] > 0 && u["homeBuilding"] >= 0) carried = true;
        }
        // The approach message needs to appear in only one of the sampled dumps.
        marched = marched || d["message"] == "Противник приближается.";
    }
    std::vector<nlohmann::json> lines;
    std::istringstream in(watch.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // Line n holds tick 1000·(n+1), so 20 lines mean the battle lasted at least 20000 ticks.
    ASSERT_GE(lines.size(), 20u);
    const nlohmann::json& first = lines.front();
    // lines[19] is the watch line for tick 20000.
    const nlohmann::json& later = lines[19];
    EXPECT_EQ(first["tick"], 1000);
    EXPECT_EQ(later["tick"], 20000);
    EXPECT_EQ(first["enemyBuildStage"], 4);
    EXPECT_GT(later["enemy"]["buildings"], first["enemy"]["buildings"]);  // the ring grows
    EXPECT_GT(later["enemyUnitsAlive"], first["enemyUnitsAlive"]);      // the factory produces
    EXPECT_GT(later["enemyWorkersAlive"], 0);
    EXPECT_TRUE(carried);                                                // workers bring loads home
    EXPECT_TRUE(marched);                                                // the waves come
    EXPECT_LT(lines.back()["player"]["units"], first["player"]["units"]);
}

TEST_F(OpponentMap, TheSameSeedGivesTheSameBattle)
{
    // Two simulators with the same options run 12000 ticks each, and their dumps are compared as
    // serialized text.
    std::string dumps[2];
    for (std::string& d : dumps) {
        Simulator sim(options);
        sim.tick(12000);
        d = sim.dump().dump();
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    const nlohmann::json d = nlohmann::json::parse(dumps[0]);
    // The first unit's entry carries the worker fields, and the top level carries the opponent
    // counters.
    for (const char* field : {"cargo", "cargoKind", "homeBuilding", "gatherX", "gatherY"}) EXPECT_TRUE(d["units"][0].contains(field)) << field;
    for (const char* field : {"enemyBuildStage", "enemyUnitsAlive", "enemyWorkersAlive", "tickCount"}) EXPECT_TRUE(d.contains(field)) << field;
}

// The shipped missions, in the test's own folder as in the game folder.
struct Missions : ::testing::Test {
    testing::TempFolder folder;
    void SetUp() override
    {
        const std::filesystem::path game = std::getenv("ZORGANT_GAME_DIR");
        // Miss1.mis to Miss6.mis are copied from the game folder, since the campaign loads each
        // next mission by file name.
        for (int n = 1; n <= 6; ++n) {
            const std::string file = "Miss" + std::to_string(n) + ".mis";
            std::filesystem::copy_file(game / file, file);
        }
    }
    // The options of a campaign start at a mission (1..6), a difficulty (0..2) and a faction (0 or
    // 1).
    static Options campaign(int mission, int difficulty, int faction)
    {
        Options o;
        o.campaign = true;
        o.mission = mission;
        o.difficulty = difficulty;
        o.faction = faction;
        return o;
    }
    // Reads a script from the ZORGANT_SIM_SCRIPTS folder and runs it, then fails the test for any
    // error the dialog showed.
    static void runScript(Simulator& sim, const std::string& name)
    {
        std::ifstream script(std::filesystem::path(ZORGANT_SIM_SCRIPTS) / name);
        ASSERT_TRUE(script) << name;
        sim.runScript(script);
        expectNoErrorShown(sim);
    }
};

// Whether a unit can walk from one cell to a cell the predicate accepts: cells closed by
// terrain and buildings stay closed, cells that only a unit closes are open (units move),
// and a diagonal step needs both cells beside it open, as a unit's step does.
bool pathExists(const Battle& b, std::pair<int, int> from, const std::function<bool(int, int)>& goal)
{
    // Marks every cell where a living unit stands, indexed y·MapSize + x.
    std::vector<bool> unitCell(MapSize * MapSize, false);
    for (const UnitRow& u : b.UnitTable) {
        if (u.HP > 0) unitCell[static_cast<std::size_t>(Battle::cellOf(u.Y) * MapSize + Battle::cellOf(u.X))] = true;
    }
    // The border rows and columns, 0 and LastCell, are never open. A cell where a living unit
    // stands counts as open, whatever closes it.
    const auto open = [&](int x, int y) {
        return Grid<Byte>::inside(x, y) && (b.BlockGrid(x, y) == 0 || unitCell[static_cast<std::size_t>(y * MapSize + x)]) &&
               x > 0 && y > 0 && x < LastCell && y < LastCell;
    };
    // A breadth-first search. The start cell is marked seen even though its own unit closes it.
    std::vector<bool> seen(MapSize * MapSize, false);
    std::deque<std::pair<int, int>> queue{from};
    seen[static_cast<std::size_t>(from.second * MapSize + from.first)] = true;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        // The goal is tested as each cell is taken from the queue, so the start cell itself may
        // satisfy it.
        if (goal(x, y)) return true;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || !open(nx, ny) || seen[static_cast<std::size_t>(ny * MapSize + nx)]) continue;
                // A step from 5,5 to 6,6 needs both 6,5 and 5,6 to be open.
                if (dx != 0 && dy != 0 && !(open(x + dx, y) && open(x, y + dy))) continue;
                seen[static_cast<std::size_t>(ny * MapSize + nx)] = true;
                queue.emplace_back(nx, ny);
            }
        }
    }
    // Every reachable cell was visited and none met the goal.
    return false;
}

TEST_F(Missions, EveryMissionStartsWithItsLeaderAliveAndAWayToItsGoal)
{
    // That makes 6 missions × 3 difficulties × 2 factions, or 36 starts, each checked on its own.
    for (int mission = 1; mission <= 6; ++mission) {
        for (int difficulty = 0; difficulty <= 2; ++difficulty) {
            for (int faction = 0; faction <= 1; ++faction) {
                const std::string what = "mission " + std::to_string(mission) + ", difficulty " + std::to_string(difficulty) +
                                         ", faction " + std::to_string(faction);
                Simulator sim(campaign(mission, difficulty, faction));
                Form3& f = sim.screen();
                const Battle& b = f.battle;
                EXPECT_TRUE(f.story.Hist.visible) << what;
                // While the story panel shows, no tick runs; Command6 starts the battle.
                EXPECT_EQ(sim.tick(5), 0) << what;  // the story panel holds the battle
                sim.runLine("click Command6");
                EXPECT_EQ(sim.tick(100), 100) << what;
                EXPECT_EQ(b.Mission, mission - 1) << what;
                const UnitRow& leader = b.UnitTable[0];
                EXPECT_EQ(leader.Kind, KindLeader) << what;
                EXPECT_TRUE(leader.HP > 0 && leader.HP < 2000) << what;
                EXPECT_FALSE(f.endPanel.Picture5.visible) << what << ": " << f.endPanel.Label4.caption;
                const std::pair<int, int> at{Battle::cellOf(leader.X), Battle::cellOf(leader.Y)};
                // Keeps the last living enemy row of the leader kind.
                int enemyLeader = -1;
                for (int r = FirstEnemyRow; r <= LastUnitRow; ++r) {
                    if (b.UnitTable[r].HP > 0 && b.UnitTable[r].Kind == KindLeader) enemyLeader = r;
                }
                ASSERT_GT(enemyLeader, 0) << what;  // without it the battle would be won at once
                const int ex = Battle::cellOf(b.UnitTable[enemyLeader].X), ey = Battle::cellOf(b.UnitTable[enemyLeader].Y);
                // Accepts the enemy leader's cell and the eight cells around it.
                const auto besideEnemyLeader = [&](int x, int y) { return std::abs(x - ex) <= 1 && std::abs(y - ey) <= 1; };
                // Mission holds the 0-based index, so mission - 1 selects the goal area.
                if (mission < 6) {
                    EXPECT_TRUE(pathExists(b, at, [&](int x, int y) { return inGoalArea(mission - 1, x, y); })) << what;
                    // The opponent's ZOT is sealed in its bunker until the last mission: no
                    // march on it ends the campaign early.
                    EXPECT_FALSE(pathExists(b, at, besideEnemyLeader)) << what;
                } else {
                    EXPECT_TRUE(pathExists(b, at, besideEnemyLeader)) << what;
                }
            }
        }
    }
}

// The scripted wins keep winning with the assistant of orders at work as well.
TEST_F(Missions, AScriptedRunWinsTheFirstMissionAndReachesTheSecond)
{
    for (int run = 0; run < 4; ++run) {
        // Runs 0 and 2 play faction 0 and runs 1 and 3 faction 1; the last two add the assistant.
        const int faction = run % 2;
        Options options = campaign(1, 2, faction);
        options.assist = run >= 2;
        Simulator sim(options);
        runScript(sim, "mission1_win.script");
        const Battle& b = sim.screen().battle;
        EXPECT_EQ(b.Mission, 1) << faction;
        EXPECT_EQ(b.CurrentFile, "Miss2.mis") << faction;
        // The leader came through and stands at the second mission's place of its row; the
        // opponent's machines chase it on its way, so it may carry their hits.
        EXPECT_EQ(b.UnitTable[0].Kind, KindLeader);
        // The chasing machines may leave the leader anywhere from 1 to 800 HP.
        EXPECT_TRUE(b.UnitTable[0].HP >= 1 && b.UnitTable[0].HP <= 800) << b.UnitTable[0].HP;
        EXPECT_EQ(Battle::cellOf(b.UnitTable[0].X), 14);
        EXPECT_EQ(Battle::cellOf(b.UnitTable[0].Y), 8);
        if (options.assist) {
            // Above the rules, "Миссия выполнена" with the next briefing holds the battle.
            EXPECT_TRUE(sim.screen().feedback.missionDone.visible) << faction;
            EXPECT_FALSE(sim.screen().Timer1.enabled) << faction;
            // Closing the panel must restart the timer, as the check after this block requires.
            sim.screen().feedback.missionDoneOk.click();
        }
        EXPECT_TRUE(sim.screen().Timer1.enabled);
        EXPECT_FALSE(sim.screen().endPanel.Picture5.visible);
        const nlohmann::ordered_json dump = sim.dump();
        EXPECT_EQ(dump["mission"], 1);
        // Mission 1 is the second one, counted from 0.
        EXPECT_EQ(dump["levelPassed"], 0);
    }
}

TEST_F(Missions, AScriptedRunWinsTheSixthMission)
{
    for (int run = 0; run < 4; ++run) {
        const int faction = run % 2;
        Options options = campaign(6, 2, faction);
        options.assist = run >= 2;
        Simulator sim(options);
        runScript(sim, "mission6_win.script");
        const Form3& f = sim.screen();
        EXPECT_TRUE(f.endPanel.Picture5.visible) << run;
        EXPECT_EQ(f.endPanel.Label4.caption, "Победа") << run;
        EXPECT_EQ(f.battle.EnemyZOAlive, 0);
    }
}

// The simulator tells what the player would have seen: each message of the error dialog
// with the tick it came in (a next mission that cannot be loaded, at each goal test), and
// the end of a battle that came before the ticks asked for.
TEST_F(Missions, TheErrorDialogsMessagesAndAnEarlyEndAreToldWithTheirTicks)
{
    // The first mission is started at difficulty 2 with faction 0, and every report goes to told.
    Simulator sim(campaign(1, 2, 0));
    std::ostringstream told;
    sim.reportTo(told);
    sim.runLine("click Command6");
    sim.tick(10);
    EXPECT_TRUE(sim.errorsShown().empty());
    // Damages the next mission's file, so that reaching the goal fails to load it.
    std::ofstream("Miss2.mis", std::ios::binary | std::ios::trunc) << "damaged";
    Battle& b = sim.screen().battle;
    // Every living player leader is moved at once to 98,70, the cell the errors below come from.
    // Its destination moves with it, so it stays there.
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        if (u.Kind != KindLeader || u.HP <= 0) continue;
        u.X = u.DestX = 98 * CellSize;
        u.Y = u.DestY = 70 * CellSize;
        // The leader's cell is closed, as the cell a unit stands on always is.
        b.BlockGrid(98, 70) = 1;
    }
    // Read after the first 10 ticks, this fixes which ticks test the goal.
    const int cycleTick = b.CycleTick;
    sim.tick(84);
    // The goal is tested when the cycle stands at 3: twice in 84 ticks.
    const long long first = 10 + (3 - cycleTick + 42) % 42;
    const std::string refused = "Не удаётся загрузить файл \"Miss2.mis\".";
    ASSERT_EQ(sim.errorsShown().size(), 2u) << told.str();
    // With CycleTick 10, the first test comes at 10 + (3 − 10 + 42) % 42 = 45 and the second at
    // 87, both within the 84 ticks run.
    EXPECT_EQ(sim.errorsShown()[0].tick, first);
    EXPECT_EQ(sim.errorsShown()[1].tick, first + 42);
    EXPECT_EQ(sim.errorsShown()[1].message, refused);
    EXPECT_EQ(b.Mission, 0);
    for (int r = 0; r <= LastPlayerRow; ++r) {
        // The leader's loss ends the battle in defeat.
        if (b.UnitTable[r].Kind == KindLeader) b.UnitTable[r].HP = ClearedHP;
    }
    // Only the defeat tick runs out of the 10 asked, and the ticks after it run none.
    EXPECT_EQ(sim.tick(10), 1);
    EXPECT_EQ(sim.tick(5), 0);  // told once
    const std::string t1 = "tick " + std::to_string(first) + ": " + refused + "\n";
    const std::string t2 = "tick " + std::to_string(first + 42) + ": " + refused + "\n";
    // Tick 95 is 10 + 84 + 1. The early end is reported once, with the 9 ticks that were not run.
    EXPECT_EQ(told.str(), t1 + t2 + "tick 95: the battle ended (\"Поражение\"); 9 of the 10 ticks asked for were not run\n");
}

TEST_F(Missions, TheSixthMissionWonLeavesThroughTheClosingScreens)
{
    for (int faction = 0; faction <= 1; ++faction) {
        Simulator sim(campaign(6, 2, faction));
        sim.runLine("click Command6");
        sim.tick(10);
        Form3& f = sim.screen();
        // The opponent's ZOT falls (as the assault would take it), and the battle is won.
        for (int r = FirstEnemyRow; r <= LastUnitRow; ++r) {
            // Every living enemy leader is set to ClearedHP, so the next tick sees the ZOT fallen.
            UnitRow& u = f.battle.UnitTable[r];
            if (u.HP > 0 && u.Kind == KindLeader) u.HP = ClearedHP;
        }
        sim.tick(1);
        EXPECT_TRUE(f.endPanel.Picture5.visible) << faction;
        EXPECT_EQ(f.endPanel.Label4.caption, "Победа") << faction;
        EXPECT_FALSE(f.Timer1.enabled);
        EXPECT_EQ(f.battle.EnemyZOAlive, 0);
        EXPECT_EQ(screenAfterBattle(f.battle), AfterBattle::FinalCutscene);

        // The end panel's "Выход": the final cutscene over the stopped battle, then the
        // victory of the player's faction, the end screen and the end of the program. The
        // launch record stands in the game folder as the menu left it.
        LaunchRecord launch = withMenuDefaults({});
        // The launch record is the menu's defaults with campaign mode and this faction.
        launch.Mode = ModeCampaign;
        launch.Faction = static_cast<std::int16_t>(faction);
        writeLaunchRecord(launch);
        Program& program = f.program();
        bool ended = false;
        // The program's end now only sets the flag, so the test sees it.
        program.terminate = [&ended] { ended = true; };
        sim.runLine("click Command7");
        // The battle screen stays loaded beneath the cutscene.
        EXPECT_TRUE(f.isLoaded());
        Form6* cutscene = program.loadedScreen<Form6>();
        ASSERT_NE(cutscene, nullptr) << faction;
        EXPECT_TRUE(cutscene->visible);
        // No error dialog came up on the way.
        EXPECT_EQ(program.loadedScreen<Dialog>(), nullptr) << program.globals.DialogMessage;
        // A space moves each closing screen on to the next.
        cutscene->Form_KeyPress(U' ');
        Form8* victory = program.loadedScreen<Form8>();
        ASSERT_NE(victory, nullptr) << faction;
        // Image1 shows for the spiders (faction 1) and Image2 for the tanks (faction 0).
        EXPECT_EQ(victory->Image1.visible, faction == 1) << "the spiders";
        EXPECT_EQ(victory->Image2.visible, faction == 0) << "the tanks";
        victory->Form_KeyPress(U' ');
        Form7* end = program.loadedScreen<Form7>();
        ASSERT_NE(end, nullptr) << faction;
        // The first space on the end screen only shows Label1; the program keeps running.
        end->Form_KeyPress(U' ');
        EXPECT_TRUE(end->Label1.visible);
        EXPECT_FALSE(ended);
        // The second space ends the program.
        end->Form_KeyPress(U' ');
        EXPECT_TRUE(ended) << faction;
    }
}

}  // namespace
}  // namespace zorgant
