#pragma once
// Changing Лимбус's password from a terminal: the present password (the default one
// while none is set), then the new one twice. Typing is not shown when the input is a
// terminal, and a signal that ends the program meanwhile leaves the terminal showing it.
#include <iosfwd>

#include "password.h"

namespace zorgant::limbus {

// Returns the program's exit code: 0 changed, 1 refused.
int changePassword(std::istream& in, std::ostream& out, int rounds = DefaultRounds);

}  // namespace zorgant::limbus
