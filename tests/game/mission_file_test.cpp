// The mission files: stored variants of every type, format A and format B read at their
// offsets from hand-made images and from what our writers write, and the files that end
// early or hold what the game never stores.
#include <gtest/gtest.h>

#include <cstring>

#include "game/games/mission_file.h"

namespace zorgant {
namespace {

// An image of zeros of the given size, written at 0-based offsets.
struct Image {
    explicit Image(std::size_t size) : record(BinaryRecord::inMemory(std::vector<std::uint8_t>(size))) {}
    // Multi-byte values go into the zeroed buffer in the record's own byte order, so the same
    // helpers can build images that the readers then parse.
    void i16(std::size_t offset, std::int16_t v) { record.putInt16(offset + 1, v); }
    void i32(std::size_t offset, std::int32_t v) { record.putInt32(offset + 1, v); }
    void i64(std::size_t offset, std::int64_t v) { record.putInt64(offset + 1, v); }
    void byte(std::size_t offset, std::uint8_t v) { record.putByte(offset + 1, v); }
    void f32(std::size_t offset, float v)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        i32(offset, static_cast<std::int32_t>(bits));
    }
    void f64(std::size_t offset, double v)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        i64(offset, static_cast<std::int64_t>(bits));
    }
    // A stored variant of type 3, as the game writes them.
    void variant(std::size_t offset, std::int32_t v)
    {
        // A variant is a 2-byte type code followed by the value at offset + 2, so both fit in one
        // 16-byte slot.
        i16(offset, VariantLong);
        i32(offset + 2, v);
    }
    BinaryRecord record;
};

// Cases cover every type code. Currency is a 64-bit count of ten-thousandths, so 25000 is 2.5 and
// rounds to 2, 35000 rounds to 4, and -35001 (-3.5001) goes to -4. Floats and doubles round half
// to even too: 1025.5 becomes 1026 and -0.6 becomes -1.
TEST(StoredVariant, EveryTypeCodeBecomesAWholeNumberWithHalvesToEven)
{
    struct Case {
        const char* what;
        std::int16_t type;
        std::function<void(Image&)> value;  // writes the value at offset 2
        std::int32_t expected;
    };
    const Case cases[] = {
        {"empty", VariantEmpty, [](Image&) {}, 0},
        {"16-bit", VariantInteger, [](Image& i) { i.i16(2, -31000); }, -31000},
        {"32-bit", VariantLong, [](Image& i) { i.i32(2, 123456789); }, 123456789},
        {"float 2.5", VariantSingle, [](Image& i) { i.f32(2, 2.5F); }, 2},
        {"float 3.5", VariantSingle, [](Image& i) { i.f32(2, 3.5F); }, 4},
        {"float -2.5", VariantSingle, [](Image& i) { i.f32(2, -2.5F); }, -2},
        {"float 7.4", VariantSingle, [](Image& i) { i.f32(2, 7.4F); }, 7},
        {"double 1025.5", VariantDouble, [](Image& i) { i.f64(2, 1025.5); }, 1026},
        {"double -0.6", VariantDouble, [](Image& i) { i.f64(2, -0.6); }, -1},
        {"currency 2.5", VariantCurrency, [](Image& i) { i.i64(2, 25000); }, 2},
        {"currency 3.5", VariantCurrency, [](Image& i) { i.i64(2, 35000); }, 4},
        {"currency -2.5", VariantCurrency, [](Image& i) { i.i64(2, -25000); }, -2},
        {"currency -3.5001", VariantCurrency, [](Image& i) { i.i64(2, -35001); }, -4},
        {"currency 1.4999", VariantCurrency, [](Image& i) { i.i64(2, 14999); }, 1},
        {"currency of the largest 32-bit", VariantCurrency, [](Image& i) { i.i64(2, 2147483647LL * 10000); }, 2147483647},
        {"boolean true", VariantBoolean, [](Image& i) { i.i16(2, -1); }, -1},
        {"byte", VariantByte, [](Image& i) { i.byte(2, 200); }, 200},
    };
    for (const Case& c : cases) {
        // A fresh 16-byte image per case, so nothing written by an earlier case can leak into the
        // next.
        Image image(16);
        image.i16(0, c.type);
        c.value(image);
        EXPECT_EQ(readStoredVariant(image.record, 0), c.expected) << c.what;
    }
}

