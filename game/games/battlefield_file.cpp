#include "battlefield_file.h"

namespace zorgant {

namespace {

constexpr std::size_t SavedGameShift = 4;

std::size_t shift(BattlefieldVariant v) { return v == BattlefieldVariant::SavedGame ? SavedGameShift : 0; }

std::size_t cellIndex(int x, int y) { return static_cast<std::size_t>(MapSize * x + y); }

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
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) image.putInt16(at(full + 2 * cellIndex(x, y)), b.MinedGrid(x, y));
    }
}

void readBattlefield(Battle& b, const BinaryRecord& file, BattlefieldVariant variant, const KindRule& kindRule)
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
        for (int x = 0; x <= LastCell; ++x) {
            for (int y = 0; y <= LastCell; ++y) b.MinedGrid(x, y) = image.int16At(full + 2 * cellIndex(x, y));
        }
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

}  // namespace zorgant
