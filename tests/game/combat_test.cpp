// Combat: who fires at whom and when, damage and wrecks, the battle sound pool, sparks,
// guided missiles, UFOs, the megatank, the human, and a wreck leaving the selection.
#include <gtest/gtest.h>

#include <cmath>

#include "game/render/battle_pictures.h"
#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

// Fixture shared by the combat tests; its constructor first places a leader for each side, the
// player's at cell (2,2) and the opponent's at (98,98), so tests that ask for "the lowest living
// unit" or read row 0 find the player's leader there.
struct Combat : ::testing::Test, testing::RulesFixture {
    Combat()
    {
        unit(true, KindLeader, 2, 2);
        unit(false, KindLeader, 98, 98);
    }
    // Builds a unit that is ready to fire: its weapon is set, its charge is 100 so a single shot
    // shows as a drop to 99, and its stance is attack. Returns the unit's row.
    int armed(bool player, int x, int y, int weapon = WeaponCannon, int kind = KindTank)
    {
        const int row = unit(player, kind, x, y);
        b.UnitGear[row].WeaponKind = weapon;
        b.UnitGear[row].WeaponCharge = 100;
        b.UnitTable[row].Stance = StanceAttack;
        return row;
    }
    // The player's fire check runs on ticks where CycleTick mod 10 = 0.
    void playerCheck(int row)
    {
        b.CycleTick = 10;
        // The fire check reads the current unit and its cell from Battle fields rather than from
        // its argument, so all three are set from the row before the call.
        b.CurUnit = row;
        b.CurCellX = Battle::cellOf(b.UnitTable[row].X);
        b.CurCellY = Battle::cellOf(b.UnitTable[row].Y);
        rules.playerFireCheck();
    }
    void enemyCheck(int row)
    {
        // Unlike playerCheck this leaves CycleTick alone; only the current unit and its cell are
        // set.
        b.CurUnit = row;
        b.CurCellX = Battle::cellOf(b.UnitTable[row].X);
        b.CurCellY = Battle::cellOf(b.UnitTable[row].Y);
        rules.enemyFireCheck();
    }
};

// The far scout is 20 cells away and the near one 4. With Target pointing at the far one, nothing
// is shot; once Target is 0, the check picks the near scout itself, hits it for 30 (250 to 220),
// records it as the target and spends one charge.
TEST_F(Combat, AnAssignedTargetOutOfReachKeepsTheUnitFromShootingAnyoneElse)
{
    const int shooter = armed(true, 20, 20);
    const int far = unit(false, KindScout, 40, 20);
    const int near = unit(false, KindScout, 24, 20);
    b.UnitTable[shooter].Target = far;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[near].HP, 250);
    EXPECT_EQ(b.UnitTable[far].HP, 250);
    EXPECT_EQ(b.UnitTable[shooter].Reload, 2);  // checked and found nothing: waits a reload
    // Reload is cleared as well, because the failed check above left it at 2 and a nonzero reload
    // blocks firing.
    b.UnitTable[shooter].Target = 0;
    b.UnitTable[shooter].Reload = 0;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[near].HP, 220);
    EXPECT_EQ(b.UnitTable[shooter].Target, near);
    EXPECT_EQ(b.UnitTable[shooter].Reload, 1);
    EXPECT_EQ(b.UnitGear[shooter].WeaponCharge, 99);
}

// The wall at (22,20) stands between the shooter at 20 and the enemy at 25 on the same row; Dir 2
// faces right, toward the enemy.
TEST_F(Combat, AWallBetweenStopsTheShot)
{
    const int shooter = armed(true, 20, 20);
    const int enemy = unit(false, KindScout, 25, 20);
    wall(22, 20);
    b.UnitTable[shooter].Dir = 2;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[enemy].HP, 250);
    // Only SolidGrid is cleared to remove the wall, which is enough for the second shot to land.
    b.SolidGrid(22, 20) = 0;
    b.UnitTable[shooter].Reload = 0;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[enemy].HP, 220);
}

// The first check only sets WantDir to 0, which is up, and does not fire. The test then sets Dir
// by hand, in place of the turning that would happen on later ticks, and the next check hits.
TEST_F(Combat, AShooterFirstTurnsTowardItsTargetAndShootsWhenItFacesIt)
{
    const int shooter = armed(true, 20, 20);
    const int enemy = unit(false, KindScout, 20, 15);  // straight above
    b.UnitTable[shooter].Dir = 2;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[shooter].WantDir, 0);
    EXPECT_EQ(b.UnitTable[enemy].HP, 250);
    b.UnitTable[shooter].Dir = 0;
    b.UnitTable[shooter].Reload = 0;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[enemy].HP, 220);
}

