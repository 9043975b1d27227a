#include "battlefield_file.h"

#include <algorithm>
#include <array>

#include "../render/battle_pictures.h"

namespace zorgant {

namespace {

// Offsets of the blocks from the start of the file (0-based).
enum Offset : std::size_t {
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
    // Saved games only, then everything below moves on by four bytes.
    TickCountField = 132994,
    PatrolPointField = 132996,
    // Maps; add SavedGameShift in saved games.
    EnemyBuildStageField = 132994,
    ViewXField = 132995,
    ViewYField = 133011,
    MissionField = 133027,
    CycleTickField = 133043,
};

constexpr std::size_t UnitSlot = 16;
constexpr std::size_t SavedGameShift = 4;

std::size_t shift(BattlefieldVariant v) { return v == BattlefieldVariant::SavedGame ? SavedGameShift : 0; }

std::size_t cellIndex(int x, int y) { return static_cast<std::size_t>(MapSize * x + y); }

}  // namespace

std::size_t battlefieldSize(BattlefieldVariant v) { return v == BattlefieldVariant::SavedGame ? SavedGameFileSize : MapFileSize; }

int factionKind(int faction, int row, int kind)
{
    const bool player = row <= LastPlayerRow;
    // A player's black death is a tank for a tank player; an opponent's tank is a black
    // death then, and the other way round for a spider player.
    if (player && faction == 0 && kind == KindBlackDeath) return KindTank;
    if (player && faction == 1 && kind == KindTank) return KindBlackDeath;
    if (!player && faction == 0 && kind == KindTank) return KindBlackDeath;
    if (!player && faction == 1 && kind == KindBlackDeath) return KindTank;
    return kind;
}

namespace {

// The image's bytes at 0-based offsets. Both hold the image's full length, so fields are
// read and written where they lie, without growing or checking the image byte by byte.
class ImageIn {
public:
    explicit ImageIn(const std::uint8_t* bytes) : bytes_(bytes) {}
    std::uint8_t byte(std::size_t offset) const { return bytes_[offset]; }
    std::int16_t int16(std::size_t offset) const { return static_cast<std::int16_t>(loadLittleEndian(bytes_ + offset, 2)); }
    std::int32_t int32(std::size_t offset) const { return static_cast<std::int32_t>(loadLittleEndian(bytes_ + offset, 4)); }
    std::int64_t int64(std::size_t offset) const { return static_cast<std::int64_t>(loadLittleEndian(bytes_ + offset, 8)); }

private:
    const std::uint8_t* bytes_;
};

class ImageOut {
public:
    explicit ImageOut(std::uint8_t* bytes) : bytes_(bytes) {}
    void byte(std::size_t offset, std::uint8_t v) { bytes_[offset] = v; }
    void int16(std::size_t offset, std::int16_t v) { storeLittleEndian(bytes_ + offset, 2, static_cast<std::uint16_t>(v)); }
    void int32(std::size_t offset, std::int32_t v) { storeLittleEndian(bytes_ + offset, 4, static_cast<std::uint32_t>(v)); }
    void int64(std::size_t offset, std::int64_t v) { storeLittleEndian(bytes_ + offset, 8, static_cast<std::uint64_t>(v)); }

private:
    std::uint8_t* bytes_;
};

std::size_t unitSlot(int r, int c) { return UnitBlock + UnitSlot * static_cast<std::size_t>(UnitRow::Columns * r + c); }
std::size_t buildingField(int r, int f) { return BuildingBlock + 2 * static_cast<std::size_t>(BuildingRow::Fields * r + f); }
std::size_t rowOffset(std::size_t block, int r, std::size_t width) { return block + width * static_cast<std::size_t>(r); }

}  // namespace

void writeBattlefield(const Battle& b, BinaryRecord& record, BattlefieldVariant variant)
{
    const std::size_t full = battlefieldSize(variant);
    ImageOut image(record.bytesOfLength(full + MinedValuesSize).data());
    const Byte* const terrainLayers[4] = {b.BlockGrid.cells(), b.TerrainGrid.cells(), b.GroundItemGrid[ItemCode].cells(),
                                          b.GroundItemGrid[ItemCharge].cells()};
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            const std::size_t cell = TerrainBlock + 4 * cellIndex(x, y), i = Grid<Byte>::storageIndex(x, y);
            for (std::size_t layer = 0; layer < 4; ++layer) image.byte(cell + layer, terrainLayers[layer][i]);
        }
    }
    for (int r = 0; r < UnitRows; ++r) {
        const UnitRow& unit = b.UnitTable[r];
        for (int c = 0; c < UnitRow::Columns; ++c) image.int32(unitSlot(r, c), unit.column(c));
    }
    const Byte* const solid = b.SolidGrid.cells();
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) image.byte(SolidBlock + cellIndex(x, y), solid[Grid<Byte>::storageIndex(x, y)]);
    }
    for (int r = 0; r < UnitRows; ++r) {
        GearRow gear = b.UnitGear[r];
        for (int c = 0; c < 4; ++c) image.byte(rowOffset(GearBlock, r, 4) + static_cast<std::size_t>(c), gear.column(c));
    }
    for (int r = 0; r < BuildingRows; ++r) {
        const BuildingRow& building = b.BuildingTable[r];
        for (int f = 0; f < BuildingRow::Fields; ++f) image.int16(buildingField(r, f), building.column(f));
    }
    // Each value's high byte is overwritten by the next value's low byte.
    const Int16* const mined = b.MinedGrid.cells();
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) image.int16(MinedBlock + cellIndex(x, y), mined[Grid<Int16>::storageIndex(x, y)]);
    }
    for (int r = 0; r < UnitRows; ++r) {
        image.int16(rowOffset(DirHoldBlock, r, 2), b.DirHold[r]);
        image.byte(rowOffset(ReloadTimeBlock, r, 1), b.ReloadTime[r]);
        image.byte(rowOffset(StepCountBlock, r, 1), b.StepCount[r]);
    }
    Counters counters = b.counters;
    for (int i = 0; i < Counters::Count; ++i) image.int16(rowOffset(CounterBlock, i, 2), counters.column(i));
    if (variant == BattlefieldVariant::SavedGame) {
        image.int16(TickCountField, b.TickCount);
        image.byte(PatrolPointField, b.PatrolPoint[0]);
        image.byte(PatrolPointField + 1, b.PatrolPoint[1]);
    }
    const std::size_t s = shift(variant);
    image.byte(EnemyBuildStageField + s, b.EnemyBuildStage);
    image.int64(ViewXField + s, b.ViewX.raw());
    image.int64(ViewYField + s, b.ViewY.raw());
    image.byte(MissionField + s, b.Mission);
    image.int16(CycleTickField + s, b.CycleTick);
    // The full mined amounts after the image.
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) image.int16(full + 2 * cellIndex(x, y), mined[Grid<Int16>::storageIndex(x, y)]);
    }
}

