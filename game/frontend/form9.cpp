#include "form9.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"
#include "endings.h"
#include "form7.h"
#include "program.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

}  // namespace

Form9::Form9(forms::Application& app) : forms::Form(app, "Form9")
{
    width = px(798);
    height = px(598);
    border = forms::Border::Fixed;
    controlBox = false;
    backColor = forms::colors::Black;
    mouseIcon = pictures::holderBase("cursor");
    keyPreview = true;

    // All four slides stand over the whole window until the first tick; the last lies
    // on top.
    for (int i = 0; i < 4; ++i) {
        Image1[i].picture = static_cast<forms::PictureId>(pictures::holderBase("porazhenie") + i);
        Image1[i].move(0, 0, px(798), px(598));
    }
    Timer1.interval = 250;

    Timer1.onTimer = [this] { Timer1_Timer(); };
    onKeyPress = [this](char32_t key) { Form_KeyPress(key); };
}

Program& Form9::program() const { return static_cast<Program&>(app()); }

void Form9::Form_Load()
{
    MediaPlayer1 = program().sound.createPlayer(true);
    try {
        startEndingMusic(*MediaPlayer1, DefeatMusic);
    } catch (const GameError&) {
        program().showDialog(DialogError, "Не найден файл \"konec.bin\".");
    }
}

void Form9::Timer1_Timer()
{
    FrameCount = (FrameCount + 1) % 3;
    for (int i = 0; i < 4; ++i) Image1[i].visible = i == FrameCount;
}

void Form9::Form_KeyPress(char32_t key)
{
    if (key != U' ') return;
    program().screen<Form7>().show();
    unload();
}

void Form9::Form_Unload() { MediaPlayer1.reset(); }

}  // namespace zorgant
