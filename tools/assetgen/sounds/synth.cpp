/*
 * Implements the synthesis toolkit: oscillators, FM, noise, envelopes, filters, an echo and buffer
 * helpers. Each oscillator, filter and echo keeps its state in members and moves on one sample per
 * call, so calls come once per sample, in order. The buffer helpers change a Mono in place, except
 * sinking, which returns a new buffer, and peakOf and loudestRms, which only measure.
 */
#include "synth.h"

#include <algorithm>

namespace zorgant::assetgen::synth {

namespace {

// The correction that rounds off a jump of 2 at phase 0 over one sample either side.
double polyBlep(double t, double dt)
{
    // Within one sample after the jump, u = t/dt runs 0..1 and the correction 2u - u² - 1 rises
    // from -1 to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Within one sample before the wrap, u = (t - 1)/dt runs -1..0 and u² + 2u + 1 rises from 0 to
    // 1, meeting the other half at the jump.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double wrap(double phase)
{
    return phase - std::floor(phase);
}

}  // namespace

double Osc::step(double hz)
{
    // Clamped to half a cycle a sample, so the single subtraction below keeps the phase in [0, 1).
    dt_ = std::clamp(hz * (1.0 / SampleRate), 0.0, 0.5);
    const double at = phase_;
    phase_ += dt_;
    if (phase_ >= 1) phase_ -= 1;
    return at;
}

float Osc::sine(double hz)
{
    return static_cast<float>(std::sin(TwoPi * step(hz)));
}

float Osc::saw(double hz)
{
    const double t = step(hz);
    // The naive 2t - 1 drops from +1 to -1 at the wrap; the correction rounds that drop.
    return static_cast<float>(2 * t - 1 - polyBlep(t, dt_));
}

float Osc::square(double hz, double width)
{
    const double t = step(hz);
    double v = t < width ? 1 : -1;
    v += polyBlep(t, dt_);
    // Shifts the phase so the falling edge at `width` lands on 0, where polyBlep works: width 0.25
    // at t = 0.25 gives wrap(1) = 0.
    v -= polyBlep(wrap(t + 1 - width), dt_);
    return static_cast<float>(v);
}

float Osc::triangle(double hz)
{
    const double t = step(hz);
    return static_cast<float>(1 - 4 * std::abs(t - 0.5));
}

float Fm::next(double hz, double ratio, double index)
{
    // Both phases are read before they advance; index is the peak phase shift in radians.
    const double out = std::sin(TwoPi * carrier_ + index * std::sin(TwoPi * modulator_));
    carrier_ = wrap(carrier_ + hz / SampleRate);
    modulator_ = wrap(modulator_ + hz * ratio / SampleRate);
    return static_cast<float>(out);
}

float Noise::brown()
{
    // Leaky so it never wanders off to a DC offset.
    brown_ = 0.995 * brown_ + 0.05 * rng_.bipolar();
    return static_cast<float>(brown_ * 2.5);
}

float Adsr::at(double t, double hold) const
{
    auto held = [this](double s) {
        // A zero attack or decay is never divided by: t < 0 has already returned, and these tests
        // are then false.
        if (s < attack) return s / attack;
        if (s < attack + decay) return 1 - (1 - sustain) * (s - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < hold) return static_cast<float>(held(t));
    const double r = (t - hold) / release;
    // Release falls from the level reached at hold, as (1 - r)², so halfway through it is a
    // quarter of that level.
    return r >= 1 ? 0.0f : static_cast<float>(held(hold) * (1 - r) * (1 - r));
}

float strike(double t, double attack, double tau)
{
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

Svf::Out Svf::process(float x, double cutoffHz, double q)
{
    // The first call always computes, since cutoff_ starts at -1; a 0.2% move is about 3.5 cents.
    if (q != q_ || std::abs(cutoffHz - cutoff_) > 0.002 * cutoff_) {
        cutoff_ = cutoffHz;
        q_ = q;
        // The clamp covers 10 Hz to 19845 Hz, keeping tan below its pole at half the sample rate.
        const double g = std::tan(Pi * std::clamp(cutoffHz, 10.0, 0.45 * SampleRate) / SampleRate);
        k_ = 1 / q;
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

float OnePole::low(float x, double cutoffHz)
{
    const double a = 1 - std::exp(-TwoPi * cutoffHz / SampleRate);
    z_ += a * (x - z_);
    return static_cast<float>(z_);
}

Echo::Echo(double seconds, double feedback, double dampHz)
    : line_(std::max<std::size_t>(1, samplesFor(seconds))), feedback_(feedback), dampHz_(dampHz)
{
}

float Echo::process(float x)
{
    const float out = line_[pos_];
    // The repeat passes through the low pass before it is fed back, so each pass is darker.
    line_[pos_] = static_cast<float>(x + feedback_ * damp_.low(out, dampHz_));
    if (++pos_ == line_.size()) pos_ = 0;
    return out;
}

void mixInto(Mono& dst, const Mono& src, std::ptrdiff_t offset, double gain)
{
    const auto size = static_cast<std::ptrdiff_t>(dst.size());
    // from and to keep offset + i inside dst; when they cross, nothing is mixed.
    const auto from = std::max<std::ptrdiff_t>(0, -offset);
    const auto to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(src.size()), size - offset);
    for (auto i = from; i < to; ++i) dst[offset + i] += static_cast<float>(gain * src[i]);
}

void fadeEdges(Mono& x, double fadeInSeconds, double fadeOutSeconds)
{
    const std::size_t n = x.size();
    const std::size_t in = std::min(n, samplesFor(fadeInSeconds));
    const std::size_t out = std::min(n, samplesFor(fadeOutSeconds));
    // Gains run from 0 at the very first and last sample toward 1; a zero length skips the loop,
    // so in or out is never divided by zero.
    for (std::size_t i = 0; i < in; ++i) x[i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * i / in));
    for (std::size_t i = 0; i < out; ++i) x[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * i / out));
}

void scale(Mono& x, double gain)
{
    for (float& v : x) v = static_cast<float>(v * gain);
}

void softClip(Mono& x, double drive)
{
    // Scaled so that an input of 1 still comes out at 1.
    const double norm = 1 / std::tanh(drive);
    for (float& v : x) v = static_cast<float>(std::tanh(drive * v) * norm);
}

Mono sinking(const Mono& x, double fromSeconds, double endRate)
{
    Mono out(x.size());
    const std::size_t from = std::min(x.size(), samplesFor(fromSeconds));
    std::copy(x.begin(), x.begin() + from, out.begin());
    double read = static_cast<double>(from);
    for (std::size_t i = from; i < x.size(); ++i) {
        const auto at = static_cast<std::size_t>(read);
        if (at + 1 >= x.size()) break;
        const double frac = read - at;
        out[i] = static_cast<float>(x[at] * (1 - frac) + x[at + 1] * frac);
        // The read step falls linearly from 1 at `from` toward endRate at the end: with endRate
        // 0.5 it is 0.75 halfway. After a break the rest of out stays zero.
        read += 1 - (1 - endRate) * (i - from) / static_cast<double>(x.size() - from);
    }
    return out;
}

float peakOf(const Mono& x)
{
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::abs(v));
    return peak;
}

double loudestRms(const Mono& x, double windowSeconds)
{
    // The window is clamped to 1..size, so w is never zero; the running sum adds each sample and
    // drops the one w samples back.
    const std::size_t w = std::clamp<std::size_t>(samplesFor(windowSeconds), 1, std::max<std::size_t>(1, x.size()));
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += double(x[i]) * x[i];
        if (i >= w) sum -= double(x[i - w]) * x[i - w];
        best = std::max(best, sum);
    }
    return std::sqrt(best / w);
}

}  // namespace zorgant::assetgen::synth
