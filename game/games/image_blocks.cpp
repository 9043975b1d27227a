#include "image_blocks.h"


#include "../../platform/base/game_error.h"

namespace zorgant {

namespace {

std::size_t index(int i) { return static_cast<std::size_t>(i); }

// A cell's place in the image's layers (x outer, y inner) and in the battle's grids.
struct Cell {
    std::size_t inImage;
    std::size_t inGrid;
};

// Every cell in the order the images store the layers. The grids are reached by their
// storage index: the loop's own bounds keep every cell on the map, and the copy of a
// whole layer is a hundred thousand fields. The visits take the image (a reader, or the
// bytes a writer puts into) by value: stores into the battle's bytes could otherwise
// be its own, and the compiler would fetch it anew for every field.
template <typename Visit>
void eachCell(Visit visit)
{
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) visit(Cell{index(MapSize * x + y), Grid<Byte>::storageIndex(x, y)});
    }
}

}  // namespace

std::uint64_t ImageReader::bitsAcrossTheEnd(std::size_t offset, int width) const
{
    const std::size_t end = image_.size();
    if (ending_ == Ending::ErrorPastTheEnd) {
        throw GameError("the file ends at byte " + std::to_string(end) + ", before the field at " + std::to_string(offset));
    }
    std::uint64_t value = 0;
    for (int i = 0; i < width && offset + index(i) < end; ++i) value |= std::uint64_t{image_.bytes()[offset + index(i)]} << (8 * i);
    return value;
}

namespace {

constexpr std::size_t CellCount = MapSize * MapSize;

// The image made long enough for a layer, which then goes straight into its bytes.
std::span<std::uint8_t> layerBytes(BinaryRecord& image, std::size_t offset, std::size_t bytesPerCell)
{
    return image.bytesOfLength(offset + bytesPerCell * CellCount).subspan(offset);
}

void put16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value)
{
    storeLittleEndian(&bytes[offset], 2, static_cast<std::uint16_t>(value));
}

}  // namespace

void readTerrain(Battle& b, ImageReader image)
{
    eachCell([&b, image](Cell cell) {
        const std::size_t at4 = TerrainBlock + 4 * cell.inImage;
        b.BlockGrid.cells()[cell.inGrid] = Byte::of(image.byteAt(at4));
        b.TerrainGrid.cells()[cell.inGrid] = Byte::of(image.byteAt(at4 + 1));
        b.GroundItemGrid[ItemCode].cells()[cell.inGrid] = Byte::of(image.byteAt(at4 + 2));
        b.GroundItemGrid[ItemCharge].cells()[cell.inGrid] = Byte::of(image.byteAt(at4 + 3));
    });
}

void writeTerrain(const Battle& b, BinaryRecord& image)
{
    eachCell([&b, bytes = layerBytes(image, TerrainBlock, 4)](Cell cell) {
        const std::size_t at4 = 4 * cell.inImage;
        bytes[at4] = b.BlockGrid.cells()[cell.inGrid];
        bytes[at4 + 1] = b.TerrainGrid.cells()[cell.inGrid];
        bytes[at4 + 2] = b.GroundItemGrid[ItemCode].cells()[cell.inGrid];
        bytes[at4 + 3] = b.GroundItemGrid[ItemCharge].cells()[cell.inGrid];
    });
}

void readSolid(Battle& b, ImageReader image, std::size_t offset)
{
    eachCell([&b, image, offset](Cell cell) { b.SolidGrid.cells()[cell.inGrid] = Byte::of(image.byteAt(offset + cell.inImage)); });
}

void writeSolid(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    eachCell([&b, bytes = layerBytes(image, offset, 1)](Cell cell) { bytes[cell.inImage] = b.SolidGrid.cells()[cell.inGrid]; });
}

void readGear(Battle& b, ImageReader image, std::size_t offset, int firstRow)
{
    for (int r = firstRow; r < UnitRows; ++r) {
        for (int c = 0; c < 4; ++c) b.UnitGear[r].column(c) = image.byteAt(offset + 4 * index(r) + index(c));
    }
}

void writeGear(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    for (int r = 0; r < UnitRows; ++r) {
        GearRow gear = b.UnitGear[r];
        for (int c = 0; c < 4; ++c) image.putByte(at(offset + 4 * index(r) + index(c)), gear.column(c));
    }
}

void readBuildings(Battle& b, ImageReader image, std::size_t offset, int fields, const BuildingFieldHook& hook)
{
    for (int r = 0; r < BuildingRows; ++r) {
        for (int f = 0; f < fields; ++f) {
            b.BuildingTable[r].column(f) = image.int16At(offset + 2 * index(fields * r + f));
            if (hook) hook(r, f);
        }
    }
}

void writeBuildings(const Battle& b, BinaryRecord& image, std::size_t offset, int fields)
{
    for (int r = 0; r < BuildingRows; ++r) {
        for (int f = 0; f < fields; ++f) image.putInt16(at(offset + 2 * index(fields * r + f)), b.BuildingTable[r].column(f));
    }
}

void readMinedOverlapping(Battle& b, ImageReader image, std::size_t offset)
{
    eachCell([&b, image, offset](Cell cell) { b.MinedGrid.cells()[cell.inGrid] = Int16::of(image.int16At(offset + cell.inImage)); });
}

void writeMinedOverlapping(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    // One byte a cell and one more: the last value's high byte.
    const std::span<std::uint8_t> bytes = image.bytesOfLength(offset + CellCount + 1).subspan(offset);
    eachCell([&b, bytes](Cell cell) { put16(bytes, cell.inImage, b.MinedGrid.cells()[cell.inGrid]); });
}

void readMinedFull(Battle& b, ImageReader image, std::size_t offset)
{
    eachCell([&b, image, offset](Cell cell) { b.MinedGrid.cells()[cell.inGrid] = Int16::of(image.int16At(offset + 2 * cell.inImage)); });
}

void writeMinedFull(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    eachCell([&b, bytes = layerBytes(image, offset, 2)](Cell cell) { put16(bytes, 2 * cell.inImage, b.MinedGrid.cells()[cell.inGrid]); });
}

void readRowTables(Battle& b, ImageReader image)
{
    for (int r = 0; r < UnitRows; ++r) {
        b.DirHold[r] = image.int16At(DirHoldBlock + 2 * index(r));
        b.ReloadTime[r] = image.byteAt(ReloadTimeBlock + index(r));
        b.StepCount[r] = image.byteAt(StepCountBlock + index(r));
    }
    for (int i = 0; i < Counters::Count; ++i) b.counters.column(i) = image.int16At(CounterBlock + 2 * index(i));
}

void writeRowTables(const Battle& b, BinaryRecord& image)
{
    for (int r = 0; r < UnitRows; ++r) {
        image.putInt16(at(DirHoldBlock + 2 * index(r)), b.DirHold[r]);
        image.putByte(at(ReloadTimeBlock + index(r)), b.ReloadTime[r]);
        image.putByte(at(StepCountBlock + index(r)), b.StepCount[r]);
    }
    Counters counters = b.counters;
    for (int i = 0; i < Counters::Count; ++i) image.putInt16(at(CounterBlock + 2 * index(i)), counters.column(i));
}

}  // namespace zorgant
