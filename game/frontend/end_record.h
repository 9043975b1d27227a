#pragma once
// The end record "konec.bin" (4 bytes): how the battle screen hands the sound over to
// the screens that close a battle.
#include <cstdint>
#include <filesystem>

namespace zorgant {

struct EndRecord {
    std::int16_t SoundOff = 0;     // 0 music on these screens, 1 silence
    std::int16_t MusicVolume = 0;  // the battle music's volume at the end; 0 with sound off
    friend bool operator==(const EndRecord&, const EndRecord&) = default;
};

inline const std::filesystem::path EndRecordFile = "konec.bin";

// Reads both fields; a missing file is created empty and reads as zeros (sound on at
// full volume). Raises GameError when the file can be neither read nor created.
EndRecord readEndRecord(const std::filesystem::path& file = EndRecordFile);
// Writes both fields in place; the bytes beyond them keep what they held.
void writeEndRecord(const EndRecord& record, const std::filesystem::path& file = EndRecordFile);

}  // namespace zorgant
