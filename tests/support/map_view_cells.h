#pragma once
// Where a cell of the battle lies on the map view's widget, for screen tests that press
// on it.
#include <QPoint>

#include "game/state/battle.h"

namespace zorgant::testing {

// The middle of cell (x, y) on the map view, in pixels, on a display where the screens
// take screenScale of its pixels to one of their own.
inline QPoint cellOnView(const Battle& b, int x, int y, double screenScale = 1)
{
    const double scale = b.ViewScale * screenScale / 15;
    return QPoint(static_cast<int>((x * 1025.0 + 512 - b.ViewX) * scale), static_cast<int>((y * 1025.0 + 512 - b.ViewY) * scale));
}

}  // namespace zorgant::testing
