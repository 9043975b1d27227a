#pragma once
// How large a cell is drawn on a screen of a given size. The pool has one fog overlay for
// every cell of the drawn window and no more (elements 801..1090); on a screen that would
// show more cells than that, the cell grows by whole pixels until the window fits, so
// that every cell seen has its overlay and every machine a sprite, and the cells meet
// pixel on pixel.
namespace zorgant {

// Screen units a world unit takes on the map view of a screen this large (screen units):
// 1 where the game's own cell of 1025 units fits, more on larger screens.
double fittingViewScale(double screenWidth, double screenHeight);
// Whole cells across a screen dimension at a scale (ViewCols, ViewRows).
int viewCells(double screenUnits, double scale);

}  // namespace zorgant
