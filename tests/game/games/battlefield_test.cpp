// The battlefield image of maps and saved games: every block at its offset, the saved
// game's four extra bytes, bytes the format does not write, the mined amounts both ways
// and the faction rule of a map load.
#include <gtest/gtest.h>

#include "game/games/battlefield_file.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

// A battlefield with one distinctive value in every block.
Battle fixture()
{
    // Each block gets a value that cannot be confused with zero. Negative values and values wider
    // than a byte check the sign and the field width.
    Battle b;
    b.BlockGrid(3, 5) = 1;
    b.TerrainGrid(3, 5) = 22;
    b.GroundItemGrid[ItemCode](3, 5) = 2;
    b.GroundItemGrid[ItemCharge](3, 5) = 50;
    b.UnitTable[7].X = 12300;
    b.UnitTable[7].HP = -20000;
    b.UnitTable[200].Spare20 = 0x01020304;
    b.SolidGrid(100, 99) = 1;
    b.UnitGear[9].StoreKind = 6;
    b.BuildingTable[2].Kind = 3;
    b.BuildingTable[100].BuildTimer = -2;
    // Neighbouring cells (0, 0) and (0, 1) are both set so the overlap of their bytes in the image
    // can be seen.
    b.MinedGrid(0, 0) = 0x1234;
    b.MinedGrid(0, 1) = 0x0056;
    b.MinedGrid(100, 100) = 0x7FFF;
    b.DirHold[3] = -1;
    b.ReloadTime[4] = 20;
    b.StepCount[5] = 7;
    b.counters.NumSolarBatteries = 11;
    b.TickCount = 12345;
    b.PatrolPoint = {Byte{33}, Byte{44}};
    b.EnemyBuildStage = 4;
    // ViewX and ViewY are stored as 8-byte integers ten thousand times the value, so 5125 is
    // stored as 51250000 and -2050 as -20500000.
    b.ViewX = 5125;
    b.ViewY = -2050;
    b.Mission = 255;
    b.CycleTick = 17;
    return b;
}

// The buffer is the size of a saved game plus the full mined values, pre-filled with filler.
// writeBattlefield writes over the bytes it covers, so every untouched byte still holds filler.
std::vector<std::uint8_t> image(const Battle& b, BattlefieldVariant v, std::uint8_t filler = 0)
{
    BinaryRecord record = BinaryRecord::inMemory(std::vector<std::uint8_t>(SavedGameFileSize + MinedValuesSize, filler));
    writeBattlefield(b, record, v);
    return record.bytes();
}

// Reads width bytes little-endian and sign-extends from the top bit. For example, bytes FE FF with
// width 2 give 0xFFFE, whose bit 15 is set, so the result is -2.
std::int64_t le(const std::vector<std::uint8_t>& bytes, std::size_t offset, int width)
{
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= std::uint64_t{bytes[offset + static_cast<std::size_t>(i)]} << (8 * i);
    if (width < 8 && (v >> (8 * width - 1)) & 1) v |= ~std::uint64_t{0} << (8 * width);
    return static_cast<std::int64_t>(v);
}

TEST(BattlefieldFile, BlocksStandAtTheirOffsets)
{
    const std::vector<std::uint8_t> map = image(fixture(), BattlefieldVariant::Map);
    // The grid is 101 cells wide with 4 bytes per cell: block, terrain, item code, item charge.
    // Cell (3, 5) starts at 4 × 308 = 1232, and the whole grid ends at 101 × 101 × 4 = 40804.
    const std::size_t cell = 4 * (101 * 3 + 5);
    EXPECT_EQ(map[cell], 1);
    EXPECT_EQ(map[cell + 1], 22);
    EXPECT_EQ(map[cell + 2], 2);
    EXPECT_EQ(map[cell + 3], 50);
    // Each unit takes 21 slots of 16 bytes. X is slot 1, HP slot 8 and Spare20 slot 20, so unit
    // 7's X lies at 40804 + 16 × 148.
    EXPECT_EQ(le(map, 40804 + 16 * (21 * 7 + 1), 4), 12300);
    EXPECT_EQ(le(map, 40804 + 16 * (21 * 7 + 8), 4), -20000);
    EXPECT_EQ(le(map, 40804 + 16 * (21 * 200 + 20), 4), 0x01020304);
    // The solid grid has one byte per cell and starts after the 201 unit rows: 40804 + 201 × 21 ×
    // 16 = 108340.
    EXPECT_EQ(map[108340 + 101 * 100 + 99], 1);
    EXPECT_EQ(map[118541 + 4 * 9 + 3], 6);
    // Building rows have 13 two-byte fields. Kind is field 2 and BuildTimer field 12.
    EXPECT_EQ(le(map, 119345 + 2 * (13 * 2 + 2), 2), 3);
    EXPECT_EQ(le(map, 119345 + 2 * (13 * 100 + 12), 2), -2);
    // DirHold uses 2 bytes per entry, ReloadTime and StepCount 1 byte each, and the counters 2
    // bytes each, ending at 132994.
    EXPECT_EQ(le(map, 132172 + 2 * 3, 2), -1);
    EXPECT_EQ(map[132574 + 4], 20);
    EXPECT_EQ(map[132775 + 5], 7);
    EXPECT_EQ(le(map, 132976 + 2 * 8, 2), 11);
    EXPECT_EQ(map[132994], 4);
    EXPECT_EQ(le(map, 132995, 8), 51250000);
    EXPECT_EQ(le(map, 133011, 8), -20500000);
    EXPECT_EQ(map[133027], 255);
    EXPECT_EQ(le(map, 133043, 2), 17);
}

