#pragma once
#include "../state/battle.h"

namespace zorgant {

// The pool element under a point of the view (screen units): the highest visible element
// whose picture covers it, or 0.
int elementAt(const Battle& b, double x, double y);

}  // namespace zorgant
