#pragma once
// The battle screen of a single game on a blank world, for a test that lays out its own
// battlefield, with both leaders on the map (so that the battle goes on) and the view at
// (10, 10).
#include <gtest/gtest.h>

#include "game/games/form3_mouse.h"
#include "game/games/world.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"

namespace zorgant::testing {

struct BlankBattle : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    Form3* s = nullptr;
    Battle* b = nullptr;

    void startBlank(int faction = 0)
    {
        s = &startBlankBattle(t, faction);
        b = &s->battle;
        placeUnit(*b, true, KindLeader, 3, 3);
        placeUnit(*b, false, KindLeader, 97, 97);
        b->ViewX = 10.0 * CellSize;
        b->ViewY = 10.0 * CellSize;
        s->rules.sdvig();
    }
    // One tick with everything in sight, so that the pool shows the battle.
    void draw()
    {
        b->FogGrid.fill(0);
        b->CycleTick = 1;
        s->Timer1_Timer();
    }
    // The pool element drawn on a cell (0: nothing is).
    int element(int x, int y) const { return elementAt(*b, x * double(CellSize) + 512 - b->ViewX, y * double(CellSize) + 512 - b->ViewY); }
};

}  // namespace zorgant::testing
