#pragma once
// What the fuzz targets of the two mission formats share: a battle as the campaign holds
// it when a mission is loaded, and the goal tests that read the loaded rows at once.
#include <cstdint>
#include <vector>

#include "game/games/rules.h"
#include "game/games/world.h"
#include "game/state/headless_screen.h"

namespace zorgant::fuzz {

struct MissionBattle {
    Battle b;
    HeadlessScreen screen;
    Random random{1};
    Rules rules{b, screen, random};

    Battle blank = startingBattle();  // what every load starts from

    // A blank battle as the battle screen's start leaves it.
    static Battle startingBattle()
    {
        Battle start;
        parkUnitRows(start);
        fillWeaponTable(start);
        start.ViewCols = 18;
        start.ViewRows = 14;
        return start;
    }

    void reset(int faction)
    {
        b = blank;
        screen.clearState();
        b.Faction = faction;
    }

    // Every row's goal test in the first mission's test tick; then the buildings stamped.
    void exercise(int mission)
    {
        b.Mission = mission;
        b.CycleTick = 3;
        for (int row = 0; row <= LastUnitRow; ++row) {
            try {
                b.CurUnit = row;
                rules.SMLEVEL();
            } catch (const GameError&) {
            }
        }
        try {
            rules.ob_pr_zd();
        } catch (const GameError&) {
        }
    }
};

// The bytes loaded for either faction (the tank player at "легко", the spider player at
// "трудно"), the goals tested; the second battle is stored again (the writer takes every
// value the same way whichever faction loaded it, and writing both doubled the cost of an
// input).
template <typename Load, typename Write>
void loadForBothFactions(const std::uint8_t* data, std::size_t size, int mission, Load load, Write write)
{
    // The bytes are read where the fuzzer keeps them; the battle is stored again into one
    // image that keeps its full length from input to input.
    const RecordReader file({data, size});
    static MissionBattle game;
    static BinaryRecord copy = BinaryRecord::inMemory();
    for (const int faction : {0, 1}) {
        game.reset(faction);
        game.screen.difficultyLevel = faction * 2;
        game.b.Mission = mission;
        try {
            load(game.rules, file);
        } catch (const GameError&) {
        }
        game.exercise(mission);
    }
    write(game.b, copy);
}

}  // namespace zorgant::fuzz
