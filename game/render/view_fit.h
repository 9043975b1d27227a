#pragma once
// How large a cell is drawn on a screen of a given size. The pool has one fog overlay for
// every cell of the drawn window and no more (elements 801..1090); on a screen that would
// show more cells than that, the cell grows by whole pixels until the window fits, so
// that every cell seen has its overlay and every machine a sprite, and the cells meet
// pixel on pixel.
namespace zorgant {

namespace forms {
class Application;
}

// Screen units a world unit takes on the map view of a screen this large (screen units):
// 1 where the game's own cell of 1025 units fits, more on larger screens.
double fittingViewScale(double screenWidth, double screenHeight);
// Whole cells across a screen dimension at a scale (ViewCols, ViewRows).
int viewCells(double screenUnits, double scale);

// The display pixels one pixel of the screens takes on a display this large (pixels) and
// dense: as much as the map's cells grow there to fit the drawn window, so that the whole
// screen grows with them, and as much as the display's density asks (96 dots per inch is
// the game's own) where that is more, though the density alone never leaves the screens
// less than 1024 x 768 pixels of their own.
double displayScale(int pixelWidth, int pixelHeight, double dotsPerInch);
// The application shown on such a display: its scale, and the display's size in the
// screens' own units.
void adoptDisplay(forms::Application& app, int pixelWidth, int pixelHeight, double dotsPerInch = 96);

}  // namespace zorgant
