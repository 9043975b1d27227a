#include "battlefield_file.h"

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

// BinaryRecord counts positions from 1.
constexpr std::size_t at(std::size_t offset) { return offset + 1; }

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

void writeBattlefield(const Battle& b, BinaryRecord& image, BattlefieldVariant variant)
{
    image.reserveLength(battlefieldSize(variant) + MinedValuesSize);
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            const std::size_t cell = TerrainBlock + 4 * cellIndex(x, y);
            image.putByte(at(cell), b.BlockGrid(x, y));
            image.putByte(at(cell + 1), b.TerrainGrid(x, y));
            image.putByte(at(cell + 2), b.GroundItemGrid[ItemCode](x, y));
            image.putByte(at(cell + 3), b.GroundItemGrid[ItemCharge](x, y));
        }
    }
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < UnitRow::Columns; ++c) {
            image.putInt32(at(UnitBlock + UnitSlot * static_cast<std::size_t>(UnitRow::Columns * r + c)), b.UnitTable[r].column(c));
        }
    }
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) image.putByte(at(SolidBlock + cellIndex(x, y)), b.SolidGrid(x, y));
    }
    for (int r = 0; r < UnitRows; ++r) {
        GearRow gear = b.UnitGear[r];
        for (int c = 0; c < 4; ++c) image.putByte(at(GearBlock + 4 * static_cast<std::size_t>(r) + static_cast<std::size_t>(c)), gear.column(c));
    }
    for (int r = 0; r < BuildingRows; ++r) {
        for (int f = 0; f < BuildingRow::Fields; ++f) {
            image.putInt16(at(BuildingBlock + 2 * static_cast<std::size_t>(BuildingRow::Fields * r + f)), b.BuildingTable[r].column(f));
        }
    }
    // Each value's high byte is overwritten by the next value's low byte.
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) image.putInt16(at(MinedBlock + cellIndex(x, y)), b.MinedGrid(x, y));
    }
    for (int r = 0; r < UnitRows; ++r) {
        image.putInt16(at(DirHoldBlock + 2 * static_cast<std::size_t>(r)), b.DirHold[r]);
        image.putByte(at(ReloadTimeBlock + static_cast<std::size_t>(r)), b.ReloadTime[r]);
        image.putByte(at(StepCountBlock + static_cast<std::size_t>(r)), b.StepCount[r]);
    }
    Counters counters = b.counters;
    for (int i = 0; i < Counters::Count; ++i) image.putInt16(at(CounterBlock + 2 * static_cast<std::size_t>(i)), counters.column(i));
    if (variant == BattlefieldVariant::SavedGame) {
        image.putInt16(at(TickCountField), b.TickCount);
        image.putByte(at(PatrolPointField), b.PatrolPoint[0]);
        image.putByte(at(PatrolPointField + 1), b.PatrolPoint[1]);
    }
    const std::size_t s = shift(variant);
    image.putByte(at(EnemyBuildStageField + s), b.EnemyBuildStage);
    image.putInt64(at(ViewXField + s), b.ViewX.raw());
    image.putInt64(at(ViewYField + s), b.ViewY.raw());
    image.putByte(at(MissionField + s), b.Mission);
    image.putInt16(at(CycleTickField + s), b.CycleTick);
    // The full mined amounts after the image.
    const std::size_t full = battlefieldSize(variant);
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) image.putInt16(at(full + 2 * cellIndex(x, y)), b.MinedGrid(x, y));
    }
}

void readBattlefield(Battle& b, RecordReader image, BattlefieldVariant variant, const KindRule& kindRule)
{
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            const std::size_t cell = TerrainBlock + 4 * cellIndex(x, y);
            b.BlockGrid(x, y) = image.byteAt(at(cell));
            b.TerrainGrid(x, y) = image.byteAt(at(cell + 1));
            b.GroundItemGrid[ItemCode](x, y) = image.byteAt(at(cell + 2));
            b.GroundItemGrid[ItemCharge](x, y) = image.byteAt(at(cell + 3));
        }
    }
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < UnitRow::Columns; ++c) {
            int value = image.int32At(at(UnitBlock + UnitSlot * static_cast<std::size_t>(UnitRow::Columns * r + c)));
            if (c == ColumnKind && kindRule) value = kindRule(r, value);
            b.UnitTable[r].column(c) = value;
        }
    }
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) b.SolidGrid(x, y) = image.byteAt(at(SolidBlock + cellIndex(x, y)));
    }
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < 4; ++c) b.UnitGear[r].column(c) = image.byteAt(at(GearBlock + 4 * static_cast<std::size_t>(r) + static_cast<std::size_t>(c)));
    }
    for (int r = 0; r < BuildingRows; ++r) {
        for (int f = 0; f < BuildingRow::Fields; ++f) {
            b.BuildingTable[r].column(f) = image.int16At(at(BuildingBlock + 2 * static_cast<std::size_t>(BuildingRow::Fields * r + f)));
        }
    }
    const std::size_t full = battlefieldSize(variant);
    const bool fullValues = image.size() >= full + MinedValuesSize;
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            b.MinedGrid(x, y) = fullValues ? image.int16At(at(full + 2 * cellIndex(x, y))) : image.int16At(at(MinedBlock + cellIndex(x, y)));
        }
    }
    for (int r = 0; r < UnitRows; ++r) {
        b.DirHold[r] = image.int16At(at(DirHoldBlock + 2 * static_cast<std::size_t>(r)));
        b.ReloadTime[r] = image.byteAt(at(ReloadTimeBlock + static_cast<std::size_t>(r)));
        b.StepCount[r] = image.byteAt(at(StepCountBlock + static_cast<std::size_t>(r)));
    }
    for (int i = 0; i < Counters::Count; ++i) b.counters.column(i) = image.int16At(at(CounterBlock + 2 * static_cast<std::size_t>(i)));
    if (variant == BattlefieldVariant::SavedGame) {
        b.TickCount = image.int16At(at(TickCountField));
        b.PatrolPoint[0] = image.byteAt(at(PatrolPointField));
        b.PatrolPoint[1] = image.byteAt(at(PatrolPointField + 1));
    }
    const std::size_t s = shift(variant);
    b.EnemyBuildStage = image.byteAt(at(EnemyBuildStageField + s));
    b.ViewX = Currency::fromRaw(image.int64At(at(ViewXField + s)));
    b.ViewY = Currency::fromRaw(image.int64At(at(ViewYField + s)));
    b.Mission = image.byteAt(at(MissionField + s));
    b.CycleTick = image.int16At(at(CycleTickField + s));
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
