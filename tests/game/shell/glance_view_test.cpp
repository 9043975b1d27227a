// The battle read at a glance: a player's and an opponent's machine or building wear their
// sides' colours, an item on the ground stands out from the grass around it, and a
// mission's goal area is outlined on the map and its briefing told again on B (those two
// only when the game is not played classic).
#include <QImage>

#include <gtest/gtest.h>

#include "game/games/form3.h"
#include "game/games/missions.h"
#include "game/games/world.h"
#include "game/shell/game_shell.h"
#include "tests/support/battle_screen.h"
#include "tests/support/map_view_cells.h"
#include "tests/support/shell_fixture.h"

namespace zorgant {
namespace {

struct SidesView : ::testing::Test, testing::ShellFixture {
    Form3* s = nullptr;
    bool classic = true;

    void SetUp() override
    {
        shell->views.dispatch([this] {
            s = &testing::startBlankBattle(t, 0, 1, classic);
            placeUnit(s->battle, true, KindLeader, 3, 3);
            placeUnit(s->battle, false, KindLeader, 97, 97);
            s->battle.FogGrid.fill(0);
            s->Timer1.enabled = false;  // the test ticks by itself
        });
    }
    void tick()
    {
        shell->views.dispatch([this] {
            s->battle.CycleTick = 1;
            s->Timer1_Timer();
        });
    }
    // The pixels of an area of cells, top-left cell (x, y), w by h cells.
    QImage cells(int x, int y, int w, int h)
    {
        const QImage view = shell->views.widget(s->ta)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint from = testing::cellOnView(s->battle, x, y), to = testing::cellOnView(s->battle, x + w, y + h);
        const int half = (to.x() - from.x()) / (2 * w);
        return view.copy(QRect(from - QPoint(half, half), to - QPoint(half, half)));
    }
};

// The share of pixels of two pictures of one size whose colours differ clearly.
double differingShare(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            differing += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60;
        }
    }
    return double(differing) / (a.width() * a.height());
}

// How many pixels lean to a colour: bluish (blue well above red) or orange (red well above blue).
int leaning(const QImage& image, bool blue)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += blue ? c.blue() > c.red() + 80 : c.red() > c.blue() + 120 && c.green() > 80;
        }
    }
    return count;
}

TEST_F(SidesView, APlayersAndAnOpponentsBuildingOnTheSameCellsDiffer)
{
    const int row = placeBuilding(s->rules, BuildingConstructionCentre, SidePlayer, 20, 10);
    tick();
    const QImage mine = cells(20, 10, 3, 2);
    shell->views.dispatch([&] { s->battle.BuildingTable[row].Side = SideEnemy; });
    tick();
    const QImage theirs = cells(20, 10, 3, 2);
    EXPECT_GT(differingShare(mine, theirs), 0.05);
    EXPECT_GT(leaning(mine, true), leaning(theirs, true) + 200);
    EXPECT_GT(leaning(theirs, false), leaning(mine, false) + 200);
}

TEST_F(SidesView, APlayersAndAnOpponentsMachineOfOneKindDifferBeyondTheLamp)
{
    placeUnit(s->battle, true, KindTank, 14, 14);
    placeUnit(s->battle, false, KindTank, 17, 14);
    tick();
    const QImage mine = cells(14, 14, 1, 1), theirs = cells(17, 14, 1, 1);
    // The lamp alone covers about one per cent of the cell.
    EXPECT_GT(differingShare(mine, theirs), 0.05);
    EXPECT_GT(leaning(mine, true), leaning(theirs, true) + 50);
    EXPECT_GT(leaning(theirs, false), leaning(mine, false) + 50);
}

TEST_F(SidesView, AnItemOnTheGroundStandsOutFromTheGrass)
{
    tick();
    const QImage bare = cells(12, 17, 1, 1);
    placeItem(s->battle, WeaponCannon, 12, 17);
    tick();
    const QImage withItem = cells(12, 17, 1, 1);
    // The glow reaches well beyond the small picture of the item.
    EXPECT_GT(differingShare(bare, withItem), 0.2);
}

