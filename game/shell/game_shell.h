#pragma once
// The game's screens on Qt: pictures from the game folder, a window per screen, and the
// last-resort report of a failure that no handler caught.
#include <memory>

#include "../../platform/qt/form_view.h"
#include "../frontend/program.h"

namespace zorgant {

class GameShell {
public:
    // The program's screens get the size of the primary screen.
    explicit GameShell(Program& program);

    Program& program;
    qtview::PictureStore pictures;
    qtview::ScreenViews views;
};

qtview::PictureSpec pictureSpec(forms::PictureId id);

}  // namespace zorgant
