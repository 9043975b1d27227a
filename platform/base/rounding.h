#pragma once
// Numbers as the game counts them: "rounded" is to the nearest whole number with
// halves going to the even neighbour; integer division truncates toward zero.
#include <cmath>
#include <cstdint>

#include "game_error.h"

namespace zorgant {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). This is what
// the processor does in its default rounding mode, which the program never changes.
inline double roundHalfEven(double v) { return std::nearbyint(v); }

// Rounded to a whole number that must fit a 32-bit field.
inline std::int32_t roundToInt(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raiseOverflow("rounded value", r);
    return static_cast<std::int32_t>(r);
}

// Integer division toward zero (the game's "\" operator); a zero divisor is a run-time error.
inline std::int64_t divTrunc(std::int64_t a, std::int64_t b)
{
    if (b == 0) throw GameError("division by zero");
    return a / b;  // C++ already truncates toward zero
}

}  // namespace zorgant
