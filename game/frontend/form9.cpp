#include "form9.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"
#include "form7.h"
#include "../program/launch_record.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

// The slides show the player's own leader machine fallen before the other faction: the
// player of tanks (faction 0) sees spiders, the player of spiders tanks. The slideshow
// reports no file but its music's, so a launch record it cannot read leaves the first set.
forms::PictureId firstSlide()
{
    std::int16_t faction = 0;
    std::error_code missing;
    try {
        if (std::filesystem::exists(LaunchRecordFile, missing)) faction = readLaunchRecord().Faction;
    } catch (const GameError&) {
    }
    return pictures::holderBase(faction == 1 ? "porazheniepauk" : "porazhenie");
}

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
    const forms::PictureId first = firstSlide();
    for (int i = 0; i < 4; ++i) Image1[i].picture = static_cast<forms::PictureId>(first + i);
    showWayOn();
    try {
        startMusic(DefeatMusic);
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
    if (key == U' ') leadOn<Form7>();
}

}  // namespace zorgant
