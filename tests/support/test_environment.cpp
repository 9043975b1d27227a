// Every test program runs without a display and without a sound device: screens on Qt's
// offscreen platform, sound players on SDL's dummy driver. Set before main runs.
#include <cstdlib>

namespace {

const bool environmentSet = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("ZORGANT_GAME_DIR", ZORGANT_GAME_DIR, 0);
    return true;
}();

}  // namespace
