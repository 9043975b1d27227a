#pragma once
// Turns synthesized samples into the MP3 files the game plays.
#include <vector>

#include "synth.h"

namespace zorgant::assetgen {

// One (mono) or two (left, right) channels of samples in [-1, 1] at synth::SampleRate.
struct Pcm {
    std::vector<synth::Mono> channels;
    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

// Encodes as MPEG-1 Layer III at a constant bit rate. The first frame carries the LAME
// info tag with the encoder delay and padding, so gapless decoders trim both and a music
// loop decodes to exactly its own samples: without it every pass of a loop would start
// with some 25 ms of silence. Raises std::runtime_error when LAME refuses.
std::vector<unsigned char> encodeMp3(const Pcm& pcm, int kbps);

}  // namespace zorgant::assetgen
