#include "image_blocks.h"


#include "../../platform/base/game_error.h"

namespace zorgant {

namespace {

std::size_t cellIndex(int x, int y) { return static_cast<std::size_t>(MapSize * x + y); }

std::size_t index(int i) { return static_cast<std::size_t>(i); }

// Every cell, x outer and y inner, as the images store the layers.
template <typename Visit>
void eachCell(Visit visit)
{
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) visit(x, y, cellIndex(x, y));
    }
}

}  // namespace

void ImageReader::need(std::size_t offset, std::size_t width) const
{
    if (ending_ == Ending::ErrorPastTheEnd && offset + width > image_.size()) {
        throw GameError("the file ends at byte " + std::to_string(image_.size()) + ", before the field at " + std::to_string(offset));
    }
}

void readTerrain(Battle& b, const ImageReader& image)
{
    eachCell([&](int x, int y, std::size_t cell) {
        const std::size_t at4 = TerrainBlock + 4 * cell;
        b.BlockGrid(x, y) = image.byteAt(at4);
        b.TerrainGrid(x, y) = image.byteAt(at4 + 1);
        b.GroundItemGrid[ItemCode](x, y) = image.byteAt(at4 + 2);
        b.GroundItemGrid[ItemCharge](x, y) = image.byteAt(at4 + 3);
    });
}

void writeTerrain(const Battle& b, BinaryRecord& image)
{
    eachCell([&](int x, int y, std::size_t cell) {
        const std::size_t at4 = TerrainBlock + 4 * cell;
        image.putByte(at(at4), b.BlockGrid(x, y));
        image.putByte(at(at4 + 1), b.TerrainGrid(x, y));
        image.putByte(at(at4 + 2), b.GroundItemGrid[ItemCode](x, y));
        image.putByte(at(at4 + 3), b.GroundItemGrid[ItemCharge](x, y));
    });
}

void readSolid(Battle& b, const ImageReader& image, std::size_t offset)
{
    eachCell([&](int x, int y, std::size_t cell) { b.SolidGrid(x, y) = image.byteAt(offset + cell); });
}

void writeSolid(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    eachCell([&](int x, int y, std::size_t cell) { image.putByte(at(offset + cell), b.SolidGrid(x, y)); });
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
    eachCell([&](int x, int y, std::size_t cell) { b.MinedGrid(x, y) = image.int16At(offset + cell); });
}

void writeMinedOverlapping(const Battle& b, BinaryRecord& image, std::size_t offset)
{
    eachCell([&](int x, int y, std::size_t cell) { image.putInt16(at(offset + cell), b.MinedGrid(x, y)); });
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
