#pragma once
// What the player sees of a control, read from its model: where it stands, whether it
// shows, its text, colours, font, picture and values. The binding keeps the look it last
// showed and brings a widget up to date only when the look of its model has changed, so
// a screen of hundreds of controls costs nothing when little on it moves.
#include <cstdint>
#include <string>
#include <vector>

#include "../forms/controls.h"

namespace zorgant::qtview {

struct ControlLook {
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = false, shown = false, enabled = false;
    std::string text;  // caption, or a text box's text
    forms::Color foreColor, backColor;
    forms::Font font;
    forms::PictureId picture = forms::NoPicture;
    int value = 0, minimum = 0, maximum = 0, smallChange = 0, largeChange = 0;
    // Switches of one kind each: alignment, word wrap, transparency, stretching,
    // border, a picture made to fit, several lines, a pending focus request.
    int style = 0;
    std::uint64_t canvasRevision = 0;
    std::vector<std::string> items;  // a file list's names

    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

ControlLook lookOf(const forms::Control& control);

}  // namespace zorgant::qtview
