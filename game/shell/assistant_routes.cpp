// The assistant's routes: a breadth-first search on the grid (a diagonal step takes as
// long as a straight one, so every step costs the same), then the longest legs the
// rules' own walk can follow from stop to stop.
#include "assistant_routes.h"

#include <array>
#include <cstdint>

#include "../../platform/base/rounding.h"

namespace zorgant::assist {

namespace {

constexpr int CellCount = MapSize * MapSize;

bool closedTerrain(int code)
{
    return (code >= TerrainWallFirst && code <= TerrainWallLone) || code >= TerrainMountainFirst;
}

int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// What stays closed, looked up once a search, with a frame of closed cells round the
// map so that no step needs a bounds check.
class ClosedMap {
public:
    explicit ClosedMap(const Battle& b)
    {
        closed_.fill(1);
        for (int y = 0; y < MapSize; ++y) {
            for (int x = 0; x < MapSize; ++x) closed_[framed(x, y)] = closedForGood(b, x, y) ? 1 : 0;
        }
    }
    static int index(int x, int y) { return y * MapSize + x; }
    bool at(int x, int y) const { return closed_[framed(x, y)] != 0; }
    // A step as the rules take it: never past a closed corner.
    bool step(Cell from, int dx, int dy) const
    {
        if (at(from.x + dx, from.y + dy)) return false;
        return dx == 0 || dy == 0 || (!at(from.x + dx, from.y) && !at(from.x, from.y + dy));
    }
    // The rules' walk from one cell to another: diagonally until level, then straight.
    bool walk(Cell from, Cell to) const
    {
        while (!(from == to)) {
            const int dx = sign(to.x - from.x), dy = sign(to.y - from.y);
            if (!step(from, dx, dy)) return false;
            from = {from.x + dx, from.y + dy};
        }
        return true;
    }

private:
    static constexpr int Framed = MapSize + 2;
    static std::size_t framed(int x, int y) { return static_cast<std::size_t>((y + 1) * Framed + x + 1); }
    std::array<std::uint8_t, Framed * Framed> closed_;
};

constexpr int Steps[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

// The cells of a shortest path, from its start to the goal; empty when there is none.
std::vector<Cell> shortestPath(const ClosedMap& closed, Cell from, Cell to)
{
    constexpr std::int16_t Unseen = -1;
    std::array<std::int16_t, CellCount> cameFrom;
    cameFrom.fill(Unseen);
    std::array<std::int16_t, CellCount> queue;
    int head = 0, tail = 0;
    const int start = ClosedMap::index(from.x, from.y), goal = ClosedMap::index(to.x, to.y);
    cameFrom[start] = static_cast<std::int16_t>(start);
    queue[tail++] = static_cast<std::int16_t>(start);
    while (head < tail && cameFrom[goal] == Unseen) {
        const int at = queue[head++];
        const Cell c{at % MapSize, at / MapSize};
        for (const auto& d : Steps) {
            if (!closed.step(c, d[0], d[1])) continue;
            const int next = ClosedMap::index(c.x + d[0], c.y + d[1]);
            if (cameFrom[next] != Unseen) continue;
            cameFrom[next] = static_cast<std::int16_t>(at);
            queue[tail++] = static_cast<std::int16_t>(next);
        }
    }
    if (cameFrom[goal] == Unseen) return {};
    std::vector<Cell> path;
    for (int at = goal; at != start; at = cameFrom[at]) path.push_back({at % MapSize, at / MapSize});
    path.push_back(from);
    return {path.rbegin(), path.rend()};
}

}  // namespace

Cell cellOf(const UnitRow& u)
{
    return {roundToInt(double(u.X) / CellSize), roundToInt(double(u.Y) / CellSize)};
}

bool closedForGood(const Battle& b, int x, int y)
{
    if (!isClosed(b.BlockGrid, x, y)) return false;
    const bool border = x == 0 || y == 0 || x == LastCell || y == LastCell;
    return border || b.SolidGrid(x, y) == 1 || closedTerrain(b.TerrainGrid(x, y));
}

std::vector<Cell> findRoute(const Battle& b, Cell from, Cell to)
{
    if (!Grid<Byte>::inside(from.x, from.y) || !Grid<Byte>::inside(to.x, to.y)) return {};
    const ClosedMap closed(b);
    if (closed.at(to.x, to.y)) return {};
    const std::vector<Cell> path = shortestPath(closed, from, to);
    if (path.empty()) return {};
    std::vector<Cell> stops;
    for (std::size_t i = 0; i + 1 < path.size();) {
        std::size_t j = i + 1;
        while (j + 1 < path.size() && closed.walk(path[i], path[j + 1])) ++j;
        stops.push_back(path[j]);
        i = j;
    }
    if (stops.empty()) stops.push_back(to);
    return stops;
}

}  // namespace zorgant::assist
