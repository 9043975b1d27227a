// The error dialog (kinds, answers, blocking the screen in front) and the sound test.
#include <gtest/gtest.h>

#include <fstream>

#include "game/frontend/form1.h"
#include "game/frontend/start_up.h"
#include "game/frontend/testmusic.h"
#include "game/program/dialog.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

// Each test starts the program through Main in its own temporary folder, so the menu (Form1) is
// loaded and in front when a test shows a dialog over it.
struct Dialogs : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    Form1& menu() { return t.program.screen<Form1>(); }
    // Gives null when no Dialog is loaded, which is how the tests check that a click closed the
    // dialog.
    Dialog* dialog() { return t.program.loadedScreen<Dialog>(); }
    void SetUp() override
    {
        // Main stops with a fatal report when the pictures folder is missing (see the menu tests),
        // so the folder has to exist before Main runs.
        testing::makePicturesFolder();
        Main(t.program);
    }
};

TEST_F(Dialogs, EachKindShowsItsButtons)
{
    // One row per kind code: which of the four KNOP buttons, indexes 0 to 3 named here no, ignore,
    // abort and yes, should be visible.
    struct Case {
        std::uint8_t kind;
        bool no, ignore, abort, yes;
    };
    // Kind 1 shows buttons 0 and 3, kind 2 shows 1 and 2, and kind 3 shows only 2.
    const Case cases[] = {
        {1, true, false, false, true},
        {2, false, true, true, false},
        {3, false, false, true, false},
        {0, true, true, true, true},  // an unknown kind leaves the buttons as designed
        {9, true, true, true, true},
    };
    for (const Case& c : cases) {
        t.program.showDialog(c.kind, "текст");
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->KNOP[0].visible, c.no) << int(c.kind);
        EXPECT_EQ(dialog()->KNOP[1].visible, c.ignore) << int(c.kind);
        EXPECT_EQ(dialog()->KNOP[2].visible, c.abort) << int(c.kind);
        EXPECT_EQ(dialog()->KNOP[3].visible, c.yes) << int(c.kind);
        EXPECT_EQ(dialog()->Label1.caption, "текст");
        // The dialog is unloaded and collected before the next row, because showDialog keeps an
        // open dialog as it is (see the second-report test) instead of laying out a new one.
        dialog()->unload();
        t.program.collectUnloaded();
    }
}

TEST_F(Dialogs, AnswersAreLeftInDialogCodeAndUnblockTheScreen)
{
    // Each pair is a button index and the code that DialogCode should hold after its click; for
    // these buttons the code equals the index.
    const std::pair<int, std::uint8_t> answers[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const auto& [button, code] : answers) {
        // Button 1 is clicked on an error dialog and the other buttons on a question dialog.
        t.program.showDialog(button == 1 ? DialogError : DialogQuestion, "?");
        EXPECT_FALSE(menu().enabled);  // the menu is in front and blocked
        dialog()->KNOP_Click(button);
        EXPECT_EQ(t.program.globals.DialogCode, code);
        // The click closes the dialog at once, with no collectUnloaded call.
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(menu().enabled);
    }
    // None of the answers 0, 1 or 3 ends the program; only abort, index 2, does so in the next
    // test.
    EXPECT_FALSE(t.ended);
}

TEST_F(Dialogs, AbortEndsTheProgram)
{
    t.program.showDialog(DialogFatal, "конец");
    dialog()->KNOP_Click(2);
    EXPECT_TRUE(t.ended);
}

TEST_F(Dialogs, ASecondReportWhileOpenChangesTheGlobalsButNotTheDisplay)
{
    t.program.showDialog(DialogQuestion, "первое");
    Dialog* first = dialog();
    t.program.showDialog(DialogError, "второе");
    EXPECT_EQ(dialog(), first);
    EXPECT_EQ(first->Label1.caption, "первое");
    // Button 3 stays visible, as in the first report's layout, although the error kind would hide
    // it.
    EXPECT_TRUE(first->KNOP[3].visible);
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    EXPECT_EQ(t.program.globals.DialogMessage, "второе");
}

TEST_F(Dialogs, AScreenThatIsNotOpenIsNotBlocked)
{
    // CurrentScreen names a screen other than the menu, so the dialog blocks nothing and its click
    // has nothing to unblock.
    t.program.globals.CurrentScreen = ScreenEncycl;  // the encyclopedia was closed meanwhile
    t.program.showDialog(DialogError, "x");
    EXPECT_TRUE(menu().enabled);
    dialog()->KNOP_Click(1);
    EXPECT_TRUE(menu().enabled);
}

struct SoundTest : Dialogs {
    TESTmusic& test() { return t.program.screen<TESTmusic>(); }
    void SetUp() override
    {
        Dialogs::SetUp();
        // Only the file name reaches the checks, so any content will do.
        std::ofstream("ТЕСТ.mp3") << "sound";
        // Command6 on the menu opens the sound test screen.
        menu().Command6.click();
    }
};

TEST_F(SoundTest, YesAndNoGiveTheirVerdictsAndStopTheSound)
{
    // DialogCode still holds NoAnswerYet, so the first timer tick leaves the verdict label empty.
    EXPECT_EQ(t.program.globals.DialogCode, NoAnswerYet);
    test().Timer1_Timer();
    EXPECT_EQ(test().Label1.caption, "");
    // Command1 starts the test sound and asks the question in a dialog.
    test().Command1.click();
    EXPECT_EQ(t.program.globals.DialogMessage, "Вы слышите звук?");
    ASSERT_FALSE(t.sound.events().empty());
    EXPECT_EQ(t.sound.events().back().what, "start");
    EXPECT_EQ(t.sound.events().back().file.filename(), "ТЕСТ.mp3");
    // Yes (button 3) gives the passed verdict on the next tick and halts the sound; no (button 0)
    // later gives the failed verdict.
    dialog()->KNOP_Click(3);
    test().Timer1_Timer();
    EXPECT_EQ(test().Label1.caption, "ТЕСТ ПРОЙДЕН.");
    EXPECT_EQ(t.sound.events().back().what, "halt");

    // The closed dialog is collected so that the second Command1 can open a new one.
    t.program.collectUnloaded();
    test().Command1.click();  // again: the old verdict stays until the new answer
    test().Timer1_Timer();
    EXPECT_EQ(test().Label1.caption, "ТЕСТ ПРОЙДЕН.");
    dialog()->KNOP_Click(0);
    test().Timer1_Timer();
    EXPECT_EQ(test().Label1.caption, "ТЕСТ ПРОВАЛЕН.");
}

TEST_F(SoundTest, AMissingSoundFileIsReported)
{
    // Without the sound file, Command1 leaves an error report in place of the question.
    std::filesystem::remove("ТЕСТ.mp3");
    test().Command1.click();
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    EXPECT_EQ(t.program.globals.DialogMessage, "Произошла ошибка при попытке воспроизвести звук.");
}

TEST_F(SoundTest, OkClosesTheTestAndTheMenuStaysUsable)
{
    EXPECT_TRUE(menu().enabled);
    test().Command2.click();
    EXPECT_EQ(t.program.loadedScreen<TESTmusic>(), nullptr);
}

}  // namespace
}  // namespace zorgant
