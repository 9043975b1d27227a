// Movement: the order of the direction rules, turning the shorter way, 25 steps a cell,
// reserving and freeing cells, corners that cannot be cut, detours and boxed-in units.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Runs the rules fixture's battle tick by tick and records the cells a unit passes through, so the
// tests can check its path, its turning order, when BlockGrid reserves and frees a cell, and what
// it does when walls are in the way. walk is called after a unit has been sent on with sendTo. It
// stops once the unit's X and Y equal its DestX and DestY, or after limit ticks.
struct Movement : ::testing::Test, testing::RulesFixture {
    // Runs ticks until the unit rests at its destination (or the limit); the cells it
    // stood on, in order.
    Cells walk(int row, int limit = 5000)
    {
        Cells path{cell(row)};
        for (int i = 0; i < limit; ++i) {
            ticks(1);
            const UnitRow& u = b.UnitTable[row];
            // A cell is added only while Battle::onCell holds for the unit's position and the cell
            // differs from the last one added, so the steps between cells and the ticks spent
            // waiting on one cell add nothing.
            if (Battle::onCell(u.X, u.Y) && cell(row) != path.back()) path.push_back(cell(row));
            if (u.X == u.DestX && u.Y == u.DestY) break;
        }
        return path;
    }
};

TEST_F(Movement, DiagonalFirstThenStraight)
{
    const int row = unit(true, KindTank, 12, 25);
    sendTo(row, 10, 20);
    const Cells path = walk(row);
    // From (12, 25) to (10, 20): two diagonal steps close the gap of two in x, and three straight
    // steps close what is left in y.
    EXPECT_EQ(path, (Cells{{12, 25}, {11, 24}, {10, 23}, {10, 22}, {10, 21}, {10, 20}}));
}

TEST_F(Movement, HalfTurnsGoClockwiseFromUpAndCounterClockwiseFromDown)
{
    const int row = unit(true, KindTank, 30, 30);
    UnitRow& u = b.UnitTable[row];
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {0, 4, {1, 2, 3, 4, 4}}, {4, 0, {3, 2, 1, 0, 0}}, {7, 1, {0, 1, 1}}, {1, 7, {0, 7, 7}}, {2, 6, {3, 4, 5, 6}},
    };
    for (const auto& [from, to, steps] : cases) {
        u.Dir = from;
        u.WantDir = to;
        // turn acts on the unit in b.CurUnit, so it is set again for every case.
        b.CurUnit = row;
        for (int expected : steps) {
            rules.turn();
            EXPECT_EQ(u.Dir, expected) << from << " -> " << to;
        }
    }
}

TEST_F(Movement, ACellTakesTwentyFiveStepsReservedAtTheFirstAndFreedAtTheSixteenth)
{
    const int row = unit(true, KindTank, 30, 30);  // faces right already
    sendTo(row, 31, 30);
    ticks(1);
    // One step is 41 units, a 1025-unit cell split into 25 steps.
    EXPECT_EQ(b.UnitTable[row].X, 30 * 1025 + 41);
    EXPECT_EQ(b.BlockGrid(31, 30), 1);
    EXPECT_EQ(b.BlockGrid(30, 30), 1);
    ticks(14);
    EXPECT_EQ(b.BlockGrid(30, 30), 1);  // 15 steps: still held
    ticks(1);
    EXPECT_EQ(b.BlockGrid(30, 30), 0);  // the sixteenth step lets it go
    ticks(9);
    // Twenty-five ticks in all bring the tank exactly onto the next cell.
    EXPECT_EQ(b.UnitTable[row].X, 31 * 1025);
    ticks(3);
    EXPECT_EQ(b.UnitTable[row].X, 31 * 1025);  // arrived, holds its cell
    EXPECT_EQ(b.BlockGrid(31, 30), 1);
}

TEST_F(Movement, NoDiagonalStepPastAClosedCorner)
{
    const int row = unit(true, KindTank, 40, 40);
    wall(41, 40);  // the cell to the right of the start
    sendTo(row, 43, 37);
    const Cells path = walk(row);
    EXPECT_EQ(path.back(), (std::pair{43, 37}));
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto [x0, y0] = path[i - 1];
        const auto [x1, y1] = path[i];
        // Only diagonal moves are checked: both cells beside the corner they pass must be open.
        if (x0 != x1 && y0 != y1) {
            EXPECT_EQ(b.BlockGrid(x1, y0), 0) << "cut the corner at " << x1 << "," << y0;
            EXPECT_EQ(b.BlockGrid(x0, y1), 0) << "cut the corner at " << x0 << "," << y1;
        }
    }
}

TEST_F(Movement, ADetourLeadsRoundAWall)
{
    for (int y = 14; y <= 26; ++y) wall(50, y);
    const int row = unit(true, KindTank, 45, 20);
    sendTo(row, 55, 20);
    const Cells path = walk(row);
    EXPECT_EQ(path.back(), (std::pair{55, 20}));
    for (const auto& [x, y] : path) EXPECT_EQ(b.BlockGrid(x, y) == 1 && b.TerrainGrid(x, y) == TerrainWallLone, false);
}

TEST_F(Movement, ABoxedInUnitTurnsAndWaits)
{
    const int row = unit(true, KindTank, 60, 60);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx || dy) wall(60 + dx, 60 + dy);
        }
    }
    sendTo(row, 70, 60);
    ticks(200);
    EXPECT_EQ(b.UnitTable[row].X, 60 * 1025);
    EXPECT_EQ(b.UnitTable[row].Y, 60 * 1025);
    EXPECT_EQ(b.DirHold[row], -1);
}

TEST_F(Movement, ADestinationOnAClosedCellIsApproachedToTheObstacle)
{
    wall(70, 50);
    const int row = unit(true, KindTank, 65, 50);
    sendTo(row, 70, 50);
    ticks(1000);
    // The wall stands on the destination, so the tank ends one cell short, at (69, 50).
    EXPECT_EQ(cell(row), (std::pair{69, 50}));
    EXPECT_EQ(b.DirHold[row], -1);
}

TEST_F(Movement, AWreckFinishesItsCrossingAndStops)
{
    const int row = unit(true, KindTank, 30, 40);
    sendTo(row, 35, 40);
    ticks(5);
    b.UnitTable[row].HP = WreckHP;
    ticks(30);
    // After five steps the tank is part-way to cell 31. As a wreck it finishes that crossing, and
    // its destination is cut back to that cell.
    EXPECT_EQ(b.UnitTable[row].X, 31 * 1025);
    EXPECT_EQ(b.UnitTable[row].DestX, 31 * 1025);
}

}  // namespace
}  // namespace zorgant