namespace {

// The image of its full length; `after` holds the full mined amounts, or is null.
void readImage(Battle& b, const ImageIn image, const std::uint8_t* after, BattlefieldVariant variant, const KindRule& kindRule)
{
    const std::size_t full = battlefieldSize(variant);
    Byte* const terrainLayers[4] = {b.BlockGrid.cells(), b.TerrainGrid.cells(), b.GroundItemGrid[ItemCode].cells(),
                                    b.GroundItemGrid[ItemCharge].cells()};
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            const std::size_t cell = TerrainBlock + 4 * cellIndex(x, y), i = Grid<Byte>::storageIndex(x, y);
            for (std::size_t layer = 0; layer < 4; ++layer) terrainLayers[layer][i] = Byte::of(image.byte(cell + layer));
        }
    }
    for (int r = 0; r < UnitRows; ++r) {
        UnitRow& unit = b.UnitTable[r];
        for (int c = 0; c < UnitRow::Columns; ++c) {
            int value = image.int32(unitSlot(r, c));
            if (c == ColumnKind && kindRule) value = kindRule(r, value);
            unit.column(c) = Int32::of(value);
        }
    }
    Byte* const solid = b.SolidGrid.cells();
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) solid[Grid<Byte>::storageIndex(x, y)] = Byte::of(image.byte(SolidBlock + cellIndex(x, y)));
    }
    for (int r = 0; r < UnitRows; ++r) {
        GearRow& gear = b.UnitGear[r];
        for (int c = 0; c < 4; ++c) gear.column(c) = Byte::of(image.byte(rowOffset(GearBlock, r, 4) + static_cast<std::size_t>(c)));
    }
    for (int r = 0; r < BuildingRows; ++r) {
        BuildingRow& building = b.BuildingTable[r];
        for (int f = 0; f < BuildingRow::Fields; ++f) building.column(f) = Int16::of(image.int16(buildingField(r, f)));
    }
    // Our own files hold the full mined amounts after the image; older ones only the
    // overlapping values.
    const ImageIn fullValues(after);
    Int16* const mined = b.MinedGrid.cells();
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            const std::int16_t value = after ? fullValues.int16(full + 2 * cellIndex(x, y)) : image.int16(MinedBlock + cellIndex(x, y));
            mined[Grid<Int16>::storageIndex(x, y)] = Int16::of(value);
        }
    }
    for (int r = 0; r < UnitRows; ++r) {
        b.DirHold[r] = Int16::of(image.int16(rowOffset(DirHoldBlock, r, 2)));
        b.ReloadTime[r] = Byte::of(image.byte(rowOffset(ReloadTimeBlock, r, 1)));
        b.StepCount[r] = Byte::of(image.byte(rowOffset(StepCountBlock, r, 1)));
    }
    for (int i = 0; i < Counters::Count; ++i) b.counters.column(i) = Int16::of(image.int16(rowOffset(CounterBlock, i, 2)));
    if (variant == BattlefieldVariant::SavedGame) {
        b.TickCount = Int16::of(image.int16(TickCountField));
        b.PatrolPoint[0] = Byte::of(image.byte(PatrolPointField));
        b.PatrolPoint[1] = Byte::of(image.byte(PatrolPointField + 1));
    }
    const std::size_t s = shift(variant);
    b.EnemyBuildStage = Byte::of(image.byte(EnemyBuildStageField + s));
    b.ViewX = Currency::fromRaw(image.int64(ViewXField + s));
    b.ViewY = Currency::fromRaw(image.int64(ViewYField + s));
    b.Mission = Byte::of(image.byte(MissionField + s));
    b.CycleTick = Int16::of(image.int16(CycleTickField + s));
}

}  // namespace

