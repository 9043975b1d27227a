#pragma once
// The campaign's mission files. Both formats keep each unit-table value in a 16-byte slot
// that begins with a stored variant: a 16-bit type code and the value in the width of its
// type.
//
// Format A ("Miss1.mis" to "Miss5.mis", 105309 bytes): the terrain block, 16 unit
// columns a row (the player's hit points are not read: they carry over from the mission
// before), the sight layer, the opponent's gear, ten fields of every building row and the
// view. Everything else keeps what the battle held.
//
// Format B ("Miss6.mis", 133045 bytes): the map layout with stored variants in the unit
// slots, all 21 columns of every row read; the gear is read for the opponent's rows only.
//
// Both are read strictly: a file that ends early or holds a value of a type the game
// does not store raises the game's run-time error where the reading got to.
#include "image_blocks.h"

namespace zorgant {

// Type codes of a stored variant.
enum VariantType : std::int16_t {
    VariantEmpty = 0,     // no value bytes; reads 0
    VariantInteger = 2,   // 16-bit signed
    VariantLong = 3,      // 32-bit signed, what the game writes
    VariantSingle = 4,    // 32-bit float
    VariantDouble = 5,    // 64-bit float
    VariantCurrency = 6,  // 64-bit integer holding value x 10000
    VariantBoolean = 11,  // 16-bit, 0 or -1
    VariantByte = 17,     // unsigned byte
};

inline constexpr std::size_t MissionAFileSize = 105309;
inline constexpr std::size_t MissionBFileSize = 133045;

// The value of the stored variant at a 0-based offset as a 32-bit integer, a fraction
// rounded to the nearest whole number (halves to even). Raises GameError for a type the
// game does not store, a value beyond 32 bits, or a file that ends before the value.
std::int32_t readStoredVariant(RecordReader image, std::size_t offset);
// Stores a value as the game does: type 3 and the 32-bit value.
void writeStoredVariant(BinaryRecord& image, std::size_t offset, std::int32_t value);

// Reads format A; the hook runs after each 16-bit field of the building table.
void readMissionA(Battle& b, RecordReader image, const BuildingFieldHook& afterField = {});
void writeMissionA(const Battle& b, BinaryRecord& image);

// Reads format B; the rule is applied to every unit's Kind as it is read.
void readMissionB(Battle& b, RecordReader image, const KindRule& kindRule = {});
void writeMissionB(const Battle& b, BinaryRecord& image);

}  // namespace zorgant
