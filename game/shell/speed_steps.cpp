#include "speed_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorgant {

int speedStepOf(int interval)
{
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
    std::snprintf(text, sizeof text, "%.2g", double(NormalInterval) / std::max(interval, 1));
    std::string factor = text;
    std::replace(factor.begin(), factor.end(), '.', ',');  // a decimal comma, as Russian writes it
    return "×" + factor;
}

}  // namespace zorgant
