#pragma once
// Reads MP3 files the way a gapless player does (libmpg123), for the sound tests.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace zorgant::soundtest {

struct DecodedMp3 {
    long rate = 0;
    int mpegVersion = -1;  // of the first frame: 0 = MPEG-1
    int layer = 0;
    std::vector<std::vector<float>> channels;
    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

// Raises std::runtime_error when the bytes are no MP3.
DecodedMp3 decodeMp3(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> readFile(const std::filesystem::path& file);

}  // namespace zorgant::soundtest
