#pragma once
// The main menu and its settings panel.
#include <array>
#include <string>

#include "../../platform/forms/form.h"
#include "../shell/speed_steps.h"
#include "launch_record.h"

namespace zorgant {

class Program;

class Form1 : public forms::Form {
public:
    Form1(forms::Application& app);

    // The picture behind the menu, the title picture and the six menu buttons.
    forms::Image Background{*this, "Background"};
    forms::Image Image1{*this, "Image1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Onegame{*this, "Onegame"};
    forms::CommandButton Command4{*this, "Command4"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command5{*this, "Command5"};
    forms::CommandButton Command3{*this, "Command3"};

    // The settings panel.
    forms::PictureBox Picture1{*this, "Picture1"};
    std::array<forms::CommandButton, 2> Command7{{{*this, "Command7", 0}, {*this, "Command7", 1}}};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text1{*this, "Text1"};
    std::array<forms::CommandButton, 2> Command9{{{*this, "Command9", 0}, {*this, "Command9", 1}}};
    forms::Label Label4{*this, "Label4"};
    forms::Label DIFF{*this, "DIFF"};
    std::array<forms::CommandButton, 3> Command10{{{*this, "Command10", 0}, {*this, "Command10", 1}, {*this, "Command10", 2}}};
    forms::Label Label1{*this, "Label1"};
    forms::ScrollBar Hspeed{*this, "Hspeed", forms::ScrollBar::Orientation::Horizontal};
    forms::Label Label7{*this, "Label7"};
    forms::ScrollBar gromkostmusic{*this, "gromkostmusic", forms::ScrollBar::Orientation::Horizontal};
    forms::Label Label8{*this, "Label8"};
    forms::ScrollBar gromkostzvukov{*this, "gromkostzvukov", forms::ScrollBar::Orientation::Horizontal};
    forms::Label Label9{*this, "Label9"};
    forms::ScrollBar Kofpogl{*this, "Kofpogl", forms::ScrollBar::Orientation::Horizontal};
    forms::CheckBox Check1{*this, "Check1"};
    forms::CheckBox UFOfl{*this, "UFOfl"};
    // "Классическое управление": the game exactly as its rules give it, no conveniences.
    forms::CheckBox Klassika{*this, "Klassika"};
    // The speed's readout beside "Скорость игры: ", and the bar with it (named steps
    // unless "Классическое управление" is ticked).
    forms::Label speedReadout{*this, "speedReadout"};
    SpeedBar speed{Hspeed, speedReadout};
    forms::CommandButton Command6{*this, "Command6"};
    forms::CommandButton Command8{*this, "Command8"};

    // The settings the menu holds while it is loaded.
    std::int16_t TickInterval = 0, Faction = 0, SoundOff = 0, MusicVolume = 0, EffectsVolume = 0;
    std::uint8_t SoundAbsorption = 0, CentredWindows = 0, UfosEnabled = 0, ClassicControls = 0;
    std::string PlayerName;

    // Handlers, by the names the game gives them.
    void Command1_Click();
    void Onegame_Click();
    void Command4_Click();
    void Command2_Click();
    void Command5_Click();
    void Command3_Click();
    void Command7_Click(int index);
    void Text1_Change();
    void Command9_Click(int index);
    void Command10_Click(int index);
    void Hspeed_Change();
    void gromkostmusic_Change();
    void gromkostzvukov_Change();
    void Kofpogl_Change();
    void Check1_Click();
    void UFOfl_Click();
    void Klassika_Click();
    void Command6_Click();
    void Command8_Click();

protected:
    void Form_Load() override;

private:
    Program& program() const;
    void layOut();
    void wireHandlers();
    void launch(LaunchMode mode);
};

inline const std::string TankPlayerName = "ЗОТ - 1.1";
inline const std::string SpiderPlayerName = "ЗОП - 1.1";

}  // namespace zorgant
