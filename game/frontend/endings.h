#pragma once
// The screens that close a battle: which one a finished battle leads to, and the music
// they share. The chains are Form6 -> Form8 -> Form7, Form8 -> Form7 and Form9 -> Form7;
// the last space bar on Form7 ends the program.
#include <cstdint>
#include <string>

#include "../../platform/sound/sound_player.h"

namespace zorgant {

class Program;

enum class EndingScreen { None, Form6, Form8, Form9 };

// The first screen of the chain after a battle: a campaign mission after the first
// (1..10) leads to the final cutscene, else a dead leader machine of the player to the
// defeat slideshow, else a dead one of the opponent to the victory screen.
EndingScreen firstEndingScreen(std::uint8_t mission, int playerLeaderAlive, int enemyLeaderAlive);

// Shows that screen (modeless) and returns true; None shows nothing and returns false.
bool leadIntoEnding(Program& program, EndingScreen first);

// Starts a closing screen's music on its player as the end record says: the screen's
// file at the battle's music volume, or nothing when the battle's sound was off. A
// missing end record is created and means sound on at full volume. Raises GameError.
void startEndingMusic(SoundPlayer& player, const std::string& file);

inline constexpr const char* VictoryMusic = "intro.mp3";
inline constexpr const char* DefeatMusic = "suck2.mp3";

}  // namespace zorgant
