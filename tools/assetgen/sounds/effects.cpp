/*
 * Synthesises the game's short effects sample by sample: each function sets up oscillators, noise
 * sources and filters, then hands render a lambda that takes the time in seconds and mixes layers
 * whose pitch, cutoff and level follow curves of t. Fixed noise seeds make every render identical.
 * Chirp and Click stay silent until their own start time, so several can be summed in one lambda
 * to play in sequence. The sound test and the resource chime instead place notes on a sequencer
 * timeline with the music's voices.
 */
#include "effects.h"

#include <algorithm>

#include "instruments.h"
#include "sequencer.h"

namespace zorgant::assetgen::effects {

using namespace synth;

namespace {

// A pitch that falls exponentially from `from` to `to` with time constant tau.
double falling(double t, double from, double to, double tau)
{
    // Equals from at t = 0 and closes 63% of the remaining gap each tau: falling(0.025, 190, 52,
    // 0.025) is about 103.
    return to + (from - to) * std::exp(-t / tau);
}

// Rises smoothly from 0 to 1 between a and b.
double smoothstep(double t, double a, double b)
{
    // Held at 0 before a and at 1 after b; halfway between them it gives 0.5, with zero slope at
    // both ends.
    const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// A short chirp on two operators, the electronic voice of the machines' computers.
class Chirp {
public:
    Chirp(double at, double hz, double tau) : at_(at), hz_(hz), tau_(tau) {}
    double operator()(double t)
    {
        const double s = t - at_;
        if (s < 0) return 0;
        // The FM index starts at 1.1 and fades with a 30 ms constant, so the chirp begins bright
        // and settles towards a plain tone.
        return fm_.next(hz_, 2.0, 1.1 * std::exp(-s / 0.03)) * strike(s, 0.003, tau_);
    }

private:
    Fm fm_;
    double at_, hz_, tau_;
};

// A mechanical click: a burst of band-passed noise with a small knock under it.
class Click {
public:
    Click(double at, double hz, std::uint64_t seed) : at_(at), hz_(hz), noise_(seed) {}
    double operator()(double t)
    {
        const double s = t - at_;
        if (s < 0) return 0;
        return filter_.band(noise_.white(), hz_, 2.5) * std::exp(-s / 0.008) +
               0.5 * knock_.sine(falling(s, 400, 120, 0.01)) * strike(s, 0.0005, 0.02);
    }

private:
    double at_, hz_;
    Noise noise_;
    Svf filter_;
    Osc knock_;
};

}  // namespace

Mono cannonShot()
{
    Noise noise(11);
    Osc thump;
    Svf crack, body;
    Mono x = render(0.42, [&](double t) {
        const float n = noise.white();
        // Three layers: a high-passed snap gone within tens of milliseconds, a noise band whose
        // centre falls from 2200 to 600 Hz, and a sine thump falling from 190 to 52 Hz.
        const double snap = crack.high(n, 2200) * std::exp(-t / 0.01);
        const double blast = body.band(n, falling(t, 2200, 600, 0.03), 0.9) * strike(t, 0.0008, 0.055);
        const double boom = thump.sine(falling(t, 190, 52, 0.025)) * strike(t, 0.0015, 0.085);
        return 0.5 * snap + 1.1 * blast + 0.9 * boom;
    });
    softClip(x, 2.2);
    return x;
}

Mono explosion()
{
    Noise noise(23), rumbleNoise(29);
    Rng debrisTimes(31);
    Osc boom;
    Svf blast, rumble, debrisTone;
    double grain = 0;
    Mono x = render(1.35, [&](double t) {
        const float n = noise.white();
        const double low = boom.sine(falling(t, 100, 32, 0.08)) * strike(t, 0.003, 0.32);
        const double body = rumble.low(rumbleNoise.brown(), falling(t, 1400, 250, 0.18), 0.9) * strike(t, 0.004, 0.38);
        const double crack = blast.band(n, 1100, 0.6) * std::exp(-t / 0.045);
        // Debris: clicks scattered over the first second, thinning out as the pieces land.
        if (debrisTimes.chance(0.004 * std::exp(-t / 0.35))) grain = debrisTimes.between(0.3, 1.0);
        // A debris hit sets grain to a random level, which then shrinks by 0.35% per sample, so
        // each grain is a short tail of high-passed noise; the hit chance per sample falls from
        // 0.004 at the start to about 0.0015 by 0.35 s.
        grain *= 0.9965;
        const double debris = debrisTone.high(n, 2500) * grain;
        return 1.0 * low + 0.9 * body + 0.6 * crack + 0.5 * debris;
    });
    softClip(x, 1.8);
    return x;
}

Mono unitsSelected()
{
    Chirp first(0, midiHz(84), 0.05), second(0.07, midiHz(91), 0.06);
    return render(0.28, [&](double t) { return first(t) + 0.9 * second(t); });
}

Mono buildingSelected()
{
    // A servo winds up, holds and winds down, over the hum of the mains.
    Osc motor, hum, tremolo;
    Noise noise(41);
    Svf whine, brush;
    const Adsr amp{0.003, 0.1, 0.85, 0.12};
    return render(0.6, [&](double t) {
        // speed reaches 1 by 0.22 s, then drops by 0.35 between 0.32 and 0.5 s, so the pitch goes
        // from 140 Hz up to 400 Hz and settles near 309 Hz.
        const double speed = smoothstep(t, 0, 0.22) - 0.35 * smoothstep(t, 0.32, 0.5);
        const double hz = 140 + 260 * speed;
        const double motorTone = whine.band(motor.saw(hz), hz * 3, 2.0);
        const double mains = 0.18 * hum.square(100);
        const double sparks = brush.band(noise.white(), 3000, 1.5) * 0.12;
        const double flutter = 0.75 + 0.25 * tremolo.sine(hz / 4);
        // The note ends at 0.46 s, and its 0.12 s release finishes inside the 0.6 s render.
        return (motorTone + mains + sparks) * flutter * amp.at(t, 0.46);
    });
}

Mono rocketLaunch()
{
    Noise noise(53), roar(59);
    Osc pop, tone;
    Svf ignition, jet, motor, toneFilter;
    const Adsr thrust{0.2, 0.35, 0.75, 0.55};
    return render(1.65, [&](double t) {
        const float n = noise.white();
        const double bang =
            ignition.low(n, 3000) * std::exp(-t / 0.025) + pop.sine(falling(t, 110, 45, 0.04)) * strike(t, 0.002, 0.07);
        const double env = thrust.at(t, 1.05);
        // The whoosh climbs as the missile speeds away.
        const double rise = std::pow(t / 1.65, 0.8);
        const double whoosh = jet.band(n, 350 + 3200 * rise, 1.4) * env;
        const double rumble = motor.low(roar.brown(), 500, 0.8) * env;
        const double scream = toneFilter.low(tone.saw(110 + 420 * rise), 1500) * env * 0.15;
        return 0.8 * bang + 0.9 * whoosh + 0.6 * rumble + scream;
    });
}

Mono pageBeep()
{
    Osc tone, octave;
    const Adsr amp{0.005, 0.03, 0.6, 0.06};
    return render(0.14, [&](double t) { return (tone.sine(880) + 0.15 * octave.sine(1760)) * amp.at(t, 0.07); });
}

Stereo soundTest()
{
    // C, E and G from the left, the middle and the right, then the C major chord together:
    // whoever tests hears both speakers and the balance in two seconds.
    const sequencer::Tempo tempo{150};
    sequencer::Timeline timeline(2.6, false);
    // At 150 beats a minute the three tones enter at 0, 0.4 and 0.8 s, panned left, centre and
    // right; the chord at beat 3 adds the upper octave.
    sequencer::placeNotes(timeline, tempo, {{0, 0.8, 72}}, voices::bell, 0.5, -0.85);
    sequencer::placeNotes(timeline, tempo, {{1, 0.8, 76}}, voices::bell, 0.5, 0);
    sequencer::placeNotes(timeline, tempo, {{2, 0.8, 79}}, voices::bell, 0.5, 0.85);
    sequencer::placeNotes(timeline, tempo, {{3, 2.5, 72}, {3, 2.5, 76}, {3, 2.5, 79}, {3, 2.5, 84}}, voices::bell, 0.3);
    sequencer::placeNotes(timeline, tempo, {{3, 1.5, 60}, {3, 1.5, 67}}, voices::pad, 0.25);
    return timeline.mix();
}

Mono armourCheat()
{
    Fm plate, ring;
    Noise noise(61);
    Svf hammer;
    return render(0.85, [&](double t) {
        const double env = strike(t, 0.001, 0.22);
        const double clang = plate.next(196, 1.414, 4 * std::exp(-t / 0.08)) * env;
        const double shimmer = ring.next(784, 2.76, 1.5 * env) * strike(t, 0.002, 0.35) * 0.35;
        const double hit = hammer.band(noise.white(), 900, 1.2) * std::exp(-t / 0.012);
        return 0.8 * clang + shimmer + 0.7 * hit;
    });
}

Mono ammunitionCheat()
{
    // The clicks at 0, 0.14 and 0.3 s fall in pitch, and the last is loudest; the chirps follow at
    // 0.42 and 0.5 s, the second seven semitones up.
    Click first(0, 3200, 71), second(0.14, 2600, 73), third(0.3, 1800, 79);
    Chirp ready(0.42, midiHz(79), 0.06), set(0.5, midiHz(86), 0.09);
    return render(0.75,
                  [&](double t) { return 0.8 * (first(t) + second(t) + 1.3 * third(t)) + 0.6 * (ready(t) + set(t)); });
}

Mono mapCheat()
{
    Osc ping;
    Fm shimmer;
    Echo echo(0.16, 0.45, 3000);
    Noise noise(83);
    Svf sweep;
    return render(0.95, [&](double t) {
        const double env = strike(t, 0.004, 0.07);
        const double dry = ping.sine(1320) * env + 0.3 * shimmer.next(660, 3.01, 0.6) * env;
        const double scan =
            sweep.band(noise.white(), 300 + 2500 * t, 3) * 0.12 * std::sin(Pi * std::min(t / 0.95, 1.0));
        return dry + 0.7 * echo.process(static_cast<float>(dry)) + scan;
    });
}

Mono resourcesCheat()
{
    const sequencer::Tempo tempo{500};
    sequencer::Timeline timeline(0.95, false);
    // At 500 beats a minute a beat is 0.12 s, so the four notes enter 60 ms apart, and the last is
    // held longest.
    sequencer::placeNotes(timeline, tempo, {{0, 0.6, 74}, {0.5, 0.6, 78}, {1, 0.6, 81}, {1.5, 1.5, 86}}, voices::bell,
                          0.5);
    return timeline.mix().left;
}

}  // namespace zorgant::assetgen::effects
