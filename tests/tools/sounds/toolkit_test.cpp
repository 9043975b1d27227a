// The parts of the synthesis toolkit that the loops and the levels rest on.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "measures.h"
#include "tools/assetgen/sounds/composer.h"
#include "tools/assetgen/sounds/levels.h"
#include "tools/assetgen/sounds/sequencer.h"

using namespace zorgant::assetgen;
namespace soundtest = zorgant::soundtest;
using sequencer::Timeline;
using synth::Mono;

namespace {

Mono ramp(std::size_t n)
{
    Mono x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = static_cast<float>(i + 1);
    return x;
}

Mono sine(double hz, double seconds, double amplitude)
{
    synth::Osc osc;
    return synth::render(seconds, [&](double) { return amplitude * osc.sine(hz); });
}

TEST(Timeline, LoopPlaysWhatRingsPastItsEndAtItsStart)
{
    const std::size_t length = 1000;
    const double seconds = length / double(synth::SampleRate);
    const Mono sound = ramp(100);
    const double atSeconds = 970 / double(synth::SampleRate);
    const double centre = std::cos(synth::Pi / 4);  // equal power at pan 0

    Timeline loop(seconds, true);
    loop.place(sound, atSeconds, 1.0);
    ASSERT_EQ(loop.mix().size(), length);
    EXPECT_FLOAT_EQ(loop.mix().left[970], 1 * centre);
    EXPECT_FLOAT_EQ(loop.mix().left[999], 30 * centre);
    EXPECT_FLOAT_EQ(loop.mix().left[0], 31 * centre);
    EXPECT_FLOAT_EQ(loop.mix().right[69], 100 * centre);
    EXPECT_FLOAT_EQ(loop.mix().left[70], 0);

    Timeline once(seconds, false);
    once.place(sound, atSeconds, 1.0, 1.0);  // hard right
    EXPECT_FLOAT_EQ(once.mix().right[999], 30);
    EXPECT_NEAR(once.mix().left[999], 0, 1e-5);
    EXPECT_FLOAT_EQ(once.mix().right[0], 0);
}

TEST(Timeline, LoopEffectsCarryTheirStateAcrossTheSeam)
{
    // A steady tone through a slow filter: in a loop it is steady from the first sample,
    // because the filter has already heard the end. Played once, it has to rise.
    for (const bool loops : {true, false}) {
        SCOPED_TRACE(loops ? "loop" : "once");
        Timeline timeline(0.5, loops);
        timeline.place(Mono(timeline.mix().size(), 1.0f), 0, 1.0);
        synth::OnePole slow;
        timeline.process(timeline.mix().left, [&](float x) { return slow.low(x, 20); });
        const float steady = std::cos(synth::Pi / 4);
        if (loops)
            EXPECT_NEAR(timeline.mix().left.front(), steady, 1e-3);
        else
            EXPECT_LT(timeline.mix().left.front(), 0.01);
        EXPECT_NEAR(timeline.mix().left.back(), steady, 1e-3);
    }

    // An echo of a click just before the end is heard just after the start.
    Timeline timeline(1.0, true);
    Mono click(10, 1.0f);
    timeline.place(click, 0.95, 1.0);
    synth::Echo echo(0.1, 0.0, 20000);
    timeline.process(timeline.mix().left, [&](float x) { return echo.process(x); });
    const auto& left = timeline.mix().left;
    const auto echoAt = static_cast<std::size_t>(0.05 * synth::SampleRate);
    EXPECT_GT(*std::max_element(left.begin() + echoAt - 5, left.begin() + echoAt + 15), 0.3f);
}

TEST(Chords, NamesGiveTheirPitchClasses)
{
    const struct {
        const char* name;
        std::vector<int> tones;
    } cases[] = {
        {"C", {0, 4, 7}},     {"Dm", {2, 5, 9}},      {"Bb", {10, 2, 5}},  {"F#m", {6, 9, 1}},   {"Eb", {3, 7, 10}},
        {"A7", {9, 1, 4, 7}}, {"Gm7", {7, 10, 2, 5}}, {"Csus", {0, 5, 7}}, {"Bdim", {11, 2, 5}}, {"Cb", {11, 3, 6}},
    };
    for (const auto& c : cases) {
        const composer::Chord chord = composer::parseChord(c.name);
        EXPECT_EQ(chord.root, c.tones.front()) << c.name;
        EXPECT_EQ(chord.tones, c.tones) << c.name;
    }
    for (const char* nonsense : {"", "H", "Dx", "m", "C#b", "Dmaj9"})
        EXPECT_THROW(composer::parseChord(nonsense), std::invalid_argument) << nonsense;
}

TEST(Filters, PassAndStopWhereTheirCutoffSays)
{
    enum Mode { Low, Band, High };
    const struct {
        Mode mode;
        double cutoff, tone, minDb, maxDb;
    } cases[] = {
        {Low, 1000, 100, -1, 0.5},   {Low, 1000, 8000, -60, -30},   {Low, 1000, 1000, -4, -2},
        {High, 1000, 8000, -1, 0.5}, {High, 1000, 100, -60, -30},   {Band, 1000, 1000, -0.5, 0.5},
        {Band, 1000, 100, -60, -15}, {Band, 1000, 10000, -60, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " cutoff " << c.cutoff << " tone " << c.tone);
        synth::Svf filter;
        const Mono in = sine(c.tone, 0.5, 1.0);
        Mono out(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            const auto o = filter.process(in[i], c.cutoff, 0.7071);
            out[i] = c.mode == Low ? o.low : c.mode == High ? o.high : o.band * 1.4142f;
        }
        const std::size_t settled = in.size() / 2;
        const double db = soundtest::toDb(soundtest::rms(out, settled, settled) / soundtest::rms(in, settled, settled));
        EXPECT_GE(db, c.minDb);
        EXPECT_LE(db, c.maxDb);
    }
}

TEST(Levels, EffectsOfATierComeOutEquallyLoudUnderTheCeiling)
{
    const Pcm quiet = finishEffect(sine(440, 0.5, 0.01), EffectTier::Shot);
    const Pcm loud = finishEffect(sine(440, 0.3, 0.9), EffectTier::Shot);
    const double quietDb = soundtest::toDb(soundtest::loudestRms(quiet.channels[0], 0.1));
    EXPECT_NEAR(quietDb, soundtest::toDb(soundtest::loudestRms(loud.channels[0], 0.1)), 0.1);
    EXPECT_LT(quietDb, -6);

    // The same sound in the three tiers: each a few dB under the one above.
    double above = 0;
    for (EffectTier tier : {EffectTier::Blast, EffectTier::Shot, EffectTier::Signal}) {
        const double db = soundtest::toDb(soundtest::loudestRms(finishEffect(sine(440, 0.5, 0.3), tier).channels[0], 0.1));
        if (tier != EffectTier::Blast) {
            EXPECT_GT(above - db, 2.0);
            EXPECT_LT(above - db, 6.0);
        }
        above = db;
    }

    // A lone spike cannot reach the loudness of the others: its peak stops below full scale.
    Mono spike(4410, 0.0f);
    spike[2000] = 0.5f;
    const Pcm spiked = finishEffect(spike, EffectTier::Blast);
    EXPECT_GT(soundtest::peak(spiked.channels[0]), 0.8f);
    EXPECT_LT(soundtest::peak(spiked.channels[0]), 0.9f);

    // Short sounds fade in and out, so nothing starts or stops on a click.
    EXPECT_EQ(loud.channels[0].front(), 0.0f);
    EXPECT_EQ(loud.channels[0].back(), 0.0f);
}

TEST(Levels, LoopsKeepTheirEndsAndJinglesFadeOut)
{
    synth::Stereo music(synth::samplesFor(4.0));
    music.left = sine(220, 4.0, 0.5);
    music.right = sine(330, 4.0, 0.5);
    const Pcm loop = finishMusic(music, true);
    const Pcm jingle = finishMusic(music, false);
    ASSERT_EQ(loop.channels.size(), 2u);
    // The loop is only scaled: its last sample still leads into its first.
    const double gain = loop.channels[0][1000] / music.left[1000];
    EXPECT_NEAR(loop.channels[1].back(), music.right.back() * gain, 1e-6);
    EXPECT_NEAR(loop.channels[0][1], music.left[1] * gain, 1e-6);
    EXPECT_EQ(jingle.channels[0].back(), 0.0f);
    EXPECT_EQ(jingle.channels[1].front(), 0.0f);
}

}  // namespace
