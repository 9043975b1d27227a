/*
 * Shows the victory picture for the faction stored in the launch record, with the victory words
 * over it and the victory music. A space hands on to the end screen. Both pictures fill the window
 * and start hidden, and Form_Load unhides the one that matches.
 */
#include "form8.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"
#include "form7.h"
#include "launch_record.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

enum VictoryPicture { SpidersPicture = 0, TanksPicture = 1 };

}  // namespace

Form8::Form8(forms::Application& app) : ClosingScreen(app, "Form8", 798, 598, forms::Border::Fixed)
{
    const forms::PictureId victory = pictures::holderBase("pobeda");
    // The spiders' and the tanks' pictures follow one another from the "pobeda" base.
    Image1.picture = static_cast<forms::PictureId>(victory + SpidersPicture);
    Image2.picture = static_cast<forms::PictureId>(victory + TanksPicture);
    for (forms::Image* image : {&Image1, &Image2}) {
        image->move(0, 0, px(798), px(598));
        image->visible = false;
    }

    Label1.move(px(20), px(16), px(758), px(80));
    Label1.caption = "ПОБЕДА!!! Планета под вашим контролем. Коварный и злой враг полностью уничтожен. Скоро вся "
                     "планета превратится в вашу огромную базу.";
    Label1.foreColor = forms::colors::Green;
    Label1.transparent = true;
    Label1.font = {"Impact", 15.75, false};
    Label1.alignment = forms::Label::Align::Centre;
}

void Form8::Form_Load()
{
    showWayOn();
    // Names the file in the error message. It becomes "konec.bin" only once the record has been
    // read, so a failure before that names "file.bin".
    const char* reading = "file.bin";
    try {
        const LaunchRecord launch = readLaunchRecord();
        // Faction 0 shows the tanks' picture and 1 the spiders'.
        if (launch.Faction == 0) {
            Image2.visible = true;
            Image1.visible = false;
        } else if (launch.Faction == 1) {
            Image1.visible = true;
            Image2.visible = false;
        }
        reading = "konec.bin";
        startMusic(VictoryMusic);
    } catch (const GameError&) {
        program().showDialog(DialogError, std::string("Не найден файл \"") + reading + "\".");
    }
}

void Form8::Form_KeyPress(char32_t key)
{
    if (key == U' ') leadOn<Form7>();
}

}  // namespace zorgant
