// The encyclopedia and the help screen: the record format with its line rules, the sound
// hand-off, paging with the page sound, the failures the player sees, and help scrolling.
#include <gtest/gtest.h>

#include <fstream>

#include "game/frontend/encycl.h"
#include "game/frontend/encyclopedia_record.h"
#include "game/frontend/help.h"
#include "game/frontend/sound_handoff.h"
#include "game/program/dialog.h"
#include "platform/base/game_error.h"
#include "platform/base/text_file.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;
using testing::fileBytes;

// Returns the file's raw bytes as a std::string, so they compare directly with the code-page
// strings that toCp1251 builds.
std::string bytesOf(const std::filesystem::path& file)
{
    const auto bytes = fileBytes(file);
    return {bytes.begin(), bytes.end()};
}

// Binary mode keeps "\r\n" and bare "\n" exactly as given, so the record files hold the line ends
// each case needs.
void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// The reader cuts lines at "\r\n" or a bare "\n", and the last line may have no line end. Spaces,
// quotes and commas are kept as they stand, and lines after the third are ignored.
TEST(EncRecordFormat, TheFirstThreeLinesAreTakenWhole)
{
    struct Case {
        const char* bytes;
        EncRecord record;
    };
    const Case cases[] = {
        {"tank.gif\r\nОписание.\r\nТанк\r\n", {"tank.gif", "Описание.", "Танк"}},
        {"tank.gif\r\nОписание.\r\nТанк", {"tank.gif", "Описание.", "Танк"}},  // no line end after the name
        {"tank.gif\nОписание.\nТанк\n", {"tank.gif", "Описание.", "Танк"}},     // bare line feeds
        {"\r\n\r\n\r\n", {"", "", ""}},
        {" a b.gif , x\r\n  \"в кавычках\", и запятые \r\n Имя \r\n", {" a b.gif , x", "  \"в кавычках\", и запятые ", " Имя "}},
        // A description saved with a line break: its second part reads as the name.
        {"p.gif\r\nпервая часть\r\nвторая часть\r\nИмя\r\n", {"p.gif", "первая часть", "вторая часть"}},
    };
    for (const Case& c : cases) {
        // toCp1251 turns the UTF-8 literal into the single-byte code page the record files are
        // stored in, so the parser sees the same bytes the game reads.
        const EncRecord parsed = parseEncRecord(toCp1251(c.bytes));
        EXPECT_EQ(parsed, c.record) << c.bytes;
    }
}

TEST(EncRecordFormat, FewerThanThreeLinesIsAShortRecord)
{
    // Empty, one line, and two lines with or without a final line end all throw GameError, because
    // the name line is missing.
    for (const char* bytes : {"", "a", "a\r\nb\r\n", "a\r\nb"}) {
        EXPECT_THROW(parseEncRecord(bytes), GameError) << bytes;
    }
    // TempFolder gives a fresh empty folder, so "7.enc" does not exist and reading it must throw
    // rather than return an empty record.
    TempFolder folder;
    EXPECT_THROW(readEncRecord("7.enc"), GameError);  // missing
}

TEST(EncRecordFormat, TheWriterKeepsTheNameOnTheThirdLine)
{
    TempFolder folder;
    // The description holds "\r\n", "\n" and "\r". The writer turns each into one space, as the
    // expected bytes show, so the name still lands on the third line and reads back as "Танк".
    writeEncRecord("3.enc", {"tank.gif", "Гусеничная машина.\r\nНесёт оружие.\nСтреляет.\rЕздит.", "Танк"});
    EXPECT_EQ(bytesOf("3.enc"), toCp1251("tank.gif\r\nГусеничная машина. Несёт оружие. Стреляет. Ездит.\r\nТанк\r\n"));
    EXPECT_EQ(readEncRecord("3.enc").name, "Танк");
    // encFileName is just the record number followed by ".enc", with no padding: 0 gives "0.enc"
    // and 24 gives "24.enc".
    EXPECT_EQ(encFileName(0), "0.enc");
    EXPECT_EQ(encFileName(24), "24.enc");
}