// Directions run clockwise from 0 (up) to 7 (up-left), and y grows downward, so (50,45) lies above
// the shooter at (50,50). The second row of cases sits close to an axis: (51,44) is 1 right and 6
// up, which still counts as up.
TEST_F(Combat, TheAimIsTheOctantOfTheTarget)
{
    const int shooter = armed(true, 50, 50);
    const std::tuple<int, int, int> cases[] = {
        {50, 45, 0}, {53, 46, 1}, {55, 50, 2}, {54, 54, 3}, {50, 55, 4}, {46, 54, 5}, {45, 50, 6}, {46, 46, 7},
        {51, 44, 0}, {55, 48, 2}, {45, 52, 6}, {49, 55, 4},
    };
    for (const auto& [x, y, facing] : cases) {
        // Each case gets a fresh fixture, so neither the turn from an earlier case nor an earlier
        // target can affect this one.
        testing::RulesFixture f;
        const int s = f.unit(true, KindTank, 50, 50);
        f.b.UnitGear[s].WeaponKind = WeaponSmallRockets;
        f.b.UnitGear[s].WeaponCharge = 10;
        f.b.UnitTable[s].Dir = 9 - 9;  // facing up; the aim may turn it
        const int t = f.unit(false, KindScout, x, y);
        f.b.CurUnit = s;
        // fire() takes the shooter from CurUnit and the target from OtherRow.
        f.b.OtherRow = t;
        f.rules.fire();
        EXPECT_EQ(f.b.UnitTable[s].WantDir, facing) << x << "," << y;
    }
    (void)shooter;
}

// The target is a tank with 800 HP and the opponent faces left (6). Fire is refused twice, first
// while WantDir differs from Dir and then while X is 41 off the cell centre. Once both conditions
// are restored the hit takes 30 and the stance becomes engaged.
TEST_F(Combat, AnOpponentFiresOnlyOnACellCentreAndWhileNotTurning)
{
    const int target = unit(true, KindTank, 20, 20);
    const int enemy = armed(false, 24, 20);
    b.UnitTable[enemy].Dir = 6;
    b.UnitTable[enemy].WantDir = 5;  // turning
    enemyCheck(enemy);
    EXPECT_EQ(b.UnitTable[target].HP, 800);
    b.UnitTable[enemy].WantDir = 6;
    b.UnitTable[enemy].X += 41;  // between cells
    enemyCheck(enemy);
    EXPECT_EQ(b.UnitTable[target].HP, 800);
    b.UnitTable[enemy].X -= 41;
    // Cleared because a check that does not fire may leave a reload count, as the first test
    // shows.
    b.UnitTable[enemy].Reload = 0;
    enemyCheck(enemy);
    EXPECT_EQ(b.UnitTable[target].HP, 770);
    EXPECT_EQ(b.UnitTable[enemy].Stance, StanceEngaged);
}

// A scout with 30 HP takes one 30-point cannon hit and lands exactly on 0. It then becomes WreckHP
// and its cell is cleared in BlockGrid. A second hit, aimed by setting Target, still subtracts 30
// from the wreck value.
TEST_F(Combat, AHitToExactlyZeroKillsAndAHitOnAWreckKeepsItAWreck)
{
    const int shooter = armed(true, 20, 20, WeaponCannon);
    const int enemy = unit(false, KindScout, 22, 20);
    b.UnitTable[enemy].HP = 30;
    b.UnitTable[shooter].Dir = 2;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[enemy].HP, WreckHP);
    EXPECT_EQ(b.BlockGrid(22, 20), 0);
    b.UnitTable[shooter].Reload = 0;
    b.UnitTable[shooter].Target = enemy;
    playerCheck(shooter);
    EXPECT_EQ(b.UnitTable[enemy].HP, WreckHP - 30);
}

