#pragma once
// The sound test: plays a test sound, asks whether the player heard it, shows the verdict.
#include <memory>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"

namespace zorgant {

class Program;

class TESTmusic : public forms::Form {
public:
    explicit TESTmusic(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Timer Timer1{*this, "Timer1"};
    std::unique_ptr<SoundPlayer> MediaPlayer1;

    void Command1_Click();
    void Timer1_Timer();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Program& program() const;
};

}  // namespace zorgant
