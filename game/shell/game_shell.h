#pragma once
// The game's screens on Qt: pictures from the game folder, a window per screen, and the
// last-resort report of a failure that no handler caught.
#include <memory>

#include "../../platform/qt/form_view.h"
#include "../program/program.h"
#include "game_shell_pictures.h"
#include "replay_watch.h"

namespace zorgant {

class GameShell {
    // A replay shown on the battle screen: the first map view belongs to it, and records
    // nothing. Kept before the views, which end it as they go.
    bool watching_ = false;
    std::unique_ptr<ReplayWatch> watch_;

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
