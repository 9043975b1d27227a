#pragma once
// The one run-time error of the game. Anything that would be undefined behaviour in
// the battle (a table index out of range, a field that overflows its width, a missing
// control) raises it; the places the game names (the tick, a handler) catch it and
// report it the way the game does.
#include <stdexcept>
#include <string>

namespace zorgant {

class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void raiseIndexError(const char* table, long long index);
[[noreturn]] void raiseOverflow(const char* what, double value);

}  // namespace zorgant