TEST(BattlefieldFile, ASavedGameHasTheTickCountAndPatrolPointAndEverythingAfterMovesOnByFour)
{
    const std::vector<std::uint8_t> sav = image(fixture(), BattlefieldVariant::SavedGame);
    // A saved game inserts the 2-byte TickCount and the two PatrolPoint bytes at 132994. Every
    // field after them moves on by four: EnemyBuildStage goes from 132994 to 132998.
    EXPECT_EQ(le(sav, 132976 + 2 * 8, 2), 11);  // before the extra bytes: unchanged
    EXPECT_EQ(le(sav, 132994, 2), 12345);
    EXPECT_EQ(sav[132996], 33);
    EXPECT_EQ(sav[132997], 44);
    EXPECT_EQ(sav[132998], 4);
    EXPECT_EQ(le(sav, 132999, 8), 51250000);
    EXPECT_EQ(le(sav, 133015, 8), -20500000);
    EXPECT_EQ(sav[133031], 255);
    EXPECT_EQ(le(sav, 133047, 2), 17);
}

TEST(BattlefieldFile, BytesTheFormatDoesNotWriteKeepWhatTheyHeld)
{
    const std::vector<std::uint8_t> map = image(fixture(), BattlefieldVariant::Map, 0xAA);
    // Only the first 4 bytes of each 16-byte unit slot are written; bytes 4 to 15 keep the filler.
    for (std::size_t i = 4; i < 16; ++i) EXPECT_EQ(map[40804 + 16 * 21 * 7 + i], 0xAA) << i;  // rest of a unit slot
    for (std::size_t i = 133003; i < 133011; ++i) EXPECT_EQ(map[i], 0xAA) << i;
    for (std::size_t i = 133028; i < 133043; ++i) EXPECT_EQ(map[i], 0xAA) << i;
    // In a map the full mined values end at 133045 + MinedValuesSize, and the byte there keeps the
    // filler.
    EXPECT_EQ(map[133045 + MinedValuesSize], 0xAA);  // nothing past the full mined amounts
}

// The places the fuzzer's mutations aim at are exactly the bytes the writer writes.
TEST(BattlefieldFile, TheFieldPlacesCoverExactlyTheBytesWritten)
{
    for (const BattlefieldVariant v : {BattlefieldVariant::Map, BattlefieldVariant::SavedGame}) {
        // With filler 0xAA, a byte counts as written when it no longer holds 0xAA.
        const std::vector<std::uint8_t> written = image(Battle{}, v, 0xAA);
        std::vector<bool> placed(written.size(), false);
        for (const FieldPlace& p : battlefieldFieldPlaces(v)) {
            for (int i = 0; i < p.width; ++i) {
                ASSERT_LT(p.offset + static_cast<std::size_t>(i), written.size());
                placed[p.offset + static_cast<std::size_t>(i)] = true;
            }
        }
        // The check runs both ways: every byte a place covers must have changed, and every changed
        // byte must be covered by a place.
        for (std::size_t i = 0; i < written.size(); ++i) ASSERT_EQ(placed[i], written[i] != 0xAA) << "offset " << i;
    }
}

