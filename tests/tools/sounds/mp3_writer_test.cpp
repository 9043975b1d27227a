// The MP3 writer: whatever the length, the decoder gives back exactly the samples it got.
#include <gtest/gtest.h>

#include <stdexcept>

#include "measures.h"
#include "mp3_decode.h"
#include "tools/assetgen/sounds/mp3_writer.h"

using namespace zorgant::assetgen;
using namespace zorgant::soundtest;

namespace {

// A 0.5-amplitude sine of the given length, one oscillator call per sample.
synth::Mono tone(double hz, std::size_t frames)
{
    synth::Mono x(frames);
    synth::Osc osc;
    for (float& v : x) v = 0.5f * osc.sine(hz);
    return x;
}

TEST(Mp3Writer, DecodesToExactlyTheFramesEncodedWithNoDelay)
{
    // Lengths around LAME's frame of 1152 samples and its 576-sample delay.
    const struct {
        int channels;
        // 575 is one short of the delay, 1153 one past a frame, 1729 is 1152 + 577.
        std::size_t frames;
    } cases[] = {{1, 1}, {1, 575}, {1, 1152}, {1, 1153}, {2, 1729}, {2, 44100 + 17}, {1, 3 * 44100 + 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.frames << " frames");
        Pcm pcm;
        for (int i = 0; i < c.channels; ++i) pcm.channels.push_back(tone(440 + 110 * i, c.frames));
        // Mono is encoded at 96 and stereo at 128.
        const DecodedMp3 out = decodeMp3(encodeMp3(pcm, c.channels == 1 ? 96 : 128));
        EXPECT_EQ(out.rate, 44100);
        ASSERT_EQ(out.channels.size(), static_cast<std::size_t>(c.channels));
        ASSERT_EQ(out.frames(), c.frames);
        // Waveform likeness is checked only past 10000 frames, at lag 0, so any leftover encoder
        // delay would lower the correlation.
        if (c.frames > 10000) {
            for (int i = 0; i < c.channels; ++i) EXPECT_GT(correlation(pcm.channels[i], out.channels[i]), 0.99);
        }
    }
}

TEST(Mp3Writer, RefusesWhatIsNoMp3)
{
    // Each case breaks one rule: no channels, three channels, channels of unequal length, a bit
    // rate that does not exist.
    Pcm none;
    EXPECT_THROW(encodeMp3(none, 128), std::runtime_error);
    Pcm three{{tone(440, 100), tone(440, 100), tone(440, 100)}};
    EXPECT_THROW(encodeMp3(three, 128), std::runtime_error);
    Pcm uneven{{tone(440, 100), tone(440, 99)}};
    EXPECT_THROW(encodeMp3(uneven, 128), std::runtime_error);
    Pcm mono{{tone(440, 1000)}};
    EXPECT_THROW(encodeMp3(mono, 7), std::runtime_error);  // no such bit rate
}

}  // namespace
