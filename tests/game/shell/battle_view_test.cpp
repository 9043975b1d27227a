// The battle screen as the player sees it: it fills the display, the map view paints the
// battle, a mouse drag selects with a visible rubber band, the right button orders, the
// configuration panel's slots swap by dragging, the minimap moves the view, keys work.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "game/games/form3.h"
#include "game/games/world.h"
#include "game/shell/game_shell.h"
#include "tests/support/battle_screen.h"
#include "tests/support/map_view_cells.h"
#include "tests/support/shell_fixture.h"

namespace zorgant {
namespace {

struct BattleView : ::testing::Test, testing::ShellFixture {
    Form3* s = nullptr;
    BattleView(int displayWidth = 1280, int displayHeight = 1024) : ShellFixture(displayWidth, displayHeight) {}

    void SetUp() override
    {
        shell->views.dispatch([this] { s = &testing::startBlankBattle(t); });
        shell->views.dispatch([this] {
            placeUnit(s->battle, true, KindLeader, 3, 3);
            placeUnit(s->battle, false, KindLeader, 97, 97);
            for (int i = 0; i < 3; ++i) placeUnit(s->battle, true, KindTank, 12 + i, 12);
            s->battle.FogGrid.fill(0);
            s->Timer1.enabled = false;  // the test ticks by itself
            s->battle.CycleTick = 1;
            s->Timer1_Timer();
            s->Timer1.enabled = true;
        });
    }
    QWidget* widget(const forms::Control& c) { return shell->views.widget(c); }
    // The centre of a cell on the map view, in pixels.
    QPoint cell(int x, int y) const { return testing::cellOnView(s->battle, x, y, shell->views.scale()); }
    int selectedCount() const
    {
        int selected = 0;
        for (int r = 0; r <= 100; ++r) selected += s->battle.UnitTable[r].SelSlot >= 0;
        return selected;
    }
};

// A display four times the game's own: the cell grows so that the view still fits the pool.
struct LargeBattleView : BattleView {
    LargeBattleView() : BattleView(3840, 2160) {}
};

TEST_F(BattleView, TheScreenFillsTheDisplayAndTheMapViewPaintsTheBattle)
{
    QWidget* window = shell->views.window(*s);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(1280, 1024));
    QWidget* map = widget(s->ta);
    ASSERT_NE(map, nullptr);
    const QImage painted = map->grab().toImage();
    const QColor grass = painted.pixelColor(cell(20, 15));
    EXPECT_GT(grass.green(), grass.blue());  // terrain, not the black background
    EXPECT_NE(painted.pixelColor(cell(12, 12)), grass);  // a tank stands there
    EXPECT_TRUE(widget(s->Pult)->isVisible());
    EXPECT_EQ(qobject_cast<QPushButton*>(widget(s->Command3))->text(), QString("Построить"));
}

TEST_F(BattleView, DraggingSelectsWithARubberBandAndTheRightButtonOrders)
{
    QWidget* map = widget(s->ta);
    QTest::mousePress(map, Qt::LeftButton, {}, cell(12, 12) - QPoint(20, 20));
    QTest::mouseMove(map, cell(13, 12));
    QTest::mouseMove(map, cell(14, 12) + QPoint(20, 20));
    const QImage band = map->grab().toImage();
    const QColor inside = band.pixelColor(cell(13, 12) + QPoint(0, 10));
    QTest::mouseRelease(map, Qt::LeftButton, {}, cell(14, 12) + QPoint(20, 20));
    const QColor after = map->grab().toImage().pixelColor(cell(13, 12) + QPoint(0, 10));
    EXPECT_NE(inside, after);  // the band tinted the selected area while dragging
    EXPECT_EQ(selectedCount(), 3);
    EXPECT_EQ(qobject_cast<QLabel*>(widget(s->SOOBSHlbl))->text(), QString("Выделено юнитов: 3"));
    QTest::mouseClick(map, Qt::RightButton, {}, cell(18, 16));
    EXPECT_EQ(s->battle.UnitTable[1].DestX, 18 * 1025);
    EXPECT_EQ(s->battle.UnitTable[2].DestX, 17 * 1025);
    EXPECT_EQ(s->battle.UnitTable[3].DestY, 17 * 1025);
}

TEST_F(BattleView, ARightClickWhereTheViewShowsNothingOrdersNothing)
{
    QWidget* map = widget(s->ta);
    shell->views.dispatch([this] {
        for (int r = 1; r <= 3; ++r) s->battle.UnitTable[r].SelSlot = r - 1;
    });
    QTest::mouseClick(map, Qt::RightButton, {}, cell(18, 16));
    EXPECT_EQ(s->battle.UnitTable[1].DestX, 18 * 1025);
    // Stopped where they stand, then a right click below the map's last row.
    shell->views.dispatch([this] {
        for (int r = 1; r <= 3; ++r) {
            s->battle.UnitTable[r].DestX = s->battle.UnitTable[r].X;
            s->battle.UnitTable[r].DestY = s->battle.UnitTable[r].Y;
        }
        s->battle.ViewY = 91.0 * 1025;
        s->rules.sdvig();
        s->Timer1_Timer();
    });
    const QPoint pastTheMap = cell(20, 102);
    ASSERT_LT(pastTheMap.y(), map->height());
    QTest::mouseClick(map, Qt::RightButton, {}, pastTheMap);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(s->battle.UnitTable[r].DestX, s->battle.UnitTable[r].X) << r;
}

TEST_F(LargeBattleView, TheCellGrowsByWholePixelsAndTheMouseFindsItsCells)
{
    EXPECT_EQ(shell->views.window(*s)->size(), QSize(3840, 2160));
    const double cellPixels = s->battle.ViewScale * shell->views.scale() * 1025 / 15;
    EXPECT_GT(cellPixels, 1025 / 15 * 2);
    EXPECT_DOUBLE_EQ(cellPixels, std::round(cellPixels));
    const QImage painted = widget(s->ta)->grab().toImage();
    // Terrain cells meet pixel on pixel: a grass cell's picture begins on its own edge.
    const QColor grass = painted.pixelColor(cell(20, 15));
    EXPECT_GT(grass.green(), grass.blue());
    EXPECT_NE(painted.pixelColor(cell(12, 12)), grass);  // a tank stands there
    // A click selects the tank on that cell and nothing else.
    QWidget* map = widget(s->ta);
    QTest::mousePress(map, Qt::LeftButton, {}, cell(13, 12));
    QTest::mouseRelease(map, Qt::LeftButton, {}, cell(13, 12));
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(s->battle.UnitTable[2].SelSlot, 0);
}

TEST_F(BattleView, ConfigurationSlotsSwapByDragging)
{
    shell->views.dispatch([this] {
        s->battle.UnitGear[1].WeaponKind = WeaponCannon;
        s->battle.UnitGear[1].WeaponCharge = 40;
        s->battle.UnitTable[1].SelSlot = 0;
        s->Konfig_Click();
    });
    ASSERT_TRUE(widget(s->configuration.Konf)->isVisible());
    QWidget* weapon = widget(s->configuration.picture1[0]);
    QWidget* store = widget(s->configuration.picture1[1]);
    // The drop tells where on the target it landed, in screen units.
    double dropX = -1, dropY = -1;
    const auto handler = s->configuration.picture1[1].onDragDrop;
    s->configuration.picture1[1].onDragDrop = [&](forms::Control& source, double x, double y) {
        dropX = x;
        dropY = y;
        handler(source, x, y);
    };
    QTest::mousePress(weapon, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(weapon, Qt::LeftButton, {}, weapon->mapFromGlobal(store->mapToGlobal(QPoint(12, 7))));
    EXPECT_EQ(dropX, 12 * 15);
    EXPECT_EQ(dropY, 7 * 15);
    EXPECT_EQ(s->battle.UnitGear[1].StoreKind, WeaponCannon);
    EXPECT_EQ(s->battle.UnitGear[1].WeaponKind, 0);
    EXPECT_EQ(qobject_cast<QLabel*>(widget(s->configuration.ppushk[1]))->text(), QString("40"));
    QTest::mouseClick(widget(s->configuration.Command2), Qt::LeftButton);
    EXPECT_FALSE(widget(s->configuration.Konf)->isVisible());
    EXPECT_TRUE(s->Timer1.enabled);
}

TEST_F(BattleView, TheMinimapMovesTheViewAndKeysWork)
{
    QWidget* minimap = widget(s->KARTA);
    QTest::mouseClick(minimap, Qt::LeftButton, {}, QPoint(minimap->width() / 2, minimap->height() / 2));
    EXPECT_NEAR(s->battle.ViewX / 1025.0, 50 - 6, 1.0);
    EXPECT_NEAR(s->battle.ViewY / 1025.0, 50 - 5, 1.0);
    QWidget* window = shell->views.window(*s);
    const double before = s->battle.ViewX;
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(s->battle.ViewX, before - 1025);
    QTest::keyClick(window, Qt::Key_T);
    EXPECT_TRUE(widget(s->waitPanel.sleep)->isVisible());
    EXPECT_FALSE(widget(s->Command3)->isEnabled());  // the commands wait while a panel is open
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(s->battle.ViewX, before - 1025);  // and so do the keys
    const int ticks = s->battle.TickCount;
    shell->views.dispatch([this] { s->waitPanel.sleept.setValue(30); });
    QTest::mouseClick(widget(s->waitPanel.sleepcmd[0]), Qt::LeftButton);
    EXPECT_EQ(s->battle.TickCount, ticks + 30);
    EXPECT_FALSE(widget(s->waitPanel.sleep)->isVisible());
    EXPECT_TRUE(widget(s->Command3)->isEnabled());
    EXPECT_EQ(s->battle.DrawEnabled, 1);
    EXPECT_EQ(s->waitPanel.statust.canvas->pixelAtUnits(5300, 150), 0x00FF00u);  // the progress strip filled up
}

TEST_F(BattleView, AfterEveryFrameTheScreenShowsWhatAWholeRepaintWould)
{
    // The frames repaint only the places that changed; what the display holds must still
    // be the battle as it is. Tanks on the move, a scroll, a panel opened and closed.
    QWidget* window = shell->views.window(*s);
    const auto onScreen = [&] { return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage(); };
    const auto repainted = [&] { return window->grab().toImage(); };
    shell->views.dispatch([this] {
        s->Timer1.enabled = false;  // the test ticks by itself
        for (int r = 1; r <= 3; ++r) {
            s->battle.UnitTable[r].DestX = s->battle.UnitTable[r].X + 4 * 1025;
            s->battle.UnitTable[r].DestY = s->battle.UnitTable[r].Y + 2 * 1025;
        }
    });
    const std::function<void()> steps[] = {
        [this] { for (int i = 0; i < 7; ++i) s->Timer1_Timer(); },
        [this] { for (int i = 0; i < 30; ++i) s->Timer1_Timer(); },
        [this] { s->VPRAVO_Click(); s->Timer1_Timer(); },
        [this] { s->Command11_Click(); },
        [this] { s->settings.vizzv_Click(); s->Timer1_Timer(); },
    };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        shell->views.dispatch(steps[k]);
        QApplication::processEvents();
        const QImage shown = onScreen(), whole = repainted();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32)) << "after step " << k;
    }
}

}  // namespace
}  // namespace zorgant
