// The reference screens as the player sees them: F8 opens the encyclopedia over the
// running battle with the record's GIF picture, F1 the help, whose lines fit its picture;
// the console takes Cyrillic typing from the keyboard; Лимбус's two windows.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include "enceditor/limbus.h"
#include "enceditor/password.h"
#include "game/frontend/dialog.h"
#include "game/frontend/encycl.h"
#include "game/frontend/encyclopedia_record.h"
#include "game/frontend/help.h"
#include "game/games/form3.h"
#include "game/shell/game_shell.h"
#include "platform/base/settings.h"
#include "platform/base/text_file.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

// The tests need ZORGANT_GAME_DIR to name the built game folder.
std::filesystem::path gameFolder() { return std::getenv("ZORGANT_GAME_DIR"); }

// The records, their pictures, the help and the settings of the built game folder.
void copyReferenceFiles()
{
    // Only the top level of the game folder is copied, into the current folder. HELP.txt is taken
    // by its exact name.
    for (const auto& entry : std::filesystem::directory_iterator(gameFolder())) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".enc" || ext == ".gif" || ext == ".ini" || entry.path().filename() == "HELP.txt") {
            std::filesystem::copy_file(entry.path(), entry.path().filename());
        }
    }
}

// Types text the way a keyboard does: one key event per character, each at its own time.
void typeText(QWidget* target, const QString& text)
{
    // The counter is static, so timestamps keep rising across calls and no two key events share a
    // time.
    static quint64 time = 1000;
    for (const QChar ch : text) {
        // The key code is 0, so only the event's text carries the character, as with a letter
        // typed on a keyboard layout.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        press.setTimestamp(++time);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        release.setTimestamp(++time);
        QApplication::sendEvent(target, &release);
    }
}

// Each test gets a temporary folder with the reference files and pictures, and a blank battle
// started through the views.
struct ReferenceView : ::testing::Test {
    testing::TempFolder folder;
    testing::TestProgram t;
    Form3* s = nullptr;
    std::unique_ptr<GameShell> shell;

    void SetUp() override
    {
        copyReferenceFiles();
        std::filesystem::copy(gameFolder() / "pictures", "pictures");
        t.program.screenWidth = 1280 * 15;
        t.program.screenHeight = 1024 * 15;
        shell = std::make_unique<GameShell>(t.program, false);
        // The battle starts inside dispatch, and s is set there.
        shell->views.dispatch([this] {
            s = &testing::startBlankBattle(t);
        });
    }
    QWidget* widget(const forms::Control& c) { return shell->views.widget(c); }
    QWidget* battleWindow() { return shell->views.window(*s); }
};

TEST_F(ReferenceView, F8OpensTheEncyclopediaWithItsPictureOverTheRunningBattle)
{
    QTest::keyClick(battleWindow(), Qt::Key_F8);
    Encycl* e = t.program.loadedScreen<Encycl>();
    ASSERT_NE(e, nullptr);
    QWidget* window = shell->views.window(*e);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(708, 527));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The battle timer is still enabled, so the battle keeps running under the encyclopedia.
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_EQ(qobject_cast<QLabel*>(widget(e->namobj))->text(), QString("Танк"));
    QWidget* picture = widget(e->picture1);
    EXPECT_EQ(picture->size(), QSize(233, 233));
    const QImage shown = picture->grab().toImage();
    std::set<QRgb> colours;
    // Every third pixel in each direction is sampled; more than 100 distinct colours shows that a
    // picture was drawn.
    for (int y = 0; y < shown.height(); y += 3) {
        for (int x = 0; x < shown.width(); x += 3) colours.insert(shown.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 100u);  // the GIF is painted, not an empty box
    // The next button moves to record 1, and Label2 shows that number.
    QTest::mouseClick(widget(e->nextcb), Qt::LeftButton);
    EXPECT_EQ(qobject_cast<QLabel*>(widget(e->Label2))->text(), QString("1"));
    EXPECT_EQ(qobject_cast<QLabel*>(widget(e->namobj))->text(), QString("Разведчик"));
    // The exit button unloads the encyclopedia.
    QTest::mouseClick(widget(e->Exitencycl), Qt::LeftButton);
    EXPECT_EQ(t.program.loadedScreen<Encycl>(), nullptr);
}

