#pragma once
// The final victory cutscene: the first ship of the player's machines climbs away from
// the conquered planet and dwindles into the sky, under the campaign's closing words.
#include <cstdint>

#include "endings.h"

namespace zorgant {

class Form6 : public ClosingScreen {
public:
    explicit Form6(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Image korabl{*this, "korabl"};
    forms::ControlArray<forms::Image, 4> korpic{*this, "korpic"};
    forms::Timer Timer1{*this, "Timer1"};

    // The flight: the ship's scale and the tick it is worked out from, its place in
    // screen units and the frames shown so far.
    double FlightScale = 0;
    std::int32_t FlightTick = 0;
    std::int32_t ShipX = 0, ShipY = 0;
    std::int32_t FrameCount = 0;
    static constexpr std::int32_t FlightDivisor = 100;
    static constexpr std::int32_t LastFrame = 29999;  // the animation ends after 30000 ticks

    void loadtime();
    void Timer1_Timer();
    void Form_KeyPress(char32_t key) override;
    void Form_LostFocus();

protected:
    void Form_Load() override;
};

}  // namespace zorgant