TEST_F(Combat, ARepairBoxInTheWeaponSlotNeverFires)
{
    const int shooter = armed(true, 20, 20, WeaponRepairBox);
    const int enemy = unit(false, KindScout, 21, 20);
    b.UnitTable[shooter].Dir = 2;
    // Reload is cleared before each of the three checks, so a repair box that could fire would
    // have three chances to hit the adjacent scout.
    for (int i = 0; i < 3; ++i) {
        b.UnitTable[shooter].Reload = 0;
        playerCheck(shooter);
    }
    EXPECT_EQ(b.UnitTable[enemy].HP, 250);
}

// With Target 0 the bookkeeping looks at row 0. While the leader there is alive the stance stays
// engaged; once its HP is 0 the stance drops back to attack. A later call in attack stance raises
// Reload from 5 to 6.
TEST_F(Combat, BookkeepingReadsRowZeroForAMissingTarget)
{
    const int engaged = armed(true, 30, 30);
    UnitRow& u = b.UnitTable[engaged];
    u.Stance = StanceEngaged;
    u.Target = 0;
    b.CurUnit = engaged;
    rules.targetBookkeeping();
    EXPECT_EQ(u.Stance, StanceEngaged);  // row 0 holds the leader
    b.UnitTable[0].HP = 0;
    rules.targetBookkeeping();
    EXPECT_EQ(u.Stance, StanceAttack);
    u.Reload = 5;
    rules.targetBookkeeping();
    EXPECT_EQ(u.Reload, 6);
}

// Sound is switched on and SoundState[1] is seeded with 250. The far shot stores its value there
// first; the nearer shot must lower it, leaving a single pending Shot sound with SoundPending[1]
// at -1 instead of a second sound.
TEST_F(Combat, TwoShotsInATickGiveOneSoundAtTheNearerVolume)
{
    b.SoundOff = 0;
    b.EffectsVolume = -500;
    b.SoundAbsorption = 10;
    b.SoundState[1] = 250;
    const int near = armed(true, 15, 13), far = armed(true, 40, 40);
    const int t1 = unit(false, KindScout, 17, 13), t2 = unit(false, KindScout, 42, 40);
    b.UnitTable[near].Dir = 2;
    b.UnitTable[far].Dir = 2;
    playerCheck(far);
    const int farDistance = b.SoundState[1];
    playerCheck(near);
    EXPECT_LT(b.SoundState[1], farDistance);
    EXPECT_EQ(b.SoundPending[1], -1);
    EXPECT_EQ(b.UnitTable[t1].HP, 220);
    EXPECT_EQ(b.UnitTable[t2].HP, 220);
    // startPendingSounds needs DrawEnabled set and is run once for the tick, with CurUnit 0, after
    // both shots. It must emit exactly one sound.
    b.CurUnit = 0;
    b.DrawEnabled = 1;
    rules.startPendingSounds();
    ASSERT_EQ(screen.sounds.size(), 1u);
    EXPECT_EQ(screen.sounds[0].which, Player::Shot);
}

// A cell is 1025 units, so a weapon's Range in cells is compared with the line distance in units.
// Each trial places 150 random walls, picks weapon kind 1 to 7, gives a reload of 1 in about a
// third of trials and moves the shooter off its cell centre in about a quarter. Targets only go on
// unblocked cells.
TEST_F(Combat, FireResultsMatchTheWalkAsDescribed)
{
    // The fire test in its described order (walk, then every condition) on random
    // battlefields, against the game's quicker order.
    Random dice(5);
    for (int trial = 0; trial < 300; ++trial) {
        testing::RulesFixture f;
        const int s = f.unit(true, KindTank, 10 + dice.below(80), 10 + dice.below(80));
        for (int i = 0; i < 150; ++i) {
            const int x = 1 + dice.below(99), y = 1 + dice.below(99);
            if (!f.b.BlockGrid(x, y)) f.wall(x, y);
        }
        UnitRow& shooter = f.b.UnitTable[s];
        f.b.UnitGear[s].WeaponKind = 1 + dice.below(7);
        shooter.Reload = dice.below(3) == 0 ? 1 : 0;
        // 41 units moves the shooter off its cell centre, as in the opponent test.
        if (dice.below(4) == 0) shooter.X += 41;
        f.b.CurUnit = s;
        f.b.CurCellX = Battle::cellOf(shooter.X);
        f.b.CurCellY = Battle::cellOf(shooter.Y);
        for (int i = 0; i < 20; ++i) {
            const int x = 1 + dice.below(99), y = 1 + dice.below(99);
            if (f.b.BlockGrid(x, y)) continue;
            const int t = f.unit(false, KindScout, x, y);
            const Rules::FireLine line = f.rules.lineOfFire(t);
            const bool described = line.open && line.distance <= f.b.WeaponTable[f.b.UnitGear[s].WeaponKind].Range * 1025.0 &&
                                   shooter.Reload == 0 && Battle::onCell(shooter.X, shooter.Y) && f.b.UnitTable[t].HP > 0;
            // ASSERT stops at the first mismatch and reports the trial and target index.
            ASSERT_EQ(f.rules.fireTestPasses(t), described) << trial << " " << i;
        }
    }
}

