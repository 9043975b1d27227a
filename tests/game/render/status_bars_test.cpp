// The selection panel's status bars: the health band of a unit or a building in its
// slot, read against the kind's full hit points, with the frame the slot shows.
#include <gtest/gtest.h>

#include "game/games/world.h"
#include "game/render/picture_catalogue.h"
#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

TEST(StatusBars, AtThreeQuartersAUnitIsGreenAndABuildingYellow)
{
    testing::RulesFixture f;
    f.screen.status = forms::Canvas(5025, 6540, 5);
    const int tank = f.unit(true, KindTank, 20, 20);
    f.b.UnitTable[tank].HP = 600;
    f.b.UnitTable[tank].SelSlot = 2;
    f.b.CurUnit = tank;
    f.rules.status_risuet();
    EXPECT_EQ(f.screen.status.pixelAtUnits(100, 2 * 720 + 525), 0x00FF00u);
    EXPECT_EQ(f.screen.status.pixelAtUnits(700, 2 * 720 + 525), 0x00u);  // the bar is 600 units long
    EXPECT_EQ(f.b.ta[FirstSelectionFrame + 2].picture, pictures::holderBase("RISVIDIL"));
    const int row = placeBuilding(f.rules, BuildingConstructionCentre, SidePlayer, 30, 30);
    f.b.BuildingTable[row].HP = 1500;
    f.b.BuildingTable[row].SelSlot = 4;
    f.b.BuildingTable[row].WorkTimer = 500;
    f.b.CurUnit = row;
    f.rules.zd_status_ris();
    EXPECT_EQ(f.screen.status.pixelAtUnits(100, 4 * 720 + 525), 0xFFFF00u);
    EXPECT_EQ(f.screen.status.pixelAtUnits(1000, 4 * 720 + 425), 0xFF0000u);  // production 2 x 500 long
    EXPECT_EQ(f.screen.status.pixelAtUnits(1100, 4 * 720 + 425), 0x00u);
    EXPECT_EQ(f.b.ta[FirstSelectionFrame + 4].picture, pictures::holderBase("risvidilzdshelt"));
}

// The health band reads hit points against the kind's full value: 1100 for the megatank,
// 401 for a launcher loaded or emptied, 250 for a scout, 800 for every other kind (so a
// player's human, placed with 100, shows nearly destroyed from the start).
TEST(StatusBars, EachKindIsReadAgainstItsOwnFullHitPoints)
{
    struct Case {
        int kind, hp;
        const char* frame;
    };
    const Case cases[] = {
        {KindMegatank, 825, "RISVIDIL"},      {KindMegatank, 824, "risvidilshelt"}, {KindLauncher, 301, "RISVIDIL"},
        {KindLauncherEmpty, 300, "risvidilshelt"}, {KindScout, 187, "risvidilshelt"}, {KindScout, 188, "RISVIDIL"},
        {KindHuman, 100, "risvidilkrov"},     {KindUfo, 399, "RISvidilkras"},       {KindWorker, 600, "RISVIDIL"},
    };
    for (const Case& c : cases) {
        testing::RulesFixture f;
        f.screen.status = forms::Canvas(5025, 6540, 5);
        const int row = f.unit(true, c.kind, 20, 20);
        f.b.UnitTable[row].HP = c.hp;
        f.b.UnitTable[row].SelSlot = 0;
        f.b.CurUnit = row;
        f.rules.status_risuet();
        EXPECT_EQ(f.b.ta[FirstSelectionFrame].picture, pictures::holderBase(c.frame)) << c.kind << " at " << c.hp;
    }
}

}  // namespace
}  // namespace zorgant
