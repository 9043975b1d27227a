#pragma once
// Routes for the player's assistant: a search over the cells that stay closed whatever
// the machines do (the map's border, walls, mountains, corpses and buildings), cut into
// legs that the rules' own walk covers. Machines in the way are left to the rules' detour.
#include <vector>

#include "../state/battle.h"

namespace zorgant::assist {

struct Cell {
    int x = 0, y = 0;
    friend bool operator==(Cell, Cell) = default;
};

// The cell (rounded) a machine counts as its own.
Cell cellOf(const UnitRow& u);

// Closed now, and by something that does not move away.
bool closedForGood(const Battle& b, int x, int y);

// The stops of a route from one cell to another: each is reached from the one before by
// the rules' walk (diagonally until level with it, then straight) over cells open for
// good, and the last is the goal. Empty when no route reaches the goal or the goal is
// closed for good; just the goal when the rules' walk gets there by itself.
std::vector<Cell> findRoute(const Battle& b, Cell from, Cell to);

}  // namespace zorgant::assist