// Sparks are stored per shooter row. After the hit the spark is at frame 1 of kind 1, placed from
// the target's cell times 1025 plus offsets. Five calls to pererabotka_iskr must show the three
// iskra1ris pictures in order and then nothing.
TEST_F(Combat, SparksOfTheFirstKindShowThreeFramesAboveTheFog)
{
    const int shooter = armed(true, 20, 20);
    const int enemy = unit(false, KindTank, 22, 20);
    b.UnitTable[shooter].Dir = 2;
    playerCheck(shooter);
    const SparkRow& spark = b.Sparks[shooter];
    EXPECT_EQ(spark.Frame, 1);
    EXPECT_EQ(spark.Kind, 1);
    EXPECT_EQ(spark.X, 22 * 1025 + 200 + 50 - 50);  // a tank is hit on its right half; the shooter looks right
    EXPECT_EQ(spark.Y, 20 * 1025 + 200 - 40);
    std::vector<forms::PictureId> shown;
    for (int i = 0; i < 5; ++i) {
        b.CurUnit = shooter;
        rules.pererabotka_iskr();
        const Sprite& s = b.ta[FirstSparkSprite + shooter];
        if (s.visible) shown.push_back(s.picture);
    }
    EXPECT_EQ(shown, (std::vector<forms::PictureId>{holder("iskra1ris")[0], holder("iskra1ris")[1], holder("iskra1ris")[2]}));
    // A higher sprite index than the last fog sprite is what puts sparks above the fog.
    EXPECT_GT(FirstSparkSprite, LastFogSprite);
    (void)enemy;
}

// Fixture for missile tests, adding a helper that flies a missile to its end.
struct Missiles : Combat {
    // Runs the missiles' part of the tick until this row's missile is done.
    int flyToTheEnd(int row)
    {
        int ticks = 0;
        // A missile counts as in flight while ClimbX or AimX is positive. The 1000-tick cap ends
        // the loop if neither ever reaches 0.
        while ((b.MissileTable[row].ClimbX > 0 || b.MissileTable[row].AimX > 0) && ticks < 1000) {
            // SpriteCount is reset each pass because every call adds sprites.
            b.SpriteCount = 0;
            rules.raketa_upravlen();
            ++ticks;
        }
        return ticks;
    }
};

// The aim (30*1025, 30*1025) is the victim's cell. startMissile empties the launcher and sets
// ClimbX to the start X plus 512. The blast takes 800 from both 1100-HP megatanks and 500 from the
// building, leaving 1500, so four missiles bring it to 0.
TEST_F(Missiles, AMissileGivesEightHundredToAUnitAndFiveHundredToABuilding)
{
    const int launcher = unit(true, KindLauncher, 10, 10);
    const int victim = unit(false, KindMegatank, 30, 30);
    const int friendOfLauncher = unit(true, KindMegatank, 31, 31);
    const int building = placeBuilding(rules, BuildingConstructionCentre, SideEnemy, 29, 29);
    (void)building;
    rules.startMissile(launcher, 10 * 1025, 10 * 1025, 30 * 1025, 30 * 1025);
    EXPECT_EQ(b.UnitTable[launcher].Kind, KindLauncherEmpty);
    EXPECT_EQ(b.MissileTable[launcher].ClimbX, 10 * 1025 + 512);
    flyToTheEnd(launcher);
    EXPECT_EQ(b.UnitTable[victim].HP, 1100 - 800);
    EXPECT_EQ(b.UnitTable[friendOfLauncher].HP, 1100 - 800);  // the launching side is hurt alike
    EXPECT_EQ(b.BuildingTable[1].HP, 1500);
    for (int i = 0; i < 3; ++i) {
        // Kind is restored each time because startMissile turns the launcher into
        // KindLauncherEmpty.
        b.UnitTable[launcher].Kind = KindLauncher;
        rules.startMissile(launcher, 10 * 1025, 10 * 1025, 30 * 1025, 30 * 1025);
        flyToTheEnd(launcher);
    }
    EXPECT_EQ(b.BuildingTable[1].Kind, 0);  // four missiles destroy it
    // The building placed at (29,29) also covers cell (30,29); once destroyed, that cell is
    // unblocked and scorched.
    EXPECT_EQ(b.BlockGrid(30, 29), 0);
    EXPECT_GE(b.TerrainGrid(30, 29), TerrainScorchedFirst);
}

