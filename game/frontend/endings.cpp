#include "endings.h"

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

void startEndingMusic(SoundPlayer& player, const std::string& file)
{
    const EndRecord end = readEndRecord();
    if (end.SoundOff != 0) return;
    player.setFileName(soundFile(file));
    player.setVolume(end.MusicVolume);
    player.start();
}

}  // namespace zorgant
