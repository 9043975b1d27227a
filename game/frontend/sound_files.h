#pragma once
// Every sound file the game's screens play, by what it is for. The code console's own
// sounds stand in its phrase table (input/console_phrases.h). The generator makes each
// of them into the game folder; a test holds the two lists together.
#include <array>

namespace zorgant::soundfiles {

inline constexpr const char* BattleMusic = "briefing3.mp3";
inline constexpr const char* Shot = "fire.mp3";
inline constexpr const char* Explosion = "exp1.mp3";
inline constexpr const char* UnitsSelected = "flag_get2.mp3";
inline constexpr const char* BuildingSelected = "electromash.mp3";
inline constexpr const char* MissionComplete = "complete.mp3";
inline constexpr const char* MissionFailed = "briefing.mp3";
inline constexpr const char* RocketLaunch = "ROCKETRELEASE.mp3";
// The encyclopedia's page turn and the alarm of a battle's loss or hit.
inline constexpr const char* Beep = "zvbeep.mp3";
inline constexpr const char* SoundTest = "ТЕСТ.mp3";
inline constexpr const char* VictoryMusic = "intro.mp3";
inline constexpr const char* DefeatMusic = "suck2.mp3";

inline constexpr std::array All{BattleMusic,     Shot,          MissionComplete, MissionFailed, Explosion,    UnitsSelected,
                                BuildingSelected, RocketLaunch, Beep,            SoundTest,     VictoryMusic, DefeatMusic};

}  // namespace zorgant::soundfiles
