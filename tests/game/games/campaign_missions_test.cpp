// The campaign's mission files as the game meets them: every shipped mission loads on
// the campaign's own way from one mission to the next, and a damaged mission that could
// never run is refused there the way a mission that cannot be read is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "game/games/form3.h"
#include "game/games/mission_file.h"
#include "game/games/missions.h"
#include "game/games/world.h"
#include "game/program/program.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TestProgram;

constexpr int SixthMission = 5;

void copyShippedMissions()
{
    for (int mission = 0; mission <= SixthMission; ++mission) {
        const std::string file = missionFile(mission);
        fs::copy_file(fs::path(std::getenv("ZORGANT_GAME_DIR")) / file, file);
    }
}

bool sameTerrain(const Battle& a, const Battle& b)
{
    return std::equal(a.TerrainGrid.cells(), a.TerrainGrid.cells() + MapSize * MapSize, b.TerrainGrid.cells());
}

// A campaign started as the menu starts it, on the missions in the current folder, with
// the first mission's story panel put away.
Form3& startCampaign(TestProgram& t)
{
    Form3& s = testing::startBattleScreen(t, ModeCampaign);
    s.story.Command6_Click();
    return s;
}

// The goal of the mission before is reached: the tick that finds it loads the mission.
void reachTheGoalOfTheMissionBefore(Form3& s, int mission)
{
    s.battle.Mission = mission - 1;
    s.battle.LevelPassed = -1;
    s.Timer1_Timer();
}

TEST(CampaignMissions, EveryShippedMissionLoadsOnTheCampaignsWay)
{
    TempFolder folder;
    TestProgram t;
    copyShippedMissions();
    Form3& s = startCampaign(t);
    const Battle& b = s.battle;
    EXPECT_EQ(t.program.globals.DialogMessage, "");
    EXPECT_EQ(s.SOOBSHlbl.caption.rfind("Миссия 1. ", 0), 0u) << s.SOOBSHlbl.caption;
    for (int mission = 1; mission <= SixthMission; ++mission) {
        reachTheGoalOfTheMissionBefore(s, mission);
        EXPECT_EQ(t.program.globals.DialogMessage, "") << mission;
        EXPECT_EQ(b.Mission, mission);
        EXPECT_EQ(b.CurrentFile, missionFile(mission));
        EXPECT_EQ(s.SOOBSHlbl.caption.rfind("Миссия " + std::to_string(mission + 1) + ". ", 0), 0u) << s.SOOBSHlbl.caption;
        EXPECT_TRUE(s.Timer1.enabled) << mission;
        EXPECT_FALSE(s.endPanel.Picture5.visible) << mission;
    }
}

// A shipped mission read, damaged and written back in its own format.
Battle damageMission(int mission, const std::function<void(Battle&)>& damage)
{
    const std::string file = missionFile(mission);
    const BinaryRecord shipped = BinaryRecord::openExisting(file);
    Battle m;
    if (mission == SixthMission) {
        readMissionB(m, shipped);
    } else {
        readMissionA(m, shipped);
    }
    damage(m);
    BinaryRecord image = BinaryRecord::inMemory();
    if (mission == SixthMission) {
        writeMissionB(m, image);
    } else {
        writeMissionA(m, image);
    }
    image.saveAs(file);
    return m;
}

std::function<void(Battle&)> building(int x, int y, int kind = BuildingConstructionCentre)
{
    return [=](Battle& m) {
        BuildingRow& r = m.BuildingTable[100];
        r.Kind = kind;
        r.Side = SideEnemy;
        r.HP = BuildingStartHP;
        r.SelSlot = -1;
        r.X = x;
        r.Y = y;
    };
}

// Missions that could never run (every tick would fail in the same place, for good) are
// refused as a mission that cannot be read is: the first at the campaign's start with the
// run-time error, the next ones in the tick that reaches a goal with their load error and
// the campaign left at the mission played, the sixth with its load error and the battle
// stopped; what the game and the editor write at the edges
// of the same limits loads.
TEST(CampaignMissions, AMissionThatCouldNeverRunIsRefusedAsOneThatCannotBeRead)
{
    const auto refusedFile = [](int mission) { return "Не удаётся загрузить файл \"" + missionFile(mission) + "\"."; };
    const std::string refusedSixth = refusedFile(SixthMission);
    const std::string loads;
    struct Case {
        const char* what;
        int mission;
        std::function<void(Battle&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {"terrain code the game cannot draw", 0, [](Battle& m) { m.TerrainGrid(50, 50) = 27; }, UnexpectedErrorText},
        {"the last terrain code", 0, [](Battle& m) { m.TerrainGrid(50, 50) = TerrainCorpse; }, loads},
        {"item code the game cannot draw", 1, [](Battle& m) { m.GroundItemGrid[ItemCode](3, 4) = WeaponBuiltIn + 1; }, refusedFile(1)},
        {"the last item code", 1, [](Battle& m) { m.GroundItemGrid[ItemCode](3, 4) = WeaponBuiltIn; }, loads},
        {"building over the right edge", 2, building(99, 50), refusedFile(2)},
        {"building left of the map", 2, building(-1, 50), refusedFile(2)},
        {"building far off the map", 3, building(50, -30000), refusedFile(3)},
        {"building in the bottom right corner", 3, building(98, 99), loads},
        {"building kind the game cannot draw", 4, building(50, 50, 23), refusedFile(4)},
        {"view far off the map", 4, [](Battle& m) { m.ViewX = 1e9; }, refusedFile(4)},
        {"terrain code the game cannot draw", SixthMission, [](Battle& m) { m.TerrainGrid(0, 100) = 200; }, refusedSixth},
        {"item code the game cannot draw", SixthMission, [](Battle& m) { m.GroundItemGrid[ItemCode](100, 0) = 255; }, refusedSixth},
        {"building over the bottom edge", SixthMission, building(50, 100), refusedSixth},
        {"building in the top left corner", SixthMission, building(0, 0), loads},
        {"CycleTick past its cycle", SixthMission, [](Battle& m) { m.CycleTick = 42; }, refusedSixth},
        {"CycleTick at its limit", SixthMission, [](Battle& m) { m.CycleTick = 32767; }, refusedSixth},
        {"CycleTick below its cycle", SixthMission, [](Battle& m) { m.CycleTick = -1; }, refusedSixth},
        {"CycleTick at the end of its cycle", SixthMission, [](Battle& m) { m.CycleTick = 41; }, loads},
    };
    for (const Case& c : cases) {
        const std::string what = missionFile(c.mission) + ": " + c.what;
        TempFolder folder;
        TestProgram t;
        copyShippedMissions();
        const Battle damaged = damageMission(c.mission, c.damage);
        Form3& s = startCampaign(t);
        if (c.mission > 0) {
            ASSERT_EQ(t.program.globals.DialogMessage, "") << what;
            reachTheGoalOfTheMissionBefore(s, c.mission);
        }
        EXPECT_EQ(t.program.globals.DialogMessage, c.message) << what;
        const bool refused = !c.message.empty();
        EXPECT_EQ(sameTerrain(s.battle, damaged), !refused) << what;
        EXPECT_EQ(s.Timer1.enabled, !refused || c.mission != SixthMission) << what;
        // A later mission refused leaves the campaign at the mission played, not past it.
        if (refused && c.mission > 0 && c.mission != SixthMission) {
            EXPECT_EQ(s.battle.Mission, c.mission - 1) << what;
        }
        if (!refused && c.mission > 0) {
            EXPECT_EQ(s.battle.Mission, c.mission) << what;
        }
    }
}

}  // namespace
}  // namespace zorgant
