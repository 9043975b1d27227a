#pragma once
// Every sound file of the game: its name in the game folder and how it is made.
#include <string_view>
#include <vector>

#include "mp3_writer.h"

namespace zorgant::assetgen {

enum class SoundKind { Effect, Jingle, MusicLoop };

struct SoundEntry {
    std::string_view fileName;  // UTF-8
    SoundKind kind;
    Pcm (*render)();  // the finished samples, ready to encode
};

const std::vector<SoundEntry>& soundCatalogue();

// The bytes of a sound's file: mono at 96 kbit/s (the effects), stereo at 128 kbit/s.
std::vector<unsigned char> encodeSound(const Pcm& pcm);

}  // namespace zorgant::assetgen
