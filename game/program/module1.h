#pragma once
// The code module: the program-wide globals that all screens share (the start-up routine
// Main is the menu's, in frontend/start_up.h).
#include <cstdint>
#include <string>

namespace zorgant {

// Ids of the screens that put themselves in front (CurrentScreen).
enum ScreenId : std::uint8_t {
    ScreenEncycl = 0,
    ScreenForm1 = 1,
    ScreenForm3 = 3,
    ScreenForm6 = 6,
    ScreenForm7 = 7,
};

// Kinds of the error dialog (DialogCode before it is shown) and its answers (after).
enum DialogKind : std::uint8_t { DialogQuestion = 1, DialogError = 2, DialogFatal = 3 };
enum DialogAnswer : std::uint8_t { AnswerNo = 0, AnswerIgnore = 1, AnswerYes = 3, NoAnswerYet = 100 };

struct Module1 {
    std::uint8_t CurrentScreen = 0;
    std::uint8_t DialogCode = 0;
    std::string DialogMessage;
    std::int16_t PickedDevice = 0;
    std::uint8_t Difficulty = 0;  // 0 easy, 1 medium, 2 hard
};

}  // namespace zorgant