TEST(SoundHandoffFile, TwoSixteenBitFieldsAtBytesOneAndThree)
{
    TempFolder folder;
    // Reading a missing data.bin creates the file and yields {0, 0}.
    EXPECT_EQ(readSoundHandoff(), (SoundHandoff{0, 0}));  // missing: created, sound on at volume 0
    EXPECT_TRUE(std::filesystem::exists("data.bin"));
    writeSoundHandoff({1, -1200});
    // Both fields are 16-bit little-endian. The 1 becomes 01 00, and -1200 is 0xFB50 in two's
    // complement, so its bytes are 50 FB.
    EXPECT_EQ(fileBytes("data.bin"), (std::vector<unsigned char>{1, 0, 0x50, 0xFB}));
    EXPECT_EQ(readSoundHandoff(), (SoundHandoff{1, -1200}));
    testing::writeBytes("data.bin", {9, 9, 9, 9, 7, 7});
    // The six-byte file is cut back to the record's four bytes. -600 is 0xFDA8, so its bytes are
    // A8 FD.
    writeSoundHandoff({0, -600});
    EXPECT_EQ(fileBytes("data.bin"), (std::vector<unsigned char>{0, 0, 0xA8, 0xFD}));  // the record's own bytes alone
    testing::writeBytes("data.bin", {1});
    // A one-byte file gives the first field 1 from its low byte, and every byte past the end reads
    // as zero.
    EXPECT_EQ(readSoundHandoff(), (SoundHandoff{1, 0}));  // short: zeros where it ends
}

// A picture "loads" when its file starts as a GIF does: the real loader is the view's.
forms::PictureId fakeLoader(const std::filesystem::path& file)
{
    // Reads the first six bytes only. A file shorter than six bytes, or one not starting with
    // "GIF8", gives NoPicture.
    std::ifstream in(file, std::ios::binary);
    std::string head(6, '\0');
    if (!in.read(head.data(), 6) || head.rfind("GIF8", 0) != 0) return forms::NoPicture;
    // The id is 0x9000 plus the file size. SetUp makes pN.gif 6 + N bytes long, so each picture
    // gets its own id; for example p3.gif is 9 bytes and gets 0x9009.
    return static_cast<forms::PictureId>(0x9000 + bytesOf(file).size());
}

// Each test gets its own empty folder and program, so the records, pictures and data.bin written
// here never leak between tests.
struct Encyclopedia : ::testing::Test {
    TempFolder folder;
    TestProgram t;

    void SetUp() override
    {
        t.program.loadPicture = fakeLoader;
        // Writes one record per page from 0 to LastViewedRecord, which is the last page, 24, as
        // the paging test shows. Each record points at its own picture with its own size.
        for (int n = 0; n <= LastViewedRecord; ++n) {
            const std::string picture = "p" + std::to_string(n) + ".gif";
            writeFile(picture, "GIF89a" + std::string(static_cast<std::size_t>(n), 'x'));
            writeEncRecord(encFileName(n), {picture, "Описание " + std::to_string(n), "Объект " + std::to_string(n)});
        }
    }
    // The hand-off is written before show() because the encyclopedia reads the sound switch and
    // volume once, when it opens.
    Encycl& open(int soundOff = 0, int volume = -700)
    {
        writeSoundHandoff({static_cast<std::int16_t>(soundOff), static_cast<std::int16_t>(volume)});
        Encycl& e = t.program.screen<Encycl>();
        e.show();
        return e;
    }
    std::vector<SilentSoundSystem::Event> sounds() const { return t.sound.events(); }
    // Gives nullptr while no Dialog screen is loaded.
    Dialog* dialog() { return t.program.loadedScreen<Dialog>(); }
};

TEST_F(Encyclopedia, OpensAtRecordZeroInFront)
{
    // Starting from another screen shows that show() itself makes the encyclopedia the current
    // screen.
    t.program.globals.CurrentScreen = ScreenForm3;
    Encycl& e = open();
    EXPECT_EQ(t.program.globals.CurrentScreen, ScreenEncycl);
    EXPECT_EQ(e.Label2.caption, "0");
    EXPECT_EQ(e.namobj.caption, "Объект 0");
    EXPECT_EQ(e.info.caption, "Описание 0");
    EXPECT_EQ(e.picture1.picture, fakeLoader("p0.gif"));
    // The page sound file and the hand-off volume are set at opening, even though no zvbeep.mp3
    // exists in this test.
    EXPECT_EQ(e.MediaPlayer1->fileName(), soundFile("zvbeep.mp3"));
    EXPECT_EQ(e.MediaPlayer1->volume(), -700);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Encyclopedia, PagingStopsAtBothEndsAndThePageSoundPlaysAtEveryPress)
{
    writeFile("zvbeep.mp3", "ID3");
    Encycl& e = open();
    struct Press {
        bool next;
        int shown;
    };
    // The first Back press at record 0 stays at 0 but still counts as a press. The next presses go
    // to 1 and 2, then back to 1.
    const Press presses[] = {{false, 0}, {true, 1}, {true, 2}, {false, 1}};
    for (const Press& p : presses) {
        t.sound.clearEvents();
        p.next ? e.nextcb_Click() : e.Backcb_Click();
        EXPECT_EQ(e.Label2.caption, std::to_string(p.shown));
        EXPECT_EQ(e.namobj.caption, "Объект " + std::to_string(p.shown));
        // Every press, including one that does not move, halts the sound and then starts it again
        // from the same file.
        ASSERT_EQ(sounds().size(), 2u);  // halted, then started again
        EXPECT_EQ(sounds()[0].what, "halt");
        EXPECT_EQ(sounds()[1].what, "start");
        EXPECT_EQ(sounds()[1].file, soundFile("zvbeep.mp3"));
    }
    // Forty presses from record 1 would pass the end, but the page stops at 24.
    for (int i = 0; i < 40; ++i) e.nextcb_Click();
    EXPECT_EQ(e.Label2.caption, "24");
    EXPECT_EQ(e.namobj.caption, "Объект 24");
    t.sound.clearEvents();
    e.nextcb_Click();
    EXPECT_EQ(e.Label2.caption, "24");
    // A press at the last record still halts and restarts the page sound.
    EXPECT_EQ(sounds().size(), 2u);
}

