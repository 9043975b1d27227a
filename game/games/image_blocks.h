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

// Reads an image at 0-based offsets, leniently or strictly (see above). A view of the
// image's bytes, passed by value.
class ImageReader {
public:
    enum class Ending { ZerosPastTheEnd, ErrorPastTheEnd };
    ImageReader(RecordReader image, Ending ending) : image_(image), ending_(ending) {}

    // Always inlined, so that the blocks' loops over every cell take each field without a
    // call (a reading of the whole image is a quarter of a million of them): the checked
    // builds' estimate of these little functions grows past the compiler's own limit.
    [[gnu::always_inline]] std::uint8_t byteAt(std::size_t offset) const { return static_cast<std::uint8_t>(bits(offset, 1)); }
    [[gnu::always_inline]] std::int16_t int16At(std::size_t offset) const { return static_cast<std::int16_t>(bits(offset, 2)); }
    [[gnu::always_inline]] std::int32_t int32At(std::size_t offset) const { return static_cast<std::int32_t>(bits(offset, 4)); }
    [[gnu::always_inline]] std::int64_t int64At(std::size_t offset) const { return static_cast<std::int64_t>(bits(offset, 8)); }
    [[gnu::always_inline]] float floatAt(std::size_t offset) const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits(offset, 4))); }
    [[gnu::always_inline]] double doubleAt(std::size_t offset) const { return std::bit_cast<double>(bits(offset, 8)); }
    std::size_t size() const { return image_.size(); }

private:
    // The field's little-endian bits. Within the image they are taken whole (the field is
    // there, so a strict image holds it too).
    [[gnu::always_inline]] std::uint64_t bits(std::size_t offset, int width) const
    {
        const std::span<const std::uint8_t> bytes = image_.bytes();
        if (offset < bytes.size() && bytes.size() - offset >= static_cast<std::size_t>(width)) return loadLittleEndian(bytes.data() + offset, width);
        if (ending_ == Ending::ZerosPastTheEnd && offset >= bytes.size()) return 0;  // most cells of a short file
        return bitsAcrossTheEnd(offset, width);
    }
    // A field that the image does not hold whole: the strict image raises the run-time
    // error, the lenient one gives zeros for the missing bytes.
    std::uint64_t bitsAcrossTheEnd(std::size_t offset, int width) const;

    RecordReader image_;
    Ending ending_;
};

// A rule applied to each unit's Kind as it is read (row, kind) -> kind.
using KindRule = std::function<int(int row, int kind)>;
// Called after each 16-bit field of the building block has been read (row, field).
using BuildingFieldHook = std::function<void(int row, int field)>;

void readTerrain(Battle& b, ImageReader image);
void writeTerrain(const Battle& b, BinaryRecord& image);
void readSolid(Battle& b, ImageReader image, std::size_t offset);
void writeSolid(const Battle& b, BinaryRecord& image, std::size_t offset);
// Four bytes a unit row; only rows from firstRow on are read.
void readGear(Battle& b, ImageReader image, std::size_t offset, int firstRow);
void writeGear(const Battle& b, BinaryRecord& image, std::size_t offset);
// The first `fields` fields of every building row, 16 bits each.
void readBuildings(Battle& b, ImageReader image, std::size_t offset, int fields, const BuildingFieldHook& hook = {});
void writeBuildings(const Battle& b, BinaryRecord& image, std::size_t offset, int fields);
// The mined amounts as the game stores them: each 16-bit value one byte after the one
// before, so every value's high byte is the next value's low byte.
void readMinedOverlapping(Battle& b, ImageReader image, std::size_t offset);
void writeMinedOverlapping(const Battle& b, BinaryRecord& image, std::size_t offset);
// The mined amounts whole, two bytes a cell in the same cell order.
void readMinedFull(Battle& b, ImageReader image, std::size_t offset);
void writeMinedFull(const Battle& b, BinaryRecord& image, std::size_t offset);
// DirHold, ReloadTime, StepCount and the numbering counters at their map-layout offsets.
void readRowTables(Battle& b, ImageReader image);
void writeRowTables(const Battle& b, BinaryRecord& image);

}  // namespace zorgant
