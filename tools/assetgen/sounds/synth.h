#pragma once
// The small synthesis toolkit every sound of the game is built from: oscillators,
// envelopes, filters, noise and buffers to mix into. Everything runs at one rate and is
// reproducible: randomness only comes from seeded generators of our own, because the
// standard distributions differ between library versions and builds must not.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorgant::assetgen::synth {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2 * Pi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
    explicit Stereo(std::size_t n = 0) : left(n), right(n) {}
    std::size_t size() const { return left.size(); }
};

inline std::size_t samplesFor(double seconds)
{
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * SampleRate));
}
inline double secondsOf(std::size_t i)
{
    return static_cast<double>(i) / SampleRate;
}
inline double midiHz(double note)
{
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}
inline double dbGain(double db)
{
    return std::pow(10.0, db / 20.0);
}

// xorshift64*.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    std::uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double bipolar() { return 2 * uniform() - 1; }                              // [-1, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

// A phase accumulator. Saw and square are band-limited with PolyBLEP: naive edges alias
// into whistles on high notes, which is exactly the piercing top we keep out.
class Osc {
public:
    explicit Osc(double phase = 0) : phase_(phase - std::floor(phase)) {}
    float sine(double hz);
    float saw(double hz);
    float square(double hz, double width = 0.5);
    float triangle(double hz);

private:
    double step(double hz);  // returns the phase before advancing
    double phase_;
    double dt_ = 0;
};

// Two-operator phase modulation: the bells, clangs and chirps. A non-integer ratio gives
// the inharmonic metal of the machines.
class Fm {
public:
    float next(double hz, double ratio, double index);

private:
    double carrier_ = 0, modulator_ = 0;
};

// White and brown noise from a seeded generator.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : rng_(seed) {}
    float white() { return static_cast<float>(rng_.bipolar()); }
    float brown();

private:
    Rng rng_;
    double brown_ = 0;
};

// Attack, decay to a sustain level, hold, release; times in seconds.
struct Adsr {
    double attack, decay, sustain, release;
    float at(double t, double hold) const;
};

// Exponential fall with time constant tau, after a linear attack so nothing clicks.
float strike(double t, double attack, double tau);

// Topology-preserving state-variable filter: stays stable under the fast cutoff sweeps
// of the whooshes and the filter envelopes of the synth voices.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Out process(float x, double cutoffHz, double q);
    float low(float x, double cutoffHz, double q = 0.707) { return process(x, cutoffHz, q).low; }
    float band(float x, double cutoffHz, double q = 0.707) { return process(x, cutoffHz, q).band; }
    float high(float x, double cutoffHz, double q = 0.707) { return process(x, cutoffHz, q).high; }

private:
    double ic1_ = 0, ic2_ = 0;
    // Coefficients are worked out again only when the cutoff has moved by more than a
    // few cents: tan() for every sample of every voice was most of the build's time.
    double cutoff_ = -1, q_ = -1, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

class OnePole {
public:
    float low(float x, double cutoffHz);
    float high(float x, double cutoffHz) { return x - low(x, cutoffHz); }

private:
    double z_ = 0;
};

// A feedback echo with a damped repeat, for the arpeggios and the lead.
class Echo {
public:
    Echo(double seconds, double feedback, double dampHz);
    float process(float x);

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double feedback_, dampHz_;
    OnePole damp_;
};

// A buffer of `seconds` filled by sample(t), t in seconds from its start.
template <class Sample>
Mono render(double seconds, Sample&& sample)
{
    Mono x(samplesFor(seconds));
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(sample(secondsOf(i)));
    return x;
}

void mixInto(Mono& dst, const Mono& src, std::ptrdiff_t offset, double gain = 1.0);
// Raised-cosine fades at both ends: no click when a sound starts or is cut.
void fadeEdges(Mono& x, double fadeInSeconds, double fadeOutSeconds);
void scale(Mono& x, double gain);
void softClip(Mono& x, double drive);
// Plays x as from a tape that slows down from `fromSeconds` on, reaching `endRate` of its
// speed at the end: pitch and tempo sink together. The length stays the same.
Mono sinking(const Mono& x, double fromSeconds, double endRate);
float peakOf(const Mono& x);
// RMS of the loudest window: how loud a short sound is heard, whatever its length.
double loudestRms(const Mono& x, double windowSeconds);

}  // namespace zorgant::assetgen::synth
