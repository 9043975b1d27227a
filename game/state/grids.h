#pragma once
// The map: six layers of 101 x 101 cells, element (x, y) at y * 101 + x. A cell outside
// 0..100 is the game's run-time error.
#include <array>

#include "../../platform/base/field.h"
#include "../../platform/base/game_error.h"

namespace zorgant {

inline constexpr int MapSize = 101;    // cells 0..100 on both axes
inline constexpr int LastCell = 100;
inline constexpr int CellSize = 1025;  // world units per cell

template <typename T>
class Grid {
public:
    T& operator()(long long x, long long y)
    {
        check(x, y);
        return cells_[static_cast<std::size_t>(y * MapSize + x)];
    }
    const T& operator()(long long x, long long y) const
    {
        check(x, y);
        return cells_[static_cast<std::size_t>(y * MapSize + x)];
    }
    static bool inside(long long x, long long y) { return x >= 0 && y >= 0 && x < MapSize && y < MapSize; }
    // The cells in storage order (y * 101 + x), for the few loops hot enough to check
    // their bounds themselves.
    T* cells() { return cells_.data(); }
    const T* cells() const { return cells_.data(); }
    static constexpr std::size_t storageIndex(int x, int y) { return static_cast<std::size_t>(y * MapSize + x); }
    void fill(long long value)
    {
        for (T& c : cells_) c = value;
    }

private:
    static void check(long long x, long long y)
    {
        if (!inside(x, y)) raiseIndexError("map cell", x < 0 || x >= MapSize ? x : y);
    }
    std::array<T, MapSize * MapSize> cells_{};
};

// Terrain codes.
enum Terrain : int {
    TerrainGrassLast = 5,   // 0..5 grass variants
    TerrainFloor = 6,
    TerrainWallFirst = 7,   // 7..13 wall pieces, 13 a lone piece
    TerrainWallLone = 13,
    TerrainScorchedFirst = 14,  // 14..18
    TerrainAluminium = 19,
    TerrainX11 = 20,
    TerrainEnergy = 21,
    TerrainMountainFirst = 22,  // 22..25
    TerrainCorpse = 26,
};

// A cell that no unit may enter now: the one cell test of the machines' steps, their
// detour and the routes the player's assistant searches, so it stays a single inlined
// lookup.
inline bool isClosed(const Grid<Byte>& blockGrid, long long x, long long y) { return blockGrid(x, y) == 1; }

inline constexpr int FogHidden = 5;
inline constexpr int DepositExhausted = 29999;  // a mined amount above this is used up

// The two layers of the items lying on the ground.
enum ItemLayer : int { ItemCode = 0, ItemCharge = 1 };

struct MapLayers {
    Grid<Byte> TerrainGrid;
    Grid<Byte> BlockGrid;   // 1 = no unit may enter
    Grid<Byte> SolidGrid;   // 1 = stops sight and shots
    Grid<Byte> FogGrid;     // 0..4 seen, 5 hidden
    std::array<Grid<Byte>, 2> GroundItemGrid;  // layer 0 item code, layer 1 its charge
    Grid<Int16> MinedGrid;  // amount mined from the deposit
};

}  // namespace zorgant
