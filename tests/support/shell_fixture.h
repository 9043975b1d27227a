#pragma once
// The game's screens on Qt for a screen test: a folder of its own holding the game's
// pictures, a test program whose display is 1280 x 1024 whatever the offscreen display's
// size, and the shell that shows its screens.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/shell/game_shell.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant::testing {

struct ShellFixture {
    TempFolder folder;
    TestProgram t;
    std::unique_ptr<GameShell> shell;

    ShellFixture()
    {
        std::filesystem::copy(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "pictures", "pictures");
        t.program.screenWidth = 1280 * 15;
        t.program.screenHeight = 1024 * 15;
        shell = std::make_unique<GameShell>(t.program, false);
    }
};

}  // namespace zorgant::testing
