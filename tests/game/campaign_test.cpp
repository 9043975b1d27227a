// The campaign's rules: loading a mission into the running battle, the difficulty's extra
// machine, the goal areas, the first mission's stranded machines, what carries over from
// one mission to the next, the sixth mission's faction and gear rules, and the mend that
// keeps a mission from being lost before it starts.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "game/games/battlefield_file.h"
#include "game/games/mission_file.h"
#include "game/games/missions.h"
#include "tests/support/rules_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

// A mission's battlefield laid as the map compiler lays it, written in its format.
struct MissionSource {
    Battle b;

    MissionSource()
    {
        clearBuildings(b);
        fillWeaponTable(b);
        parkUnitRows(b);
        closeBorder(b);
    }
    // A player's row (format A keeps the place and kind; the hit points carry over).
    MissionSource& row(int r, int kind, int x, int y)
    {
        placeUnitInRow(b, r, kind, x, y);
        return *this;
    }
    MissionSource& building(int row, int kind, int side, int x, int y)
    {
        BuildingRow& building = b.BuildingTable[row];
        building.Kind = kind;
        building.Side = side;
        building.HP = 2000;
        building.X = x;
        building.Y = y;
        return *this;
    }
    void writeA(const std::string& file) const
    {
        BinaryRecord image = BinaryRecord::inMemory();
        writeMissionA(b, image);
        image.saveAs(file);
    }
    void writeB(const std::string& file) const
    {
        BinaryRecord image = BinaryRecord::inMemory();
        writeMissionB(b, image);
        image.saveAs(file);
    }
};

struct Campaign : ::testing::Test, testing::RulesFixture {
    testing::TempFolder folder;

    // Every player row dead but the leader in row 0 (a mission before was won).
    void onlyTheLeaderLives(int hp = 800)
    {
        for (int r = 0; r <= 100; ++r) b.UnitTable[r].HP = ClearedHP;
        b.UnitTable[0].HP = hp;
        b.UnitTable[0].Kind = KindLeader;
    }
    // A mission with the leader in row 0, two tanks and a worker, and the opponent's
    // leader; written for Mission m.
    MissionSource standardMission(int m)
    {
        MissionSource source;
        source.row(0, KindLeader, 10, 10).row(1, KindTank, 12, 10).row(2, KindTank, 14, 10).row(6, KindWorker, 16, 10);
        placeUnit(source.b, false, KindLeader, 90, 90);
        placeUnit(source.b, false, KindBlackDeath, 80, 80);
        if (m < 5) source.writeA(missionFile(m));
        return source;
    }
    void load(int mission)
    {
        b.Mission = mission;
        rules.nextlevel();
    }
    // The first mission's leader standing in its goal area, the opponent's leader alive,
    // and the tick in which the goal is tested.
    void reachTheFirstGoal()
    {
        onlyTheLeaderLives();
        UnitRow& leader = b.UnitTable[0];
        leader.X = leader.DestX = 98 * CellSize;
        leader.Y = leader.DestY = 70 * CellSize;
        unit(false, KindLeader, 50, 50);
        b.Mission = 0;
        b.CycleTick = 2;
        ticks(1);
    }
};

TEST_F(Campaign, TheDifficultyGivesOneMachineInTheMissionsOfItsTable)
{
    // Missions 1..5 (Mission 0..4) by difficulty: easy, medium, hard.
    const bool bonus[3][5] = {{true, true, true, true, true}, {true, false, true, false, true}, {false, false, false, false, false}};
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        for (int m = 0; m < 5; ++m) {
            standardMission(m);
            onlyTheLeaderLives();
            screen.difficultyLevel = difficulty;
            load(m);
            EXPECT_EQ(b.UnitTable[1].HP, bonus[difficulty][m] ? 800 : ClearedHP) << difficulty << " " << m;
            EXPECT_LE(b.UnitTable[2].HP, 0);
            EXPECT_EQ(b.UnitTable[6].HP, 800);  // a worker is given in every mission
            EXPECT_EQ(b.UnitTable[0].HP, 800);
        }
    }
}

