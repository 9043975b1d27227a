#pragma once
// What lies under the mouse on the map view: the press, release and drop handlers of
// the battle screen find the pool element there.
#include "../state/battle.h"

namespace zorgant {

// The pool element under a point of the view (screen units): the highest visible element
// whose picture covers it, or 0.
int elementAt(const Battle& b, double x, double y);

}  // namespace zorgant
