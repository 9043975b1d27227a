// The map editor as the player sees it: the panel beside the command column with its picture
// buttons drawn, a tool chosen with the mouse and laid on the map view, the device list
// window.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "game/games/form3.h"
#include "game/games/spisok.h"
#include "game/shell/game_shell.h"
#include "tests/support/battle_screen.h"
#include "tests/support/map_view_cells.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

// Builds its own shell rather than using a shared fixture. It copies pictures from the folder
// named by ZORGANT_GAME_DIR into a TempFolder, then starts the battle screen in editor mode with
// the fog cleared.
struct EditorView : ::testing::Test {
    testing::TempFolder folder;
    testing::TestProgram t;
    Form3* s = nullptr;
    std::unique_ptr<GameShell> shell;

    void SetUp() override
    {
        std::filesystem::copy(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "pictures", "pictures");
        // Screen sizes are in units of 15 per pixel, so the width is 1280 * 15 = 19200 units.
        t.program.screenWidth = 1280 * 15;
        t.program.screenHeight = 1024 * 15;
        shell = std::make_unique<GameShell>(t.program, false);
        shell->views.dispatch([this] {
            s = &testing::startBattleScreen(t, ModeEditor);
            s->battle.FogGrid.fill(0);
            // One tick runs with the timer off, so the first frame is drawn before any widget is
            // inspected. The timer is then switched back on.
            s->Timer1.enabled = false;  // the test ticks by itself
            s->Timer1_Timer();
            s->Timer1.enabled = true;
        });
    }
    QWidget* widget(const forms::Control& c) { return shell->views.widget(c); }
    // Cell centres come from cellOnView without passing the shell's scale.
    QPoint cell(int x, int y) const { return testing::cellOnView(s->battle, x, y); }
};

TEST_F(EditorView, ThePanelStandsBesideTheCommandColumnWithItsPicturesDrawn)
{
    QWidget* panel = widget(s->editor.Panelred);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    const QRect column = widget(s->Pult)->geometry();
    // geometry().right() is inclusive, so right() + 1 equal to the column's left means the two
    // touch without a gap or overlap.
    EXPECT_EQ(panel->geometry().right() + 1, column.left());
    EXPECT_GE(panel->geometry().top(), 0);
    EXPECT_LE(panel->geometry().bottom(), widget(s->SOOBSHlbl)->geometry().top());
    // Every tool's picture is painted: many colours, not the black of an empty box.
    for (const forms::PictureBox* box : {&s->editor.Ustunit[0], &s->editor.Fon[4], &s->editor.Zdan[1], &s->editor.ORIJI[6]}) {
        const QImage drawn = widget(*box)->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) colours.insert(drawn.pixel(x, y));
        }
        // More than 40 distinct colours counts as a drawn picture. The failure message names the
        // box and its index.
        EXPECT_GT(colours.size(), 40) << box->name() << "(" << box->index() << ")";
    }
    EXPECT_EQ(qobject_cast<QPushButton*>(widget(s->editor.Saveorload))->text(), QString("Сохранить/загрузить карту"));
}

TEST_F(EditorView, AToolChosenWithTheMouseIsLaidOnTheMap)
{
    QTest::mouseClick(widget(s->editor.Fon[2]), Qt::LeftButton);  // "Стена"
    // Choosing Fon(2) sets PlaceCode to 12. Clicking two neighbouring cells leaves 7 or 8 on the
    // first (either is accepted) and 13 on the second.
    EXPECT_EQ(s->battle.PlaceCode, 12);
    QWidget* map = widget(s->ta);
    QTest::mouseClick(map, Qt::LeftButton, {}, cell(12, 10));
    QTest::mouseClick(map, Qt::LeftButton, {}, cell(13, 10));
    EXPECT_GE(s->battle.TerrainGrid(12, 10), 7);
    EXPECT_LE(s->battle.TerrainGrid(12, 10), 8);
    EXPECT_EQ(s->battle.TerrainGrid(13, 10), 13);
    // Editing with the mouse leaves the battle timer running.
    EXPECT_TRUE(s->Timer1.enabled);

    // CBSPISOK opens the Spisok window, and clicking its cb1(3) closes it. A right click on the
    // map then places building kind BuildingFirstDevice + 3 in building row 1.
    QTest::mouseClick(widget(s->editor.CBSPISOK), Qt::LeftButton);
    Spisok* list = t.program.loadedScreen<Spisok>();
    ASSERT_NE(list, nullptr);
    QWidget* window = shell->views.window(*list);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(widget(list->cb1[3]), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    QTest::mouseClick(map, Qt::RightButton, {}, cell(20, 12));
    EXPECT_EQ(s->battle.BuildingTable[1].Kind, BuildingFirstDevice + 3);
}

}  // namespace
}  // namespace zorgant
