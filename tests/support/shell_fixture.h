#pragma once
// The game's screens on Qt for a screen test: a folder of its own holding the game's
// pictures, a test program whose display has the given size (1280 x 1024 unless a test
// says otherwise) whatever the offscreen display's, and the shell that shows its screens.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/render/view_fit.h"
#include "game/shell/game_shell.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant::testing {

struct ShellFixture {
    TempFolder folder;
    TestProgram t;
    std::unique_ptr<GameShell> shell;

    explicit ShellFixture(int displayWidth = 1280, int displayHeight = 1024)
    {
        std::filesystem::copy(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "pictures", "pictures");
        adoptDisplay(t.program, displayWidth, displayHeight);
        shell = std::make_unique<GameShell>(t.program, false);
    }
};

}  // namespace zorgant::testing