TEST_F(Campaign, TheGoalAreasEndWhereTheirBordersAre)
{
    struct Case {
        int mission, x, y;
        bool passes;
    };
    const Case cases[] = {
        {0, 98, 69, false}, {0, 98, 70, true},  {0, 97, 99, false}, {0, 99, 99, true},
        {1, 50, 97, false}, {1, 3, 98, true},   {1, 99, 99, true},
        {2, 4, 89, true},   {2, 5, 90, false},  {2, 1, 93, true},   {2, 1, 94, false}, {2, 2, 88, false},
        {3, 86, 99, false}, {3, 87, 98, true},  {3, 90, 99, true},  {3, 91, 99, false}, {3, 88, 97, false},
        {4, 98, 47, false}, {4, 98, 48, true},  {4, 99, 51, true},  {4, 99, 52, false}, {4, 97, 50, false},
        {5, 99, 99, false},
    };
    for (const Case& c : cases) {
        b.Mission = c.mission;
        b.LevelPassed = 0;
        b.CycleTick = 3;
        const int row = unit(true, KindLeader, c.x, c.y);
        b.CurUnit = row;
        rules.SMLEVEL();
        EXPECT_EQ(b.LevelPassed, c.passes ? -1 : 0) << c.mission << ": " << c.x << ", " << c.y;
        b.UnitTable[row].HP = 0;
        b.BlockGrid(c.x, c.y) = 0;
    }
}

TEST_F(Campaign, OnlyThePlayersLeaderReachesAGoalAndOnlyOnTheCyclesTest)
{
    b.Mission = 0;
    const int tank = unit(true, KindTank, 98, 80);
    const int enemyLeader = unit(false, KindLeader, 99, 80);
    const int leader = unit(true, KindLeader, 99, 90);
    const std::tuple<int, int, bool> cases[] = {{tank, 3, false}, {enemyLeader, 3, false}, {leader, 2, false}, {leader, 3, true}};
    for (const auto& [row, cycle, passes] : cases) {
        b.LevelPassed = 0;
        b.CycleTick = cycle;
        b.CurUnit = row;
        rules.SMLEVEL();
        EXPECT_EQ(b.LevelPassed, passes ? -1 : 0) << row << " " << cycle;
    }
}

TEST_F(Campaign, TheFirstMissionsStrandedMachinesJoinWhenOneOfTheirPlacesIsSeen)
{
    b.Mission = 0;
    b.CycleTick = 3;
    for (int r = 0; r <= 6; ++r) {
        b.UnitTable[r].X = (20 + 3 * r) * CellSize;
        b.UnitTable[r].Y = 40 * CellSize;
    }
    b.UnitTable[2].HP = 300;
    const auto test = [&](int row) {
        b.CurUnit = row;
        rules.SMLEVEL();
    };
    // Places not seen in the last three fog cycles, and a row above 5, change nothing.
    b.FogGrid(29, 40) = 4;
    b.FogGrid(38, 40) = 0;
    test(3);
    test(6);
    EXPECT_EQ(b.UnitTable[1].HP, 0);
    // Row 0's place seen with its hit points 0: rows 1 to 5 join, row 0 does not.
    b.FogGrid(20, 40) = 3;
    test(0);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(b.UnitTable[r].HP, 800) << r;
    EXPECT_EQ(b.UnitTable[0].HP, 0);
    // Not in the second mission.
    for (int r = 1; r <= 5; ++r) b.UnitTable[r].HP = 0;
    b.Mission = 1;
    test(0);
    EXPECT_EQ(b.UnitTable[3].HP, 0);
}

