// The battle's settings panel.
#include "settings_panel.h"

#include <optional>

#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

// Lays the panel out on Picture6, with labels at x 300 and bars at x 3100 in rows about 450 apart.
// It then binds each control's event to the member of the matching name. The lambdas hold this, so
// each handler acts on this panel and its Form3.
SettingsPanel::SettingsPanel(Form3& form)
    : Picture6(form, "Picture6"), Label5(form, "Label5"), Hspeed(form, "Hspeed", forms::ScrollBar::Orientation::Horizontal),
      Label7(form, "Label7"), gromkostmusic(form, "gromkostmusic", forms::ScrollBar::Orientation::Horizontal), Label8(form, "Label8"),
      gromkostzvukov(form, "gromkostzvukov", forms::ScrollBar::Orientation::Horizontal), Label9(form, "Label9"),
      Kofpogl(form, "Kofpogl", forms::ScrollBar::Orientation::Horizontal), ZVUKov(form, "ZVUKov"), Label6(form, "Label6"),
      Check1(form, "Check1"), Klassika(form, "Klassika"), vizzv(form, "vizzv"), f_(form)
{
    panel(Picture6, 7200, 5050);
    label(Label5, Picture6, 300, 300, 2700, 300, "Скорость");
    bar(Hspeed, Picture6, 3100, 300, 3800, -5000, -1, 10, 100);
    label(Label7, Picture6, 300, 750, 2700, 300, "Громкость музыки");
    bar(gromkostmusic, Picture6, 3100, 750, 3800, -3000, 0, 50, 300);
    label(Label8, Picture6, 300, 1200, 2700, 300, "Громкость звуков");
    bar(gromkostzvukov, Picture6, 3100, 1200, 3800, -3000, 0, 50, 300);
    label(Label9, Picture6, 300, 1600, 2700, 500, "Поглощаемость звуков атмосферой");
    bar(Kofpogl, Picture6, 3100, 1650, 3800, 0, 100, 1, 10);
    button(ZVUKov[0], Picture6, 300, 2250, 6600, 400, "Включить звуковое сопровождение");
    button(ZVUKov[1], Picture6, 300, 2700, 6600, 400, "Выключить звуковое сопровождение");
    label(Label6, Picture6, 300, 3200, 6600, 300, "");
    // Check boxes have no kit helper; they take the panel's back colour instead of the
    // transparency that labels get.
    const auto check = [this](forms::CheckBox& box, double top, const char* caption) {
        place(box, Picture6, 300, top, 6600, 300);
        box.caption = caption;
        box.backColor = PanelBack;
        box.foreColor = PanelText;
        box.font = PanelFont;
    };
    check(Check1, 3550, "Выводить окна в центре экрана");
    check(Klassika, 3900, "Классическое управление");
    button(vizzv, Picture6, 2400, 4350, 2400, 500, "ОК");

    Check1.onClick = [this] { Check1_Click(); };
    Klassika.onClick = [this] { Klassika_Click(); };
    Hspeed.onChange = [this] { Hspeed_Change(); };
    gromkostmusic.onChange = [this] { gromkostmusic_Change(); };
    gromkostzvukov.onChange = [this] { gromkostzvukov_Change(); };
    Kofpogl.onChange = [this] { Kofpogl_Change(); };
    for (int i = 0; i < 2; ++i) ZVUKov[i].onClick = [this, i] { ZVUKov_Click(i); };
    vizzv.onClick = [this] { vizzv_Click(); };
}

void SettingsPanel::open()
{
    // Timer1 stops before the panel shows, so no tick runs while settings change. vizzv_Click
    // restarts it and calls vkl after this call's otkl.
    f_.Timer1.enabled = false;
    Picture6.visible = true;
    f_.feedback.speed.show(f_.Timer1.interval, f_.feedback.on());
    showSound();
    f_.otkl();
}

void SettingsPanel::showSound()
{
    // Reads SoundOff, so ZVUKov_Click must set that field before calling this.
    Label6.caption = f_.battle.SoundOff == 0 ? "Звуковое сопровождение: включено" : "Звуковое сопровождение: выключено";
}

void SettingsPanel::Check1_Click()
{
    f_.battle.CentredWindows = Check1.value();
    f_.movewindow();
}

void SettingsPanel::Klassika_Click()
{
    // value() is 1 when the box is checked, so ClassicControls is true only then. The speed
    // display is then shown again, and the end panel's feedback too while that panel is up.
    f_.ClassicControls = Klassika.value() == 1;
    f_.assistant.forget();
    f_.feedback.speed.show(f_.Timer1.interval, f_.feedback.on());
    if (f_.endPanel.Picture5.visible) f_.feedback.endPanelShown();
}

void SettingsPanel::Hspeed_Change()
{
    // An empty result leaves the speed as it was. Otherwise the battle and the timer get the same
    // interval, which keeps the two equal.
    const std::optional<int> interval = f_.feedback.speed.moved(f_.feedback.on());
    if (!interval) return;
    f_.battle.TickInterval = *interval;
    f_.Timer1.interval = f_.battle.TickInterval;
}

void SettingsPanel::gromkostmusic_Change()
{
    // The one music bar sets the music and both end tunes; unlike the sound volume, its value is
    // not kept in the battle.
    for (Player p : {Player::Music, Player::Complete, Player::Failed}) f_.setSoundVolume(p, 0, gromkostmusic.value());
}

void SettingsPanel::gromkostzvukov_Change()
{
    Battle& b = f_.battle;
    // Stored in the battle first, then given to the two selection sounds.
    b.EffectsVolume = gromkostzvukov.value();
    f_.setSoundVolume(Player::UnitChosen, 0, b.EffectsVolume);
    f_.setSoundVolume(Player::BuildingChosen, 0, b.EffectsVolume);
}

void SettingsPanel::Kofpogl_Change() { f_.battle.SoundAbsorption = Kofpogl.value(); }

void SettingsPanel::ZVUKov_Click(int index)
{
    // The button's index is the flag itself: 0 means on and 1 means off.
    f_.battle.SoundOff = index;
    showSound();
    if (index == 1) {
        f_.haltSound(Player::Music);
    } else {
        f_.startSound(Player::Music);
    }
}

void SettingsPanel::vizzv_Click()
{
    Picture6.visible = false;
    f_.Timer1.enabled = true;
    f_.vkl();
}

}  // namespace zorgant
