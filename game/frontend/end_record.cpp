#include "end_record.h"

#include "../../platform/base/binary_record.h"

namespace zorgant {

namespace {

// Byte positions of the fields (1-based).
enum EndField : std::size_t { AtSoundOff = 1, AtMusicVolume = 3 };

}  // namespace

EndRecord readEndRecord(const std::filesystem::path& file)
{
    const BinaryRecord image = BinaryRecord::open(file);
    return {image.int16At(AtSoundOff), image.int16At(AtMusicVolume)};
}

void writeEndRecord(const EndRecord& record, const std::filesystem::path& file)
{
    BinaryRecord image = BinaryRecord::open(file);
    image.putInt16(AtSoundOff, record.SoundOff);
    image.putInt16(AtMusicVolume, record.MusicVolume);
    image.save();
}

}  // namespace zorgant
