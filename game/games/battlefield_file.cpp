#include "battlefield_file.h"

#include "../render/battle_pictures.h"

namespace zorgant {

namespace {

constexpr std::size_t SavedGameShift = 4;

std::size_t shift(BattlefieldVariant v) { return v == BattlefieldVariant::SavedGame ? SavedGameShift : 0; }

std::size_t unitSlot(int row, int column) { return UnitBlock + UnitSlot * static_cast<std::size_t>(UnitRow::Columns * row + column); }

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
    // The image at its full length at once: every field is then put where it lies,
    // without growing the image on the way.
    image.bytesOfLength(battlefieldSize(variant) + MinedValuesSize);
    writeTerrain(b, image);
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < UnitRow::Columns; ++c) image.putInt32(at(unitSlot(r, c)), b.UnitTable[r].column(c));
    }
    writeSolid(b, image, SolidBlock);
    writeGear(b, image, GearBlock);
    writeBuildings(b, image, BuildingBlock, BuildingRow::Fields);
    writeMinedOverlapping(b, image, MinedBlock);
    writeRowTables(b, image);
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
    writeMinedFull(b, image, full);
}

void readBattlefield(Battle& b, RecordReader file, BattlefieldVariant variant, const KindRule& kindRule)
{
    const ImageReader image(file, ImageReader::Ending::ZerosPastTheEnd);
    readTerrain(b, image);
    for (int r = 0; r < UnitRows; ++r) {
        for (int c = 0; c < UnitRow::Columns; ++c) {
            int value = image.int32At(unitSlot(r, c));
            if (c == ColumnKind && kindRule) value = kindRule(r, value);
            b.UnitTable[r].column(c) = value;
        }
    }
    readSolid(b, image, SolidBlock);
    readGear(b, image, GearBlock, 0);
    readBuildings(b, image, BuildingBlock, BuildingRow::Fields);
    const std::size_t full = battlefieldSize(variant);
    if (image.size() >= full + MinedValuesSize) {
        readMinedFull(b, image, full);
    } else {
        readMinedOverlapping(b, image, MinedBlock);
    }
    readRowTables(b, image);
    if (variant == BattlefieldVariant::SavedGame) {
        b.TickCount = image.int16At(TickCountField);
        b.PatrolPoint[0] = image.byteAt(PatrolPointField);
        b.PatrolPoint[1] = image.byteAt(PatrolPointField + 1);
    }
    const std::size_t s = shift(variant);
    b.EnemyBuildStage = image.byteAt(EnemyBuildStageField + s);
    b.ViewX = Currency::fromRaw(image.int64At(ViewXField + s));
    b.ViewY = Currency::fromRaw(image.int64At(ViewYField + s));
    b.Mission = image.byteAt(MissionField + s);
    b.CycleTick = image.int16At(CycleTickField + s);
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
    // A factory or a solar battery works through the cell in front of it.
    if (!buildingFitsMap(building.Kind, building.X, building.Y)) refuse(which + "no cell in front");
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
    loaded.UnitPicture.fill(forms::NoPicture);  // the pictures were the machines of the battle before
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
    if (b.CycleTick < 0 || b.CycleTick > LastCycleTick) refuse("CycleTick " + std::to_string(b.CycleTick));
    if (variant == BattlefieldVariant::SavedGame && b.TickCount > LastTickCount) refuse("TickCount " + std::to_string(b.TickCount));
    for (const double view : {double(b.ViewX), double(b.ViewY)}) {
        if (!(view >= ViewReachLow && view <= ViewReachHigh)) refuse("the view off the map");
    }
}

}  // namespace zorgant
