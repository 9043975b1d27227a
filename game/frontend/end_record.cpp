#include "end_record.h"

#include "../../platform/base/binary_record.h"

namespace zorgant {

namespace {

// Byte positions of the fields (1-based).
enum EndField : std::size_t { AtSoundOff = 1, AtMusicVolume = 3 };
constexpr std::size_t EndRecordSize = AtMusicVolume + 1;

}  // namespace

EndRecord readEndRecord(const std::filesystem::path& file)
{
    // Opening the record creates it empty when it is missing (sound on, the loudest music).
    createFileIfMissing(file);
    const BinaryRecord image = BinaryRecord::open(file, LargestRecord);
    return {image.int16At(AtSoundOff), image.int16At(AtMusicVolume)};
}

void writeEndRecord(const EndRecord& record, const std::filesystem::path& file)
{
    BinaryRecord image = BinaryRecord::open(file, LargestRecord);
    image.truncate(EndRecordSize);
    image.putInt16(AtSoundOff, record.SoundOff);
    image.putInt16(AtMusicVolume, record.MusicVolume);
    image.save();
}

}  // namespace zorgant