void readBattlefield(Battle& b, RecordReader record, BattlefieldVariant variant, const KindRule& kindRule)
{
    const std::size_t full = battlefieldSize(variant);
    const std::uint8_t* const bytes = record.bytes().data();
    if (record.size() >= full) {
        readImage(b, ImageIn(bytes), record.size() >= full + MinedValuesSize ? bytes : nullptr, variant, kindRule);
        return;
    }
    // Bytes past the end of a short file read as zeros.
    std::array<std::uint8_t, SavedGameFileSize> padded{};
    std::copy(record.bytes().begin(), record.bytes().end(), padded.begin());
    readImage(b, ImageIn(padded.data()), nullptr, variant, kindRule);
}

namespace {

// What the battle can show: the terrain and building pictures, and the items on the
// ground (the UFO's own gun, the last code, lies there without a picture).
constexpr int TerrainCodes = holder("Trava").count;
constexpr int BuildingKinds = holder("zdpic").count;
constexpr int LastItemCode = WeaponBuiltIn;
// The counters come round at these values; from beyond them they would only count on
// until they overflow.
constexpr int LastCycleTick = 41;
constexpr int LastTickCount = 31999;
// The view's corner within the reach of the arrow buttons and the minimap.
constexpr double ViewReachLow = -2.0 * CellSize, ViewReachHigh = 101.0 * CellSize;

[[noreturn]] void refuse(const std::string& why) { throw GameError("the battlefield cannot run: " + why); }

void checkCells(const Battle& b)
{
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            if (b.TerrainGrid(x, y) >= TerrainCodes) refuse("terrain code " + std::to_string(b.TerrainGrid(x, y)));
            if (b.GroundItemGrid[ItemCode](x, y) > LastItemCode) refuse("item code " + std::to_string(b.GroundItemGrid[ItemCode](x, y)));
        }
    }
}

