// The view onto the map: where it is, and the minimap's clearing.
#include <algorithm>

#include "../../platform/base/screen_units.h"
#include "../../platform/forms/application.h"
#include "drawing_rules.h"
#include "view_fit.h"

namespace zorgant {

void DrawingRules::sdvig()
{
    // The minimap gives every cell 25 units, so the view's world position becomes a minimap
    // position. For example, ViewX equal to 4 * CellSize gives column 100.
    const double column = 25.0 * b.ViewX / CellSize;
    const double row = 25.0 * b.ViewY / CellSize;
    b.MapViewLeft = roundToInt(column + 50);
    b.MapViewRight = roundToInt(column + 25.0 * b.ViewCols);
    b.MapViewTop = roundToInt(row);
    b.MapViewBottom = roundToInt(row + 25.0 * b.ViewRows);
    // The whole minimap is cleared after the view's edges are recomputed.
    erasekart();
}

// For example, 8000 screen units at scale 1 give 8000 / 1025, which is 7 whole cells.
int viewCells(double screenUnits, double scale) { return static_cast<int>(roundHalfEven(screenUnits / scale)) / CellSize; }

double fittingViewScale(double screenWidth, double screenHeight)
{
    // The drawn window spans ViewCols - 1 columns and ViewRows + 1 rows.
    const auto fits = [&](double scale) {
        // A scale fits when the drawn window has no more cells than there are fog sprites between
        // the last general sprite and the last fog sprite.
        return (viewCells(screenWidth, scale) - 1) * (viewCells(screenHeight, scale) + 1) <= LastFogSprite - LastGeneralSprite;
    };
    if (fits(1)) return 1;
    const int gamePixels = CellSize / UnitsPerPixel;  // the cell at the game's own size, 68 pixels
    // The cell grows by one pixel at a time. As it grows, fewer cells fit on the screen, so the
    // product keeps falling and the loop ends.
    for (int pixels = gamePixels + 1;; ++pixels) {
        const double scale = double(pixels) * UnitsPerPixel / CellSize;
        if (fits(scale)) return scale;
    }
}

double displayScale(int pixelWidth, int pixelHeight, double dotsPerInch)
{
    const double fit = fittingViewScale(pixelsToUnits(pixelWidth), pixelsToUnits(pixelHeight));
    // Caps the density so that the screens never drop below 1024 x 768 of their own pixels.
    const double roomiest = std::min(pixelWidth / 1024.0, pixelHeight / 768.0);
    const double density = std::min(dotsPerInch / 96.0, roomiest);
    return std::max(fit, density);
}

void adoptDisplay(forms::Application& app, int pixelWidth, int pixelHeight, double dotsPerInch)
{
    app.screenScale = displayScale(pixelWidth, pixelHeight, dotsPerInch);
    // The screens' own size is the display's size divided by the scale.
    app.screenWidth = pixelsToUnits(pixelWidth) / app.screenScale;
    app.screenHeight = pixelsToUnits(pixelHeight) / app.screenScale;
}

void DrawingRules::erasekart() { screen.minimap().fillBox(0, 0, 2500, 2500, forms::colors::Black); }

}  // namespace zorgant
