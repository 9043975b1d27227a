// The wall joiner: every wall cell shows the piece that fits its neighbours.
#include "rules.h"

namespace zorgant {

namespace {

// Wall codes form one closed range, TerrainWallFirst to TerrainWallLone inclusive, so any code
// between them counts as a wall.
bool isWall(int code) { return code >= TerrainWallFirst && code <= TerrainWallLone; }

}  // namespace

// Unless code is 12, each orthogonal neighbour inside 1..99 that holds a wall is rebuilt.
// stena_build reads its cell only from b.WallX and b.WallY, so both must be set before each call.
void Rules::prov_stena(int code, int x, int y)
{
    if (code == 12) return;
    const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : neighbours) {
        // Keeping neighbours within 1..99 keeps stena_build's reads at x±1 and y±1 within 0..100.
        if (nx < 1 || nx > 99 || ny < 1 || ny > 99 || !isWall(b.TerrainGrid(nx, ny))) continue;
        b.WallX = nx;
        b.WallY = ny;
        stena_build();
    }
}

void Rules::stena_build()
{
    // The cell starts as piece 13 and each neighbour check refines it in turn. For example, a wall
    // above gives 12, no wall to the right leaves it, and a wall below turns 12 into 10.
    // Neighbours are adjusted too: above, 12 becomes 10; left, 13 becomes 7.
    const int x = b.WallX, y = b.WallY;
    auto T = [this](int cx, int cy) -> Byte& { return b.TerrainGrid(cx, cy); };
    b.BlockGrid(x, y) = 1;
    T(x, y) = 13;
    b.SolidGrid(x, y) = 1;
    if (y > 0) {
        if (isWall(T(x, y - 1))) T(x, y) = 12;
        if (T(x, y - 1) == 7 || T(x, y - 1) == 8) T(x, y - 1) = 9;
        if (T(x, y - 1) == 12) T(x, y - 1) = 10;
        if (T(x, y - 1) == 13) T(x, y - 1) = 11;
    }
    if (x > 0) {
        if (T(x - 1, y) == 10 || T(x - 1, y) == 11) T(x - 1, y) = 9;
        if (T(x - 1, y) == 12 || T(x - 1, y) == 13) T(x - 1, y) = 7;
    }
    // A wall to the right overrides the 12 or 13 chosen from above. The check below then refines
    // whatever piece this leaves.
    if (x < 100 && isWall(T(x + 1, y))) T(x, y) = 7;
    if (y < 100) {
        if (isWall(T(x, y + 1))) {
            if (T(x, y) == 7 || T(x, y) == 8) {
                T(x, y) = 9;
            } else if (T(x, y) == 12) {
                T(x, y) = 10;
            } else if (T(x, y) == 13) {
                T(x, y) = 11;
            }
        }
        if (T(x, y + 1) == 11) {
            T(x, y + 1) = 10;
        } else if (T(x, y + 1) == 13) {
            T(x, y + 1) = 12;
        }
    }
    // Piece 7 is replaced by 7 plus the rounded next random value. Reseeding from the clock makes
    // repeated builds differ.
    random.seedFromClock();
    if (T(x, y) == 7) T(x, y) = 7 + roundToInt(random.next());
}

}  // namespace zorgant
