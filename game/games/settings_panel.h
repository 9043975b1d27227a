#pragma once
// The battle's settings panel Picture6, opened by "Настройки": the speed, the volumes of
// the music and of the sounds, how much the atmosphere swallows distant sounds, the
// sound switched on or off, centred panels and "Классическое управление". Each acts at
// once and for this battle only; "ОК" lets the battle run again.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class SettingsPanel {
public:
    explicit SettingsPanel(Form3& form);

    forms::PictureBox Picture6;
    forms::Label Label5;  // "Скорость"
    forms::ScrollBar Hspeed;  // the tick interval, negated
    forms::Label Label7;  // "Громкость музыки"
    forms::ScrollBar gromkostmusic;
    forms::Label Label8;  // "Громкость звуков"
    forms::ScrollBar gromkostzvukov;
    forms::Label Label9;  // "Поглощаемость звуков атмосферой"
    forms::ScrollBar Kofpogl;
    forms::ControlArray<forms::CommandButton, 2> ZVUKov;  // sound 0 on, 1 off
    forms::Label Label6;        // whether the sound is on
    forms::CheckBox Check1;     // "Выводить окна в центре экрана"
    forms::CheckBox Klassika;   // "Классическое управление"
    forms::CommandButton vizzv;  // "ОК": the panel closes

    // Stops the battle and shows the panel with the speed and the sound as they are.
    void open();
    void Check1_Click();
    void Klassika_Click();
    void Hspeed_Change();
    void gromkostmusic_Change();
    void gromkostzvukov_Change();
    void Kofpogl_Change();
    void ZVUKov_Click(int index);
    void vizzv_Click();

private:
    void showSound();
    Form3& f_;
};

}  // namespace zorgant
