#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "../base/rounding.h"

namespace zorgant::forms {

Canvas::Canvas(double widthUnits, double heightUnits, double unitsPerPixel)
    : unitsPerPixel_(unitsPerPixel),
      width_(std::max(1, static_cast<int>(std::ceil(widthUnits / unitsPerPixel)))),
      height_(std::max(1, static_cast<int>(std::ceil(heightUnits / unitsPerPixel)))),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0)
{
}

int Canvas::toPixel(double units) const
{
    // Far off the canvas a position stands just off it, which clips the same; a number
    // that is none stands nowhere.
    const double pixel = roundHalfEven(units / unitsPerPixel_), far = std::max(width_, height_) + 1.0;
    if (pixel > far) return static_cast<int>(far);
    return pixel >= -1 ? static_cast<int>(pixel) : -1;
}

bool Canvas::setPixel(int x, int y, std::uint32_t rgb)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    std::uint32_t& pixel = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (pixel == rgb) return false;
    pixel = rgb;
    uniform_.reset();
    return true;
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, Color color)
{
    // Both corners are part of the box, as in the toolkit this game was drawn with.
    const double x0 = std::min(x1, x2), x3 = std::max(x1, x2), y0 = std::min(y1, y2), y3 = std::max(y1, y2);
    const int left = std::max(toPixel(x0), 0), right = std::min(toPixel(x3), width_ - 1);
    const int top = std::max(toPixel(y0), 0), bottom = std::min(toPixel(y3), height_ - 1);
    if (left > right || top > bottom) return;
    // Text lies on the picture: a box painted over the start of a line covers it.
    bool changed = std::erase_if(printed_, [&](const PrintedLine& l) { return l.x >= x0 && l.x <= x3 && l.y >= y0 && l.y <= y3; }) > 0;
    const std::uint32_t rgb = packRgb(color);
    std::uint32_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(top) * width_;
    for (int y = top; y <= bottom; ++y, row += width_) {
        // The minimap is painted over with the same colours tick after tick: only a
        // real change makes the picture new.
        if (!changed) changed = std::any_of(row + left, row + right + 1, [rgb](std::uint32_t p) { return p != rgb; });
        if (changed) std::fill(row + left, row + right + 1, rgb);
    }
    if (changed && uniform_ != rgb) {
        const bool whole = left == 0 && top == 0 && right == width_ - 1 && bottom == height_ - 1;
        uniform_ = whole ? std::optional(rgb) : std::nullopt;
    }
    if (changed) ++revision_;
}

void Canvas::circle(double cx, double cy, double radius, Color color)
{
    const double r = radius / unitsPerPixel_;
    const double px = cx / unitsPerPixel_, py = cy / unitsPerPixel_;
    const std::uint32_t rgb = packRgb(color);
    const int steps = std::max(16, static_cast<int>(2 * M_PI * r * 2));
    bool changed = false;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        changed |= setPixel(static_cast<int>(std::lround(px + r * std::cos(a))), static_cast<int>(std::lround(py + r * std::sin(a))), rgb);
    }
    if (changed) ++revision_;
}

void Canvas::print(const std::string& text, Color color)
{
    printed_.push_back({currentX, currentY, text, color});
    currentY += lineHeightUnits;
    ++revision_;
}

void Canvas::clear(Color background)
{
    const std::uint32_t rgb = packRgb(background);
    // A canvas known to hold nothing but this colour is not looked at again (the help
    // screen clears its page at every scroll, the status panel at every selected death).
    const bool repaint = uniform_ != rgb;
    const bool changed = !printed_.empty() || (repaint && std::any_of(pixels_.begin(), pixels_.end(), [rgb](std::uint32_t p) { return p != rgb; }));
    if (repaint) std::fill(pixels_.begin(), pixels_.end(), rgb);
    uniform_ = rgb;
    printed_.clear();
    currentX = homeX;
    currentY = homeY;
    if (changed) ++revision_;
}

std::uint32_t Canvas::pixelAtUnits(double x, double y) const
{
    const double px = std::trunc(x / unitsPerPixel_), py = std::trunc(y / unitsPerPixel_);
    if (!(px >= 0 && py >= 0 && px < width_ && py < height_)) return 0;
    return pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(px)];
}

}  // namespace zorgant::forms
