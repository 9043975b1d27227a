/*
 * Decodes a whole MP3 held in memory into per-channel float samples through libmpg123's feed
 * interface, and reads a file's bytes for it. decodeMp3 feeds every byte at once, then reads until
 * the decoder reports it needs more input or is done and yields nothing more. A format change
 * resets the channel lists and records the frame's MPEG version and layer. The handle sits in a
 * unique_ptr with HandleCloser, so it is deleted on every exit, including throws.
 */
#include "mp3_decode.h"

#include <mpg123.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace zorgant::soundtest {

namespace {

struct HandleCloser {
    void operator()(mpg123_handle* h) const { mpg123_delete(h); }
};

// Turns any result other than MPG123_OK into std::runtime_error naming the step and carrying the
// handle's error text.
void check(int result, mpg123_handle* h, const char* what)
{
    if (result != MPG123_OK) throw std::runtime_error(std::string(what) + ": " + mpg123_strerror(h));
}

}  // namespace

DecodedMp3 decodeMp3(const std::vector<unsigned char>& bytes)
{
    mpg123_init();
    int error = 0;
    std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &error));
    if (!handle) throw std::runtime_error("mpg123 cannot start");
    mpg123_handle* h = handle.get();
    // Gapless is libmpg123's default; ask for it anyway, the loop tests rest on it.
    check(mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0), h, "flags");
    // Clearing every output format before allowing only 44100 Hz float32, mono or stereo, is what
    // lets the buffer below be read as floats.
    check(mpg123_format_none(h), h, "format");
    check(mpg123_format(h, 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32), h, "format");
    check(mpg123_open_feed(h), h, "open");
    // All input goes in here, so a later MPG123_NEED_MORE means the bytes are used up.
    check(mpg123_feed(h, bytes.data(), bytes.size()), h, "feed");

    DecodedMp3 out;
    std::vector<unsigned char> buffer(1 << 16);
    int channels = 0;
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(h, buffer.data(), buffer.size(), &done);
        if (result == MPG123_NEW_FORMAT) {
            int encoding = 0;
            check(mpg123_getformat(h, &out.rate, &channels, &encoding), h, "format");
            // Reassigning empties the channel lists, so anything decoded under an earlier format
            // is dropped.
            out.channels.assign(channels, {});
            mpg123_frameinfo2 info{};
            check(mpg123_info2(h, &info), h, "frame info");
            out.mpegVersion = info.version;
            out.layer = info.layer;
        } else if (result != MPG123_OK && result != MPG123_NEED_MORE && result != MPG123_DONE) {
            check(result, h, "decode");
        }
        // done counts bytes and samples come interleaved: in stereo, samples 0, 2, 4 go to channel
        // 0 and 1, 3, 5 to channel 1.
        const auto* samples = reinterpret_cast<const float*>(buffer.data());
        for (std::size_t i = 0; channels > 0 && i < done / sizeof(float); ++i)
            out.channels[i % channels].push_back(samples[i]);
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            // A read that still returned samples is followed by another, so the decoder is drained
            // before stopping.
            if (done == 0) break;
        }
    }
    // No MPG123_NEW_FORMAT ever arrived, so no frame was decoded.
    if (channels == 0) throw std::runtime_error("no MP3 frames");
    return out;
}

std::vector<unsigned char> readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zorgant::soundtest
