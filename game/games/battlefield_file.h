#pragma once
// The battlefield image: the map layers, the unit and building tables and the counters
// in one binary file. Maps (".map", 133045 bytes) and saved games (".sav", four bytes
// more: the tick counter and the patrol point) share it; the file panel's list pattern,
// not the file's name or length, says which variant a file holds.
//
// The mined amounts are stored so that each 16-bit value overwrites the high byte of the
// one before (older readers rely on those offsets). Right after the image we append the
// full values, 10201 little-endian 16-bit numbers in the same cell order; our reader
// prefers them when a file holds them.
#include <vector>

#include "image_blocks.h"

namespace zorgant {

enum class BattlefieldVariant { Map, SavedGame };

inline constexpr std::size_t MapFileSize = 133045;
inline constexpr std::size_t SavedGameFileSize = 133049;
inline constexpr std::size_t MinedValuesSize = 2 * MapSize * MapSize;

std::size_t battlefieldSize(BattlefieldVariant variant);

// Writes the whole image (and the full mined amounts after it) into the record.
void writeBattlefield(const Battle& b, BinaryRecord& image, BattlefieldVariant variant);

// Reads the whole image; bytes past the end of a short file read as zeros.
void readBattlefield(Battle& b, RecordReader image, BattlefieldVariant variant, const KindRule& kindRule = {});

// Refuses (GameError) a battlefield that can never run: values that no unit owns and
// that every tick would trip over in the same place, so that the battle would stand
// still for good (terrain, items or buildings the game cannot draw, a building whose
// cells lie outside the map, counters past the point where they come round, a view far
// off the map). A unit row's own damage is left to the tick, which takes the unit off
// the battlefield. Everything the game and the editor write passes.
void checkBattlefield(const Battle& b, BattlefieldVariant variant);

// A load as the file panel makes it: the image is read into a copy of the battle and
// checked, and only a battlefield that can run replaces the battle (GameError otherwise,
// the battle untouched).
void loadBattlefield(Battle& b, RecordReader image, BattlefieldVariant variant, const KindRule& kindRule = {});

// Where the image keeps its fields: the offset of each stored value (from 0) and its
// width in bytes, for tools that work on the bytes themselves (the fuzzer's mutations).
struct FieldPlace {
    std::size_t offset;
    int width;
};
std::vector<FieldPlace> battlefieldFieldPlaces(BattlefieldVariant variant);

// The faction rule of a map load: maps store the main combat machines of both sides
// under either faction's kind, and the player's faction decides which becomes which.
int factionKind(int faction, int row, int kind);

}  // namespace zorgant
