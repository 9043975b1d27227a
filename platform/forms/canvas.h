#pragma once
// The drawing surface of a picture box: a small raster that keeps what was painted
// until something paints over it or clears it. Coordinates are in the box's own scale
// units (screen units for most boxes, 25 a cell for the minimap).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "color.h"

namespace zorgant::forms {

class Canvas {
public:
    // widthUnits x heightUnits of the box's scale, held at unitsPerPixel.
    Canvas(double widthUnits, double heightUnits, double unitsPerPixel);

    // Filled box between two corners (either order), clipped to the canvas.
    void fillBox(double x1, double y1, double x2, double y2, Color color);
    // Outline of a circle.
    void circle(double cx, double cy, double radius, Color color);
    // A line of text at the current text position; the next line goes below it.
    void print(const std::string& text, Color color);
    // Everything back to the background colour; the text position to the top left.
    void clear(Color background);

    struct PrintedLine {
        double x, y;
        std::string text;
        Color color;
    };

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double unitsPerPixel() const { return unitsPerPixel_; }
    // 0xRRGGBB per pixel, rows top to bottom.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t pixelAtUnits(double x, double y) const;
    const std::vector<PrintedLine>& printed() const { return printed_; }
    // Grows each time the picture changes (not when it is painted over as it was), so a
    // view knows when to repaint.
    std::uint64_t revision() const { return revision_; }

    double lineHeightUnits = 195;  // one line of the default font
    double currentX = 0, currentY = 0;
    double homeX = 0, homeY = 0;   // where printing starts after a clearing

private:
    int toPixel(double units) const;
    bool setPixel(int x, int y, std::uint32_t rgb);  // true when the pixel changed

    double unitsPerPixel_;
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    std::optional<std::uint32_t> uniform_ = 0;  // the one colour of every pixel, while that is known
    std::vector<PrintedLine> printed_;
    std::uint64_t revision_ = 0;
};

inline std::uint32_t packRgb(Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

}  // namespace zorgant::forms