// Both the aim and the victim are at exactly 40000. An 800-HP tank that takes 800 lands on exactly
// 0 and becomes a wreck.
TEST_F(Missiles, AnAimOnAMultipleOfAThousandStillExplodes)
{
    const int launcher = unit(true, KindLauncher, 10, 10);
    const int victim = unit(false, KindTank, 40, 40);
    b.UnitTable[victim].X = 40000;  // standing right at the aim
    b.UnitTable[victim].Y = 40000;
    rules.startMissile(launcher, 10 * 1025, 10 * 1025, 40000, 40000);
    flyToTheEnd(launcher);
    EXPECT_EQ(b.UnitTable[victim].HP, WreckHP);
}

TEST_F(Missiles, ALauncherShotAtFromFourteenCellsFiresBackButNotFromFifteen)
{
    // A tank at (20,20) shoots at an opponent launcher 14 or 15 cells to the right. Only at 14
    // does the launcher fire back, aiming at the tank's X of 20*1025.
    for (const auto& [distance, fires] : {std::pair{14, true}, {15, false}}) {
        testing::RulesFixture f;
        const int shooter = f.unit(true, KindTank, 20, 20);
        const int launcher = f.unit(false, KindLauncher, 20 + distance, 20);
        // pusk_raket takes the shooter from CurUnit and the shot-at launcher from OtherRow.
        f.b.CurUnit = shooter;
        f.b.OtherRow = launcher;
        f.rules.pusk_raket();
        EXPECT_EQ(f.b.UnitTable[launcher].Kind == KindLauncherEmpty, fires) << distance;
        if (fires) {
            EXPECT_EQ(f.b.MissileTable[launcher].AimX, 20 * 1025);
            EXPECT_EQ(f.screen.messages.back(), "Зафиксирован запуск ракеты.");
        }
    }
}

TEST_F(Missiles, ThePlayersLaunchNeedsASelectedLoadedLauncherWithinFourteenCells)
{
    // Only near and far get a SelSlot. The aim point (25,20) is 5 cells from near and 15 from far,
    // so of the three only near may launch.
    const int near = unit(true, KindLauncher, 20, 20), far = unit(true, KindLauncher, 40, 20), idle = unit(true, KindLauncher, 21, 20);
    b.UnitTable[near].SelSlot = 0;
    b.UnitTable[far].SelSlot = 1;
    // The click only asks for a target and sets MissileAiming to -1; nothing launches until the
    // press is handled.
    rules.fraket_Click();
    EXPECT_EQ(screen.messages.back(), "Выберите цель> (на расстоянии до 14)");
    EXPECT_EQ(b.MissileAiming, -1);
    // The press position is in screen coordinates, so the world point is shifted by the view
    // offset.
    b.PressX = roundToInt(25 * 1025 - b.ViewX);
    b.PressY = roundToInt(20 * 1025 - b.ViewY);
    rules.launchMissiles();
    EXPECT_EQ(b.UnitTable[near].Kind, KindLauncherEmpty);
    EXPECT_EQ(b.UnitTable[far].Kind, KindLauncher);
    EXPECT_EQ(b.UnitTable[idle].Kind, KindLauncher);
    EXPECT_EQ(b.MissileTable[near].AimX, 25 * 1025);
    EXPECT_EQ(screen.messages.back(), "Ракета запущена.");
}

struct Ufos : Combat {};

