#pragma once
// A fixed-point number with four decimals in a 64-bit integer: the view position is
// held this way and stored this way in the battlefield files.
#include <cstdint>

#include "../../platform/base/rounding.h"

namespace zorgant {

class Currency {
public:
    constexpr Currency() = default;
    Currency(double v) { *this = v; }  // NOLINT: it stands for a number
    Currency& operator=(double v)
    {
        const double scaled = roundHalfEven(v * 10000.0);
        if (!(scaled >= -9.2e18 && scaled <= 9.2e18)) raiseOverflow("currency", v);
        raw_ = static_cast<std::int64_t>(scaled);
        return *this;
    }
    operator double() const { return static_cast<double>(raw_) / 10000.0; }  // NOLINT
    Currency& operator+=(double d) { return *this = double(*this) + d; }
    Currency& operator-=(double d) { return *this = double(*this) - d; }

    std::int64_t raw() const { return raw_; }
    static Currency fromRaw(std::int64_t raw)
    {
        Currency c;
        c.raw_ = raw;
        return c;
    }

private:
    std::int64_t raw_ = 0;
};

}  // namespace zorgant
