// The shipped maps and the fourth mission as a player meets them: every start reaches the
// other side, each map's deposits lie as far from the bases as its description says, and
// the fourth mission's goal lies behind its tunnel.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/games/rules.h"
#include "tools/mapc/map_source.h"

namespace zorgant {
namespace {

std::string sourceText(const std::filesystem::path& relative)
{
    std::ifstream in(std::filesystem::path(ZORGANT_CONTENT_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Cell {
    int x, y;
};

// Steps from the given cells to every cell a machine can drive to, or -1. A machine steps
// to its eight neighbours, but not diagonally between two blocked cells.
class Walk {
public:
    Walk(const Battle& b, const std::vector<Cell>& from) : b_(b), steps_(MapSize * MapSize, -1)
    {
        std::deque<Cell> queue;
        for (const Cell& c : from) {
            if (!open(c.x, c.y) || at(c.x, c.y) >= 0) continue;
            at(c.x, c.y) = 0;
            queue.push_back(c);
        }
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = c.x + dx, y = c.y + dy;
                    if (!open(x, y) || at(x, y) >= 0) continue;
                    if (dx && dy && !open(c.x + dx, c.y) && !open(c.x, c.y + dy)) continue;
                    at(x, y) = at(c.x, c.y) + 1;
                    queue.push_back({x, y});
                }
            }
        }
    }
    int steps(int x, int y) const { return inside(x, y) ? steps_[index(x, y)] : -1; }
    // The fewest steps to a cell of the terrain, or INT_MAX.
    int nearest(int terrain) const
    {
        int best = INT_MAX;
        for (int x = 0; x < MapSize; ++x) {
            for (int y = 0; y < MapSize; ++y) {
                if (b_.TerrainGrid(x, y) == terrain && steps(x, y) >= 0) best = std::min(best, steps(x, y));
            }
        }
        return best;
    }
    // The fewest steps to beside a building's footprint of three by two cells, or INT_MAX.
    int toBuilding(const BuildingRow& k) const
    {
        int best = INT_MAX;
        for (const Cell& c : around(k))
            if (steps(c.x, c.y) >= 0) best = std::min(best, steps(c.x, c.y));
        return best;
    }
    static std::vector<Cell> around(const BuildingRow& k)
    {
        std::vector<Cell> cells;
        for (int x = k.X - 1; x <= k.X + 3; ++x)
            for (int y = k.Y - 1; y <= k.Y + 2; ++y) cells.push_back({x, y});
        return cells;
    }

private:
    static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < MapSize && y < MapSize; }
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * MapSize + x); }
    bool open(int x, int y) const { return inside(x, y) && b_.BlockGrid(x, y) == 0; }
    int& at(int x, int y) { return steps_[index(x, y)]; }

    const Battle& b_;
    std::vector<int> steps_;
};

// The ground alone: a standing machine holds its cell only until it drives off.
Battle groundOf(const Battle& b)
{
    Battle ground = b;
    for (int r = 0; r <= LastUnitRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        const int x = Battle::cellOf(u.X), y = Battle::cellOf(u.Y);
        if (Rules::standsOnMap(u) && b.TerrainGrid(x, y) <= TerrainFloor) ground.BlockGrid(x, y) = 0;
    }
    return ground;
}

const BuildingRow& centreOf(const Battle& b, int side)
{
    for (int r = 1; r <= 100; ++r) {
        const BuildingRow& k = b.BuildingTable[r];
        if (k.standing() && k.Side == side && k.Kind == BuildingConstructionCentre) return k;
    }
    throw std::runtime_error("no construction centre");
}

// Steps from a side's construction centre to its nearest deposit of each kind, as the
// map's description puts them.
struct Reach {
    int minSteps, maxSteps;
};
struct MapLayout {
    const char* source;
    Reach aluminium[2], energy[2], x11[2];  // the player's base, the opponent's
};

