/*
 * Moves a battle to and from the two fixed-size mission formats. Each unit-table value is read as
 * a stored variant, a 16-bit type code followed by a value of that type's width, and turned into a
 * 32-bit integer. It is always written back as a 32-bit long. Reading goes through a strict
 * reader, so a file that is too short raises an error. Each writer first sizes the record to its
 * full format length, then puts every block at its fixed offset in the same order the matching
 * reader takes them.
 */
#include "mission_file.h"

#include <limits>

#include "../../platform/base/game_error.h"
#include "../../platform/base/rounding.h"

namespace zorgant {

namespace {

// Offsets of format A.
enum MissionAOffset : std::size_t {
    // A unit value lies at UnitBlockA + 16 × (16 × row + column); row 2, column 3 gives 40804 + 16
    // × 35 = 41364.
    UnitBlockA = 40804,  // 16-byte slots, 16 columns a row
    SolidBlockA = 92260,
    GearBlockA = 102461,
    BuildingBlockA = 103265,  // ten fields a row
    ViewXFieldA = 105285,
    ViewYFieldA = 105301,
};

constexpr int ColumnsA = 16;
constexpr int BuildingFieldsA = 10;

std::size_t slotA(int row, int column) { return UnitBlockA + UnitSlot * static_cast<std::size_t>(ColumnsA * row + column); }

// The same layout as format A, but with UnitRow::Columns to a row, starting at UnitBlock.
std::size_t slotB(int row, int column) { return UnitBlock + UnitSlot * static_cast<std::size_t>(UnitRow::Columns * row + column); }

// A value outside the 32-bit range raises an overflow error instead of being cut down to 32 bits.
std::int32_t fitting(long long v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        raiseOverflow("stored value", static_cast<double>(v));
    }
    return static_cast<std::int32_t>(v);
}

// Currency to a whole number: value x 10000 rounded, halves to even, in whole numbers
// so that no large value loses its last digits on the way.
std::int32_t currencyToWhole(std::int64_t raw)
{
    constexpr std::int64_t Scale = 10000;
    // Integer division truncates toward zero, so rest has the sign of raw. twice is the doubled
    // size of the remainder, compared with Scale to find which side of the half the value lies on.
    std::int64_t whole = raw / Scale;
    const std::int64_t rest = raw % Scale;
    const std::int64_t sign = raw < 0 ? -1 : 1;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    // Examples: 25000 gives whole 2 and twice 10000, an exact half on an even number, so it stays
    // 2. 35000 becomes 4, -35000 becomes -4, and 15001 becomes 2 because twice is 10002.
    if (twice > Scale || (twice == Scale && whole % 2 != 0)) whole += sign;
    return fitting(whole);
}

// The type code sits at the offset and the value two bytes after it. Integer and Boolean are both
// read as signed 16-bit, so a true Boolean gives -1. Byte is unsigned, so it gives 0 to 255.
std::int32_t storedValue(ImageReader image, std::size_t offset)
{
    const std::size_t value = offset + 2;
    switch (image.int16At(offset)) {
    // An empty variant reads 0 and touches no value bytes.
    case VariantEmpty: return 0;
    case VariantInteger:
    case VariantBoolean: return image.int16At(value);
    case VariantLong: return image.int32At(value);
    case VariantSingle: return roundToInt(image.floatAt(value));
    case VariantDouble: return roundToInt(image.doubleAt(value));
    case VariantCurrency: return currencyToWhole(image.int64At(value));
    case VariantByte: return image.byteAt(value);
    // The error names the unknown type code and the offset of the slot.
    default: throw GameError("a stored value of type " + std::to_string(image.int16At(offset)) + " at byte " + std::to_string(offset));
    }
}

ImageReader strict(RecordReader image) { return ImageReader(image, ImageReader::Ending::ErrorPastTheEnd); }

}  // namespace

std::int32_t readStoredVariant(RecordReader image, std::size_t offset) { return storedValue(strict(image), offset); }

// Only the 2-byte code and the 4-byte value are written; the other bytes of the slot are left as
// they are.
void writeStoredVariant(BinaryRecord& image, std::size_t offset, std::int32_t value)
{
    image.putInt16(at(offset), VariantLong);
    image.putInt32(at(offset + 2), value);
}

