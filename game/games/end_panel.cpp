// The end-of-battle panel and leaving a finished battle.
#include "end_panel.h"

#include "../frontend/end_record.h"
#include "../frontend/form1.h"
#include "../program/program.h"
#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

EndPanel::EndPanel(Form3& form) : Picture5(form, "Picture5"), Label4(form, "Label4"), Command7(form, "Command7"), f_(form)
{
    panel(Picture5, 4500, 1800);
    label(Label4, Picture5, 0, 200, 4500, 700, "", BigFont);
    Label4.alignment = forms::Label::Align::Centre;
    Label4.foreColor = Amber;
    button(Command7, Picture5, 1200, 1100, 2100, 500, "Выход", CommandFont);

    Command7.onClick = [this] { Command7_Click(); };
}

void EndPanel::show(const std::string& caption)
{
    Picture5.visible = true;
    Label4.caption = caption;
    f_.feedback.endPanelShown();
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

void EndPanel::Command7_Click()
{
    // The battle stops and its jingles fall silent.
    f_.Timer1.enabled = false;
    const Battle& b = f_.battle;
    if (b.SoundOff == 0) {
        f_.haltSound(Player::Complete);
        f_.haltSound(Player::Failed);
    }
    // The closing screens learn the sound settings from the end record.
    writeEndRecord({b.SoundOff, static_cast<std::int16_t>(b.SoundOff == 0 ? f_.MediaPlayer1->volume() : 0)});
    Program& program = f_.program();
    program.closingWay = f_.feedback.closingWay();
    // The game screen stays loaded behind the screens that close the battle. A battle
    // that has none of them (neither leader machine fell) goes back to the main menu
    // rather than leave the player before a stopped battle.
    if (leadIntoEnding(program, screenAfterBattle(b))) return;
    program.screen<Form1>().show();
    f_.unload();
}

}  // namespace zorgant
