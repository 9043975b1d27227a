#pragma once
// The defeat slideshow: the night the player's leader machine fell, three slides in turn.
#include <cstdint>
#include <memory>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"

namespace zorgant {

class Program;

class Form9 : public forms::Form {
public:
    explicit Form9(forms::Application& app);

    forms::ControlArray<forms::Image, 4> Image1{*this, "Image1"};
    forms::Timer Timer1{*this, "Timer1"};
    std::unique_ptr<SoundPlayer> MediaPlayer1;
    std::int32_t FrameCount = 0;

    void Timer1_Timer();
    void Form_KeyPress(char32_t key);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Program& program() const;
};

}  // namespace zorgant
