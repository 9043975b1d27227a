// The tick: fog ageing only while drawing, placing the panels on the first tick and after
// the counter wraps, the end of a battle, the recovery from run-time errors, the factory
// whose output is blocked, and a machine leaving its factory.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

struct Tick : ::testing::Test, testing::RulesFixture {
    // An opponent's finished weapons factory at (40, 40); its output cell is (42, 39).
    BuildingRow& enemyWeaponsFactory(int stock)
    {
        BuildingRow& factory = b.BuildingTable[3];
        factory.Kind = BuildingWeaponsFactory;
        factory.HP = 2000;
        factory.Side = SideEnemy;
        factory.X = 40;
        factory.Y = 40;
        factory.Aluminium = factory.Energy = factory.X11 = stock;
        return factory;
    }
};

TEST_F(Tick, FogAgesOncePerCycleAndNotAtAllWhileTheWaitModeRuns)
{
    b.FogGrid(50, 50) = 0;
    b.FogGrid(51, 50) = 3;
    b.FogGrid(52, 50) = 4;
    b.CycleTick = 41;
    ticks(1);  // CycleTick becomes 42, then 0: the ageing tick
    EXPECT_EQ(b.FogGrid(50, 50), 1);
    EXPECT_EQ(b.FogGrid(51, 50), 5);
    EXPECT_EQ(b.FogGrid(52, 50), 5);
    b.DrawEnabled = 0;
    ticks(42 * 5);
    EXPECT_EQ(b.FogGrid(50, 50), 1);
    b.DrawEnabled = 1;
    b.EditorMode = -1;
    ticks(42);
    EXPECT_EQ(b.FogGrid(52, 50), 1);  // the editor lights everything
}

TEST_F(Tick, PanelsArePlacedOnTheFirstTickAndAfterTheCounterWraps)
{
    ticks(1);
    EXPECT_EQ(screen.panelPlacements, 1);
    ticks(5);
    EXPECT_EQ(screen.panelPlacements, 1);
    b.TickCount = 31999;
    ticks(1);
    EXPECT_EQ(b.TickCount, 0);
    EXPECT_EQ(screen.panelPlacements, 1);
    ticks(1);
    EXPECT_EQ(screen.panelPlacements, 2);
    EXPECT_EQ(b.TickCount, 1);
}

TEST_F(Tick, TheBattleEndsWhenALeaderIsLost)
{
    struct Case {
        bool player, enemy;
        int editor;
        bool filePanel;
        std::string panel;
        bool timer;
    };
    const Case cases[] = {
        {true, true, 0, false, "", true},
        {true, false, 0, false, "Победа", false},
        {false, true, 0, false, "Поражение", false},
        {false, false, 0, false, "Поражение", false},  // both lost in one tick: a defeat
        {false, false, -1, false, "", true},           // the editor never ends
        {false, false, 0, true, "", true},             // nor a game with the file panel open
    };
    for (const Case& c : cases) {
        testing::RulesFixture f;
        if (c.player) f.unit(true, KindLeader, 20, 20);
        if (c.enemy) f.unit(false, KindLeader, 80, 80);
        f.b.EditorMode = c.editor;
        f.screen.filePanel = c.filePanel;
        f.ticks(1);
        EXPECT_EQ(f.screen.endPanel, c.panel) << c.player << c.enemy << c.editor << c.filePanel;
        EXPECT_EQ(f.screen.timer, c.timer);
    }
}

TEST_F(Tick, AnErrorInTheUnitLoopRemovesThatUnitAndTheNextTickRuns)
{
    const int good = unit(true, KindLeader, 20, 20);
    const int bad = unit(true, KindTank, 22, 20);
    b.UnitTable[bad].Dir = 9;  // a facing that has no picture
    b.FogGrid(22, 20) = 0;      // in sight, so the tick draws it
    ticks(1);
    EXPECT_EQ(b.UnitTable[bad].HP, 0);
    EXPECT_EQ(b.UnitTable[good].HP, 800);
    EXPECT_EQ(screen.errors, 1);
    ticks(1);
    EXPECT_EQ(screen.errors, 1);
    EXPECT_EQ(b.TickCount, 2);
}

// Values a damaged file can put in a unit's row: whatever the rules compute with them
// either fits the game's numbers or is the run-time error that takes the unit off the
// battlefield, never a number that wraps round unseen.
TEST_F(Tick, ArithmeticOnAUnitsStoredValuesThatOverflowsRemovesTheUnit)
{
    struct Case {
        const char* what;
        int column;
        std::int32_t value;
    };
    const Case cases[] = {
        {"facing to turn to far below the facings (WantDir - DirBefore overflows)", 6, INT32_MIN},
        {"selection slot at the top of the range (the frame's index overflows)", 3, INT32_MAX},
        {"selection slot far beyond the panel's rows", 3, 100000000},
    };
    for (const Case& c : cases) {
        testing::RulesFixture f;
        const int leader = f.unit(true, KindLeader, 20, 20);
        const int damaged = f.unit(true, KindTank, 30, 30);
        f.b.UnitTable[damaged].column(c.column) = c.value;
        f.ticks(1);
        EXPECT_EQ(f.b.UnitTable[damaged].HP, 0) << c.what;
        EXPECT_EQ(f.screen.errors, 1) << c.what;
        EXPECT_EQ(f.b.UnitTable[leader].HP, 800) << c.what;
        f.ticks(1);
        EXPECT_EQ(f.screen.errors, 1) << c.what;
    }
}

