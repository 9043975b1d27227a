#pragma once
// A battlefield at full load for the benchmarks: every unit row alive and on its way,
// both sides within range of each other so that they fight, all but three building rows
// standing and the factories at work (the player's putting out machines and items, the
// opponent's ordering whenever a row is free, its construction centres raising what they
// can on the free rows), deposits over the field, the player's workers mining and the
// opponent's choosing their deposits, the view over the fighting.
#include <benchmark/benchmark.h>

#include "../../game/games/rules.h"
#include "../../game/games/world.h"
#include "../../game/render/view_fit.h"
#include "../../game/state/headless_screen.h"

namespace zorgant::bench {

// Lays the full load on a battle whose rules are `rules`; the view is the one the game
// gives a display of this size (screen units; 22 x 12 cells at 1920 x 1080).
inline void fillFullBattle(Battle& b, Rules& rules, double screenWidth = 1920 * 15, double screenHeight = 1080 * 15)
{
    b = Battle{};
    clearBuildings(b);
    fillWeaponTable(b);
    parkUnitRows(b);
    b.FogGrid.fill(FogHidden);
    closeBorder(b);
    b.EditorMode = 0;
    b.SoundOff = 0;
    b.EffectsVolume = -600;
    b.SoundAbsorption = 30;
    b.ViewScale = fittingViewScale(screenWidth, screenHeight);
    b.ViewCols = viewCells(screenWidth, b.ViewScale);
    b.ViewRows = viewCells(screenHeight, b.ViewScale);
    b.ViewX = 30.0 * CellSize;
    b.ViewY = 38.0 * CellSize;
    // A hundred buildings in rows along the top and the bottom of the map, every kind on
    // both sides. The player's factories are busy, each finishing at its own tick.
    rules.ozenkaunitov();
    for (int i = 0; i < 97; ++i) {
        const int x = 2 + (i % 24) * 4, y = i < 48 ? 2 + (i / 24) * 3 : 84 + ((i - 48) / 24) * 3;
        const int row = placeBuilding(rules, 1 + i % 4, (i / 4) % 2, x, y);
        BuildingRow& building = b.BuildingTable[row];
        building.Aluminium = 20000;
        building.Energy = 20000;
        building.X11 = 20000;
        if (building.Side == SidePlayer && (building.Kind == BuildingMachineFactory || building.Kind == BuildingWeaponsFactory)) {
            building.WorkTimer = 2 * (3 + i);
            if (building.Kind == BuildingWeaponsFactory) building.Product = 1 + i % 6;
        }
    }
    // Deposits of the three resources scattered over the field between the bases.
    for (int k = 0; k < 120; ++k) {
        const int x = 3 + (k * 37) % 95, y = 12 + (k * 53) % 70;
        b.TerrainGrid(x, y) = TerrainAluminium + k % 3;
    }
    // Two armies facing each other across the middle, walking past each other.
    const int kinds[] = {KindTank, KindScout, KindBlackDeath, KindLauncher, KindWorker, KindMegatank};
    for (int i = 0; i <= LastPlayerRow; ++i) {
        const int row = placeUnit(b, true, i == 0 ? KindLeader : kinds[i % 6], 20 + (i % 34) * 2, 52 + (i / 34) * 2);
        b.UnitGear[row].WeaponKind = WeaponPR1;
        b.UnitGear[row].WeaponCharge = 250;
        b.UnitTable[row].Stance = StanceAttack;
        b.UnitTable[row].DestX = b.UnitTable[row].X + 15 * CellSize;
        b.UnitTable[row].DestY = b.UnitTable[row].Y - 20 * CellSize;
    }
    for (int i = 0; i < 100; ++i) {
        const int row = placeUnit(b, false, i == 0 ? KindLeader : kinds[i % 6], 21 + (i % 34) * 2, 41 + (i / 34) * 2);
        b.UnitGear[row].WeaponKind = WeaponCannon;
        b.UnitGear[row].WeaponCharge = 250;
        b.UnitTable[row].DestX = b.UnitTable[row].X - 15 * CellSize;
        b.UnitTable[row].DestY = b.UnitTable[row].Y + 20 * CellSize;
    }
    // The workers: the player's mine where they stand, the opponent's stand idle and
    // choose their deposits.
    for (int row = 0; row <= LastUnitRow; ++row) {
        UnitRow& u = b.UnitTable[row];
        if (u.Kind != KindWorker) continue;
        u.DestX = u.X;
        u.DestY = u.Y;
        if (row <= LastPlayerRow) b.TerrainGrid(Battle::cellOf(u.X), Battle::cellOf(u.Y)) = TerrainAluminium + row % 3;
    }
    // Nine of the player's units are selected, as a player keeps them.
    for (int s = 0; s < 9; ++s) b.UnitTable[s + 1].SelSlot = s;
    rules.sdvig();
}

struct FullBattle {
    Battle b;
    HeadlessScreen screen;
    Random random{11};
    Rules rules{b, screen, random};

    FullBattle() { reset(); }

    void reset()
    {
        random.fixSeed(11);
        fillFullBattle(b, rules);
    }
};

// The full battle's ticks, one an iteration, with `afterTick` after each: every 200 ticks
// the battle starts again (`restart` with it), so that the load stays full.
template <typename AfterTick, typename Restart>
void tickFullBattle(benchmark::State& state, FullBattle& battle, AfterTick&& afterTick, Restart&& restart)
{
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % 200 == 0) {
            state.PauseTiming();
            battle.reset();
            restart();
            state.ResumeTiming();
        }
        battle.rules.Timer1_Timer();
        afterTick();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace zorgant::bench
