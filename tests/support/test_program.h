#pragma once
// A program for tests: silent sound players that remember what they played, a fixed
// random seed, outside programs and ending recorded instead of done.
#include <filesystem>
#include <vector>

#include "game/program/program.h"
#include "platform/base/random.h"
#include "platform/sound/sound_player.h"

namespace zorgant::testing {

struct TestProgram {
    SilentSoundSystem sound;
    Random random{1};
    Program program{sound, random};
    bool ended = false;
    std::vector<std::filesystem::path> started;
    bool startSucceeds = false;

    TestProgram()
    {
        random.fixSeed(1);
        program.terminate = [this] { ended = true; };
        program.startProgram = [this](const std::filesystem::path& p) {
            started.push_back(p);
            return startSucceeds;
        };
    }
};

}  // namespace zorgant::testing
