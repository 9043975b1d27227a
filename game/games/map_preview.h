#pragma once
// Beside the file panel, while a map of its list is chosen: a small picture of the whole
// map and, for the maps that come with the game, a line on what the map is like. It only
// shows; what the panel does stays the panel's.
#include <string>

#include "../../platform/forms/form.h"

namespace zorgant {

struct Battle;

// The line a shipped map's source gives about it, or "" for any other file name.
std::string mapDescription(const std::string& fileName);

class MapPreview {
public:
    explicit MapPreview(forms::Form& form);

    forms::PictureBox Panel;
    forms::PictureBox Picture;
    forms::Label Description;
    // Takes the preview away with the file panel, however the panel closes.
    forms::Timer Follow;

    // Shows the map file beside the panel, or hides the preview if it cannot be read.
    void show(const std::string& fileName, const forms::Control& filePanel);
    void hide();
    // The whole map, a cell a square: terrain, deposits, buildings and machines.
    void paint(const Battle& b);

private:
    const forms::Control* filePanel_ = nullptr;
};

}  // namespace zorgant
