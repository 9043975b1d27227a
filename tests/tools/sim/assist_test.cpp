// The player's assistant of orders, played through the simulator's script lines as a
// player gives them: routes round what stays closed, attacks that close in, groups, and
// a log of its orders that replays the battle without it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/games/battlefield_file.h"
#include "game/games/form3.h"
#include "game/shell/assistant_routes.h"
#include "tests/support/temp_folder.h"
#include "tools/mapc/map_source.h"
#include "tools/sim/simulator.h"

namespace zorgant {
namespace {

using sim::Options;
using sim::Simulator;

// A terrain of grass with the walls and rocks drawn on it, as the rows of a map source.
struct Terrain {
    std::vector<std::string> rows = std::vector<std::string>(MapSize, std::string(MapSize, '.'));
    Terrain& line(char what, int x1, int y1, int x2, int y2)
    {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = what;
        }
        return *this;
    }
    Terrain& open(int x, int y) { return line('.', x, y, x, y); }
    std::string source() const
    {
        std::string s = "terrain\n";
        for (const std::string& r : rows) s += r + "\n";
        return s + "end\n";
    }
};

void writeMap(const std::string& name, const std::string& source)
{
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(mapc::compileMap(source), image, BattlefieldVariant::Map);
    image.saveAs(name);
}

assist::Cell cellOf(const UnitRow& u) { return assist::cellOf(u); }

int chebyshev(assist::Cell a, assist::Cell b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// The cells a route walks, stop to stop.
int routeLength(assist::Cell from, const std::vector<assist::Cell>& stops)
{
    int cells = 0;
    for (const assist::Cell& stop : stops) {
        cells += chebyshev(from, stop);
        from = stop;
    }
    return cells;
}

struct Crossing {
    const char* name;
    Terrain terrain;
    assist::Cell from, to;
};

// Row 1 is the tank: the leaders stand far from every obstacle.
std::string crossingMap(const Crossing& c)
{
    return "view 0 0\n" + c.terrain.source() + "unit player leader 3 97\nunit enemy leader 97 3\n" + "unit player tank " +
           std::to_string(c.from.x) + " " + std::to_string(c.from.y) + " weapon cannon\n";
}

std::vector<Crossing> crossings()
{
    return {
        // A wall across the whole field but for one cell at its lower end.
        {"wall with a gap at its end", Terrain{}.line('#', 40, 1, 40, 99).open(40, 98), {30, 20}, {50, 20}},
        // The tank stands in a pocket open to the west, the goal behind its floor.
        {"U-shaped trap", Terrain{}.line('#', 30, 30, 60, 30).line('#', 30, 60, 60, 60).line('#', 60, 30, 60, 60), {55, 45}, {75, 45}},
        // A ridge of rocks, low and tall, with one pass far to the east.
        {"ridge with a pass", Terrain{}.line('^', 1, 50, 99, 50).line('n', 1, 51, 99, 51).open(85, 50).open(85, 51), {20, 40}, {20, 62}},
    };
}

struct Assisted : ::testing::Test {
    testing::TempFolder folder;
    static Options options(bool assist)
    {
        Options o;
        o.load = "field.map";
        o.assist = assist;
        return o;
    }
};

void order(Simulator& sim, assist::Cell from, assist::Cell to)
{
    std::ostringstream lines;
    lines << "select " << from.x << " " << from.y << " " << from.x << " " << from.y << "\n";
    lines << "order " << to.x << " " << to.y << "\n";
    std::istringstream script(lines.str());
    sim.runScript(script);
}

TEST_F(Assisted, ATankCrossesWhereTheRulesAloneLeaveItStuck)
{
    for (const Crossing& c : crossings()) {
        writeMap("field.map", crossingMap(c));
        Simulator assisted(options(true));
        const Battle& b = assisted.screen().battle;
        const std::vector<assist::Cell> stops = assist::findRoute(b, c.from, c.to);
        ASSERT_GT(stops.size(), 1u) << c.name;
        // Every move of a cell takes 25 ticks; a leg begins with at most four of turning.
        const long long needed = 25LL * routeLength(c.from, stops) + 10LL * static_cast<long long>(stops.size()) + 50;
        order(assisted, c.from, c.to);
        assisted.tick(needed);
        EXPECT_EQ(cellOf(b.UnitTable[1]), c.to) << c.name << ": " << cellOf(b.UnitTable[1]).x << "," << cellOf(b.UnitTable[1]).y;

        Simulator classic(options(false));
        order(classic, c.from, c.to);
        classic.tick(2 * needed);
        EXPECT_GT(chebyshev(cellOf(classic.screen().battle.UnitTable[1]), c.to), 5) << c.name << ": the rules alone got there";
    }
}

TEST_F(Assisted, ACellNoRouteReachesGetsThePlainOrder)
{
    // The goal sealed in a ring of walls: both settings end the same way.
    Crossing sealed{"sealed", Terrain{}.line('#', 60, 40, 70, 40).line('#', 60, 50, 70, 50).line('#', 60, 40, 60, 50).line('#', 70, 40, 70, 50),
                    {30, 45}, {65, 45}};
    writeMap("field.map", crossingMap(sealed));
    nlohmann::ordered_json dumps[2];
    for (const bool assist : {false, true}) {
        Simulator sim(options(assist));
        EXPECT_TRUE(assist::findRoute(sim.screen().battle, sealed.from, sealed.to).empty());
        EXPECT_TRUE(assist::findRoute(sim.screen().battle, sealed.from, {0, 45}).empty());  // the border
        order(sim, sealed.from, sealed.to);
        sim.tick(2000);
        dumps[assist ? 1 : 0] = sim.dump()["units"];
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

// Four tanks, a black death 17 cells south of them.
const char* const Duel = "view 0 0\n"
                         "unit player leader 3 97\n"
                         "unit enemy leader 97 3\n"
                         "unit player tank 20 20 weapon cannon\n"
                         "unit player tank 21 20 weapon cannon\n"
                         "unit player tank 22 20 weapon cannon\n"
                         "unit player tank 23 20 weapon cannon\n"
                         "unit enemy blackdeath 21 37 weapon cannon\n";

TEST_F(Assisted, AnAttackOnAnEnemyOutOfReachClosesInAndDestroysIt)
{
    writeMap("field.map", Duel);
    for (const bool assist : {true, false}) {
        Simulator sim(options(assist));
        const Battle& b = sim.screen().battle;
        const int hp = b.UnitTable[102].HP;
        std::istringstream script("select 20 20 23 20\norder 21 37\n");
        sim.runScript(script);
        ASSERT_EQ(b.UnitTable[1].Target, 102);
        sim.tick(150);
        const int distance = chebyshev(cellOf(b.UnitTable[1]), cellOf(b.UnitTable[102]));
        if (assist) {
            EXPECT_LE(distance, 10);
            sim.tick(3000);
            EXPECT_TRUE(b.UnitTable[102].HP < 1 || b.UnitTable[102].HP > 2000) << b.UnitTable[102].HP;
        } else {
            // The rules keep the target and stand while it is out of range: nobody shoots
            // (until the black death comes near by its own rules).
            EXPECT_GT(distance, 10);
            EXPECT_EQ(b.UnitTable[102].HP, hp);
            EXPECT_EQ(cellOf(b.UnitTable[1]), (assist::Cell{20, 20}));
            EXPECT_EQ(b.UnitTable[1].Target, 102);
        }
    }
}

// A tank whose target stands 17 cells away, and a second black death 8 cells away, in
// the cannon's range.
const char* const TwoEnemies = "view 0 0\n"
                               "unit player leader 3 97\n"
                               "unit enemy leader 97 3\n"
                               "unit player tank 20 20 weapon cannon\n"
                               "unit enemy blackdeath 20 37 weapon cannon\n"
                               "unit enemy blackdeath 26 26 weapon cannon\n";

TEST_F(Assisted, AMachineWhoseTargetIsOutOfRangeShootsTheEnemyInRange)
{
    writeMap("field.map", TwoEnemies);
    struct Case {
        const char* how;
        bool byClick;  // the target named by a right click, or found in a saved table
    };
    for (const Case c : {Case{"right click", true}, Case{"table", false}}) {
        for (const bool assist : {true, false}) {
            Simulator sim(options(assist));
            Battle& b = sim.screen().battle;
            const int hp = b.UnitTable[103].HP;
            if (c.byClick) {
                std::istringstream script("select 20 20 20 20\norder 20 37\n");
                sim.runScript(script);
            } else {
                sim.tick(1);
                b.UnitTable[1].Target = 102;
            }
            ASSERT_EQ(b.UnitTable[1].Target, 102) << c.how;
            sim.tick(200);
            if (assist) {
                EXPECT_LT(b.UnitTable[103].HP, hp) << c.how;
            } else {
                EXPECT_EQ(b.UnitTable[103].HP, hp) << c.how;
                EXPECT_EQ(b.UnitTable[1].Target, 102) << c.how;
            }
        }
    }
}

TEST_F(Assisted, AGroupIsKeptAndRecalledAndTheSecondRecallMovesTheView)
{
    writeMap("field.map", Duel);
    Simulator sim(options(true));
    const Form3& f = sim.screen();
    const Battle& b = f.battle;
    std::istringstream keep("select 20 20 21 20\ngroup 3\nselect 23 20 23 20\n");
    sim.runScript(keep);
    EXPECT_EQ(b.UnitTable[1].SelSlot, -1);
    EXPECT_EQ(b.UnitTable[4].SelSlot, 0);
    sim.runLine("recall 3");
    EXPECT_EQ(b.UnitTable[1].SelSlot, 0);
    EXPECT_EQ(b.UnitTable[2].SelSlot, 1);
    EXPECT_EQ(b.UnitTable[4].SelSlot, -1);
    EXPECT_EQ(f.SOOBSHlbl.caption, "Выделено юнитов: 2");
    sim.screen().battle.ViewX = 60.0 * CellSize;
    sim.runLine("recall 3");
    EXPECT_LT(b.ViewX, 20.0 * CellSize);
    EXPECT_GT(b.ViewX + f.viewWidth(), 20.0 * CellSize);
    // An empty group selects nothing; the console takes the digits when it is on.
    sim.runLine("recall 5");
    EXPECT_EQ(b.UnitTable[1].SelSlot, 0);
    sim.runLine("key Shift+F7");
    sim.runLine("select 23 20 23 20");
    sim.runLine("recall 3");
    EXPECT_EQ(b.UnitTable[4].SelSlot, 0);
    EXPECT_EQ(b.UnitTable[1].SelSlot, -1);

    Simulator classic(options(false));
    std::istringstream again("select 20 20 21 20\ngroup 3\nselect 23 20 23 20\nrecall 3\n");
    classic.runScript(again);
    EXPECT_EQ(classic.screen().battle.UnitTable[1].SelSlot, -1);
}

TEST_F(Assisted, ItsLogReplaysTheBattleWithoutIt)
{
    Crossing ridge = crossings()[2];
    std::string map = crossingMap(ridge);
    map += "unit player tank 21 40 weapon cannon\nunit enemy blackdeath 60 70 weapon cannon\n";
    writeMap("field.map", map);
    std::ofstream("run.script") << "select 20 40 21 40\norder 20 62\ntick 2500\norder 60 70\ntick 2500\n";
    Options assisted = options(true);
    assisted.script = "run.script";
    assisted.assistLog = "replay.script";
    nlohmann::ordered_json original;
    {
        Simulator sim(assisted);
        std::ifstream script("run.script");
        sim.runScript(script);
        original = sim.dump();
    }
    std::ifstream log("replay.script");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("send "), std::string::npos) << text.str();
    Simulator replay(options(false));
    std::istringstream script(text.str());
    replay.runScript(script);
    EXPECT_EQ(replay.dump(), original);
}

}  // namespace
}  // namespace zorgant
