#pragma once
// The procedures of the battle, by the names the game gives them. Like the game's own
// procedures they take no arguments: they work on the battle's tables and shared fields
// (above all CurUnit, the row being worked on) and touch the screen through BattleScreen.
#include "../../platform/base/random.h"
#include "battle.h"
#include "battle_screen.h"

namespace zorgant {

class Rules {
public:
    Rules(Battle& battle, BattleScreen& screen, Random& random) : b(battle), screen(screen), random(random) {}

    Battle& b;
    BattleScreen& screen;
    Random& random;

    // Map layers: stamps every standing building onto the blocking, sight and fog layers.
    void ob_pr_zd();
    // Walls: joins the wall on (WallX, WallY) with its neighbours; re-joins the walls
    // around cell (x, y) after something other than a wall (tool code) was laid there.
    void stena_build();
    void prov_stena(int code, int x, int y);

    // Prices of the units.
    void ozenkaunitov();
    // View: the minimap rectangle of the view after ViewX or ViewY changed.
    void sdvig();
    void erasekart();
};

}  // namespace zorgant
