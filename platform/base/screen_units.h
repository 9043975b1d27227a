#pragma once
// Screen units: positions and sizes of every screen are in 1/1440 inch, 15 to a pixel
// on a display of 96 dots per inch. The battle's world units are the same units.
#include "rounding.h"

namespace zorgant {

inline constexpr int UnitsPerPixel = 15;

// The one rule that turns screen units into pixels. Apply it to both edges of a thing
// (never to a width), so that neighbours meet without seams or gaps.
inline int unitsToPixels(double units, double pixelsPerPixel = 1.0)
{
    return static_cast<int>(roundHalfEven(units * pixelsPerPixel / UnitsPerPixel));
}

inline constexpr int pixelsToUnits(int pixels) { return pixels * UnitsPerPixel; }

}  // namespace zorgant
