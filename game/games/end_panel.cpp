// The end-of-battle panel ("Победа" or "Поражение") and leaving a finished battle.
#include "../../platform/base/binary_record.h"
#include "../frontend/form1.h"
#include "../frontend/program.h"
#include "form3.h"

namespace zorgant {

void Form3::showEndPanel(const std::string& caption)
{
    Picture5.visible = true;
    Label4.caption = caption;
}

AfterBattle screenAfterBattle(const Battle& b)
{
    if (b.Mission >= 1 && b.Mission <= 10) return AfterBattle::FinalCutscene;
    if (b.PlayerZOAlive == 0) return AfterBattle::Defeat;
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
    BinaryRecord end = BinaryRecord::open("konec.bin");
    end.putInt16(1, battle.SoundOff);
    end.putInt16(3, static_cast<std::int16_t>(battle.SoundOff == 0 ? MediaPlayer1->volume() : 0));
    end.save();
    // 3: the screens that close a battle (screenAfterBattle) follow it here; until they
    // exist the player goes back to the main menu.
    program().screen<Form1>().show();
    unload();
}

}  // namespace zorgant
