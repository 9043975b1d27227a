// The end-of-battle panel ("Победа" or "Поражение") and leaving a finished battle.
#include "../frontend/end_record.h"
#include "../frontend/endings.h"
#include "../frontend/form1.h"
#include "../frontend/program.h"
#include "form3.h"

namespace zorgant {

void Form3::showEndPanel(const std::string& caption)
{
    Picture5.visible = true;
    Label4.caption = caption;
    feedback.endPanelShown();
}

AfterBattle screenAfterBattle(const Battle& b)
{
    // A lost battle leads to the defeat screens in the campaign too: the campaign's closing
    // cutscene tells of a planet won.
    if (b.PlayerZOAlive == 0) return AfterBattle::Defeat;
    if (b.Mission >= 1 && b.Mission <= 10) return AfterBattle::FinalCutscene;
    if (b.EnemyZOAlive == 0) return AfterBattle::Victory;
    return AfterBattle::None;
}

void Form3::Command7_Click()
{
    // 1
    Timer1.enabled = false;
    if (battle.SoundOff == 0) {
        haltSound(Player::Complete);
        haltSound(Player::Failed);
    }
    // 2
    writeEndRecord({battle.SoundOff, static_cast<std::int16_t>(battle.SoundOff == 0 ? MediaPlayer1->volume() : 0)});
    program().closingWay = feedback.closingWay();
    // 3: the game screen stays loaded behind the screens that close the battle. A battle
    // that has none of them (neither leader machine fell) goes back to the main menu
    // rather than leave the player before a stopped battle.
    if (leadIntoEnding(program(), screenAfterBattle(battle))) return;
    program().screen<Form1>().show();
    unload();
}

}  // namespace zorgant
