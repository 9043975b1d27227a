// Any bytes as the sound hand-off data.bin: both fields read, and written back in place
// they read the same while every other byte stays as it was.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/frontend/sound_handoff.h"
#include "platform/base/binary_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    zorgant::BinaryRecord image = zorgant::BinaryRecord::inMemory(bytes);
    const zorgant::SoundHandoff read = zorgant::soundHandoffOf(image);
    image.putInt16(1, read.SoundOff);
    image.putInt16(3, read.EffectsVolume);
    if (!(zorgant::soundHandoffOf(image) == read)) std::abort();
    for (std::size_t i = 4; i < size; ++i) {
        if (image.bytes()[i] != bytes[i]) std::abort();
    }
    return 0;
}