TEST_F(Campaign, ASurvivorOfTheSecondMissionKeepsItsHitPointsAndWeaponInTheThird)
{
    standardMission(2);
    onlyTheLeaderLives();
    screen.difficultyLevel = 2;
    UnitRow& tank = b.UnitTable[2];
    tank.HP = 555;
    tank.Kind = KindScout;
    tank.X = 60 * CellSize;
    b.UnitGear[2].WeaponKind = WeaponPR1;
    b.UnitGear[2].WeaponCharge = 30;
    b.Mission = 1;
    rules.l0proiden();
    EXPECT_EQ(b.Mission, 2);
    EXPECT_EQ(tank.HP, 555);
    EXPECT_EQ(tank.Kind, KindTank);  // the place and kind of the third mission's row
    EXPECT_EQ(tank.X, 14 * CellSize);
    EXPECT_EQ(b.UnitGear[2].WeaponKind, WeaponPR1);
    EXPECT_EQ(b.UnitGear[2].WeaponCharge, 30);
    EXPECT_EQ(b.UnitTable[1].HP, ClearedHP);
}

TEST_F(Campaign, ALoadedMissionHidesTheMapOpensTheCellsOfTheDeadAndHidesTheFilePanel)
{
    MissionSource source = standardMission(0);
    source.row(8, KindTank, 30, 30).row(9, KindTank, 31, 30);
    source.b.SolidGrid(31, 30) = 1;  // row 9 waits on a cell that stops sight: it stays closed
    source.writeA(missionFile(0));
    screen.filePanel = true;
    b.FogGrid.fill(0);
    screen.difficultyLevel = 2;
    load(0);
    EXPECT_EQ(b.FogGrid(50, 50), FogHidden);
    EXPECT_FALSE(screen.filePanel);
    EXPECT_EQ(b.BlockGrid(30, 30), 0);
    EXPECT_EQ(b.BlockGrid(31, 30), 1);
    EXPECT_EQ(b.BlockGrid(16, 10), 1);  // the worker's cell: it lives
    EXPECT_EQ(b.CurrentFile, "Miss1.mis");
}

TEST_F(Campaign, TheFirstMissionsLeaderGetsItsHitPointsBeforeTheDifficultysExtraMachine)
{
    // On "трудно" no machine is given, so the leader's row would start without hit
    // points and the battle would be lost at its first tick; on the others the extra
    // machine would go to the leader's own row, so every difficulty started alike.
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        testing::RulesFixture fresh;
        standardMission(0);
        fresh.screen.difficultyLevel = difficulty;
        fresh.b.Mission = 0;
        fresh.rules.nextlevel();
        EXPECT_EQ(fresh.b.UnitTable[0].HP, 800) << difficulty;
        // The leader first: the difficulty's extra machine is then one beside him.
        EXPECT_EQ(fresh.b.UnitTable[1].HP, difficulty < 2 ? 800 : 0) << difficulty;
        EXPECT_LE(fresh.b.UnitTable[2].HP, 0) << difficulty;
        fresh.ticks(3);
        EXPECT_EQ(fresh.screen.endPanel, "") << difficulty;
    }
}

TEST_F(Campaign, AMissionStartsWithItsOwnBuildingsAndDepositsWhole)
{
    // The map before left countdowns, a product and mined deposits in rows and cells that
    // the next mission gives to buildings and deposits of its own.
    MissionSource source = standardMission(1);
    source.building(3, BuildingMachineFactory, SideEnemy, 40, 40).building(4, BuildingWeaponsFactory, SidePlayer, 20, 40);
    source.b.TerrainGrid(30, 30) = TerrainAluminium;
    source.writeA(missionFile(1));
    for (const int r : {3, 4, 5}) {
        BuildingRow& before = b.BuildingTable[r];
        before.WorkTimer = 480;
        before.Product = WeaponSRP;
        before.BuildTimer = 900;
    }
    b.MinedGrid(30, 30) = 700;
    b.MinedGrid(0, 0) = 3;
    onlyTheLeaderLives();
    load(1);
    for (const int r : {3, 4, 5}) {
        const BuildingRow& k = b.BuildingTable[r];
        EXPECT_EQ(k.WorkTimer, 0) << r;
        EXPECT_EQ(k.Product, 0) << r;
        EXPECT_EQ(k.BuildTimer, 0) << r;
    }
    EXPECT_EQ(b.BuildingTable[3].Kind, BuildingMachineFactory);
    EXPECT_EQ(b.MinedGrid(30, 30), 0);
    EXPECT_EQ(b.MinedGrid(0, 0), 0);
}

