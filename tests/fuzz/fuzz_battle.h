#pragma once
// The battle a fuzz target loads its bytes into: the battle screen's blank world of a
// single game, without a window, and the few ticks it then runs. Every target that reads
// a battlefield (maps and saved games, the missions) follows the same steps: read the
// bytes where they lie, refuse what the game refuses, run a few ticks of what it
// accepts, store it again into an image of the right size.
#include <cstdint>
#include <span>

#include "game/games/rules.h"
#include "game/games/world.h"
#include "game/state/headless_screen.h"

namespace zorgant::fuzz {

struct FuzzBattle {
    Battle b;
    HeadlessScreen screen;
    Random random{1};
    Rules rules{b, screen, random};
    Battle blank;  // what every input starts from

    FuzzBattle()
    {
        random.fixSeed(1);
        clearBuildings(b);
        fillWeaponTable(b);
        parkUnitRows(b);
        closeBorder(b);
        rules.ozenkaunitov();
        b.FogGrid.fill(FogHidden);
        b.EditorMode = 0;
        b.UfosEnabled = 1;
        b.SoundOff = 0;
        b.EffectsVolume = -600;
        b.SoundAbsorption = 30;
        b.ViewCols = 20;  // a 1280 x 1024 screen
        b.ViewRows = 15;
        blank = b;
    }

    // A new input: the blank world again, the same random numbers every time.
    void reset()
    {
        b = blank;
        random.fixSeed(1);
        screen.clearState();
    }

    // After a load, as the file panel goes on: everything under fog, the view's frame on
    // the minimap, then the ticks while the battle's timer runs.
    void run(int ticks)
    {
        b.FogGrid.fill(FogHidden);
        rules.sdvig();
        for (int t = 0; t < ticks && screen.timer; ++t) rules.Timer1_Timer();
    }
};

}  // namespace zorgant::fuzz
