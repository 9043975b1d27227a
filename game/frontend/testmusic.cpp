/*
 * A fixed-size sound test screen. The ТЕСТ button plays the test sound and asks through the
 * question dialog. A 250 ms timer then polls globals.DialogCode and writes the verdict on the
 * label. The player is made when the form loads and dropped when it unloads.
 */
#include "testmusic.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../program/program.h"
#include "../render/picture_catalogue.h"
#include "sound_files.h"

namespace zorgant {

namespace {

// Converts pixels to form units; the 108-pixel height holds three stacked 36-pixel rows.
constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

const char* const TestSound = soundName(SoundUse::SoundTest);

}  // namespace

TESTmusic::TESTmusic(forms::Application& app) : forms::Form(app, "TESTmusic")
{
    width = px(352);
    height = px(108);
    border = forms::Border::Fixed;
    controlBox = false;
    backColor = {0, 128, 128};
    mouseIcon = pictures::holderBase("cursor");

    Label1.move(0, 0, px(352), px(36));
    Label1.backColor = forms::colors::Black;
    Label1.foreColor = forms::colors::Green;
    Label1.alignment = forms::Label::Align::Centre;
    Label1.font = {"MS Sans Serif", 12, true};
    Command1.move(0, px(36), px(352), px(36));
    Command1.caption = "ТЕСТ";
    Command2.move(0, px(72), px(352), px(36));
    Command2.caption = "ОК";
    Timer1.interval = 250;

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

Program& TESTmusic::program() const { return static_cast<Program&>(app()); }

void TESTmusic::Form_Load()
{
    MediaPlayer1 = program().sound.createPlayer();
    MediaPlayer1->setFileName(soundFile(TestSound));
    // Without this reset, a yes or no left from an earlier dialog would show a verdict before any
    // test is played.
    program().globals.DialogCode = NoAnswerYet;
}

void TESTmusic::Command1_Click()
{
    try {
        MediaPlayer1->setFileName(soundFile(TestSound));
        MediaPlayer1->start();
    } catch (const GameError&) {
        // An error here returns before the question, so the timer keeps finding no answer and the
        // label stays unchanged.
        program().showDialog(DialogError, "Произошла ошибка при попытке воспроизвести звук.");
        return;
    }
    program().showDialog(DialogQuestion, "Вы слышите звук?");
}

void TESTmusic::Timer1_Timer()
{
    try {
        // Any other code, such as NoAnswerYet, leaves the label and sound untouched, and the next
        // tick looks again.
        const std::uint8_t answer = program().globals.DialogCode;
        if (answer == AnswerYes) {
            Label1.caption = "ТЕСТ ПРОЙДЕН.";
            MediaPlayer1->halt();
        } else if (answer == AnswerNo) {
            Label1.caption = "ТЕСТ ПРОВАЛЕН.";
            MediaPlayer1->halt();
        }
    } catch (const GameError&) {
        program().showDialog(DialogError, "Ошибка");
    }
}

void TESTmusic::Command2_Click() { unload(); }

// The player goes with the screen, and its sound with it.
void TESTmusic::Form_Unload() { MediaPlayer1.reset(); }

}  // namespace zorgant
