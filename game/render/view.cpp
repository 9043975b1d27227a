// The view onto the map: where it is, and the minimap's clearing.
#include "../state/rules.h"

namespace zorgant {

void Rules::sdvig()
{
    const double column = 25.0 * b.ViewX / CellSize;
    const double row = 25.0 * b.ViewY / CellSize;
    b.MapViewLeft = roundToInt(column + 50);
    b.MapViewRight = roundToInt(column + 25.0 * b.ViewCols);
    b.MapViewTop = roundToInt(row);
    b.MapViewBottom = roundToInt(row + 25.0 * b.ViewRows);
    erasekart();
}

void Rules::erasekart() { screen.minimap().fillBox(0, 0, 2500, 2500, forms::colors::Black); }

}  // namespace zorgant
