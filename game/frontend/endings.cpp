/*
 * Holds the common part of the closing screens. leadIntoEnding picks the first screen of a chain
 * from the AfterBattle value. The ClosingScreen constructor sets up the window and a hidden space
 * hint. showWayOn and backToMenu follow program().closingWay, and startMusic takes the sound
 * settings from the end record that the battle screen left.
 */
#include "endings.h"

#include "../../platform/base/screen_units.h"
#include "../games/form3.h"
#include "../render/picture_catalogue.h"
#include "end_record.h"
#include "form1.h"
#include "form6.h"
#include "form8.h"
#include "form9.h"
#include "program.h"

namespace zorgant {

bool leadIntoEnding(Program& program, AfterBattle first)
{
    switch (first) {
    case AfterBattle::FinalCutscene: program.screen<Form6>().show(); return true;
    case AfterBattle::Victory: program.screen<Form8>().show(); return true;
    case AfterBattle::Defeat: program.screen<Form9>().show(); return true;
    case AfterBattle::None: break;
    }
    // AfterBattle::None is the only case that reaches this line.
    return false;
}

ClosingScreen::ClosingScreen(forms::Application& app, std::string name, double widthPixels, double heightPixels,
                             forms::Border border)
    : forms::Form(app, std::move(name))
{
    // The pixel sizes are cut to whole pixels before they are converted, so 640.7 becomes 640.
    width = pixelsToUnits(static_cast<int>(widthPixels));
    height = pixelsToUnits(static_cast<int>(heightPixels));
    // The parameter has the member's name, so the member needs this->.
    this->border = border;
    controlBox = false;
    backColor = forms::colors::Black;
    mouseIcon = pictures::holderBase("cursor");
    keyPreview = true;
    // With keyPreview set, a key reaches Form_KeyPress even while a control has the focus.
    onKeyPress = [this](char32_t key) { Form_KeyPress(key); };

    // The hint is as wide as the form and sits 40 pixels above its bottom edge, 26 pixels high.
    SpaceHint.move(0, this->height - pixelsToUnits(40), this->width, pixelsToUnits(26));
    SpaceHint.caption = "Пробел — дальше";
    SpaceHint.foreColor = forms::colors::White;
    SpaceHint.backColor = forms::colors::Black;
    SpaceHint.font = {"MS Sans Serif", 12, true};
    SpaceHint.alignment = forms::Label::Align::Centre;
    SpaceHint.visible = false;
}

void ClosingScreen::showWayOn() { SpaceHint.visible = program().closingWay.spaceHint; }

void ClosingScreen::backToMenu()
{
    // The battle screen is unloaded only if it is loaded. The menu is shown before this screen
    // unloads itself.
    if (Form3* battle = program().loadedScreen<Form3>()) battle->unload();
    program().screen<Form1>().show();
    unload();
}

Program& ClosingScreen::program() const { return static_cast<Program&>(app()); }

void ClosingScreen::startMusic(const char* file)
{
    // The player is created before the sound check, so with sound off MediaPlayer1 exists but is
    // never started.
    MediaPlayer1 = program().sound.createPlayer(true);
    const EndRecord end = readEndRecord();
    // readEndRecord may raise GameError; it is not caught here.
    if (end.SoundOff != 0) return;
    MediaPlayer1->setFileName(soundFile(file));
    MediaPlayer1->setVolume(end.MusicVolume);
    MediaPlayer1->start();
}

}  // namespace zorgant
