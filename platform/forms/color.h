#pragma once
// The colours of the screen toolkit: a colour as its three components, and the named
// colours every screen uses.
#include <cstdint>

namespace zorgant::forms {

// Colours are red, green and blue components, 0..255 each.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color DarkRed{128, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Cyan{0, 255, 255};
inline constexpr Color Grey{128, 128, 128};
inline constexpr Color ButtonFace{212, 208, 200};  // the grey of a plain button
}  // namespace colors

}  // namespace zorgant::forms
