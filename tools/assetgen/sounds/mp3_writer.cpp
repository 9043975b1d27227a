/*
 * Encodes a mono or stereo Pcm into a constant-bit-rate MP3 held in memory, through LAME.
 * encodeMp3 checks the channels and takes a configured encoder from openEncoder. It then feeds the
 * samples in blocks of 8192 frames, flushes, and writes the info tag over the start of the output.
 * The encoder lives in a unique_ptr whose deleter calls lame_close, so it is closed on return and
 * on every throw after it opens.
 */
#include "mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace zorgant::assetgen {

namespace {

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

Lame openEncoder(int channels, int kbps)
{
    // Only MPEG-1's own rates: for any other LAME quietly falls back to MPEG-2 at a lower
    // sample rate, and the game's files are MPEG-1 at 44100 Hz.
    static constexpr int Rates[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    if (std::find(std::begin(Rates), std::end(Rates), kbps) == std::end(Rates))
        throw std::runtime_error("no MPEG-1 Layer III bit rate: " + std::to_string(kbps));
    Lame lame(lame_init());
    if (!lame) throw std::runtime_error("LAME cannot start");
    lame_global_flags* g = lame.get();
    lame_set_in_samplerate(g, synth::SampleRate);
    lame_set_out_samplerate(g, synth::SampleRate);
    lame_set_num_channels(g, channels);
    lame_set_mode(g, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(g, vbr_off);
    lame_set_brate(g, kbps);
    lame_set_quality(g, 5);
    // Has LAME reserve the first frame for the info tag, which encodeMp3 overwrites once the flush
    // is done.
    lame_set_bWriteVbrTag(g, 1);
    // No ID3 tag is written ahead of the audio, so the reserved frame stays at byte 0.
    lame_set_write_id3tag_automatic(g, 0);
    if (lame_init_params(g) < 0) throw std::runtime_error("LAME refuses " + std::to_string(kbps) + " kbit/s");
    return lame;
}

}  // namespace

std::vector<unsigned char> encodeMp3(const Pcm& pcm, int kbps)
{
    const std::size_t channels = pcm.channels.size();
    if (channels != 1 && channels != 2) throw std::runtime_error("an MP3 has one or two channels");
    if (channels == 2 && pcm.channels[1].size() != pcm.frames()) throw std::runtime_error("channels differ in length");
    Lame lame = openEncoder(static_cast<int>(channels), kbps);

    const float* left = pcm.channels.front().data();
    // With one channel back() is front(), so both pointers name the same samples.
    const float* right = pcm.channels.back().data();
    constexpr std::size_t Block = 8192;
    // That is 17440 bytes; the flush reuses the same buffer.
    std::vector<unsigned char> buffer(Block * 5 / 4 + 7200);  // LAME's worst case for a block
    std::vector<unsigned char> mp3;
    // Appends the first `written` bytes of buffer; a negative count is a LAME error code.
    auto take = [&](int written) {
        if (written < 0) throw std::runtime_error("LAME failed with code " + std::to_string(written));
        mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + written);
    };
    for (std::size_t at = 0; at < pcm.frames(); at += Block) {
        // The last block is short: 20000 frames go in as 8192, 8192 and 3616.
        const int count = static_cast<int>(std::min(Block, pcm.frames() - at));
        take(lame_encode_buffer_ieee_float(lame.get(), left + at, right + at, count, buffer.data(),
                                           static_cast<int>(buffer.size())));
    }
    take(lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size())));

    // LAME reserved the first frame for the tag; now that it knows the length, fill it in.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), nullptr, 0);
    std::vector<unsigned char> tag(tagSize);
    // The tag must exist, fit inside the output, and come back at the size first reported.
    if (tagSize == 0 || tagSize > mp3.size() || lame_get_lametag_frame(lame.get(), tag.data(), tag.size()) != tagSize)
        throw std::runtime_error("LAME gave no info tag");
    std::copy(tag.begin(), tag.end(), mp3.begin());
    return mp3;
}

}  // namespace zorgant::assetgen