TEST_F(ReferenceView, EveryRecordsNameAndDescriptionFitTheirLabels)
{
    shell->views.dispatch([this] { s->enccb_Click(); });
    Encycl* e = t.program.loadedScreen<Encycl>();
    ASSERT_NE(e, nullptr);
    auto* name = qobject_cast<QLabel*>(widget(e->namobj));
    auto* info = qobject_cast<QLabel*>(widget(e->info));
    // Each record from 0 to LastViewedRecord is shown in turn. The name must fit its label's
    // width, and the description must fit its label's height at that width.
    for (int n = 0; n <= LastViewedRecord; ++n) {
        EXPECT_LE(name->sizeHint().width(), name->width()) << n << " " << name->text().toStdString();
        EXPECT_LE(info->heightForWidth(info->width()), info->height()) << n;
        QTest::mouseClick(widget(e->nextcb), Qt::LeftButton);
    }
    // Stepping through the records must not bring up a Dialog screen.
    EXPECT_EQ(t.program.loadedScreen<Dialog>(), nullptr);
}

TEST_F(ReferenceView, F1OpensTheHelpWhoseLinesFitAndScroll)
{
    QTest::keyClick(battleWindow(), Qt::Key_F1);
    Help* h = t.program.loadedScreen<Help>();
    ASSERT_NE(h, nullptr);
    QWidget* window = shell->views.window(*h);
    EXPECT_EQ(window->size(), QSize(491, 356));
    QWidget* picture = widget(h->Helppic);
    EXPECT_EQ(picture->size(), QSize(421, 304));
    const QFontMetrics metrics(qtview::qtFont(h->Helppic.font));
    for (const std::string& line : readTextLines(HelpFileName)) {
        // A line's pixel width plus the left margin, homeX / 15 pixels, must fit in the picture.
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)) + h->Helppic.canvas->homeX / 15, picture->width()) << line;
    }
    const QImage before = picture->grab().toImage();
    QTest::mouseClick(widget(h->Down), Qt::LeftButton);
    // One click on Down moves ScaleTop to 1000.
    EXPECT_EQ(h->ScaleTop, 1000);
    const QImage after = picture->grab().toImage();
    EXPECT_NE(before, after);
    int green = 0;
    for (int y = 0; y < after.height(); ++y) {
        // Counts pixels that are strongly green and weakly red.
        for (int x = 0; x < after.width(); ++x) green += qGreen(after.pixel(x, y)) > 120 && qRed(after.pixel(x, y)) < 100;
    }
    EXPECT_GT(green, 500);  // green text on black
    QTest::mouseClick(widget(h->Ok), Qt::LeftButton);
    EXPECT_EQ(t.program.loadedScreen<Help>(), nullptr);
}

// Counts the paints a widget receives.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        // The filter returns false, so each paint still reaches the widget.
        return false;
    }
};

// How often a file is opened, as the system sees it.
struct OpenCount {
    // The non-blocking descriptor lets read() stop once the queue is empty instead of waiting.
    int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    explicit OpenCount(const char* file) { ::inotify_add_watch(fd, file, IN_OPEN); }
    ~OpenCount() { ::close(fd); }
    int opens = 0;
    int read()
    {
        alignas(inotify_event) char buffer[4096];
        // Each record is an inotify_event header followed by len bytes of name. The loop steps
        // over them to count one open per record, and keeps draining until nothing is left. The
        // count adds up across calls.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len) ++opens;
        }
        return opens;
    }
};

// With the help open over the running battle, the help reads its file once and paints
// again only when its text moves: a still help costs the battle nothing.
TEST_F(ReferenceView, AnOpenHelpReadsItsFileOnceAndPaintsOnlyWhenItsTextMoves)
{
    // The watch is set before F1, so the help's own open of the file is counted.
    OpenCount helpFile(HelpFileName);
    QTest::keyClick(battleWindow(), Qt::Key_F1);
    Help* h = t.program.loadedScreen<Help>();
    ASSERT_NE(h, nullptr);
    QWidget* picture = widget(h->Helppic);
    // Waiting for exposure lets the first paints happen before any counting starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picture->window()));
    // Frames of the running battle: every window brought up to date, and what that asks
    // to be painted painted.
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            shell->views.dispatch([this] { s->Timer1_Timer(); });
            QApplication::processEvents();
        }
    };
    ticks(3);  // the help shows itself
    PaintCount painted;
    // The filter goes in only after the first paints, so only the later ones are counted.
    picture->installEventFilter(&painted);
    ticks(10);
    EXPECT_EQ(painted.paints, 0) << "the still help painted again";
    EXPECT_EQ(helpFile.read(), 1);
    QTest::mouseClick(widget(h->Down), Qt::LeftButton);
    ticks(1);
    const int afterScroll = painted.paints;
    ticks(10);
    EXPECT_EQ(painted.paints, afterScroll) << "the moved help kept painting";
    EXPECT_GE(afterScroll, 1);
    // The open count is still 1 after the scroll, so the file is not read again.
    EXPECT_EQ(helpFile.read(), 1);
}

