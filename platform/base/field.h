#pragma once
// A table field of a fixed width. Arithmetic is done in a wide type and the result is
// checked when it is stored back, so a value that does not fit its field raises the
// game's run-time error instead of wrapping around silently.
#include <cstdint>
#include <limits>

#include "game_error.h"

namespace zorgant {

template <typename T>
class Field {
public:
    constexpr Field() = default;
    constexpr explicit Field(long long v) : value_(narrow(v)) {}

    constexpr operator T() const { return value_; }

    Field& operator=(long long v)
    {
        value_ = narrow(v);
        return *this;
    }
    Field& operator+=(long long d) { return *this = static_cast<long long>(value_) + d; }
    Field& operator-=(long long d) { return *this = static_cast<long long>(value_) - d; }

private:
    static constexpr T narrow(long long v)
    {
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max())) {
            raiseOverflow("field", static_cast<double>(v));
        }
        return static_cast<T>(v);
    }

    T value_{};
};

using Byte = Field<std::uint8_t>;
using Int16 = Field<std::int16_t>;
using Int32 = Field<std::int32_t>;

static_assert(sizeof(Int16) == 2 && sizeof(Int32) == 4 && sizeof(Byte) == 1);

}  // namespace zorgant