TEST_F(Campaign, ASpiderPlayersMissionTurnsTheMainMachinesAround)
{
    MissionSource source = standardMission(0);
    placeUnit(source.b, false, KindScout, 70, 70);
    source.writeA(missionFile(0));
    b.Faction = 1;
    load(0);
    EXPECT_EQ(b.UnitTable[1].Kind, KindBlackDeath);
    EXPECT_EQ(b.UnitTable[102].Kind, KindTank);  // the opponent's black death
    EXPECT_EQ(b.UnitTable[103].Kind, KindTank);  // and its scout
    EXPECT_EQ(b.UnitTable[101].Kind, KindLeader);
    EXPECT_EQ(b.UnitTable[6].Kind, KindWorker);
}

TEST_F(Campaign, TheMissionsBuildingsOfKind4BecomeRandomKinds)
{
    MissionSource source = standardMission(0);
    for (int r = 1; r <= 60; ++r) source.building(r, BuildingSolarBattery, SideNeutral, 20 + (r % 20) * 3, 20 + (r / 20) * 3);
    source.building(61, BuildingWeaponsFactory, SidePlayer, 10, 60);
    source.writeA(missionFile(0));
    load(0);
    std::set<int> kinds;
    for (int r = 1; r <= 60; ++r) {
        const int kind = b.BuildingTable[r].Kind;
        EXPECT_GE(kind, 4);
        EXPECT_LE(kind, 22);
        kinds.insert(kind);
    }
    EXPECT_GT(kinds.size(), 8u);
    EXPECT_EQ(b.BuildingTable[61].Kind, BuildingWeaponsFactory);
    EXPECT_EQ(b.BuildingTable[61].Side, SidePlayer);
}

TEST_F(Campaign, AGoalReachedInATickLoadsTheNextMissionAtTheEndOfThatTick)
{
    MissionSource next = standardMission(1);
    next.b.TerrainGrid(40, 40) = TerrainX11;
    next.writeA(missionFile(1));
    reachTheFirstGoal();
    const UnitRow& leader = b.UnitTable[0];
    EXPECT_EQ(b.Mission, 1);
    EXPECT_EQ(b.LevelPassed, 0);
    EXPECT_EQ(b.TerrainGrid(40, 40), TerrainX11);
    EXPECT_EQ(leader.X, 10 * CellSize);
    EXPECT_EQ(screen.endPanel, "");
    ASSERT_FALSE(screen.messages.empty());
    EXPECT_EQ(screen.messages.back().rfind("Миссия 2. ", 0), 0u) << screen.messages.back();
}

TEST_F(Campaign, ANextMissionThatCannotBeLoadedLeavesTheCampaignWhereItWasAndSaysSo)
{
    // Missing, and then damaged (a short file): the goal is reached again and again, and
    // the campaign stays at the mission played instead of skipping the one that failed.
    reachTheFirstGoal();
    const std::vector<std::string> refused{"Не удаётся загрузить файл \"Miss2.mis\"."};
    EXPECT_EQ(screen.errorMessages, refused);
    EXPECT_EQ(screen.errors, 0);
    EXPECT_EQ(b.Mission, 0);
    EXPECT_EQ(b.LevelPassed, 0);
    EXPECT_EQ(b.UnitTable[0].HP, 800);
    EXPECT_TRUE(screen.timer);
    std::ofstream("Miss2.mis", std::ios::binary) << "short";
    ticks(42);
    EXPECT_EQ(b.Mission, 0);
    ASSERT_EQ(screen.errorMessages.size(), 2u);
    EXPECT_EQ(screen.errorMessages.back(), refused[0]);
    EXPECT_THROW(load(3), GameError);  // the start of a campaign reports it its own way
}

