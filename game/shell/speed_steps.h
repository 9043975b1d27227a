#pragma once
// The named speeds of the battle: tick intervals in milliseconds with the factor they
// give over the normal 50 ms, from nearly standing still to fifty times faster.
#include <optional>
#include <string>

#include "../../platform/forms/controls.h"

namespace zorgant {

struct SpeedStep {
    int interval;
    const char* name;
};

inline constexpr int NormalInterval = 50;

inline constexpr SpeedStep SpeedSteps[] = {
    {5000, "почти пауза"}, {1000, "×1/20"}, {500, "×1/10"}, {200, "×1/4"}, {100, "×1/2"},
    {50, "×1"},                   {25, "×2"},      {10, "×5"},     {5, "×10"},    {1, "×50"},
};
inline constexpr int SpeedStepCount = static_cast<int>(sizeof SpeedSteps / sizeof SpeedSteps[0]);

// The step nearest to an interval (by the factor, not the milliseconds).
int speedStepOf(int interval);
// The readout of an interval: its step's name, or the factor itself for an interval
// between steps (a launch record may hold any).
std::string speedName(int interval);

// A speed bar with its readout, in the menu's settings and in the battle's. Above the
// rules it moves by the named steps and the readout names the speed; under them it is the
// game's bar of milliseconds (-5000 to -1) and the readout is hidden.
class SpeedBar {
public:
    SpeedBar(forms::ScrollBar& bar, forms::Label& readout) : bar_(bar), readout_(readout) {}
    // Shows an interval on the bar, raising no change of its own.
    void show(int interval, bool named);
    // The bar moved: the interval it now gives (nothing while show() sets it).
    std::optional<int> moved(bool named);

private:
    forms::ScrollBar& bar_;
    forms::Label& readout_;
    bool setting_ = false;
};

}  // namespace zorgant