TEST_F(SidesView, WrecksAndNeutralDevicesWearNoSide)
{
    placeBuilding(s->rules, BuildingFirstDevice, SideNeutral, 20, 10);
    const int tank = placeUnit(s->battle, true, KindTank, 14, 14);
    s->battle.UnitTable[tank].HP = 140000;  // a burning wreck
    tick();
    const Battle& b = s->battle;
    const auto markAt = [&](double worldX, double worldY) {
        for (int e = 1; e <= b.SpriteCount; ++e) {
            const Sprite& sprite = b.ta[e];
            if (sprite.visible && sprite.x == worldX - b.ViewX && sprite.y == worldY - b.ViewY && sprite.mark != Sprite::Mark::None) return sprite.mark;
        }
        return Sprite::Mark::None;
    };
    EXPECT_EQ(markAt(20 * 1025.0, 10 * 1025.0), Sprite::Mark::None);
    EXPECT_EQ(markAt(b.UnitTable[tank].X, b.UnitTable[tank].Y), Sprite::Mark::None);
}

struct GoalView : SidesView {
    GoalView() { classic = false; }
    // Mission 1 with the view on the east edge, where its goal area lies.
    void showFirstMissionsGoal()
    {
        shell->views.dispatch([this] {
            s->battle.Mission = 0;
            s->battle.ViewX = 86 * 1025.0;
            s->battle.ViewY = 66 * 1025.0;
            s->rules.sdvig();
        });
        tick();
    }
    std::string messageAfterB()
    {
        shell->views.dispatch([this] {
            s->SOOBSHlbl.caption = "";
            s->Form_KeyDown('B', 0);
        });
        return s->SOOBSHlbl.caption;
    }
};

TEST_F(GoalView, TheGoalAreaIsOutlinedOnItsCellsUnlessTheGameIsPlayedClassic)
{
    showFirstMissionsGoal();
    const std::optional<GoalCells> goal = goalCells(0);
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(goal->left, 98);
    EXPECT_EQ(goal->top, 70);
    EXPECT_EQ(goal->right, 100);
    EXPECT_EQ(goal->bottom, 100);
    const QImage outlined = cells(97, 70, 4, 4);
    shell->views.dispatch([this] { s->ClassicControls = true; });
    tick();
    const QImage classicLook = cells(97, 70, 4, 4);
    // The goal's cells are tinted and bordered; the cell left of it is the same ground.
    const QColor tinted = outlined.pixelColor(outlined.width() * 5 / 8, outlined.height() / 2);
    const QColor plain = classicLook.pixelColor(classicLook.width() * 5 / 8, classicLook.height() / 2);
    EXPECT_GT(tinted.red() + tinted.green(), plain.red() + plain.green());
    EXPECT_EQ(outlined.copy(0, 0, outlined.width() / 4 - 4, outlined.height()), classicLook.copy(0, 0, classicLook.width() / 4 - 4, classicLook.height()));
}

TEST_F(GoalView, BTellsTheBriefingAgainOnlyInACampaignMissionAndNotClassic)
{
    showFirstMissionsGoal();
    EXPECT_EQ(messageAfterB(), missionBriefing(0));
    shell->views.dispatch([this] { s->battle.Mission = 255; });
    EXPECT_EQ(messageAfterB(), "");
    shell->views.dispatch([this] {
        s->battle.Mission = 3;
        s->ClassicControls = true;
    });
    EXPECT_EQ(messageAfterB(), "");
}

TEST(GoalCells, EveryGoalAreaOfTheFirstFiveMissionsLiesOnTheMapAndNoneOtherHasOne)
{
    for (int mission = 0; mission < 5; ++mission) {
        const std::optional<GoalCells> goal = goalCells(mission);
        ASSERT_TRUE(goal.has_value()) << mission;
        EXPECT_LE(0, goal->left);
        EXPECT_LE(goal->left, goal->right);
        EXPECT_LE(goal->right, 100);
        EXPECT_LE(0, goal->top);
        EXPECT_LE(goal->top, goal->bottom);
        EXPECT_LE(goal->bottom, 100);
        // Every cell of it is one a leader standing there would reach the goal on.
        EXPECT_TRUE(inGoalArea(mission, goal->left, goal->top)) << mission;
        EXPECT_TRUE(inGoalArea(mission, goal->right, goal->bottom)) << mission;
    }
    EXPECT_FALSE(goalCells(5).has_value());
    EXPECT_FALSE(goalCells(255).has_value());
}

}  // namespace
}  // namespace zorgant
