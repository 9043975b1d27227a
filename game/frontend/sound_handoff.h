#pragma once
// The sound hand-off "data.bin" (4 bytes): the battle screen's sound switch at byte 1 and
// its effects volume at byte 3, two 16-bit integers. The battle screen writes it each time
// before it opens the encyclopedia, which reads it once when it loads: it is the only way
// the encyclopedia learns how the player set the sound.
#include <cstdint>
#include <filesystem>

namespace zorgant {

class BinaryRecord;

struct SoundHandoff {
    std::int16_t SoundOff = 0;       // 0 sound on
    std::int16_t EffectsVolume = 0;  // hundredths of a decibel, 0 = full
    friend bool operator==(const SoundHandoff&, const SoundHandoff&) = default;
};

inline const std::filesystem::path SoundHandoffFile = "data.bin";

// A missing file is created empty and reads as sound on at volume 0; a short one reads
// zeros where it ends. Raises GameError when it can be neither read nor created.
SoundHandoff readSoundHandoff(const std::filesystem::path& file = SoundHandoffFile);
// The fields of a file's bytes (the reader above, without the file).
SoundHandoff soundHandoffOf(const BinaryRecord& image);
// Writes both fields in place; other bytes of the file keep what they held.
void writeSoundHandoff(const SoundHandoff& handoff, const std::filesystem::path& file = SoundHandoffFile);

}  // namespace zorgant