TEST(BattlefieldFile, MinedAmountsOverlapInTheImageAndFollowItInFull)
{
    const std::vector<std::uint8_t> map = image(fixture(), BattlefieldVariant::Map);
    // The mined grid steps one byte per cell but writes two bytes each. Cell (0, 1) writes 56 00
    // at 121972, over the 0x12 that cell (0, 0) put there.
    EXPECT_EQ(map[121971], 0x34);  // cell (0, 0): its high byte is cell (0, 1)'s low byte
    EXPECT_EQ(map[121972], 0x56);
    EXPECT_EQ(le(map, 133045, 2), 0x1234);  // the full values after the image
    EXPECT_EQ(le(map, 133045 + 2 * (101 * 100 + 100), 2), 0x7FFF);

    Battle full;
    // When the full values follow the image, the reader takes (0, 0) from them and gets 0x1234,
    // not the overlapped bytes.
    readBattlefield(full, BinaryRecord::inMemory(map), BattlefieldVariant::Map);
    EXPECT_EQ(full.MinedGrid(0, 0), 0x1234);

    // A file without the full values reads as older readers read it.
    Battle old;
    readBattlefield(old, BinaryRecord::inMemory({map.begin(), map.begin() + MapFileSize}), BattlefieldVariant::Map);
    // Cut at MapFileSize, cell (0, 0) reads 0x34 as its low byte and 0x56 as its high byte, giving
    // 0x5634.
    EXPECT_EQ(old.MinedGrid(0, 0), 0x5634);
    EXPECT_EQ(old.MinedGrid(0, 1), 0x0056);
}

TEST(BattlefieldFile, WhatIsWrittenIsReadBack)
{
    for (const BattlefieldVariant v : {BattlefieldVariant::Map, BattlefieldVariant::SavedGame}) {
        const Battle written = fixture();
        Battle read;
        readBattlefield(read, BinaryRecord::inMemory(image(written, v)), v);
        EXPECT_EQ(read.TerrainGrid(3, 5), 22);
        EXPECT_EQ(read.UnitTable[200].Spare20, 0x01020304);
        EXPECT_EQ(read.UnitGear[9].StoreKind, 6);
        EXPECT_EQ(read.BuildingTable[100].BuildTimer, -2);
        EXPECT_EQ(read.MinedGrid(0, 1), 0x56);
        EXPECT_EQ(read.DirHold[3], -1);
        EXPECT_EQ(read.counters.NumSolarBatteries, 11);
        EXPECT_EQ(read.EnemyBuildStage, 4);
        EXPECT_EQ(read.ViewX, 5125);
        EXPECT_EQ(read.ViewY, -2050);
        EXPECT_EQ(read.CycleTick, 17);
        // Only a saved game stores TickCount, so a map reads it back as 0.
        EXPECT_EQ(read.TickCount, v == BattlefieldVariant::SavedGame ? 12345 : 0);
    }
}

TEST(BattlefieldFile, AShortFileReadsZerosBeyondItsEnd)
{
    Battle b = fixture();
    // The two bytes fill cell (0, 0)'s block and terrain. Every field past them reads as zero and
    // replaces the fixture's values.
    readBattlefield(b, BinaryRecord::inMemory({1, 7}), BattlefieldVariant::Map);
    EXPECT_EQ(b.BlockGrid(0, 0), 1);
    EXPECT_EQ(b.TerrainGrid(0, 0), 7);
    EXPECT_EQ(b.TerrainGrid(3, 5), 0);
    EXPECT_EQ(b.UnitTable[7].X, 0);
    EXPECT_EQ(b.ViewX, 0);
}

TEST(BattlefieldFile, TheFactionRuleSwapsTheMainCombatMachines)
{
    struct Case {
        int faction, row, stored, loaded;
    };
    // Under faction 0, rows up to 100 load BlackDeath as Tank and rows from 101 load Tank as
    // BlackDeath. Faction 1 does the reverse, as rows 100 and 101 show. Scout and Leader are never
    // changed.
    const Case cases[] = {
        {0, 5, KindBlackDeath, KindTank}, {0, 5, KindTank, KindTank},     {0, 150, KindTank, KindBlackDeath},
        {0, 150, KindBlackDeath, KindBlackDeath}, {1, 5, KindTank, KindBlackDeath}, {1, 100, KindBlackDeath, KindBlackDeath},
        {1, 101, KindBlackDeath, KindTank}, {1, 150, KindScout, KindScout}, {0, 0, KindLeader, KindLeader},
    };
    for (const Case& c : cases) EXPECT_EQ(factionKind(c.faction, c.row, c.stored), c.loaded) << c.faction << " " << c.row;

    Battle b;
    b.UnitTable[3].Kind = KindBlackDeath;
    b.UnitTable[120].Kind = KindTank;
    Battle loaded;
    // The callback gets each unit's row and stored kind. Under faction 0, row 3's BlackDeath loads
    // as Tank and row 120's Tank loads as BlackDeath.
    readBattlefield(loaded, BinaryRecord::inMemory(image(b, BattlefieldVariant::Map)), BattlefieldVariant::Map,
                    [](int row, int kind) { return factionKind(0, row, kind); });
    EXPECT_EQ(loaded.UnitTable[3].Kind, KindTank);
    EXPECT_EQ(loaded.UnitTable[120].Kind, KindBlackDeath);
}

}  // namespace
}  // namespace zorgant