// Blocks are read in the order terrain, units, sight layer, gear from FirstEnemyRow, buildings
// with the hook, then the view.
void readMissionA(Battle& b, RecordReader file, const BuildingFieldHook& afterField)
{
    const ImageReader image = strict(file);
    readTerrain(b, image);
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < ColumnsA; ++c) {
            // The player's machines bring their hit points from the mission before.
            if (r <= LastPlayerRow && c == ColumnHP) continue;
            b.UnitTable[r].column(c) = storedValue(image, slotA(r, c));
        }
    }
    readSolid(b, image, SolidBlockA);
    readGear(b, image, GearBlockA, FirstEnemyRow);
    readBuildings(b, image, BuildingBlockA, BuildingFieldsA, afterField);
    // The view coordinates are raw 64-bit currency values, read directly and not as stored
    // variants.
    b.ViewX = Currency::fromRaw(image.int64At(ViewXFieldA));
    b.ViewY = Currency::fromRaw(image.int64At(ViewYFieldA));
}

void writeMissionA(const Battle& b, BinaryRecord& image)
{
    image.bytesOfLength(MissionAFileSize);  // every field then goes where it lies
    writeTerrain(b, image);
    for (int r = 0; r < UnitRows; ++r) {
        // Every column is written, including the player rows' hit points that readMissionA skips.
        for (int c = 0; c < ColumnsA; ++c) writeStoredVariant(image, slotA(r, c), b.UnitTable[r].column(c));
    }
    writeSolid(b, image, SolidBlockA);
    writeGear(b, image, GearBlockA);
    writeBuildings(b, image, BuildingBlockA, BuildingFieldsA);
    image.putInt64(at(ViewXFieldA), b.ViewX.raw());
    image.putInt64(at(ViewYFieldA), b.ViewY.raw());
}

void readMissionB(Battle& b, RecordReader file, const KindRule& kindRule)
{
    const ImageReader image = strict(file);
    readTerrain(b, image);
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < UnitRow::Columns; ++c) {
            int value = storedValue(image, slotB(r, c));
            // The rule is applied only to the Kind column and only when one is given; it receives
            // the row and the stored value, and whatever it returns is kept.
            if (c == ColumnKind && kindRule) value = kindRule(r, value);
            b.UnitTable[r].column(c) = value;
        }
    }
    readSolid(b, image, SolidBlock);
    readGear(b, image, GearBlock, FirstEnemyRow);
    readBuildings(b, image, BuildingBlock, BuildingRow::Fields);
    readMinedOverlapping(b, image, MinedBlock);
    readRowTables(b, image);
    // These last fields are plain bytes and a 16-bit integer at their own offsets, not stored
    // variants; writeMissionB puts them back with the same widths.
    b.EnemyBuildStage = image.byteAt(EnemyBuildStageField);
    b.ViewX = Currency::fromRaw(image.int64At(ViewXField));
    b.ViewY = Currency::fromRaw(image.int64At(ViewYField));
    b.Mission = image.byteAt(MissionField);
    b.CycleTick = image.int16At(CycleTickField);
}

void writeMissionB(const Battle& b, BinaryRecord& image)
{
    image.bytesOfLength(MissionBFileSize);  // every field then goes where it lies
    writeTerrain(b, image);
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < UnitRow::Columns; ++c) writeStoredVariant(image, slotB(r, c), b.UnitTable[r].column(c));
    }
    writeSolid(b, image, SolidBlock);
    writeGear(b, image, GearBlock);
    writeBuildings(b, image, BuildingBlock, BuildingRow::Fields);
    writeMinedOverlapping(b, image, MinedBlock);
    writeRowTables(b, image);
    image.putByte(at(EnemyBuildStageField), b.EnemyBuildStage);
    image.putInt64(at(ViewXField), b.ViewX.raw());
    image.putInt64(at(ViewYField), b.ViewY.raw());
    image.putByte(at(MissionField), b.Mission);
    image.putInt16(at(CycleTickField), b.CycleTick);
}

}  // namespace zorgant
