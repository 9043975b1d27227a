#pragma once
// Pieces of a blank world and of a stored map that the battle screen's start, the map
// compiler and the editor share.
#include "rules.h"

namespace zorgant {

// The first twelve fields of every building row (the construction countdown stays).
void clearBuildings(Battle& b);
// Charge, damage and range of weapon kinds 1..7.
void fillWeaponTable(Battle& b);
// Every unit row free, with the parked values the battle screen's start gives them.
void parkUnitRows(Battle& b);
// The map border closed to movement.
void closeBorder(Battle& b);

// Storing a map: the player's machines and buildings are numbered afresh kind by kind.
void renumberForMap(Battle& b);
// How far the opponent's building has come: 1 with a solar battery, 2 with a weapons
// factory, 4 with a machine factory (the last that applies wins), else 0.
int enemyBuildStage(const Battle& b);

// Laying the map as the editor does.
// Terrain of an editor tool code on cell (x, y): 10 grass (a random variant), 11 floor,
// 12 wall (joined with its neighbours), 13..15 deposits, 16..19 the four mountains,
// 20 corpse; laying anything but a wall re-joins the walls around it.
void layTerrain(Rules& rules, int code, int x, int y);
// A unit of a kind on cell (x, y) for the player (rows 0..100) or the opponent; the row
// used, or -1 when the cell is closed or no row is free.
int placeUnit(Battle& b, bool player, int kind, int x, int y);
// The same in a given row (the side is the row's), whatever the row held and whether or
// not the cell is open.
void placeUnitInRow(Battle& b, int row, int kind, int x, int y);
// A building (kind 1..4) or device (5 and up) with its top-left on cell (x, y).
int placeBuilding(Rules& rules, int kind, int side, int x, int y);
// An item (code 0..6; 0 removes) on the ground of cell (x, y), with a new item's charge.
void placeItem(Battle& b, int code, int x, int y);

}  // namespace zorgant
