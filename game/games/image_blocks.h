#pragma once
// The blocks that the battlefield image and the two mission formats share: the terrain
// block, the sight layer, the gear, the building table, the mined amounts and the per-row
// tables, each read and written at a byte offset (counted from 0) of an image.
//
// Maps and saved games are read leniently: bytes past the end of a short file read as
// zeros. Mission files are read strictly: a file that ends before the last field it has
// to hold is damaged, and reading stops there with the game's run-time error, leaving
// what was not read yet as it was.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>

#include "../../platform/base/binary_record.h"
#include "../state/battle.h"

namespace zorgant {

// Offsets of the map layout, shared by maps, saved games and the sixth mission.
enum MapOffset : std::size_t {
    TerrainBlock = 0,       // 4 bytes a cell, x outer, y inner
    UnitBlock = 40804,      // 16-byte slots, rows outer, columns inner
    SolidBlock = 108340,
    GearBlock = 118541,
    BuildingBlock = 119345,
    MinedBlock = 121971,
    DirHoldBlock = 132172,
    ReloadTimeBlock = 132574,
    StepCountBlock = 132775,
    CounterBlock = 132976,
    // Saved games only; everything below moves on by four bytes in them.
    TickCountField = 132994,
    PatrolPointField = 132996,
    EnemyBuildStageField = 132994,
    ViewXField = 132995,
    ViewYField = 133011,
    MissionField = 133027,
    CycleTickField = 133043,
};

inline constexpr std::size_t UnitSlot = 16;

// BinaryRecord counts positions from 1.
constexpr std::size_t at(std::size_t offset) { return offset + 1; }

// Reads an image at 0-based offsets, leniently or strictly (see above).
class ImageReader {
public:
    enum class Ending { ZerosPastTheEnd, ErrorPastTheEnd };
    ImageReader(RecordReader image, Ending ending) : image_(image), ending_(ending) {}

    // Defined here so that the blocks' loops over every cell take each field without a
    // call (a reading of the whole image is a quarter of a million of them).
    std::uint8_t byteAt(std::size_t offset) const { return checked(offset, &RecordReader::byteAt); }
    std::int16_t int16At(std::size_t offset) const { return checked(offset, &RecordReader::int16At); }
    std::int32_t int32At(std::size_t offset) const { return checked(offset, &RecordReader::int32At); }
    std::int64_t int64At(std::size_t offset) const { return checked(offset, &RecordReader::int64At); }
    float floatAt(std::size_t offset) const { return checked(offset, &RecordReader::floatAt); }
    double doubleAt(std::size_t offset) const { return checked(offset, &RecordReader::doubleAt); }
    std::size_t size() const { return image_.size(); }

private:
    // Raises the run-time error when a strict image ends before the field.
    void need(std::size_t offset, std::size_t width) const;

    template <typename T>
    T checked(std::size_t offset, T (RecordReader::*get)(std::size_t) const) const
    {
        // Within the image a little-endian processor takes the value's own bytes whole
        // (the field is there, so a strict image holds it too); across its end the
        // record gives zeros for the missing bytes, or the strict image its error.
        const std::span<const std::uint8_t> bytes = image_.bytes();
        if constexpr (std::endian::native == std::endian::little) {
            if (offset < bytes.size() && bytes.size() - offset >= sizeof(T)) {
                T value;
                std::memcpy(&value, bytes.data() + offset, sizeof(T));
                return value;
            }
        }
        // Wholly past the end of a lenient image (a short file: most of its cells) the
        // field is zero.
        if (ending_ == Ending::ZerosPastTheEnd && offset >= bytes.size()) return T{};
        need(offset, sizeof(T));
        return (image_.*get)(at(offset));
    }

    RecordReader image_;
    Ending ending_;
};

// A rule applied to each unit's Kind as it is read (row, kind) -> kind.
using KindRule = std::function<int(int row, int kind)>;
// Called after each 16-bit field of the building block has been read (row, field).
using BuildingFieldHook = std::function<void(int row, int field)>;

void readTerrain(Battle& b, const ImageReader& image);
void writeTerrain(const Battle& b, BinaryRecord& image);
void readSolid(Battle& b, const ImageReader& image, std::size_t offset);
void writeSolid(const Battle& b, BinaryRecord& image, std::size_t offset);
// Four bytes a unit row; only rows from firstRow on are read.
void readGear(Battle& b, const ImageReader& image, std::size_t offset, int firstRow);
void writeGear(const Battle& b, BinaryRecord& image, std::size_t offset);
// The first `fields` fields of every building row, 16 bits each.
void readBuildings(Battle& b, const ImageReader& image, std::size_t offset, int fields, const BuildingFieldHook& hook = {});
void writeBuildings(const Battle& b, BinaryRecord& image, std::size_t offset, int fields);
// The mined amounts as the game stores them: each 16-bit value one byte after the one
// before, so every value's high byte is the next value's low byte.
void readMinedOverlapping(Battle& b, const ImageReader& image, std::size_t offset);
void writeMinedOverlapping(const Battle& b, BinaryRecord& image, std::size_t offset);
// DirHold, ReloadTime, StepCount and the numbering counters at their map-layout offsets.
void readRowTables(Battle& b, const ImageReader& image);
void writeRowTables(const Battle& b, BinaryRecord& image);

}  // namespace zorgant