TEST(StoredVariant, WhatTheGameNeverStoresIsItsRunTimeError)
{
    struct Case {
        const char* what;
        std::size_t size;
        std::function<void(Image&)> write;
    };
    // The size 4 case holds the type code and only two of the four value bytes. The size 1 case
    // cannot hold even the 2-byte code. Both must throw rather than read past the end.
    const Case cases[] = {
        {"a string", 16, [](Image& i) { i.i16(0, 8); }},
        {"a null", 16, [](Image& i) { i.i16(0, 1); }},
        {"a double beyond 32 bits", 16, [](Image& i) { i.i16(0, VariantDouble); i.f64(2, 3e9); }},
        {"not a number", 16, [](Image& i) { i.i16(0, VariantSingle); i.i32(2, 0x7FC00000); }},
        {"currency beyond 32 bits", 16, [](Image& i) { i.i16(0, VariantCurrency); i.i64(2, 2147483648LL * 10000); }},
        {"a value cut off by the end of the file", 4, [](Image& i) { i.i16(0, VariantLong); }},
        {"no type code at all", 1, [](Image&) {}},
    };
    for (const Case& c : cases) {
        Image image(c.size);
        c.write(image);
        EXPECT_THROW(readStoredVariant(image.record, 0), GameError) << c.what;
    }
    // Whatever the value, the writer stores type VariantLong with the 32-bit value right after it,
    // at position 3.
    Image written(16);
    writeStoredVariant(written.record, 0, -7);
    EXPECT_EQ(written.record.int16At(1), VariantLong);
    EXPECT_EQ(written.record.int32At(3), -7);
}

// Offsets of format A, counted from 0.
constexpr std::size_t SlotA(int row, int column) { return 40804 + 16 * static_cast<std::size_t>(16 * row + column); }
// Map cells run x-major, 101 per column. The first block gives each cell 4 bytes (blocking,
// terrain, item, charge), so it ends at 4 × 101 × 101 = 40804, where SlotA starts.
constexpr std::size_t CellA(int x, int y) { return static_cast<std::size_t>(101 * x + y); }

