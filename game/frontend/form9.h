#pragma once
// The defeat slideshow: the night the player's leader machine fell, three slides in turn.
#include <cstdint>

#include "endings.h"

namespace zorgant {

class Form9 : public ClosingScreen {
public:
    explicit Form9(forms::Application& app);

    forms::ControlArray<forms::Image, 4> Image1{*this, "Image1"};
    forms::Timer Timer1{*this, "Timer1"};
    std::int32_t FrameCount = 0;

    void Timer1_Timer();
    void Form_KeyPress(char32_t key) override;

protected:
    void Form_Load() override;
};

}  // namespace zorgant
