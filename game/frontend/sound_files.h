#pragma once
// Every sound file the game's screens play, by what it is for. The code console's own
// sounds stand in its phrase table (games/console_phrases.h). The generator makes each
// of them into the game folder; a test holds the two lists together.
#include <array>

namespace zorgant {

enum class SoundUse {
    BattleMusic,
    Shot,
    Explosion,
    UnitsSelected,
    BuildingSelected,
    MissionComplete,
    MissionFailed,
    RocketLaunch,
    Beep,  // the encyclopedia's page turn, and the alarm of a loss or a hit in battle
    SoundTest,
    VictoryMusic,
    DefeatMusic,
    Count
};

inline constexpr std::array<const char*, static_cast<std::size_t>(SoundUse::Count)> SoundFiles{
    "briefing3.mp3", "fire.mp3",          "exp1.mp3",   "flag_get2.mp3", "electromash.mp3", "complete.mp3",
    "briefing.mp3",  "ROCKETRELEASE.mp3", "zvbeep.mp3", "ТЕСТ.mp3",      "intro.mp3",       "suck2.mp3",
};
// A use added without its file fails the build.
static_assert([] {
    for (const char* file : SoundFiles) {
        if (file == nullptr) return false;
    }
    return true;
}());

constexpr const char* soundName(SoundUse use) { return SoundFiles[static_cast<std::size_t>(use)]; }

}  // namespace zorgant
