/*
 * Shows the defeat slides in turn under the defeat music, until a space leads on to the end
 * screen.
 */
#include "form9.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"
#include "form7.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

}  // namespace

Form9::Form9(forms::Application& app) : ClosingScreen(app, "Form9", 798, 598, forms::Border::Fixed)
{
    // All four slides stand over the whole window until the first tick; the last lies
    // on top.
    for (int i = 0; i < 4; ++i) {
        Image1[i].picture = static_cast<forms::PictureId>(pictures::holderBase("porazhenie") + i);
        Image1[i].move(0, 0, px(798), px(598));
    }
    Timer1.interval = 250;

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form9::Form_Load()
{
    showWayOn();
    try {
        startMusic(DefeatMusic);
    } catch (const GameError&) {
        program().showDialog(DialogError, "Не найден файл \"konec.bin\".");
    }
}

void Form9::Timer1_Timer()
{
    // FrameCount runs 1, 2, 0, 1, … so only slides 0 to 2 take turns. Slide 3, on top before the
    // first tick, is not shown again.
    FrameCount = (FrameCount + 1) % 3;
    for (int i = 0; i < 4; ++i) Image1[i].visible = i == FrameCount;
}

void Form9::Form_KeyPress(char32_t key)
{
    // Space leads on at any point in the cycle.
    if (key == U' ') leadOn<Form7>();
}

}  // namespace zorgant