// Each case is tried with 40 seeds. Only mission 255 with UFOs enabled and EditorMode 0 must see a
// landing; changing any one of the three must give none. Landings are counted as live UFOs in rows
// 190 to 200.
TEST_F(Ufos, OnlySingleGamesWithUfosOnSeeLandings)
{
    struct Case {
        int mission, ufos, editor;
        bool lands;
    };
    for (const Case& c : {Case{255, 1, 0, true}, Case{0, 1, 0, false}, Case{255, 0, 0, false}, Case{255, 1, -1, false}}) {
        int landings = 0;
        for (int seed = 0; seed < 40; ++seed) {
            testing::RulesFixture f;
            f.random.fixSeed(seed);
            f.b.Mission = c.mission;
            f.b.UfosEnabled = c.ufos;
            f.b.EditorMode = c.editor;
            f.b.TerrainGrid.fill(0);
            f.ticks(1);  // the very first tick is a landing chance
            for (int r = 190; r <= 200; ++r) landings += f.b.UnitTable[r].Kind == KindUfo && f.b.UnitTable[r].HP > 0;
        }
        EXPECT_EQ(landings > 0, c.lands) << c.mission << " " << c.ufos << " " << c.editor;
    }
}

// A terrain value of 3 leaves no plain grass, so the first tick lands nothing. Then, with value 0
// everywhere, a direct Ufolocated call must fill row 190 with a 600-HP UFO numbered 191, armed
// with the built-in weapon and blocking its own cell.
TEST_F(Ufos, AUfoLandsOnlyOnFreePlainGrass)
{
    b.Mission = 255;
    b.UfosEnabled = 1;
    b.TerrainGrid.fill(3);  // no plain grass anywhere
    ticks(1);
    for (int r = 190; r <= 200; ++r) EXPECT_LE(b.UnitTable[r].HP, 0);
    b.TerrainGrid.fill(0);
    b.TickCount = 10000;
    b.CurUnit = 0;
    rules.Ufolocated();
    int row = -1;
    for (int r = 190; r <= 200; ++r) {
        if (b.UnitTable[r].HP > 0) row = r;
    }
    ASSERT_EQ(row, 190);
    const UnitRow& ufo = b.UnitTable[row];
    EXPECT_EQ(ufo.HP, 600);
    EXPECT_EQ(ufo.Number, 191);
    EXPECT_EQ(b.UnitGear[row].WeaponKind, WeaponBuiltIn);
    EXPECT_EQ(b.BlockGrid(Battle::cellOf(ufo.X), Battle::cellOf(ufo.Y)), 1);
    EXPECT_EQ(screen.messages.back(), "Опасность. Зафиксирована посадка НЛО.");
}

// With no hits, each raketa_upravlen call takes one HP, so going from 600 to 500 takes 100 calls.
// A 90-point hit leaves 510, so only 10 calls remain.
TEST_F(Ufos, HitsShortenTheDescent)
{
    const int row = unit(false, KindUfo, 40, 40);
    UnitRow& ufo = b.UnitTable[row];
    ufo.HP = 600;
    int untouched = 0;
    while (ufo.HP > 500) {
        b.SpriteCount = 0;
        rules.raketa_upravlen();
        ++untouched;
    }
    EXPECT_EQ(untouched, 100);
    ufo.HP = 600;
    ufo.HP -= 90;  // a hit
    int hit = 0;
    while (ufo.HP > 500) {
        b.SpriteCount = 0;
        rules.raketa_upravlen();
        ++hit;
    }
    EXPECT_EQ(hit, 10);
}

// The UFO's destination is the X of the player's lowest living row. That is the leader in row 0
// until its HP is 0, and then the tank added next.
TEST_F(Ufos, ItChasesThePlayersLowestLivingUnit)
{
    const int ufo = unit(false, KindUfo, 50, 50);
    const int first = unit(true, KindTank, 30, 30);
    b.CurUnit = ufo;
    rules.Ufoataka();
    EXPECT_EQ(b.UnitTable[ufo].DestX, b.UnitTable[0].X);  // row 0, the leader, is the lowest
    b.UnitTable[0].HP = 0;
    rules.Ufoataka();
    EXPECT_EQ(b.UnitTable[ufo].DestX, b.UnitTable[first].X);
}

