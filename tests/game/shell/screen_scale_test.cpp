// One scale for the whole screen: on a display larger than the game's own, every screen
// grows by the factor that grows the map's cells (controls, their text, the panels'
// canvases, the minimap), the screens' layout in their own units stays as it is, and,
// unless the game is played classic, the view can bring every cell of the map out from
// under the side columns and the message line.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "game/frontend/encycl.h"
#include "game/frontend/form1.h"
#include "game/frontend/start_up.h"
#include "game/frontend/form8.h"
#include "game/frontend/help.h"
#include "game/games/form3.h"
#include "game/games/form3_mouse.h"
#include "game/games/world.h"
#include "game/render/view_fit.h"
#include "tests/support/battle_screen.h"
#include "tests/support/map_view_cells.h"
#include "tests/support/shell_fixture.h"

namespace zorgant {
namespace {

struct Display {
    int width, height;
    double cellPixels;    // a map cell on this display, as the view has always drawn it
    int leastTextPixels;  // the line height of the smallest caption
};

// 1025 / 15 pixels a cell is the game's own size; the larger displays grow it to whole
// pixels until the drawn window fits the pool. The smallest caption grows with it from
// the game's own 10 pixels.
const Display Displays[] = {
    {1280, 1024, CellSize / double(UnitsPerPixel), 10},
    {1920, 1080, 84, 12},
    {2560, 1440, 111, 16},
};

std::string displayName(const ::testing::TestParamInfo<Display>& info)
{
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

struct ScreenScale : ::testing::TestWithParam<Display>, testing::ShellFixture {
    Form3* s = nullptr;
    ScreenScale() : ShellFixture(GetParam().width, GetParam().height) {}

    double factor() const { return shell->views.scale(); }
    // A battle under way (both leaders stand, so it is not over) on a blank world.
    void startBattle(bool classic)
    {
        shell->views.dispatch([&] {
            s = &testing::startBlankBattle(t, 0, 1, classic);
            s->Timer1.enabled = false;  // the test ticks by itself
            placeUnit(s->battle, true, KindLeader, 50, 50);
            placeUnit(s->battle, false, KindLeader, 52, 52);
        });
    }
    QWidget* widget(const forms::Control& c) const { return shell->views.widget(c); }
    // Where a control stands in its window, in pixels.
    QRect placed(const forms::Control& c) const
    {
        QWidget* w = widget(c);
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    }
};

// Within a pixel of the place in screen units, grown by the factor.
void expectScaled(const QRect& shown, double left, double top, double width, double height, double factor, const std::string& what)
{
    const double pixel = factor / UnitsPerPixel;
    EXPECT_NEAR(shown.x(), left * pixel, 1) << what;
    EXPECT_NEAR(shown.y(), top * pixel, 1) << what;
    EXPECT_NEAR(shown.width(), width * pixel, 1) << what;
    EXPECT_NEAR(shown.height(), height * pixel, 1) << what;
}

TEST_P(ScreenScale, TheFactorFollowsTheMapCellsAndLeavesTheScreensLayoutAsItIs)
{
    const Display d = GetParam();
    startBattle(true);
    EXPECT_NEAR(factor(), d.cellPixels * UnitsPerPixel / CellSize, 1e-12);
    // The screen is the display's size in pixels, and in its own units as large as the
    // factor leaves it; the view's cells are those the display has always shown.
    EXPECT_EQ(shell->views.window(*s)->size(), QSize(d.width, d.height));
    EXPECT_NEAR(s->width * factor(), pixelsToUnits(d.width), 1e-6);
    EXPECT_EQ(s->battle.ViewCols, viewCells(pixelsToUnits(d.width), fittingViewScale(pixelsToUnits(d.width), pixelsToUnits(d.height))));
    EXPECT_EQ(s->battle.ViewRows, viewCells(pixelsToUnits(d.height), fittingViewScale(pixelsToUnits(d.width), pixelsToUnits(d.height))));
    EXPECT_NEAR(s->battle.ViewScale * factor() * CellSize / UnitsPerPixel, d.cellPixels, 1e-9);
}

TEST_P(ScreenScale, EveryControlOfTheBattleScreenGrowsByTheFactor)
{
    startBattle(true);
    const forms::Control* const controls[] = {&s->LeftPult, &s->Pult,     &s->KARTA,  &s->Status, &s->nameuv[0], &s->Nomer[8],
                                              &s->Command3, &s->SOOBSHlbl, &s->VPRAVO, &s->Vniz,   &s->Konfig};
    for (const forms::Control* c : controls) {
        const QRect shown = placed(*c);
        double left = c->left, top = c->top;
        for (const forms::Control* in = c->container; in; in = in->container) {
            left += in->left;
            top += in->top;
        }
        expectScaled(shown, left, top, c->width, c->height, factor(), c->name());
    }
    // The file panel opens over the map at the same scale.
    shell->views.dispatch([this] { s->files.Sandl.visible = true; });
    const forms::PictureBox& panel = s->files.Sandl;
    expectScaled(placed(panel), panel.left, panel.top, panel.width, panel.height, factor(), "Sandl");
}

TEST_P(ScreenScale, CanvasesAreDrawnAtTheSizeTheyAreShown)
{
    startBattle(true);
    shell->views.dispatch([this] {
        s->battle.CycleTick = 1;
        s->Timer1_Timer();
    });
    // The minimap keeps four pixels a cell at the least, on small displays more than it shows.
    const std::pair<const forms::PictureBox*, int> boxes[] = {{&s->KARTA, 404}, {&s->Status, 1}};
    for (const auto& [box, least] : boxes) {
        const QSize shown = widget(*box)->size() * widget(*box)->devicePixelRatioF();
        EXPECT_NEAR(box->canvas->pixelWidth(), std::max(shown.width(), least), 1) << box->name();
        EXPECT_NEAR(box->canvas->pixelHeight(), std::max(shown.height(), least), 1) << box->name();
    }
}

TEST_P(ScreenScale, TheSmallestCaptionIsTallEnoughToRead)
{
    startBattle(true);
    shell->views.dispatch([this] {
        for (int k = 0; k < 9; ++k) s->setSelectionRow(k, "танк    -", "1");
        s->SOOBSHlbl.caption = "Команда принята.";
    });
    int least = 1 << 20;
    std::string smallest;
    for (forms::Control* c : s->controls()) {
        QWidget* w = widget(*c);
        const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w);
        if (!w || !captioned || !w->isVisible()) continue;
        const int height = QFontMetrics(w->font()).height();
        if (height < least) {
            least = height;
            smallest = c->name();
        }
    }
    // The text printed on the selection panel's canvas (its hint) is set in the box's font.
    least = std::min(least, QFontMetrics(widget(s->Status)->font()).height());
    EXPECT_GE(least, GetParam().leastTextPixels) << smallest;
}

TEST_P(ScreenScale, TheOtherScreensGrowByTheSameFactor)
{
    const std::pair<const char*, std::function<forms::Form&()>> screens[] = {
        {"menu", [this]() -> forms::Form& {
             Main(t.program);
             return t.program.screen<Form1>();
         }},
        {"help", [this]() -> forms::Form& {
             t.program.screen<Help>().show();
             return t.program.screen<Help>();
         }},
        {"encyclopedia", [this]() -> forms::Form& {
             t.program.screen<Encycl>().show();
             return t.program.screen<Encycl>();
         }},
        {"victory", [this]() -> forms::Form& {
             t.program.screen<Form8>().show();
             return t.program.screen<Form8>();
         }},
    };
    for (const auto& [name, show] : screens) {
        forms::Form* form = nullptr;
        const auto& open = show;  // a structured binding cannot be captured before C++20 in clang 14
        shell->views.dispatch([&] { form = &open(); });
        QWidget* window = shell->views.window(*form);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_NEAR(window->width(), form->width * factor() / UnitsPerPixel, 1) << name;
        EXPECT_NEAR(window->height(), form->height * factor() / UnitsPerPixel, 1) << name;
        for (forms::Control* c : form->controls()) {
            QWidget* w = widget(*c);
            if (!w || c->container || c->kind() == forms::ControlKind::Image) continue;
            expectScaled(QRect(w->mapTo(window, QPoint(0, 0)), w->size()), c->left, c->top, c->width, c->height, factor(),
                         std::string(name) + " " + c->name());
        }
    }
}

struct OpenView : ScreenScale {
    // The cell's pixels on the map view all lie in the open: the map view, and neither a
    // panel nor a button, is what the window shows there.
    bool inTheOpen(int x, int y) const
    {
        QWidget* map = widget(s->ta);
        const QPoint centre = testing::cellOnView(s->battle, x, y, factor());
        const int half = static_cast<int>(s->battle.ViewScale * factor() * CellSize / UnitsPerPixel / 2) - 1;
        for (const QPoint corner : {QPoint(-half, -half), QPoint(half, -half), QPoint(-half, half), QPoint(half, half)}) {
            const QPoint at = centre + corner;
            if (!map->rect().contains(at) || map->window()->childAt(map->mapTo(map->window(), at)) != map) return false;
        }
        return true;
    }
    // Moves the view with the arrow buttons as near as they let it to a view that puts
    // the cell in the middle of the open part of the screen.
    void bringOut(int x, int y)
    {
        const double scale = s->battle.ViewScale;
        const double middleX = (s->LeftPult.width + s->Pult.left) / 2 / scale, middleY = s->SOOBSHlbl.top / 2 / scale;
        const double wantX = (x + 0.5) * CellSize - middleX, wantY = (y + 0.5) * CellSize - middleY;
        shell->views.dispatch([&] {
            for (int step = 0; step < 120; ++step) {
                const double was = s->battle.ViewX;
                if (s->battle.ViewX > wantX + CellSize / 2.0) s->VLEVO_Click();
                if (s->battle.ViewX < wantX - CellSize / 2.0) s->VPRAVO_Click();
                if (s->battle.ViewX == was) break;
            }
            for (int step = 0; step < 120; ++step) {
                const double was = s->battle.ViewY;
                if (s->battle.ViewY > wantY + CellSize / 2.0) s->VVERH_Click();
                if (s->battle.ViewY < wantY - CellSize / 2.0) s->Vniz_Click();
                if (s->battle.ViewY == was) break;
            }
        });
    }
    // The cell is drawn where it shows: a pool element lies under its middle.
    bool drawn(int x, int y)
    {
        shell->views.dispatch([this] {
            s->battle.CycleTick = 1;
            s->Timer1_Timer();
        });
        return elementAt(s->battle, x * double(CellSize) + 512 - s->battle.ViewX, y * double(CellSize) + 512 - s->battle.ViewY) != 0;
    }
};

TEST_P(OpenView, EveryCellOfTheMapCanBeBroughtOutFromUnderThePanels)
{
    startBattle(false);
    shell->views.dispatch([this] { s->battle.FogGrid.fill(0); });
    std::set<std::pair<double, double>> drawnViews;
    for (int y = 0; y <= LastCell; ++y) {
        for (int x = 0; x <= LastCell; ++x) {
            bringOut(x, y);
            EXPECT_TRUE(inTheOpen(x, y)) << "cell " << x << ", " << y << " with the view at " << double(s->battle.ViewX) / CellSize << ", "
                                         << double(s->battle.ViewY) / CellSize;
            // The map's edges, once for each view they are seen from.
            const bool edge = x < 2 || y < 2 || x > LastCell - 2 || y > LastCell - 2;
            if (edge && drawnViews.insert({s->battle.ViewX, s->battle.ViewY}).second) {
                EXPECT_TRUE(drawn(x, y)) << "cell " << x << ", " << y;
            }
        }
    }
}

TEST_P(OpenView, PlayedClassicTheViewKeepsTheGamesOwnLimits)
{
    startBattle(true);
    bringOut(0, 0);
    EXPECT_EQ(double(s->battle.ViewX), -2.0 * CellSize);
    EXPECT_EQ(double(s->battle.ViewY), double(CellSize));
    bringOut(LastCell, LastCell);
    EXPECT_EQ(double(s->battle.ViewX), s->rightmostViewX());
    EXPECT_EQ(double(s->battle.ViewY), 91.0 * CellSize);
}

TEST(DisplayScale, TheDisplaysDensityGrowsTheScreensUnlessItWouldLeaveThemTooSmall)
{
    struct Case {
        const char* what;
        int width, height;
        double dotsPerInch, factor;
    };
    const Case cases[] = {
        {"the game's own display", 1280, 1024, 96, 1},
        {"a large display of the usual density: the cells decide", 2560, 1440, 96, 111.0 * UnitsPerPixel / CellSize},
        {"a dense display: its density decides", 2560, 1600, 192, 2},
        {"a little denser than usual", 1280, 1024, 120, 1.25},
        {"dense but small: never under 1024 x 768 of the screens' pixels", 1366, 768, 192, 1},
        {"dense and wide: the height decides how far", 1920, 1080, 192, 1080 / 768.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(displayScale(c.width, c.height, c.dotsPerInch), c.factor, 1e-12) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenScale, ::testing::ValuesIn(Displays), displayName);
INSTANTIATE_TEST_SUITE_P(Displays, OpenView, ::testing::ValuesIn(Displays), displayName);

}  // namespace
}  // namespace zorgant
