#include "endings.h"

#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"
#include "end_record.h"
#include "form6.h"
#include "form8.h"
#include "form9.h"
#include "program.h"

namespace zorgant {

EndingScreen firstEndingScreen(std::uint8_t mission, int playerLeaderAlive, int enemyLeaderAlive)
{
    if (mission >= 1 && mission <= 10) return EndingScreen::Form6;
    if (playerLeaderAlive == 0) return EndingScreen::Form9;
    if (enemyLeaderAlive == 0) return EndingScreen::Form8;
    return EndingScreen::None;
}

bool leadIntoEnding(Program& program, EndingScreen first)
{
    switch (first) {
    case EndingScreen::Form6: program.screen<Form6>().show(); return true;
    case EndingScreen::Form8: program.screen<Form8>().show(); return true;
    case EndingScreen::Form9: program.screen<Form9>().show(); return true;
    case EndingScreen::None: break;
    }
    return false;
}

ClosingScreen::ClosingScreen(forms::Application& app, std::string name, double widthPixels, double heightPixels,
                             forms::Border border)
    : forms::Form(app, std::move(name))
{
    width = pixelsToUnits(static_cast<int>(widthPixels));
    height = pixelsToUnits(static_cast<int>(heightPixels));
    this->border = border;
    controlBox = false;
    backColor = forms::colors::Black;
    mouseIcon = pictures::holderBase("cursor");
    keyPreview = true;
    onKeyPress = [this](char32_t key) { Form_KeyPress(key); };
}

Program& ClosingScreen::program() const { return static_cast<Program&>(app()); }

void ClosingScreen::startMusic(const char* file)
{
    MediaPlayer1 = program().sound.createPlayer(true);
    const EndRecord end = readEndRecord();
    if (end.SoundOff != 0) return;
    MediaPlayer1->setFileName(soundFile(file));
    MediaPlayer1->setVolume(end.MusicVolume);
    MediaPlayer1->start();
}

}  // namespace zorgant
