#pragma once
// What the sound tests measure in decoded samples, worked out here independently of the
// generator's own level code.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zorgant::soundtest {

constexpr double Rate = 44100;

inline double toDb(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1e-12));
}

inline float peak(const std::vector<float>& x)
{
    float p = 0;
    for (float v : x) p = std::max(p, std::abs(v));
    return p;
}

// RMS of x[from, from + count).
inline double rms(const std::vector<float>& x, std::size_t from, std::size_t count)
{
    count = std::min(count, x.size() - std::min(from, x.size()));
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(x[i]) * x[i];
    return count ? std::sqrt(sum / count) : 0;
}
inline double rms(const std::vector<float>& x)
{
    return rms(x, 0, x.size());
}

// RMS of every whole window of `seconds`, back to back.
inline std::vector<double> windowRms(const std::vector<float>& x, double seconds)
{
    const auto w = static_cast<std::size_t>(seconds * Rate);
    std::vector<double> out;
    for (std::size_t at = 0; at + w <= x.size(); at += w) out.push_back(rms(x, at, w));
    return out;
}

// RMS of the loudest window of `seconds` (sliding a sample at a time).
inline double loudestRms(const std::vector<float>& x, double seconds)
{
    const auto w = std::min(x.size(), static_cast<std::size_t>(seconds * Rate));
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += double(x[i]) * x[i];
        if (i >= w) sum -= double(x[i - w]) * x[i - w];
        best = std::max(best, sum);
    }
    return w ? std::sqrt(best / w) : 0;
}

// Seconds to the first sample that reaches `fraction` of the peak.
inline double onsetSeconds(const std::vector<float>& x, double fraction)
{
    const double threshold = fraction * peak(x);
    std::size_t i = 0;
    while (i < x.size() && std::abs(x[i]) < threshold) ++i;
    return i / Rate;
}

// The given quantile (0..1) of the sample-to-sample steps |x[i+1] - x[i]|.
inline double stepQuantile(const std::vector<float>& x, double quantile)
{
    std::vector<float> steps;
    for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
    if (steps.empty()) return 0;
    const auto at = std::min(steps.size() - 1, static_cast<std::size_t>(quantile * steps.size()));
    std::nth_element(steps.begin(), steps.begin() + at, steps.end());
    return steps[at];
}

// The share of the energy above `hz`, through a second-order high pass (RBJ biquad).
inline double energyAbove(const std::vector<float>& x, double hz)
{
    const double w = 2 * M_PI * hz / Rate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
    const double a0 = 1 + alpha;
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, high = 0, all = 0;
    for (float v : x) {
        const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = v, y2 = y1, y1 = y;
        high += y * y;
        all += double(v) * v;
    }
    return all > 0 ? high / all : 0;
}

// Normalised correlation of a and b over their common length, b shifted by `lag`.
inline double correlation(const std::vector<float>& a, const std::vector<float>& b, long lag = 0)
{
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const long j = static_cast<long>(i) + lag;
        if (j < 0 || j >= static_cast<long>(b.size())) continue;
        ab += double(a[i]) * b[j];
        aa += double(a[i]) * a[i];
        bb += double(b[j]) * b[j];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

}  // namespace zorgant::soundtest
