#pragma once
// The game program: its screens, the program-wide globals of the code module, and the
// services the screens use (sound players, random numbers, starting outside programs).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../../platform/base/random.h"
#include "../../platform/forms/application.h"
#include "../../platform/sound/sound_player.h"
#include "launch_record.h"
#include "module1.h"

namespace zorgant {

struct Battle;

// How the screens that close a battle lead on. The game's own chain ends the program
// after "КОНЕЦ"; above the rules every closing screen says that the space bar goes on,
// and every ending but the campaign's won one goes back to the main menu.
struct ClosingWay {
    bool spaceHint = false;
    bool backToMenu = false;
};

class Program : public forms::Application {
public:
    Program(SoundSystem& sound, Random& random);

    Module1 globals;
    SoundSystem& sound;
    Random& random;
    // Starts an outside program without waiting; false when it cannot be started.
    std::function<bool(const std::filesystem::path&)> startProgram;
    // Where the program's own files are (the outside program "Автор.exe" lives there).
    std::filesystem::path programFolder;

    // The error dialog: a kind (1 question, 2 error, 3 fatal error) and a text; the
    // caller carries on at once and reads the answer from globals.DialogCode later.
    void showDialog(std::uint8_t kind, const std::string& message);
    // Told every message the error dialog shows, as it is shown (the simulator reports them).
    std::function<void(const std::string&)> dialogShown;
    // The screen named by a screen id, if it is open.
    forms::Form* screenById(std::uint8_t id) const;

    // The system beep.
    std::function<void()> beep = [] {};

    // What the last battle screen left behind: the parts of a battle that a new start of
    // the battle screen does not reset (items on the ground, mined amounts, gear, the
    // numbering counters) carry over from it.
    std::shared_ptr<const Battle> previousBattle;

    // A start handed over in memory (the simulator's, which must not touch the player's
    // settings in the folder): the battle screen then takes it in place of the launch
    // record and the player's name that the menu writes.
    struct HandedLaunch {
        LaunchRecord record;
        std::string playerName;
    };
    std::optional<HandedLaunch> handedLaunch;
    // Set by the battle screen as the player leaves a finished battle.
    ClosingWay closingWay;
};

// The report every handler gives for an unexpected failure.
inline constexpr const char* UnexpectedErrorText = "При работе программы произошла ошибка.";

}  // namespace zorgant
