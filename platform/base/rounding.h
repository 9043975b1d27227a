#pragma once
// Numbers as the game counts them: "rounded" is to the nearest whole number with
// halves going to the even neighbour; integer division truncates toward zero.
#include <cmath>
#include <cstdint>

#include "game_error.h"

namespace zorgant {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double roundHalfEven(double v)
{
    const double below = std::floor(v);
    const double fraction = v - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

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