TEST_F(Encyclopedia, TheSoundSwitchIsReadOnceWhenItOpens)
{
    writeFile("zvbeep.mp3", "ID3");
    Encycl& e = open(1);
    // This write comes after opening, so it has no effect: the switch read at opening (sound off)
    // holds for the whole visit.
    writeSoundHandoff({0, 0});  // the player switches sound on meanwhile
    e.nextcb_Click();
    e.Backcb_Click();
    // With the sound off, no halt or start is sent at all, yet paging still works: next then back
    // returns to 0.
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(e.Label2.caption, "0");
}

TEST_F(Encyclopedia, APageTurnsSilentlyWhenItsSoundCannotPlay)
{
    // Without the sound file the page still turns and no error dialog appears.
    Encycl& e = open();  // no zvbeep.mp3
    e.nextcb_Click();
    EXPECT_EQ(e.namobj.caption, "Объект 1");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Encyclopedia, AFailedRecordIsReportedAndTheLabelsKeepWhatTheyShowed)
{
    // Each entry damages record 1 or its picture in a different way. All four must fail the same
    // way when paging to record 1.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"missing", [] { std::filesystem::remove("1.enc"); }},
        {"short", [] { writeFile("1.enc", toCp1251("p1.gif\r\nТолько описание\r\n")); }},
        {"picture that does not load", [] { writeFile("p1.gif", "not a picture"); }},
        {"picture file missing", [] { std::filesystem::remove("p1.gif"); }},
    };
    for (const auto& [what, damage] : failures) {
        // SetUp runs again to rewrite every record and picture in the same folder, so each damage
        // starts from an intact set and undoes the last round's damage.
        SetUp();
        damage();
        Encycl& e = open();
        e.nextcb_Click();
        // The number label already shows 1 while the name, description and picture keep record 0.
        // A failed load leaves the old record's labels in place.
        EXPECT_EQ(e.Label2.caption, "1") << what;
        EXPECT_EQ(e.namobj.caption, "Объект 0") << what;
        EXPECT_EQ(e.info.caption, "Описание 0") << what;
        EXPECT_EQ(e.picture1.picture, fakeLoader("p0.gif")) << what;
        ASSERT_NE(dialog(), nullptr) << what;
        // The message names the record file even when the picture is what failed.
        EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся найти файл \"1.enc\".") << what;
        EXPECT_FALSE(e.enabled) << what;  // the dialog blocks the encyclopedia
        // The dialog is closed and the encyclopedia unloaded and collected, so the next round's
        // open() builds a fresh screen and dialog() starts out empty.
        dialog()->KNOP_Click(1);
        e.unload();
        t.program.collectUnloaded();
    }
}

TEST_F(Encyclopedia, AnEmptyPictureNameShowsTheRecordWithoutAPicture)
{
    // An empty picture name is not a failure: the record shows with no picture. A picture name
    // whose file is missing does fail.
    writeEncRecord("1.enc", {"", "Без рисунка", "Пусто"});
    Encycl& e = open();
    e.nextcb_Click();
    EXPECT_EQ(e.namobj.caption, "Пусто");
    EXPECT_EQ(e.picture1.picture, forms::NoPicture);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Encyclopedia, ADescriptionWithALineBreakShowsItsSecondPartAsTheName)
{
    // The description was saved across two lines, so its second part takes the name line and the
    // real name is ignored.
    writeFile("0.enc", toCp1251("p0.gif\r\nПервая часть\r\nВторая часть\r\nИмя\r\n"));
    Encycl& e = open();
    EXPECT_EQ(e.info.caption, "Первая часть");
    EXPECT_EQ(e.namobj.caption, "Вторая часть");
}

