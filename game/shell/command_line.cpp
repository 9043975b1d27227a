/*
 * Reads the program's arguments into a CommandLine and starts the game from it. parseCommandLine
 * walks the arguments once, taking the value that follows --map or --replay, and throws
 * CommandLineError for an unknown option, a missing value, a map without the .map ending, or a map
 * given together with a replay. startUp runs the normal start first, then either hands over to the
 * replay watch or presses the menu and file panel as a player would.
 */
#include "command_line.h"

#include "../frontend/form1.h"
#include "../frontend/start_up.h"
#include "../program/program.h"
#include "../games/form3.h"

namespace zorgant {

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--perf") {
            line.perf = true;
        } else if (arg == "--map") {
            if (i + 1 >= arguments.size()) throw CommandLineError("--map needs the name of a map");
            // Advancing i takes the value, so the loop never reads it as an option; a second --map
            // replaces the first.
            line.map = arguments[++i];
            if (!line.map.ends_with(".map")) throw CommandLineError("--map takes a map file, NAME.map: " + line.map);
        } else if (arg == "--replay") {
            if (i + 1 >= arguments.size()) throw CommandLineError("--replay needs a replay file");
            line.replay = arguments[++i];
        } else {
            throw CommandLineError("unknown option: " + arg);
        }
    }
    // This is checked only after the loop, so the order of the options does not matter.
    if (!line.map.empty() && !line.replay.empty()) throw CommandLineError("--map and --replay start different battles");
    return line;
}

std::unique_ptr<ReplayWatch> startUp(Program& program, const CommandLine& commandLine)
{
    Main(program);
    // A start that stopped at the error dialog (no pictures folder) opens no battle either.
    if (!program.loadedScreen<Form1>()) return nullptr;
    if (!commandLine.replay.empty()) return watchReplay(program, commandLine.replay);
    if (commandLine.map.empty()) return nullptr;
    program.screen<Form1>().Onegame_Click();
    Form3& battle = program.screen<Form3>();
    // If the map does not load, the exit question is answered Yes, which takes the player off the
    // battle screen.
    if (!battle.files.loadFile(commandLine.map)) battle.exitQuestion.Yes_Click();
    return nullptr;
}

}  // namespace zorgant
