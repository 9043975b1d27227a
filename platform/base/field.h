#pragma once
// A table field of a fixed width. A value that does not fit its field raises the game's
// run-time error when it is stored, instead of wrapping around silently.
//
// Arithmetic on fields counts the way the game's whole numbers count: the result of a
// sum, difference, product, quotient or remainder of fields and whole numbers is a
// 32-bit number, and a result outside that range (or a division by zero) is the
// run-time error too. Values read from a file can hold anything their widths allow, so
// no rule that computes with them may ever step outside what the numbers hold. With a
// floating number the arithmetic is floating, as usual.
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "game_error.h"

namespace zorgant {

template <typename T>
class Field {
public:
    using value_type = T;

    constexpr Field() = default;
    constexpr explicit Field(long long v) : value_(narrow(v)) {}

    // A value of the field's own type, which always fits.
    static constexpr Field of(T v)
    {
        Field f;
        f.value_ = v;
        return f;
    }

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

namespace fieldmath {

template <typename V>
inline constexpr bool isField = false;
template <typename T>
inline constexpr bool isField<Field<T>> = true;

// What a field computes with: another field, a whole number of at most 32 bits (or an
// enumeration), or a floating number.
template <typename V>
concept WholeOperand = isField<V> || std::is_enum_v<V> || (std::integral<V> && !std::same_as<V, bool> && sizeof(V) <= 4);
template <typename V>
concept Operand = WholeOperand<V> || std::floating_point<V>;

// Two operands of which at least one is a field.
template <typename A, typename B>
concept FieldPair = Operand<A> && Operand<B> && (isField<A> || isField<B>);

template <typename V>
constexpr auto value(V v)
{
    if constexpr (isField<V>) {
        return static_cast<long long>(static_cast<typename V::value_type>(v));
    } else if constexpr (std::floating_point<V>) {
        return v;
    } else {
        return static_cast<long long>(v);
    }
}

// A whole result, in the 32-bit range or the run-time error.
constexpr int checked(long long v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        raiseOverflow("arithmetic", static_cast<double>(v));
    }
    return static_cast<int>(v);
}

constexpr long long divisor(long long v)
{
    if (v == 0) throw GameError("division by zero");
    return v;
}

}  // namespace fieldmath

// The operands' values are at most 32 bits wide, so their exact result always fits the
// 64 bits it is computed in before it is checked.
template <typename A, typename B>
    requires fieldmath::FieldPair<A, B>
constexpr auto operator+(A a, B b)
{
    if constexpr (fieldmath::WholeOperand<A> && fieldmath::WholeOperand<B>) {
        return fieldmath::checked(fieldmath::value(a) + fieldmath::value(b));
    } else {
        return fieldmath::value(a) + fieldmath::value(b);
    }
}

template <typename A, typename B>
    requires fieldmath::FieldPair<A, B>
constexpr auto operator-(A a, B b)
{
    if constexpr (fieldmath::WholeOperand<A> && fieldmath::WholeOperand<B>) {
        return fieldmath::checked(fieldmath::value(a) - fieldmath::value(b));
    } else {
        return fieldmath::value(a) - fieldmath::value(b);
    }
}

template <typename A, typename B>
    requires fieldmath::FieldPair<A, B>
constexpr auto operator*(A a, B b)
{
    if constexpr (fieldmath::WholeOperand<A> && fieldmath::WholeOperand<B>) {
        return fieldmath::checked(fieldmath::value(a) * fieldmath::value(b));
    } else {
        return fieldmath::value(a) * fieldmath::value(b);
    }
}

template <typename A, typename B>
    requires fieldmath::FieldPair<A, B>
constexpr auto operator/(A a, B b)
{
    if constexpr (fieldmath::WholeOperand<A> && fieldmath::WholeOperand<B>) {
        return fieldmath::checked(fieldmath::value(a) / fieldmath::divisor(fieldmath::value(b)));
    } else {
        return fieldmath::value(a) / fieldmath::value(b);
    }
}

template <typename A, typename B>
    requires fieldmath::FieldPair<A, B> && fieldmath::WholeOperand<A> && fieldmath::WholeOperand<B>
constexpr int operator%(A a, B b)
{
    return fieldmath::checked(fieldmath::value(a) % fieldmath::divisor(fieldmath::value(b)));
}

template <typename T>
constexpr int operator-(Field<T> a)
{
    return fieldmath::checked(-fieldmath::value(a));
}

// A plain whole number that takes a field in.
template <typename T>
constexpr int& operator+=(int& a, Field<T> b)
{
    return a = a + b;
}
template <typename T>
constexpr int& operator-=(int& a, Field<T> b)
{
    return a = a - b;
}

}  // namespace zorgant