const MapLayout Layouts[] = {
    // "у баз все три ресурса в 10–18 клетках"
    {"Полигон.txt", {{10, 18}, {10, 18}}, {{10, 18}, {10, 18}}, {{10, 18}, {10, 18}}},
    // "алюминий и энергия у каждой базы в 7–9 клетках", the Х11 in the yard in the middle
    {"Равнина.txt", {{7, 9}, {7, 9}}, {{7, 9}, {7, 9}}, {{35, 45}, {35, 45}}},
    // "все ресурсы — в поясе посередине, в 34–41 клетке от каждой базы"
    {"Россыпи.txt", {{34, 41}, {34, 41}}, {{34, 41}, {34, 41}}, {{34, 41}, {34, 41}}},
    // "энергия и Х11 у форта игрока, алюминий — в 41 клетке"
    {"Твердыня.txt", {{41, 42}, {10, 30}}, {{10, 18}, {10, 30}}, {{10, 18}, {10, 30}}},
    // "у каждой базы все три ресурса в 7–14 клетках"
    {"Штурм.txt", {{7, 14}, {7, 14}}, {{7, 14}, {7, 14}}, {{7, 14}, {7, 14}}},
};

TEST(MapLayouts, EveryStartReachesTheOtherSideAndTheDepositsLieWhereTheDescriptionSays)
{
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(ZORGANT_CONTENT_DIR) / "maps"),
                            std::filesystem::directory_iterator{}),
              static_cast<long>(std::size(Layouts)));
    for (const MapLayout& m : Layouts) {
        SCOPED_TRACE(m.source);
        const mapc::Compiled compiled = mapc::compileSource(sourceText(std::filesystem::path("maps") / m.source));
        EXPECT_FALSE(compiled.description.empty());
        const Battle b = groundOf(compiled.battle);
        const int sides[2] = {SidePlayer, SideEnemy};
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(s == 0 ? "the player's base" : "the opponent's base");
            const Walk walk(b, Walk::around(centreOf(b, sides[s])));
            EXPECT_LT(walk.toBuilding(centreOf(b, sides[1 - s])), INT_MAX);
            const std::pair<int, Reach> deposits[] = {
                {TerrainAluminium, m.aluminium[s]}, {TerrainEnergy, m.energy[s]}, {TerrainX11, m.x11[s]}};
            for (const auto& [terrain, reach] : deposits) {
                const int steps = walk.nearest(terrain);
                EXPECT_GE(steps, reach.minSteps) << "terrain " << terrain;
                EXPECT_LE(steps, reach.maxSteps) << "terrain " << terrain;
            }
            // Every machine of the map can drive out: it stands beside the base's ground.
            for (int r = 0; r <= LastUnitRow; ++r) {
                const UnitRow& u = b.UnitTable[r];
                if (u.HP <= 0) continue;
                const int x = Battle::cellOf(u.X), y = Battle::cellOf(u.Y);
                bool reached = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) reached = reached || walk.steps(x + dx, y + dy) >= 0;
                EXPECT_TRUE(reached) << "unit row " << r << " at " << x << ", " << y;
            }
        }
    }
}

TEST(MissionLayouts, TheFortressGoalLiesBehindItsTunnelOnly)
{
    const mapc::Compiled mission = mapc::compileSource(sourceText("missions/Miss4.txt"));
    Battle b = groundOf(mission.battle);
    const UnitRow& leader = b.UnitTable[0];
    const Cell start{Battle::cellOf(leader.X), Battle::cellOf(leader.Y)};
    // The goal strip: 87 <= x <= 90 on the last two rows.
    auto goalReached = [&](const Battle& field) {
        const Walk walk(field, {start});
        bool reached = false;
        for (int x = 87; x <= 90; ++x)
            for (int y = 98; y <= LastCell; ++y) reached = reached || walk.steps(x, y) >= 0;
        return reached;
    };
    EXPECT_TRUE(goalReached(b));
    // The tunnel is the floor through the two rows of the south wall above the strip.
    for (int x = 87; x <= 90; ++x) {
        for (int y = 96; y <= 97; ++y) {
            EXPECT_EQ(b.TerrainGrid(x, y), TerrainFloor) << x << ", " << y;
            b.BlockGrid(x, y) = 1;
        }
    }
    EXPECT_FALSE(goalReached(b));
}

}  // namespace
}  // namespace zorgant