TEST(MissionA, ReadsEachBlockAtItsOffset)
{
    Image image(MissionAFileSize);
    image.byte(4 * CellA(3, 7), 1);       // blocking
    image.byte(4 * CellA(3, 7) + 1, 21);  // terrain
    image.byte(4 * CellA(3, 7) + 2, 5);   // item
    image.byte(4 * CellA(3, 7) + 3, 20);  // its charge
    // Columns 1, 8, 15 and 10 of a unit row land in X, HP, HomeBuilding and Kind, as the checks
    // below show.
    image.variant(SlotA(150, 1), 40 * 1025);
    image.variant(SlotA(150, 8), 401);
    image.variant(SlotA(150, 15), -1);
    image.variant(SlotA(5, 10), KindWorker);
    image.variant(SlotA(5, 8), 999);  // a player's hit points: not read
    // Offsets chain block by block. The unit slots end at 40804 + 201 × 16 × 16 = 92260, the
    // 1-byte-per-cell solid grid ends at 102461, and 4 gear bytes per unit end at 103265. Ten
    // 2-byte building fields per row for 101 rows end at 105285, where the view begins.
    image.byte(92260 + CellA(99, 2), 1);
    image.byte(102461 + 4 * 150 + 1, WeaponSmallRockets);
    image.byte(102461 + 4 * 5 + 1, WeaponSRP);  // a player's gear: not read
    image.i16(103265 + 2 * (10 * 2 + 2), BuildingWeaponsFactory);
    image.i16(103265 + 2 * (10 * 2 + 9), SideEnemy);
    image.i16(103265 + 2 * (10 * 100 + 0), 77);
    // The view is stored ×10000 in 64 bits, 16 bytes apart, so 12 × 1025 × 10000 reads back as
    // ViewX = 12 × 1025.
    image.i64(105285, 12 * 1025 * 10000LL);
    image.i64(105301, 30 * 1025 * 10000LL);

    // Fields preset here are ones format A must leave alone: HP and gear of rows up to 100, unit
    // columns 16 to 20, building fields 10 and up, and the mined grid.
    Battle b;
    b.UnitTable[5].HP = 321;
    b.UnitGear[5].WeaponKind = WeaponCannon;
    b.UnitTable[7].Spare20 = 6;  // columns 16..20 keep what they held
    b.BuildingTable[2].WorkTimer = 300;
    b.MinedGrid(4, 4) = 1000;
    readMissionA(b, image.record);

    EXPECT_EQ(b.BlockGrid(3, 7), 1);
    EXPECT_EQ(b.TerrainGrid(3, 7), 21);
    EXPECT_EQ(b.GroundItemGrid[ItemCode](3, 7), 5);
    EXPECT_EQ(b.GroundItemGrid[ItemCharge](3, 7), 20);
    EXPECT_EQ(b.UnitTable[150].X, 40 * 1025);
    EXPECT_EQ(b.UnitTable[150].HP, 401);
    EXPECT_EQ(b.UnitTable[150].HomeBuilding, -1);
    EXPECT_EQ(b.UnitTable[5].Kind, KindWorker);
    EXPECT_EQ(b.UnitTable[5].HP, 321);
    EXPECT_EQ(b.UnitTable[7].Spare20, 6);
    EXPECT_EQ(b.SolidGrid(99, 2), 1);
    EXPECT_EQ(b.UnitGear[150].WeaponKind, WeaponSmallRockets);
    EXPECT_EQ(b.UnitGear[5].WeaponKind, WeaponCannon);
    EXPECT_EQ(b.BuildingTable[2].Kind, BuildingWeaponsFactory);
    EXPECT_EQ(b.BuildingTable[2].Side, SideEnemy);
    EXPECT_EQ(b.BuildingTable[2].WorkTimer, 300);
    EXPECT_EQ(b.BuildingTable[100].X, 77);
    EXPECT_EQ(b.MinedGrid(4, 4), 1000);
    EXPECT_EQ(b.ViewX, 12 * 1025);
    EXPECT_EQ(b.ViewY, 30 * 1025);
}

// A battle with something in every block of both formats.
Battle variedBattle()
{
    // Each cell, column and field gets a value that differs from its neighbours, so a block read
    // at a shifted offset fails. Odd unit columns are negated to carry negative numbers through as
    // well.
    Battle b;
    for (int x = 0; x <= 100; ++x) {
        for (int y = 0; y <= 100; ++y) {
            b.TerrainGrid(x, y) = (x * 7 + y) % 27;
            b.BlockGrid(x, y) = (x + y) % 3 == 0;
            b.SolidGrid(x, y) = (x * y) % 5 == 0;
            b.GroundItemGrid[ItemCode](x, y) = (x + 2 * y) % 7;
            b.GroundItemGrid[ItemCharge](x, y) = (x * 3 + y) % 256;
            b.MinedGrid(x, y) = static_cast<std::int16_t>((x * 31 + y) % 200);
        }
    }
    for (int r = 0; r <= 200; ++r) {
        for (int c = 0; c < 21; ++c) b.UnitTable[r].column(c) = (r * 1000 + c) * (c % 2 == 0 ? 1 : -1);
        for (int c = 0; c < 4; ++c) b.UnitGear[r].column(c) = (r + c) % 256;
        b.DirHold[r] = -(r % 2);
        b.ReloadTime[r] = r % 30;
        b.StepCount[r] = r % 25;
    }
    for (int r = 0; r <= 100; ++r) {
        for (int f = 0; f < 13; ++f) b.BuildingTable[r].column(f) = r * 13 + f;
    }
    for (int i = 0; i < Counters::Count; ++i) b.counters.column(i) = i + 3;
    b.EnemyBuildStage = 4;
    b.ViewX = -2050.0;
    b.ViewY = 93275.0;
    b.Mission = 5;
    b.CycleTick = 17;
    return b;
}