TEST_F(Campaign, TheSixthMissionTurnsTheMainMachinesAroundAndArmsThePlayer)
{
    for (int faction = 0; faction < 2; ++faction) {
        testing::RulesFixture game;
        MissionSource source;
        source.row(0, KindLeader, 10, 10).row(1, KindTank, 12, 10).row(2, KindBlackDeath, 14, 10).row(3, KindWorker, 16, 10).row(4, KindTank, 18, 10);
        placeUnitInRow(source.b, 101, KindBlackDeath, 80, 80);
        placeUnitInRow(source.b, 102, KindTank, 82, 80);
        placeUnitInRow(source.b, 150, KindLeader, 90, 90);
        source.b.UnitGear[150].WeaponKind = WeaponCannon;
        source.b.UnitGear[150].WeaponCharge = 100;
        source.b.UnitGear[101].WeaponKind = WeaponSRP;
        source.b.UnitGear[101].WeaponCharge = 9;
        source.b.Mission = 5;
        source.writeB("Miss6.mis");
        game.b.Faction = faction;
        game.b.UnitGear[4].WeaponKind = WeaponDeath;  // carried over: kept
        game.b.UnitGear[4].WeaponCharge = 12;
        game.b.UnitGear[3].WeaponCharge = 40;  // a worker's: cleared
        game.b.UnitGear[0].WeaponCharge = 40;  // the leader's: cleared
        game.screen.timer = false;
        game.b.Mission = 5;
        game.rules.nextlevel();
        const Battle& b = game.b;
        const int playerMain = faction == 0 ? KindTank : KindBlackDeath, enemyMain = faction == 0 ? KindBlackDeath : KindTank;
        EXPECT_EQ(b.UnitTable[1].Kind, playerMain) << faction;
        EXPECT_EQ(b.UnitTable[2].Kind, playerMain) << faction;
        EXPECT_EQ(b.UnitTable[101].Kind, enemyMain) << faction;
        EXPECT_EQ(b.UnitTable[102].Kind, enemyMain) << faction;
        EXPECT_EQ(b.UnitTable[1].HP, 800);
        EXPECT_EQ(b.UnitGear[1].WeaponKind, WeaponPR1);
        EXPECT_EQ(b.UnitGear[1].WeaponCharge, 50);
        EXPECT_EQ(b.UnitGear[4].WeaponKind, WeaponDeath);
        EXPECT_EQ(b.UnitGear[4].WeaponCharge, 12);
        EXPECT_EQ(b.UnitGear[3].WeaponCharge, 0);
        EXPECT_EQ(b.UnitGear[0].WeaponKind, 0);
        EXPECT_EQ(b.UnitGear[150].WeaponKind, 0);
        EXPECT_EQ(b.UnitGear[101].WeaponKind, WeaponSRP);
        EXPECT_EQ(b.Mission, 5);
        EXPECT_EQ(b.CurrentFile, "Miss6.mis");
        EXPECT_TRUE(game.screen.timer);
        EXPECT_EQ(game.screen.commandsOn, 1);
        EXPECT_EQ(b.FogGrid(10, 10), FogHidden);
    }
}

TEST_F(Campaign, ASixthMissionThatCannotBeReadLeavesTheBattleStopped)
{
    b.BuildingTable[7].Kind = BuildingConstructionCentre;
    b.BuildingTable[7].HP = 2000;
    b.Mission = 4;
    rules.l0proiden();
    EXPECT_EQ(screen.errorMessages, std::vector<std::string>{"Не удаётся загрузить файл \"Miss6.mis\"."});
    EXPECT_FALSE(screen.timer);
    EXPECT_EQ(b.BuildingTable[7].Kind, 0);
    EXPECT_EQ(screen.commandsOn, 0);
}

}  // namespace
}  // namespace zorgant
