#pragma once
// What the game's command line may ask for:
//
//   Зоргант [--map NAME.map] [--perf]
//   Зоргант --replay FILE.replay [--perf]
//
// --map starts a single game on a map of the game folder at once, as the menu's
// "Одиночная игра" and the file panel would; --replay shows a recorded battle
// (game/shell/replay_watch.h); --perf has the screens report their load.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "replay_watch.h"

namespace zorgant {

class Program;

struct CommandLine {
    std::string map;    // empty: the program starts at the main menu
    std::string replay; // a replay to watch
    bool perf = false;
};

// An option the game does not understand; the message says what is wrong.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Two ways of calling, one a line ("usage: " goes before the first).
inline constexpr const char* CommandLineUsage = "Зоргант [--map NAME.map] [--perf]\n       Зоргант --replay FILE.replay [--perf]";

// The options after the program's name (and after Qt has taken its own).
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The start-up routine, or a single game on the map the command line names: the menu
// launches it as "Одиночная игра" does (the launch record written as it always is) and
// the file panel loads the map. A map that does not load leaves the panel's error on the
// screen and the player at the menu. With a replay, the battle screen shows it: the watch
// that runs it, which lives as long as that battle screen (nothing when it cannot start).
std::unique_ptr<ReplayWatch> startUp(Program& program, const CommandLine& commandLine);

}  // namespace zorgant
