// The screens that close a battle as the player sees them: windows of their sizes with
// their pictures, texts that fit, the space bar typed on the window, the focus taken back.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/frontend/form6.h"
#include "game/frontend/form7.h"
#include "game/frontend/form8.h"
#include "game/frontend/form9.h"
#include "game/program/launch_record.h"
#include "game/shell/game_shell.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

struct EndingsView : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    std::unique_ptr<GameShell> shell;

    void SetUp() override
    {
        // The pictures of the built game folder.
        std::filesystem::create_directory_symlink(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "pictures", "pictures");
        writeLaunchRecord(withMenuDefaults({}));
        for (const char* music : {"intro.mp3", "suck2.mp3"}) std::ofstream(music) << "music";
        shell = std::make_unique<GameShell>(t.program);
    }
    template <typename F>
    F& show()
    {
        F* screen = nullptr;
        shell->views.dispatch([&] {
            screen = &t.program.screen<F>();
            screen->show();
        });
        return *screen;
    }
    QWidget* window(const forms::Form& f) { return shell->views.window(f); }
    QLabel* label(const forms::Label& l) { return qobject_cast<QLabel*>(shell->views.widget(l)); }
};

// Distinct colours in a grabbed window: a drawn picture has many, a bare window one.
int colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
    return seen.size();
}

// A key typed on a window at a moment of its own (two presses of one key are two presses).
void typeKey(QWidget* w, int key, const QString& text, quint64 at)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    press.setTimestamp(at);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    release.setTimestamp(at + 1);
    QApplication::sendEvent(w, &release);
}

// A label's text fits its box when the wrapped text is no taller than the box.
void expectFits(QLabel* l)
{
    ASSERT_NE(l, nullptr);
    const QRect needed = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap | l->alignment(), l->text());
    EXPECT_LE(needed.height(), l->height()) << l->text().toStdString();
}

TEST_F(EndingsView, EveryScreenIsAWindowOfItsSizeWithItsPicture)
{
    struct Case {
        std::function<forms::Form&(EndingsView&)> open;
        QSize size;
        bool frameless;
    };
    const Case cases[] = {
        {[](EndingsView& v) -> forms::Form& { return v.show<Form6>(); }, {800, 600}, true},
        {[](EndingsView& v) -> forms::Form& { return v.show<Form8>(); }, {798, 598}, false},
        {[](EndingsView& v) -> forms::Form& { return v.show<Form9>(); }, {798, 598}, false},
        {[](EndingsView& v) -> forms::Form& { return v.show<Form7>(); }, {798, 598}, false},
    };
    for (const Case& c : cases) {
        forms::Form& screen = c.open(*this);
        QWidget* w = window(screen);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(screen.name());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->size(), c.size);
        EXPECT_EQ(bool(w->windowFlags() & Qt::FramelessWindowHint), c.frameless);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_GT(colours(w->grab().toImage()), 200);
    }
}

TEST_F(EndingsView, TheirTextsFitTheirBoxes)
{
    expectFits(label(show<Form6>().Label1));
    expectFits(label(show<Form8>().Label1));
    Form7& end = show<Form7>();
    expectFits(label(end.Label2));
    QLabel* theEnd = label(end.Label1);
    ASSERT_NE(theEnd, nullptr);
    EXPECT_LE(theEnd->fontMetrics().horizontalAdvance("КОНЕЦ"), theEnd->width());
    EXPECT_LE(theEnd->fontMetrics().height(), theEnd->height());
    EXPECT_EQ(shell->views.widget(end.Image1)->geometry(), QRect(199, 99, 400, 400));
}

TEST_F(EndingsView, TheSpaceBarTypedOnTheEndScreenShowsTheEndAndThenEndsTheProgram)
{
    Form7& end = show<Form7>();
    QWidget* w = window(end);
    typeKey(w, Qt::Key_A, "a", 100);
    EXPECT_FALSE(label(end.Label1)->isVisible());
    typeKey(w, Qt::Key_Space, " ", 200);
    EXPECT_TRUE(label(end.Label1)->isVisible());
    EXPECT_FALSE(label(end.Label2)->isVisible());
    EXPECT_FALSE(t.ended);
    typeKey(w, Qt::Key_Space, " ", 300);
    EXPECT_TRUE(t.ended);
}

TEST_F(EndingsView, TheShipFliesOnTheCutscenesTimer)
{
    Form6& cutscene = show<Form6>();
    QWidget* ship = shell->views.widget(cutscene.korabl);
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return cutscene.FrameCount >= 3; }, 3000));
    // Held still, the ship on the screen comes to stand where the model has it.
    shell->views.dispatch([&] { cutscene.Timer1.enabled = false; });
    const QRect model = qtview::pixelRect(cutscene.korabl.left, cutscene.korabl.top, cutscene.korabl.width, cutscene.korabl.height);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ship->isVisible() && ship->geometry() == model; }, 2000));
    EXPECT_EQ(ship->geometry(), model);
}

TEST_F(EndingsView, LosingTheWindowsFocusReachesTheScreen)
{
    Form7& end = show<Form7>();
    int lost = 0;
    end.onLostFocus = [&lost] { ++lost; };
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window(end), &deactivate);
    EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace zorgant