TEST_F(Tick, AnErrorInTheBuildingLoopRemovesNoUnit)
{
    const int leader = unit(true, KindLeader, 20, 20);
    BuildingRow& broken = b.BuildingTable[5];
    broken.Kind = BuildingWeaponsFactory;
    broken.HP = 2000;
    broken.X = 30;
    broken.Y = 30;
    broken.WorkTimer = 4;
    broken.Product = WeaponKinds;  // an item the weapon table has no row for, due now
    ticks(1);
    EXPECT_EQ(screen.errors, 1);
    EXPECT_EQ(b.UnitTable[leader].HP, 800);
    for (int r = 0; r <= 200; ++r) {
        if (r != leader) {
            EXPECT_LE(b.UnitTable[r].HP, 0);
        }
    }
}

TEST_F(Tick, AWeaponsFactoryWithItsOutputBlockedGoesTwoThreeOneMinusOne)
{
    BuildingRow& factory = enemyWeaponsFactory(30000);
    factory.WorkTimer = 4;
    factory.Product = WeaponPR1;
    placeItem(b, WeaponCannon, 42, 39);
    std::vector<int> timers;
    for (int i = 0; i < 45; ++i) {
        ticks(1);
        if (i < 4) timers.push_back(factory.WorkTimer);
    }
    EXPECT_EQ(timers, (std::vector<int>{3, 1, -1, -1}));
    EXPECT_EQ(factory.WorkTimer, -1);  // and it never orders again
    EXPECT_EQ(factory.Aluminium, 30000);
}

TEST_F(Tick, AnIdleOpponentWeaponsFactoryOrdersAPr1OnItsTick)
{
    BuildingRow& factory = enemyWeaponsFactory(5000);
    b.CycleTick = 30;
    ticks(6);  // CycleTick 36
    EXPECT_EQ(factory.WorkTimer, 500);
    EXPECT_EQ(factory.Product, WeaponPR1);
    EXPECT_EQ(factory.Aluminium, 5000 - 997);
    ticks(249);
    EXPECT_EQ(b.GroundItemGrid[ItemCode](42, 39), WeaponPR1);
    EXPECT_EQ(b.GroundItemGrid[ItemCharge](42, 39), 50);
    EXPECT_EQ(factory.Product, 0);
}

TEST_F(Tick, AFinishedMachineLeavesItsFactoryFacingUp)
{
    BuildingRow& factory = b.BuildingTable[2];
    factory.Kind = BuildingMachineFactory;
    factory.HP = 2000;
    factory.X = 40;
    factory.Y = 40;
    factory.WorkTimer = 4;
    b.BlockGrid(41, 39) = 1;  // the exit, closed while the machine is built
    const int row = placeUnit(b, true, KindTank, 41, 40);
    b.UnitTable[row].Dir = 2;
    ticks(1);
    EXPECT_EQ(b.BlockGrid(41, 39), 0);
    EXPECT_EQ(b.UnitTable[row].DestY, 39 * 1025);
    EXPECT_EQ(b.UnitTable[row].Dir, 0);
    ticks(40);
    EXPECT_EQ(cell(row), (std::pair{41, 39}));
}

TEST_F(Tick, TheSoundPoolStartsAtMostOneShotAndOneBlastATick)
{
    unit(true, KindLeader, 20, 20);  // both leaders stand: no music of the battle's end
    unit(false, KindLeader, 80, 80);
    b.SoundOff = 0;
    b.SoundPending[1] = -1;
    b.SoundPending[2] = -1;
    b.SoundState[0] = 14;
    ticks(1);
    ASSERT_EQ(screen.sounds.size(), 2u);
    EXPECT_EQ(screen.sounds[0].which, Player::Shot);
    EXPECT_EQ(screen.sounds[0].index, 14);
    EXPECT_EQ(b.SoundState[0], 0);  // players 0..14 rotate; 15 is never used
    ticks(1);
    EXPECT_EQ(screen.sounds.size(), 2u);
    b.SoundOff = 1;
    b.SoundPending[1] = -1;
    ticks(3);
    EXPECT_EQ(screen.sounds.size(), 2u);
    EXPECT_EQ(b.SoundPending[1], -1);  // still due, nothing piles up
}

}  // namespace
}  // namespace zorgant
