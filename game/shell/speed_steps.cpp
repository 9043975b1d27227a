/*
 * Maps tick intervals to the named speed steps and to their readout. It drives a SpeedBar either
 * by step index with a visible readout or by negated milliseconds with the readout hidden.
 */
#include "speed_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorgant {

int speedStepOf(int interval)
{
    // Nearness is measured on a log scale, that is, by factor: 300 ms is 1.5 times 200 but 500 is
    // 1.67 times 300, so 300 gives the ×1/4 step. Intervals below 1 count as 1.
    const double wanted = std::log(std::max(interval, 1));
    int best = 0;
    for (int s = 1; s < SpeedStepCount; ++s) {
        if (std::abs(std::log(SpeedSteps[s].interval) - wanted) < std::abs(std::log(SpeedSteps[best].interval) - wanted)) best = s;
    }
    return best;
}

std::string speedName(int interval)
{
    for (const SpeedStep& s : SpeedSteps) {
        if (s.interval == interval) return s.name;
    }
    char text[32];
    // An interval between steps shows its factor over 50 ms to two significant digits: 30 ms gives
    // 1.666…, printed "1.7", shown as "×1,7".
    std::snprintf(text, sizeof text, "%.2g", double(NormalInterval) / std::max(interval, 1));
    std::string factor = text;
    std::replace(factor.begin(), factor.end(), '.', ',');  // a decimal comma, as Russian writes it
    return "×" + factor;
}

void SpeedBar::show(int interval, bool named)
{
    // While the range and value are set here, moved() returns nothing, so a change handler that
    // calls it gives no interval.
    setting_ = true;
    if (named) {
        bar_.setRange(0, SpeedStepCount - 1);
        bar_.smallChange = bar_.largeChange = 1;
        bar_.setValue(speedStepOf(interval));
    } else {
        // The value is the negated interval, so a higher bar value means a shorter interval and a
        // faster battle.
        bar_.setRange(-5000, -1);
        bar_.smallChange = 10;
        bar_.largeChange = 100;
        bar_.setValue(-interval);
    }
    setting_ = false;
    readout_.visible = named;
    readout_.caption = speedName(interval);
}

std::optional<int> SpeedBar::moved(bool named)
{
    if (setting_) return std::nullopt;
    if (!named) return -bar_.value();
    // The value is clamped to the step indices before indexing SpeedSteps.
    const int interval = SpeedSteps[std::clamp(bar_.value(), 0, SpeedStepCount - 1)].interval;
    readout_.caption = speedName(interval);
    return interval;
}

}  // namespace zorgant
