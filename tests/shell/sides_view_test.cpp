// The battle read at a glance: a player's and an opponent's machine or building wear their
// sides' colours, and an item on the ground stands out from the grass around it.
#include <QImage>

#include <gtest/gtest.h>

#include "game/games/form3.h"
#include "game/games/world.h"
#include "game/shell/game_shell.h"
#include "tests/support/battle_screen.h"
#include "tests/support/map_view_cells.h"
#include "tests/support/shell_fixture.h"

namespace zorgant {
namespace {

struct SidesView : ::testing::Test, testing::ShellFixture {
    Form3* s = nullptr;

    void SetUp() override
    {
        shell->views.dispatch([this] {
            s = &testing::startBlankBattle(t);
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

}  // namespace
}  // namespace zorgant
