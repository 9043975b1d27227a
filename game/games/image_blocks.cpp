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
// whole layer is a hundred thousand fields.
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

void readTerrain(Battle& b, const ImageReader& image)
{
    eachCell([&](Cell cell) {
        const std::size_t at4 = TerrainBlock + 4 * cell.inImage;
        b.BlockGrid.cells()[cell.inGrid] = Byte::of(image.byteAt(at4));
        b.TerrainGrid.cells()[cell.inGrid] = Byte::of(image.byteAt(at4 + 1));
        b.GroundItemGrid[ItemCode].cells()[cell.inGrid] = Byte::of(image.byteAt(at4 + 2));
        b.GroundItemGrid[ItemCharge].cells()[cell.inGrid] = Byte::of(image.byteAt(at4 + 3));
    });
}

void writeTerrain(const Battle& b, BinaryRecord& image)
{
    eachCell([&](Cell cell) {
        const std::size_t at4 = TerrainBlock + 4 * cell.inImage;
        image.putByte(at(at4), b.BlockGrid.cells()[cell.inGrid]);
        image.putByte(at(at4 + 1), b.TerrainGrid.cells()[cell.inGrid]);
        image.putByte(at(at4 + 2), b.GroundItemGrid[ItemCode].cells()[cell.inGrid]);
        image.putByte(at(at4 + 3), b.GroundItemGrid[ItemCharge].cells()[cell.inGrid]);
    });
}

void readSolid(Battle& b, const ImageReader& image, std::size_t offset)
{
    eachCell([&](Cell cell) { b.SolidGrid.cells()[cell.inGrid] = Byte::of(image.byteAt(offset + cell.inImage)); });
}

void writeSolid(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    eachCell([&](Cell cell) { image.putByte(at(offset + cell.inImage), b.SolidGrid.cells()[cell.inGrid]); });
}

void readGear(Battle& b, const ImageReader& image, std::size_t offset, int firstRow)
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

void readBuildings(Battle& b, const ImageReader& image, std::size_t offset, int fields, const BuildingFieldHook& hook)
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

void readMinedOverlapping(Battle& b, const ImageReader& image, std::size_t offset)
{
    eachCell([&](Cell cell) { b.MinedGrid.cells()[cell.inGrid] = Int16::of(image.int16At(offset + cell.inImage)); });
}

void writeMinedOverlapping(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    eachCell([&](Cell cell) { image.putInt16(at(offset + cell.inImage), b.MinedGrid.cells()[cell.inGrid]); });
}

void readMinedFull(Battle& b, const ImageReader& image, std::size_t offset)
{
    eachCell([&](Cell cell) { b.MinedGrid.cells()[cell.inGrid] = Int16::of(image.int16At(offset + 2 * cell.inImage)); });
}

void writeMinedFull(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    eachCell([&](Cell cell) { image.putInt16(at(offset + 2 * cell.inImage), b.MinedGrid.cells()[cell.inGrid]); });
}

void readRowTables(Battle& b, const ImageReader& image)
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
