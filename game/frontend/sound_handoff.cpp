/*
 * Reads and writes the sound hand-off through a BinaryRecord image, with the two 16-bit fields at
 * fixed positions.
 */
#include "sound_handoff.h"

#include "../../platform/base/binary_record.h"

namespace zorgant {

namespace {

enum Position : std::size_t { AtSoundOff = 1, AtEffectsVolume = 3 };
constexpr std::size_t HandoffSize = AtEffectsVolume + 1;

}  // namespace

SoundHandoff soundHandoffOf(const BinaryRecord& image) { return {image.int16At(AtSoundOff), image.int16At(AtEffectsVolume)}; }

SoundHandoff readSoundHandoff(const std::filesystem::path& file)
{
    // Made first, so a missing file reads as zeros instead of failing to open.
    createFileIfMissing(file);
    return soundHandoffOf(BinaryRecord::open(file, LargestRecord));
}

void writeSoundHandoff(const SoundHandoff& handoff, const std::filesystem::path& file)
{
    BinaryRecord image = BinaryRecord::open(file, LargestRecord);
    // The image is cut to HandoffSize before both fields are put and saved.
    image.truncate(HandoffSize);
    image.putInt16(AtSoundOff, handoff.SoundOff);
    image.putInt16(AtEffectsVolume, handoff.EffectsVolume);
    image.save();
}

}  // namespace zorgant
