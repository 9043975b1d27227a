#include "instruments.h"

#include <algorithm>

namespace zorgant::assetgen::voices {

using namespace synth;

namespace {

// A few cents apart: the slow beating that makes a held synth note breathe.
constexpr double Detune = 1.004;

// Three saws a few cents apart: the thick, slowly beating sound of the pads and the brass.
class Ensemble {
public:
    double next(double hz) { return (a_.saw(hz) + b_.saw(hz * Detune) + c_.saw(hz / Detune)) / 3; }

private:
    Osc a_{0.0}, b_{0.37}, c_{0.71};
};

// A held note of a subtractive voice: wave(t) gives the raw sample and the cutoff of the
// resonant low pass it goes through, under an envelope that releases after `seconds`.
struct Filtered {
    double sample, cutoff;
};
template <class Wave>
Mono held(double seconds, double velocity, const Adsr& amp, double q, Wave&& wave)
{
    Svf filter;
    return render(seconds + amp.release, [&](double t) {
        const Filtered w = wave(t);
        return velocity * filter.low(static_cast<float>(w.sample), w.cutoff, q) * amp.at(t, seconds);
    });
}

// Renders a struck sound until its envelope (time constant tau) has died away, easing out
// the last stretch so that it never ends on a click.
template <class Sample>
Mono struck(double tau, Sample&& sample)
{
    Mono x = render(5 * tau, std::forward<Sample>(sample));
    fadeEdges(x, 0, tau);
    return x;
}

}  // namespace

Mono kick(std::uint64_t seed)
{
    Osc body;
    Noise noise(seed);
    OnePole tone;
    Mono x = struck(0.16, [&](double t) {
        const double hz = 44 + 95 * std::exp(-t / 0.035);
        const double click = tone.low(noise.white(), 2500) * std::exp(-t / 0.004);
        return body.sine(hz) * strike(t, 0.002, 0.16) + 0.5 * click;
    });
    softClip(x, 1.6);
    return x;
}

Mono snare(std::uint64_t seed)
{
    Osc low, high;
    Noise noise(seed);
    Svf rattle, shine;
    return struck(0.085, [&](double t) {
        const double body = (0.7 * low.sine(182) + 0.3 * high.sine(331)) * strike(t, 0.001, 0.05);
        const float n = noise.white();
        const double wires = (rattle.band(n, 2100, 0.9) + 0.4 * shine.high(n, 4000)) * strike(t, 0.001, 0.085);
        return 0.5 * body + 0.9 * wires;
    });
}

Mono hat(std::uint64_t seed, bool open)
{
    // Square waves at inharmonic ratios read as metal, the noise as air; the low pass
    // keeps the top soft enough for an hour of listening.
    static constexpr double Partials[] = {317, 447, 529, 603, 737, 871};
    Osc metal[std::size(Partials)];
    Noise noise(seed);
    Svf high, low;
    const double tau = open ? 0.11 : 0.025;
    return struck(tau, [&](double t) {
        double ring = 0;
        for (std::size_t i = 0; i < std::size(Partials); ++i) ring += metal[i].square(Partials[i] * 1.7);
        const double raw = 0.08 * ring + noise.white();
        return low.low(high.high(static_cast<float>(raw), 6500), 10000) * strike(t, 0.001, tau);
    });
}

Mono clank(std::uint64_t seed)
{
    Fm plate;
    Noise noise(seed);
    Svf body;
    return struck(0.11, [&](double t) {
        const double env = strike(t, 0.001, 0.11);
        const double metal = plate.next(290, 1.414, 3.5 * env);
        const double hit = body.band(noise.white(), 1500, 1.5) * std::exp(-t / 0.01);
        return 0.7 * metal * env + 0.6 * hit;
    });
}

Mono bass(double hz, double seconds, double velocity)
{
    Osc saw, square, sub;
    return held(seconds, velocity, {0.004, 0.12, 0.75, 0.07}, 1.1, [&](double t) {
        return Filtered{0.55 * saw.saw(hz) + 0.3 * square.square(hz * Detune) + 0.5 * sub.sine(hz),
                        hz * 2.5 + 1400 * velocity * std::exp(-t / 0.09)};
    });
}

Mono pad(double hz, double seconds, double velocity)
{
    Ensemble saws;
    Osc lfo;
    return held(seconds, velocity, {0.7, 0.6, 0.8, 1.3}, 0.8,
                [&](double) { return Filtered{saws.next(hz), 700 + 350 * lfo.triangle(0.23) + hz}; });
}

Mono pluck(double hz, double seconds, double velocity)
{
    Osc square, saw;
    Svf filter;
    return struck(0.16, [&](double t) {
        const double raw = 0.6 * square.square(hz, 0.3) + 0.4 * saw.saw(hz * Detune);
        const double cutoff = hz * 1.5 + 2600 * velocity * std::exp(-t / 0.045);
        return velocity * filter.low(static_cast<float>(raw), cutoff, 1.3) * strike(t, 0.002, 0.16);
    });
}

Mono lead(double hz, double seconds, double velocity)
{
    Osc saw, square, vibrato;
    return held(seconds, velocity, {0.02, 0.25, 0.7, 0.25}, 1.2, [&](double t) {
        // The vibrato comes in late, as a player's would, so short notes stay straight.
        const double depth = 0.004 * std::clamp((t - 0.3) / 0.4, 0.0, 1.0);
        const double f = hz * (1 + depth * vibrato.sine(5.3));
        return Filtered{0.6 * saw.saw(f) + 0.4 * square.square(f * Detune, 0.4),
                        hz * 2 + 1800 * std::exp(-t / 0.18) + 600 * velocity};
    });
}

Mono brass(double hz, double seconds, double velocity)
{
    Ensemble saws;
    return held(seconds, velocity, {0.05, 0.3, 0.8, 0.35}, 1.0, [&](double t) {
        // The swell of a horn: the filter opens over the first tenth of a second.
        const double open = (1 - std::exp(-t / 0.05)) * (0.55 + 0.45 * std::exp(-t / 0.5));
        return Filtered{saws.next(hz), hz + 2600 * open * velocity};
    });
}

Mono bell(double hz, double seconds, double velocity)
{
    Fm fm;
    const double tau = std::clamp(seconds, 0.3, 1.2);
    return struck(tau, [&](double t) {
        const double env = strike(t, 0.003, tau);
        return velocity * fm.next(hz, 3.5, 1.8 * std::exp(-t / 0.25)) * env;
    });
}

}  // namespace zorgant::assetgen::voices