TEST_F(Encyclopedia, AHandOffThatCannotBeReadIsReportedBeforeAnyRecord)
{
    // A folder named data.bin exists but cannot be read as the hand-off, and readSoundHandoff
    // cannot create the file in its place.
    std::filesystem::create_directory("data.bin");
    Encycl& e = t.program.screen<Encycl>();
    e.show();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(t.program.globals.DialogMessage, "Не найден файл энциклопедии.");
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    // The name label stays empty, so no record was loaded after the hand-off failed.
    EXPECT_EQ(e.namobj.caption, "");
}

TEST_F(Encyclopedia, TheBattleScreenWritesTheHandOffAndKeepsRunning)
{
    Form3& battle = testing::startBlankBattle(t);
    battle.battle.EffectsVolume = -900;
    // In a battle, Command12 writes the hand-off with 1 and the effects volume, then opens the
    // encyclopedia while Timer1 keeps running.
    battle.Command12_Click();
    EXPECT_EQ(readSoundHandoff(), (SoundHandoff{1, -900}));
    Encycl* e = t.program.loadedScreen<Encycl>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->visible);
    EXPECT_TRUE(battle.Timer1.enabled);  // the battle is not paused
    // The flag is cleared first, so its return to true shows that closing the encyclopedia asks
    // for focus on the battle.
    battle.focusRequested = false;
    e->Exitencycl_Click();
    EXPECT_EQ(t.program.loadedScreen<Encycl>(), nullptr);
    EXPECT_TRUE(battle.focusRequested);
}

TEST_F(Encyclopedia, InTheEditorTheSameButtonShowsAndHidesTheEditorPanel)
{
    // In editor mode the same button only toggles Panelred and never loads the encyclopedia.
    Form3& battle = testing::startBattleScreen(t, ModeEditor);
    EXPECT_EQ(battle.Command12.caption, "Панель редактора");
    const bool shown = battle.editor.Panelred.visible;
    battle.Command12_Click();
    EXPECT_EQ(battle.editor.Panelred.visible, !shown);
    battle.Command12_Click();
    EXPECT_EQ(battle.editor.Panelred.visible, shown);
    EXPECT_EQ(t.program.loadedScreen<Encycl>(), nullptr);
}

struct HelpScreen : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    // Helppic_Paint is called directly because painting is what prints the file's lines onto the
    // canvas.
    Help& open()
    {
        Help& h = t.program.screen<Help>();
        h.show();
        h.Helppic_Paint();
        return h;
    }
    // The lines printed on the help picture's canvas, each with its text and y position.
    const std::vector<forms::Canvas::PrintedLine>& printed() { return t.program.screen<Help>().Helppic.canvas->printed(); }
};

TEST_F(HelpScreen, PrintsEveryLineOfTheFileInOrder)
{
    writeTextLines(HelpFileName, {"ЗОРГАНТ", "", "F1 — помощь."});
    open();
    ASSERT_EQ(printed().size(), 3u);
    EXPECT_EQ(printed()[0].text, "ЗОРГАНТ");
    EXPECT_EQ(printed()[2].text, "F1 — помощь.");
    // Each line is printed lower than the one before, the empty line included.
    EXPECT_LT(printed()[0].y, printed()[1].y);
    EXPECT_LT(printed()[1].y, printed()[2].y);
}

TEST_F(HelpScreen, ScrollsByAThousandUnitsAPressWithoutLimits)
{
    writeTextLines(HelpFileName, {"первая", "вторая"});
    Help& h = open();
    const double top = printed()[0].y;
    // Each Down press moves every line up by 1000 units and each Up press moves them down by 1000.
    // Five down and seven up end 2000 units below the start, because nothing stops the scroll.
    for (int i = 0; i < 5; ++i) h.Down_Click();
    EXPECT_EQ(printed()[0].y, top - 5000);  // the text moved up by 5000 units
    for (int i = 0; i < 7; ++i) h.Up_Click();
    EXPECT_EQ(printed()[0].y, top + 2000);  // past the start: blank space above the first line
    // After all the repaints the canvas holds only the two lines of the last paint.
    ASSERT_EQ(printed().size(), 2u);
    h.Ok_Click();
    EXPECT_EQ(t.program.loadedScreen<Help>(), nullptr);
}

TEST_F(HelpScreen, AMissingFileIsSaidOnThePicture)
{
    // No help file was written, so the error text is printed as the only line.
    open();
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0].text, "Ошибка чтения файла помощи.");
}

}  // namespace
}  // namespace zorgant
