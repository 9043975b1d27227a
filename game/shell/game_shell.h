#pragma once
// The game's screens on Qt: pictures from the game folder, a window per screen, and the
// last-resort report of a failure that no handler caught.
#include <memory>

#include "../../platform/qt/form_view.h"
#include "../program/program.h"
#include "game_shell_pictures.h"

namespace zorgant {

class GameShell {
public:
    // The program's screens get the size of the primary screen, unless the program
    // already has the size it wants (the simulator's screenshots).
    explicit GameShell(Program& program, bool adoptScreenSize = true);

    // Starts the program as its command line asks (Qt's own options taken out already);
    // false, after a word on stderr, when it does not understand the command line.
    bool start(const QStringList& arguments);

    Program& program;
    qtview::PictureStore pictures;
    qtview::ScreenViews views;
};

}  // namespace zorgant