TEST(MissionA, WhatOurWriterWritesReadsBackAndKeepsTheRest)
{
    const Battle original = variedBattle();
    BinaryRecord image = BinaryRecord::inMemory();
    writeMissionA(original, image);
    EXPECT_EQ(image.size(), MissionAFileSize);

    Battle b;
    b.UnitTable[3].HP = 55;
    readMissionA(b, image);
    for (int x = 0; x <= 100; ++x) {
        for (int y = 0; y <= 100; ++y) {
            ASSERT_EQ(b.TerrainGrid(x, y), original.TerrainGrid(x, y));
            ASSERT_EQ(b.BlockGrid(x, y), original.BlockGrid(x, y));
            ASSERT_EQ(b.SolidGrid(x, y), original.SolidGrid(x, y));
            ASSERT_EQ(b.GroundItemGrid[ItemCharge](x, y), original.GroundItemGrid[ItemCharge](x, y));
            ASSERT_EQ(b.MinedGrid(x, y), 0);  // not in format A
        }
    }
    for (int r = 0; r <= 200; ++r) {
        for (int c = 0; c < 21; ++c) {
            // Format A skips unit columns 16 to 20, and also HP for rows 0 to 100. For those rows
            // the HP comes from the battle, as row 3 keeps 55.
            const bool carried = c >= 16 || (r <= 100 && c == ColumnHP);
            if (!carried) {
                ASSERT_EQ(b.UnitTable[r].column(c), original.UnitTable[r].column(c)) << r << "," << c;
            }
        }
        GearRow gear = b.UnitGear[r], written = original.UnitGear[r];
        // Gear is read only for rows above 100; rows 0 to 100 keep the fresh battle's zeros.
        for (int c = 0; c < 4; ++c) ASSERT_EQ(gear.column(c), r > 100 ? written.column(c) : 0) << r;
    }
    EXPECT_EQ(b.UnitTable[3].HP, 55);
    EXPECT_EQ(b.UnitTable[9].Spare19, 0);
    for (int r = 0; r <= 100; ++r) {
        // Only the first ten building fields are in format A; fields 10 to 12 stay zero.
        for (int f = 0; f < 13; ++f) ASSERT_EQ(b.BuildingTable[r].column(f), f < 10 ? original.BuildingTable[r].column(f) : 0);
    }
    EXPECT_EQ(b.ViewX, -2050);
    EXPECT_EQ(b.ViewY, 93275);
    // Format A does not restore EnemyBuildStage or Mission: after the read they are 0 and 255, not
    // the 4 and 5 of the original.
    EXPECT_EQ(b.EnemyBuildStage, 0);
    EXPECT_EQ(b.Mission, 255);
}

TEST(MissionA, AFileThatEndsEarlyIsAnErrorAfterWhatItHeld)
{
    BinaryRecord full = BinaryRecord::inMemory();
    writeMissionA(variedBattle(), full);
    std::vector<std::uint8_t> bytes = full.bytes();
    // Cutting one byte leaves ViewY incomplete. The reader throws only there, so everything before
    // it, such as ViewX and the buildings, is already in the battle, while ViewY keeps 5.
    bytes.resize(MissionAFileSize - 1);  // the last byte of the view
    const BinaryRecord cut = BinaryRecord::inMemory(bytes);
    Battle b;
    b.ViewY = 5.0;
    EXPECT_THROW(readMissionA(b, cut), GameError);
    EXPECT_EQ(b.ViewY, 5);
    EXPECT_EQ(b.ViewX, -2050);
    // variedBattle puts 100 × 13 + 9 in field 9 of row 100, which is Side.
    EXPECT_EQ(b.BuildingTable[100].Side, 100 * 13 + 9);

    Battle empty;
    EXPECT_THROW(readMissionA(empty, BinaryRecord::inMemory()), GameError);
}

