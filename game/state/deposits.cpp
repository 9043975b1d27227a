/*
 * Finds the nearest usable deposit cell of a sort, either by testing every map cell or by testing
 * only the cells a DepositIndex listed. Both paths pass each cell through depositOfSort and
 * consider in x-outer, y-inner order, so they agree even on ties. nearest sees only the cells
 * listed at the last rebuild.
 */
#include "deposits.h"

namespace zorgant {

namespace {

bool terrainOfSort(int terrain, DepositSort sort)
{
    switch (sort) {
    case DepositSort::Energy: return terrain > 20;
    case DepositSort::X11: return terrain == TerrainX11;
    case DepositSort::Aluminium: return terrain == TerrainAluminium;
    }
    return false;
}

// Squared distances compare exactly as the distances do, ties included.
void consider(NearestDeposit& best, int x, int y, int fromX, int fromY)
{
    const long long dx = x - fromX, dy = y - fromY, d2 = dx * dx + dy * dy;
    // With <=, a later cell at equal distance replaces the earlier one: from (0,0), cells (0,1)
    // and (1,0) both give 1, and (1,0), scanned later, wins.
    if (!best.found() || d2 <= best.distance2) best = {x, y, d2};
}

}  // namespace

bool depositOfSort(const MapLayers& map, DepositSort sort, int x, int y)
{
    return terrainOfSort(map.TerrainGrid(x, y), sort) && map.MinedGrid(x, y) < 30000 && map.BlockGrid(x, y) == 0;
}

NearestDeposit scanNearestDeposit(const MapLayers& map, DepositSort sort, int fromX, int fromY)
{
    NearestDeposit best;
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            if (depositOfSort(map, sort, x, y)) consider(best, x, y, fromX, fromY);
        }
    }
    return best;
}

void DepositIndex::rebuild(const MapLayers& map)
{
    for (auto& list : cells_) list.clear();
    const Byte* terrain = map.TerrainGrid.cells();
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            const int code = terrain[y * MapSize + x];
            // Codes below 19 match no sort; 19 goes only to Aluminium, 20 only to X11, 21 and up
            // only to Energy.
            if (code < TerrainAluminium) continue;
            // x * 101 + y is at most 10200, so it fits 16 bits; pushing in this loop's order keeps
            // the scan's tie rule.
            const auto number = static_cast<std::uint16_t>(x * MapSize + y);
            if (code == TerrainAluminium) cells_[static_cast<int>(DepositSort::Aluminium)].push_back(number);
            if (code == TerrainX11) cells_[static_cast<int>(DepositSort::X11)].push_back(number);
            if (code > 20) cells_[static_cast<int>(DepositSort::Energy)].push_back(number);
        }
    }
}

NearestDeposit DepositIndex::nearest(const MapLayers& map, DepositSort sort, int fromX, int fromY) const
{
    NearestDeposit best;
    for (const std::uint16_t number : cells_[static_cast<int>(sort)]) {
        const int x = number / MapSize, y = number % MapSize;
        // The index records only terrain, so the mined amount and the blocking are tested here at
        // each choice.
        if (depositOfSort(map, sort, x, y)) consider(best, x, y, fromX, fromY);
    }
    return best;
}

}  // namespace zorgant
