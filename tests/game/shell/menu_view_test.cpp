// The main menu, the error dialog and the sound test as the player sees them: windows
// and controls where the game puts them, captions that fit, clicks and typing that
// reach the handlers.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include "game/frontend/form1.h"
#include "game/frontend/start_up.h"
#include "game/frontend/testmusic.h"
#include "game/program/dialog.h"
#include "game/shell/game_shell.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

// Types text the way a keyboard does, one key event per character (any alphabet).
void typeText(QWidget* target, const QString& text)
{
    // Each character goes out as a press and then a release with key code 0, so the line edit
    // takes the character from the event's text alone and Cyrillic letters arrive like Latin ones.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

// Members are built in declaration order: the temp folder first, then the program, then the shell
// that is given that program.
struct MenuView : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    GameShell shell{t.program};
    Form1& menu() { return t.program.screen<Form1>(); }
    QWidget* widget(const forms::Control& c) { return shell.views.widget(c); }
    void SetUp() override
    {
        testing::makePicturesFolder();
        // Main runs through the shell's dispatch, so the menu's windows exist before a test reads
        // any of them.
        shell.views.dispatch([this] { Main(t.program); });
    }
};

TEST_F(MenuView, TheMenuIsABorderlessWindowOfEightHundredBySixHundred)
{
    QWidget* window = shell.views.window(menu());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(800, 600));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(widget(menu().Image1)->geometry(), QRect(297, 56, 200, 150));
}

TEST_F(MenuView, MenuButtonsStandOneUnderTheOtherAndTheirCaptionsFit)
{
    // The six buttons in the order they stand on screen, from the top down.
    const forms::CommandButton* buttons[] = {&menu().Command1, &menu().Onegame, &menu().Command4,
                                             &menu().Command2, &menu().Command5, &menu().Command3};
    // Each button is 41 pixels tall but the next starts 40 lower, so neighbours share one pixel
    // row: the first spans 216 to 256 and the second starts at 256.
    int y = 216;
    for (const forms::CommandButton* b : buttons) {
        auto* button = qobject_cast<QPushButton*>(widget(*b));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(275, y, 248, 41)) << b->caption;
        EXPECT_EQ(button->text().toStdString(), b->caption);
        // The caption must be more than 12 pixels narrower than the 248-pixel button.
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), 248 - 12) << b->caption;
        EXPECT_TRUE(button->font().bold());
        y += 40;
    }
}

TEST_F(MenuView, EveryCaptionOfTheSettingsPanelFitsItsControl)
{
    // Command5 opens the settings panel, Picture1; only controls placed in that panel are checked.
    QTest::mouseClick(widget(menu().Command5), Qt::LeftButton);
    for (forms::Control* c : menu().controls()) {
        if (c->container != &menu().Picture1) continue;
        QWidget* w = widget(*c);
        QString text;
        // Room starts at the widget's width. A button gives up 6 pixels and a check box 24; a
        // label keeps all of it. Any other widget leaves the text empty and is skipped.
        int room = w->width();
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            text = b->text();
            room -= 6;
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            text = box->text();
            room -= 24;  // the box itself
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        }
        if (text.isEmpty()) continue;
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
        // 376 by 309 is the panel's size checked in the next test, so every captioned control must
        // end inside it.
        EXPECT_TRUE(w->geometry().bottom() < 309 && w->geometry().right() < 376) << text.toStdString();
    }
}

TEST_F(MenuView, SettingsOpenOnAClickAndTypingReachesThePlayerName)
{
    QWidget* panel = widget(menu().Picture1);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(widget(menu().Command5), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    // One row taller than the game's own panel, for "Классическое управление".
    EXPECT_EQ(panel->geometry(), QRect(212, 174, 376, 309));
    auto* name = qobject_cast<QLineEdit*>(widget(menu().Text1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString("ЗОТ - 1.1"));
    // With all the text selected, the first typed letter replaces it, and PlayerName follows each
    // keystroke.
    name->selectAll();
    typeText(name, "Зоркий");
    EXPECT_EQ(menu().PlayerName, "Зоркий");
    // The second Command7 button changes the name's prefix and leaves the version part as it was.
    QTest::mouseClick(widget(menu().Command7[1]), Qt::LeftButton);
    EXPECT_EQ(name->text(), QString("ЗОП - 1.1"));
    // The setting is changed through dispatch so the shell updates the scroll bar the way the game
    // would.
    shell.views.dispatch([this] { menu().Klassika.setValue(1); });  // the game's own bar of milliseconds
    auto* speed = qobject_cast<QScrollBar*>(widget(menu().Hspeed));
    EXPECT_EQ(speed->value(), -50);
    // The bar holds the interval negated: a value of -1 gives a TickInterval of 1.
    speed->setValue(-1);
    EXPECT_EQ(menu().TickInterval, 1);
    QTest::mouseClick(widget(menu().Command8), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MenuView, TheErrorDialogBlocksTheMenuUntilItIsAnswered)
{
    // Command2 is expected to fail to start, and that failure opens the error dialog.
    QTest::mouseClick(widget(menu().Command2), Qt::LeftButton);  // "Автор" cannot be started
    Dialog* dialog = t.program.loadedScreen<Dialog>();
    ASSERT_NE(dialog, nullptr);
    QWidget* window = shell.views.window(*dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(402, 97));
    // The menu stays disabled while the dialog is open and is enabled again once it is answered.
    EXPECT_FALSE(shell.views.window(menu())->isEnabled());
    EXPECT_FALSE(widget(dialog->KNOP[0])->isVisible());
    EXPECT_TRUE(widget(dialog->KNOP[1])->isVisible());
    EXPECT_EQ(widget(dialog->KNOP[2])->geometry(), QRect(200, 64, 89, 25));
    QTest::mouseClick(widget(dialog->KNOP[1]), Qt::LeftButton);
    // KNOP[1] records AnswerIgnore and unloads the dialog.
    EXPECT_EQ(t.program.globals.DialogCode, AnswerIgnore);
    EXPECT_EQ(t.program.loadedScreen<Dialog>(), nullptr);
    EXPECT_TRUE(shell.views.window(menu())->isEnabled());
}

TEST_F(MenuView, TheSoundTestPollsTheAnswerWithItsTimer)
{
    // A tiny file with this name in the current folder is the sound the test plays.
    std::ofstream("ТЕСТ.mp3") << "sound";
    QTest::mouseClick(widget(menu().Command5), Qt::LeftButton);
    QTest::mouseClick(widget(menu().Command6), Qt::LeftButton);
    TESTmusic* test = t.program.loadedScreen<TESTmusic>();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(shell.views.window(*test)->size(), QSize(352, 108));
    QTest::mouseClick(widget(test->Command1), Qt::LeftButton);
    Dialog* dialog = t.program.loadedScreen<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(widget(dialog->KNOP[3])->isVisible());
    QTest::mouseClick(widget(dialog->KNOP[3]), Qt::LeftButton);
    auto* verdict = qobject_cast<QLabel*>(widget(test->Label1));
    // qWaitFor keeps running the event loop for up to 2000 ms, so the test screen's timer can fire
    // and set the verdict.
    EXPECT_TRUE(QTest::qWaitFor([&] { return verdict->text() == "ТЕСТ ПРОЙДЕН."; }, 2000));
}

}  // namespace
}  // namespace zorgant