TEST(MissionA, TheHookSeesEveryBuildingFieldAsItIsRead)
{
    Image image(MissionAFileSize);
    image.i16(103265 + 2 * (10 * 4 + 2), 4);
    Battle b;
    std::vector<std::pair<int, int>> calls;
    std::vector<int> kindOfRow4;
    // The hook runs after each building field is stored, in row-major order of 10 fields. So call
    // 42 is row 4 field 2, and from that call on, row 4's Kind already reads 4.
    readMissionA(b, image.record, [&](int row, int field) {
        calls.emplace_back(row, field);
        if (row == 4) kindOfRow4.push_back(b.BuildingTable[4].Kind);
    });
    ASSERT_EQ(calls.size(), 101u * 10);
    EXPECT_EQ(calls[42], std::make_pair(4, 2));
    EXPECT_EQ(kindOfRow4, (std::vector<int>{0, 0, 4, 4, 4, 4, 4, 4, 4, 4}));
}

// Format B has 21 columns per unit row, so its blocks shift. The slots end at 40804 + 201 × 21 ×
// 16 = 108340, and the solid grid, gear and buildings (13 fields) follow at 118541, 119345 and
// 121971.
constexpr std::size_t SlotB(int row, int column) { return 40804 + 16 * static_cast<std::size_t>(21 * row + column); }

TEST(MissionB, ReadsEachBlockAtItsOffset)
{
    Image image(MissionBFileSize);
    image.byte(4 * CellA(50, 60) + 1, 19);
    // Unlike format A, format B reads HP for row 0.
    image.variant(SlotB(0, 8), 700);  // the player's hit points are read here
    image.variant(SlotB(0, 10), KindBlackDeath);
    image.variant(SlotB(120, 10), KindTank);
    image.variant(SlotB(120, 20), 9);
    image.byte(108340 + CellA(1, 1), 1);
    image.byte(118541 + 4 * 120, 44);
    image.byte(118541 + 4 * 0, 44);  // a player's gear: not read
    image.i16(119345 + 2 * (13 * 3 + 12), 600);  // BuildTimer
    image.i16(121971 + CellA(2, 3), 0x0102);
    // After the mined grid come DirHold at 2 bytes per row, then ReloadTime and StepCount at 1
    // byte per row, then counters, then EnemyBuildStage, the view, Mission and CycleTick.
    image.i16(132172 + 2 * 7, -1);
    image.byte(132574 + 9, 33);
    image.byte(132775 + 9, 12);
    image.i16(132976 + 2 * 4, 8);  // NumWorkers
    image.byte(132994, 4);
    image.i64(132995, 7 * 1025 * 10000LL);
    image.i64(133011, 9 * 1025 * 10000LL);
    image.byte(133027, 2);
    image.i16(133043, 40);

    Battle b;
    b.UnitGear[0].WeaponKind = WeaponDeath;
    std::vector<std::pair<int, int>> kinds;
    // The callback runs once per unit row, 201 times, with the kind it read; its return value is
    // what is stored as Kind.
    readMissionB(b, image.record, [&](int row, int kind) {
        kinds.emplace_back(row, kind);
        return kind + 100;
    });
    EXPECT_EQ(kinds.size(), 201u);
    EXPECT_EQ(b.TerrainGrid(50, 60), 19);
    EXPECT_EQ(b.UnitTable[0].HP, 700);
    EXPECT_EQ(b.UnitTable[0].Kind, KindBlackDeath + 100);
    EXPECT_EQ(b.UnitTable[120].Kind, KindTank + 100);
    EXPECT_EQ(b.UnitTable[120].Spare20, 9);
    EXPECT_EQ(b.SolidGrid(1, 1), 1);
    EXPECT_EQ(b.UnitGear[120].WeaponCharge, 44);
    EXPECT_EQ(b.UnitGear[0].WeaponKind, WeaponDeath);
    EXPECT_EQ(b.UnitGear[0].WeaponCharge, 0);
    EXPECT_EQ(b.BuildingTable[3].BuildTimer, 600);
    EXPECT_EQ(b.MinedGrid(2, 3), 0x0102);
    EXPECT_EQ(b.MinedGrid(2, 4), 0x01);  // its low byte is the high byte of the value before
    EXPECT_EQ(b.DirHold[7], -1);
    EXPECT_EQ(b.ReloadTime[9], 33);
    EXPECT_EQ(b.StepCount[9], 12);
    EXPECT_EQ(b.counters.NumWorkers, 8);
    EXPECT_EQ(b.EnemyBuildStage, 4);
    EXPECT_EQ(b.ViewX, 7 * 1025);
    EXPECT_EQ(b.ViewY, 9 * 1025);
    EXPECT_EQ(b.Mission, 2);
    EXPECT_EQ(b.CycleTick, 40);
}