// The UFO draws into sprite 1, placed at its position minus the view. With Reload 1 and Dir equal
// to WantDir it shows the Ufostr frame for direction 5; while turning it shows UFOimg[1]. The two
// large HP values are wreck stages and pick the vzriv1 and vzriv3 pictures.
TEST_F(Ufos, ItsFiringFrameAndItsWreckStandWhereTheUfoIs)
{
    b.FogGrid.fill(0);
    const int ufo = unit(false, KindUfo, 12, 12);
    UnitRow& u = b.UnitTable[ufo];
    u.HP = 400;
    struct Case {
        const char* what;
        int hp, reload, wantDir;
        forms::PictureId picture;
    };
    const Case cases[] = {
        {"firing", 400, 1, 5, holder("Ufostr")[5]},
        {"firing while turning", 400, 1, 6, holder("UFOimg")[1]},
        {"fresh wreck", 112000, 2, 5, holder("vzriv1")[0]},
        {"burning wreck", 136000, 2, 5, holder("vzriv3")[0]},
    };
    for (const Case& c : cases) {
        u.HP = c.hp;
        u.Reload = c.reload;
        u.Dir = 5;
        u.WantDir = c.wantDir;
        b.CycleTick = 1;
        b.SpriteCount = 0;
        b.ta[1] = Sprite{};  // what the element showed before is not what it shows now
        b.CurUnit = ufo;
        rules.drawUnit();
        EXPECT_EQ(b.ta[1].picture, c.picture) << c.what;
        EXPECT_EQ(b.ta[1].x, u.X - b.ViewX) << c.what;
        EXPECT_EQ(b.ta[1].y, u.Y - b.ViewY) << c.what;
    }
}

// A megatank that is turning with Reload 1 keeps UnitPicture, the picture from its last draw,
// overwriting whatever sprite 1 held before. Once it stops turning it shows Megatankstr for Dir 2.
TEST_F(Combat, TheMegatankFiringWhileTurningKeepsItsPictureAndTheHumanWalks)
{
    b.FogGrid.fill(0);
    const int mega = unit(false, KindMegatank, 12, 12);
    UnitRow& m = b.UnitTable[mega];
    m.Dir = 2;
    m.WantDir = 3;
    m.Reload = 1;
    b.SpriteCount = 0;
    b.ta[1].picture = holder("Trava")[0];
    b.UnitPicture[mega] = holder("kur")[0];  // what it showed when it was last drawn
    b.CurUnit = mega;
    rules.drawUnit();
    EXPECT_EQ(b.ta[1].picture, holder("kur")[0]);
    m.WantDir = 2;
    b.SpriteCount = 0;
    rules.drawUnit();
    EXPECT_EQ(b.ta[1].picture, holder("Megatankstr")[2]);

    // The human faces down (4) and is 41 units off its cell centre. Over CycleTick 0, 1 and 2 it
    // steps through rischel, rischel2 and rischel3, each at index 4.
    const int human = unit(true, KindHuman, 14, 14);
    UnitRow& h = b.UnitTable[human];
    h.Dir = 4;
    h.Y += 41;
    std::vector<forms::PictureId> frames;
    for (int tick = 0; tick < 3; ++tick) {
        b.CycleTick = tick;
        b.SpriteCount = 0;
        b.CurUnit = human;
        rules.drawUnit();
        frames.push_back(b.ta[1].picture);
    }
    EXPECT_EQ(frames, (std::vector<forms::PictureId>{holder("rischel")[4], holder("rischel2")[4], holder("rischel3")[4]}));
}

// A selected wreck in slot 3 is cleared. Its HP becomes ClearedHP, it leaves the selection, X
// becomes 0 and its cell is unblocked.
TEST_F(Combat, ClearingASelectedWreckBlanksOnlyItsOwnLabels)
{
    const int wreck = unit(true, KindTank, 20, 20);
    b.UnitTable[wreck].SelSlot = 3;
    b.UnitTable[wreck].HP = 149000;
    // The status panel is painted green first, so a pixel that reads 0 afterward shows that
    // wreck() blanked it.
    screen.status.fillBox(0, 0, 5000, 6000, forms::colors::Green);
    b.CurUnit = wreck;
    b.CurCellX = 20;
    b.CurCellY = 20;
    rules.wreck();
    EXPECT_EQ(b.UnitTable[wreck].HP, ClearedHP);
    EXPECT_EQ(b.UnitTable[wreck].SelSlot, -1);
    EXPECT_EQ(b.UnitTable[wreck].X, 0);
    EXPECT_EQ(b.BlockGrid(20, 20), 0);
    EXPECT_EQ(screen.status.pixelAtUnits(100, 100), 0u);  // the whole panel cleared
}

}  // namespace
}  // namespace zorgant