void checkBuilding(const BuildingRow& building, int row)
{
    const std::string which = "building row " + std::to_string(row) + ": ";
    if (building.Kind >= BuildingKinds) refuse(which + "kind " + std::to_string(building.Kind));
    // The six cells of the footprint are drawn and stamped on the map.
    if (building.X < 0 || building.X > LastCell - 2 || building.Y < 0 || building.Y > LastCell - 1) refuse(which + "outside the map");
    if (!building.standing()) return;
    // A solar battery keeps its deposit in the cell in front of it.
    if (building.Kind == BuildingSolarBattery && building.Y < 1) refuse(which + "no cell in front");
    // A selected player building puts its frame and bars in its selection slot.
    if (building.Side == SidePlayer && (building.SelSlot < -1 || building.SelSlot > 8)) refuse(which + "selection slot");
    if (building.Kind == BuildingWeaponsFactory && (building.Product < 0 || building.Product > LastItemCode)) refuse(which + "product");
}

}  // namespace

void loadBattlefield(Battle& b, RecordReader image, BattlefieldVariant variant, const KindRule& kindRule)
{
    Battle loaded = b;
    readBattlefield(loaded, image, variant, kindRule);
    checkBattlefield(loaded, variant);
    b = std::move(loaded);
}

std::vector<FieldPlace> battlefieldFieldPlaces(BattlefieldVariant variant)
{
    std::vector<FieldPlace> places;
    const auto block = [&places](std::size_t first, std::size_t count, std::size_t stride, int width) {
        for (std::size_t i = 0; i < count; ++i) places.push_back({first + i * stride, width});
    };
    const std::size_t cells = MapSize * MapSize;
    block(TerrainBlock, 4 * cells, 1, 1);
    block(UnitBlock, UnitRows * UnitRow::Columns, UnitSlot, 4);
    block(SolidBlock, cells, 1, 1);
    block(GearBlock, 4 * UnitRows, 1, 1);
    block(BuildingBlock, BuildingRows * BuildingRow::Fields, 2, 2);
    block(MinedBlock, cells, 1, 2);
    block(DirHoldBlock, UnitRows, 2, 2);
    block(ReloadTimeBlock, UnitRows, 1, 1);
    block(StepCountBlock, UnitRows, 1, 1);
    block(CounterBlock, Counters::Count, 2, 2);
    if (variant == BattlefieldVariant::SavedGame) {
        places.push_back({TickCountField, 2});
        block(PatrolPointField, 2, 1, 1);
    }
    const std::size_t s = shift(variant);
    places.push_back({EnemyBuildStageField + s, 1});
    places.push_back({ViewXField + s, 8});
    places.push_back({ViewYField + s, 8});
    places.push_back({MissionField + s, 1});
    places.push_back({CycleTickField + s, 2});
    block(battlefieldSize(variant), cells, 2, 2);
    return places;
}

void checkBattlefield(const Battle& b, BattlefieldVariant variant)
{
    checkCells(b);
    for (int r = 0; r < BuildingRows; ++r) {
        if (b.BuildingTable[r].Kind > 0) checkBuilding(b.BuildingTable[r], r);
    }
    if (b.CycleTick > LastCycleTick) refuse("CycleTick " + std::to_string(b.CycleTick));
    if (variant == BattlefieldVariant::SavedGame && b.TickCount > LastTickCount) refuse("TickCount " + std::to_string(b.TickCount));
    for (const double view : {double(b.ViewX), double(b.ViewY)}) {
        if (!(view >= ViewReachLow && view <= ViewReachHigh)) refuse("the view off the map");
    }
}

}  // namespace zorgant