TEST(MissionB, WhatOurWriterWritesReadsBack)
{
    Battle original = variedBattle();
    for (int x = 0; x <= 100; ++x) {
        for (int y = 0; y <= 100; ++y) original.MinedGrid(x, y) = static_cast<std::int16_t>((x + y) % 100);
    }
    BinaryRecord image = BinaryRecord::inMemory();
    writeMissionB(original, image);
    EXPECT_EQ(image.size(), MissionBFileSize);
    Battle b;
    readMissionB(b, image);
    for (int r = 0; r <= 200; ++r) {
        for (int c = 0; c < 21; ++c) ASSERT_EQ(b.UnitTable[r].column(c), original.UnitTable[r].column(c));
        GearRow gear = b.UnitGear[r], written = original.UnitGear[r];
        // As in format A, gear is read only for rows above 100.
        ASSERT_EQ(gear.WeaponCharge, r > 100 ? written.WeaponCharge : 0);
        ASSERT_EQ(b.DirHold[r], original.DirHold[r]);
        ASSERT_EQ(b.StepCount[r], original.StepCount[r]);
    }
    for (int r = 0; r <= 100; ++r) {
        for (int f = 0; f < 13; ++f) ASSERT_EQ(b.BuildingTable[r].column(f), original.BuildingTable[r].column(f));
    }
    // The overlapping storage keeps each value's low byte.
    for (int x = 0; x <= 100; ++x) {
        for (int y = 0; y <= 100; ++y) ASSERT_EQ(b.MinedGrid(x, y) & 0xFF, original.MinedGrid(x, y) & 0xFF) << x << "," << y;
    }
    EXPECT_EQ(b.counters.NumSolarBatteries, 11);
    EXPECT_EQ(b.EnemyBuildStage, 4);
    EXPECT_EQ(b.ViewX, -2050);
    EXPECT_EQ(b.Mission, 5);
    EXPECT_EQ(b.CycleTick, 17);

    std::vector<std::uint8_t> bytes = image.bytes();
    // Truncating at 133043 drops only CycleTick. Mission, read before it, is already 5 when the
    // error is thrown, and CycleTick stays 0.
    bytes.resize(133043);
    Battle cut;
    EXPECT_THROW(readMissionB(cut, BinaryRecord::inMemory(bytes)), GameError);
    EXPECT_EQ(cut.Mission, 5);
    EXPECT_EQ(cut.CycleTick, 0);
}

}  // namespace
}  // namespace zorgant