TEST_F(ReferenceView, TheConsoleTakesWhatTheKeyboardTypes)
{
    QWidget* window = battleWindow();
    // Shift+F7 turns the console on, which shows as ConsoleOn being -1.
    QTest::keyClick(window, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(s->battle.ConsoleOn, -1);
    typeText(window, QString::fromUtf8("колбас"));
    EXPECT_EQ(qobject_cast<QLabel*>(widget(s->SOOBSHlbl))->text(), QString::fromUtf8("колбас"));
    // Typing the last letter completes a console word, and the label then shows the game's message
    // instead of what was typed.
    typeText(window, QString::fromUtf8("а"));
    EXPECT_EQ(qobject_cast<QLabel*>(widget(s->SOOBSHlbl))->text(), QString::fromUtf8("Много ресурсов (активизировано)"));
}

TEST(LimbusView, ThePasswordWindowHidesWhatIsTypedAndTheEditorTakesSeveralLines)
{
    testing::TempFolder folder;
    copyReferenceFiles();
    limbus::Limbus program;
    // The terminate callback is replaced with one that does nothing.
    program.terminate = [] {};
    // The picture store gives an empty PictureSource for every id, so only the files loaded
    // through loadPicture supply pictures.
    qtview::PictureStore pictures([](forms::PictureId) { return qtview::PictureSource{}; });
    qtview::ScreenViews views(program, pictures);
    program.loadPicture = [&pictures](const std::filesystem::path& f) { return pictures.loadFile(QString::fromStdString(f.string())); };
    views.dispatch([&program] { program.screen<limbus::Form2>().show(); });

    auto& password = program.screen<limbus::Form2>();
    QWidget* window = views.window(password);
    EXPECT_EQ(window->windowTitle(), QString("Энциклопедия. Лимбус. Ввод пароля"));
    EXPECT_EQ(window->size(), QSize(399, 95));
    auto* box = qobject_cast<QLineEdit*>(views.widget(password.Text1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    // The line edit shows '#' in place of each typed character.
    EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int('#'));
    typeText(box, QString::fromUtf8("Кабачок"));
    // After the typed word and a click on Command1, the editor screen is expected to be loaded.
    QTest::mouseClick(views.widget(password.Command1), Qt::LeftButton);

    limbus::Form1* editor = program.loadedScreen<limbus::Form1>();
    ASSERT_NE(editor, nullptr);
    QWidget* editorWindow = views.window(*editor);
    EXPECT_EQ(editorWindow->windowTitle(), QString("Лимбус"));
    auto* description = qobject_cast<QPlainTextEdit*>(views.widget(editor->Text1));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(description->geometry(), QRect(296, 104, 225, 137));
    description->setFocus();
    QTest::keyClicks(description, "ab");
    // Return puts a line break into the description instead of ending the input, which makes the
    // text "ab\nc".
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, "c");
    EXPECT_EQ(editor->Text1.text(), "ab\nc");
    auto* list = qobject_cast<QListWidget*>(views.widget(editor->File1));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 20);
    const QList<QListWidgetItem*> tank = list->findItems("tank.gif", Qt::MatchExactly);
    ASSERT_EQ(tank.size(), 1);
    // The click lands at the centre of the item's rectangle in the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(tank[0]).center());
    EXPECT_EQ(editor->PictureName, "tank.gif");
    // The picture is made smaller to show whole in the 273 x 161 box.
    const QImage shown = views.widget(editor->Picture1)->grab().toImage();
    EXPECT_NE(shown.pixelColor(136, 150), shown.pixelColor(5, 150));
}

}  // namespace
}  // namespace zorgant
