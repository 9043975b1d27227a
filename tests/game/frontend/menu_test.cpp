// The main menu and the launch record: what a first start shows, what a launch writes,
// and the settings panel's behaviours that matter.
#include <gtest/gtest.h>

#include "game/frontend/form1.h"
#include "game/frontend/start_up.h"
#include "game/games/form3.h"
#include "game/program/launch_record.h"
#include "platform/base/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::TestProgram;
using testing::writeBytes;

// SetUp only makes the pictures folder, and each test calls start itself, so it can change the
// folder before Main runs.
struct Menu : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    Form1& menu() { return t.program.screen<Form1>(); }
    void SetUp() override { testing::makePicturesFolder(); }
    void start() { Main(t.program); }
};

TEST_F(Menu, StartedOutsideTheGameFolderItStopsAndNamesThePicturesFolder)
{
    // Without the pictures folder Main reports a fatal error, loads no menu and writes no launch
    // record.
    std::filesystem::remove("pictures");
    start();
    EXPECT_EQ(t.program.loadedScreen<Form1>(), nullptr);
    EXPECT_EQ(t.program.globals.DialogCode, DialogFatal);
    const std::string expected = "Не найдена папка с картинками игры: " + (std::filesystem::current_path() / "pictures").string();
    // rfind with position 0 is a prefix check: more text may follow the folder's path.
    EXPECT_EQ(t.program.globals.DialogMessage.rfind(expected, 0), 0u) << t.program.globals.DialogMessage;
    EXPECT_FALSE(std::filesystem::exists("file.bin"));
}

TEST_F(Menu, FirstStartInAnEmptyFolderShowsTheDefaults)
{
    start();
    EXPECT_TRUE(std::filesystem::exists("file.bin"));
    EXPECT_TRUE(std::filesystem::exists("name.txt"));
    // A first start creates an empty name file.
    EXPECT_EQ(std::filesystem::file_size("name.txt"), 0u);
    EXPECT_EQ(t.program.globals.CurrentScreen, ScreenForm1);
    // Command5 opens the settings panel, Picture1.
    menu().Command5.click();
    EXPECT_TRUE(menu().Picture1.visible);
    // 50 ms: the named step "×1", or the game's own bar under "Классическое управление".
    EXPECT_EQ(menu().Hspeed.value(), speedStepOf(50));
    EXPECT_EQ(menu().speedReadout.caption, "×1");
    menu().Klassika.setValue(1);
    EXPECT_EQ(menu().Hspeed.value(), -50);
    // Both volumes default to -600 and sound absorption to 30.
    EXPECT_EQ(menu().gromkostmusic.value(), -600);
    EXPECT_EQ(menu().gromkostzvukov.value(), -600);
    EXPECT_EQ(menu().Kofpogl.value(), 30);
    EXPECT_EQ(menu().Label2.caption, "Танки");
    EXPECT_EQ(menu().Label4.caption, "Звуковое сопровождение: вкл.");
    EXPECT_EQ(menu().DIFF.caption, "Сложность для миссий: легко");
    EXPECT_EQ(menu().Label1.caption, "Скорость игры: ");
    EXPECT_EQ(menu().Check1.value(), 0);
    EXPECT_EQ(menu().UFOfl.value(), 0);
    EXPECT_EQ(menu().Text1.text(), "ЗОТ - 1.1");
}

TEST_F(Menu, NewGameWritesSeventeenBytesWithTheGapsZero)
{
    start();
    menu().Command1.click();
    const std::vector<unsigned char> bytes = fileBytes("file.bin");
    // The whole record is compared, so a gap byte that is not zero fails the test.
    const std::vector<unsigned char> expected{2, 0, 50, 0, 0, 0, 0, 0, 0xA8, 0xFD, 0xA8, 0xFD, 30, 0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);
    EXPECT_FALSE(menu().visible);
    EXPECT_TRUE(t.program.screen<Form3>().visible);
    // The player's name reaches the battle screen through name.txt.
    EXPECT_EQ(t.program.screen<Form3>().battle.PlayerName, "ЗОТ - 1.1");  // handed over in name.txt
}

TEST(PlayerNameFile, IsOneLineInTheCyrillicCodePage)
{
    TempFolder folder;
    // The name is written one byte per character with a CR LF ending, and reading it back gives
    // the same text.
    writePlayerName("ЗОТ - 1.1");
    EXPECT_EQ(fileBytes("name.txt"), (std::vector<unsigned char>{0xC7, 0xCE, 0xD2, ' ', '-', ' ', '1', '.', '1', '\r', '\n'}));
    EXPECT_EQ(readPlayerName(), "ЗОТ - 1.1");
}

TEST_F(Menu, EachLaunchButtonWritesItsMode)
{
    // Member pointers pair each launch handler with the mode it should write: Command1 2, Onegame
    // 3, Command4 1.
    const std::pair<void (Form1::*)(), int> buttons[] = {
        {&Form1::Command1_Click, 2}, {&Form1::Onegame_Click, 3}, {&Form1::Command4_Click, 1}};
    start();
    for (const auto& [handler, mode] : buttons) {
        (menu().*handler)();
        EXPECT_EQ(readLaunchRecord().Mode, mode);
    }
}

TEST_F(Menu, LaunchKeepsTheBytesOfTheGapsAsTheyWere)
{
    // Byte 18 is the classic-controls setting; what follows it belongs to nobody.
    writeBytes("file.bin", {0, 0xEE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xDD, 0, 0xCC, 0, 1, 0x77});
    start();
    menu().Onegame.click();
    const std::vector<unsigned char> bytes = fileBytes("file.bin");
    // The 19 bytes written become 18: the launch keeps the gap bytes and classic controls, but
    // drops the byte past the record.
    ASSERT_EQ(bytes.size(), 18u);  // the record's own bytes: what stood past them is gone
    EXPECT_EQ(bytes[1], 0xEE);
    EXPECT_EQ(bytes[13], 0xDD);
    EXPECT_EQ(bytes[15], 0xCC);
    EXPECT_EQ(bytes[17], 1);
    // The launch writes its own mode, 3 for Onegame, into byte 0.
    EXPECT_EQ(bytes[0], 3);
}

TEST_F(Menu, ClassicControlsIsKeptInByte18AndTheRecordStays17BytesUntilItIsSwitchedOn)
{
    start();
    menu().Onegame.click();
    // With classic controls off, a launch writes 17 bytes.
    EXPECT_EQ(fileBytes("file.bin").size(), 17u);
    EXPECT_FALSE(t.program.screen<Form3>().ClassicControls);

    // A new start of the program: its settings panel shows the stored setting, the player
    // sets it and starts a single game.
    const auto relaunch = [](TestProgram& p, int shown, int chosen) -> Form3& {
        Main(p.program);
        Form1& m = p.program.screen<Form1>();
        m.Command5.click();
        EXPECT_EQ(m.Klassika.value(), shown);
        m.Klassika.setValue(chosen);
        m.Onegame.click();
        return p.program.screen<Form3>();
    };
    TestProgram again;
    // Switching it on makes the record 18 bytes, with 1 at index 17, and hands the setting to the
    // battle screen.
    const Form3& switchedOn = relaunch(again, 0, 1);
    const std::vector<unsigned char> bytes = fileBytes("file.bin");
    ASSERT_EQ(bytes.size(), 18u);
    EXPECT_EQ(bytes[17], 1);
    EXPECT_TRUE(switchedOn.ClassicControls);
    EXPECT_EQ(switchedOn.settings.Klassika.value(), 1);

    // Switched off again, the record is its 17 bytes again.
    TestProgram third;
    const Form3& switchedOff = relaunch(third, 1, 0);
    EXPECT_EQ(fileBytes("file.bin").size(), 17u);
    EXPECT_FALSE(switchedOff.ClassicControls);
}

TEST_F(Menu, FactionReplacesTheNameButANameTypedAfterwardsStays)
{
    start();
    menu().Command5.click();
    menu().Text1.setText("Вася");
    // The faction button Command7[1] replaces the typed name with that faction's default name and
    // sets the faction label.
    menu().Command7[1].click();
    EXPECT_EQ(menu().Text1.text(), "ЗОП - 1.1");
    EXPECT_EQ(menu().Label2.caption, "Пауки");
    menu().Text1.setText("Петя, сын Васи");
    menu().Onegame.click();
    EXPECT_EQ(readLaunchRecord().Faction, 1);
    // The battle screen receives the name only up to the first comma.
    EXPECT_EQ(t.program.screen<Form3>().battle.PlayerName, "Петя");  // up to the comma
}

TEST_F(Menu, LoudestVolumeAndNoAbsorptionAreWrittenAsZeroAndComeBackAsDefaults)
{
    start();
    menu().Command5.click();
    menu().Klassika.setValue(1);  // the game's own bar of milliseconds
    menu().gromkostmusic.setValue(0);
    menu().Kofpogl.setValue(0);
    // With classic controls, a bar value of -1 means an interval of 1 ms.
    menu().Hspeed.setValue(-1);
    // Command9[1] switches the sound off.
    menu().Command9[1].click();
    menu().Check1.setValue(1);
    menu().UFOfl.setValue(1);
    menu().Command4.click();
    const LaunchRecord written = readLaunchRecord();
    // The loudest volume and no absorption are both stored as 0.
    EXPECT_EQ(written.MusicVolume, 0);
    EXPECT_EQ(written.SoundAbsorption, 0);
    EXPECT_EQ(written.TickInterval, 1);
    EXPECT_EQ(written.SoundOff, 1);
    EXPECT_EQ(written.CentredWindows, 1);
    EXPECT_EQ(written.UfosEnabled, 1);

    TestProgram restarted;
    Main(restarted.program);
    Form1& again = restarted.program.screen<Form1>();
    // On the restart the stored zeros come back as the defaults, -600 and 30, while the interval
    // and sound off keep their stored values.
    EXPECT_EQ(again.MusicVolume, -600);
    EXPECT_EQ(again.SoundAbsorption, 30);
    EXPECT_EQ(again.TickInterval, 1);
    EXPECT_EQ(again.SoundOff, 1);
    EXPECT_EQ(again.PlayerName, "ЗОТ - 1.1");
}

TEST_F(Menu, DifficultyIsEasyAfterEveryStart)
{
    start();
    menu().Command5.click();
    // Command10[2] sets the hard difficulty for missions; it lives only in the globals, not in the
    // launch record.
    menu().Command10[2].click();
    EXPECT_EQ(t.program.globals.Difficulty, 2);
    EXPECT_EQ(menu().DIFF.caption, "Сложность для миссий: трудно");
    menu().Command1.click();
    // Main run again on the same program sets the difficulty back to easy.
    Main(t.program);
    EXPECT_EQ(t.program.globals.Difficulty, 0);
}

// A folder where the record or the name file should be: the menu still comes up with
// the defaults and says that something is wrong; a launch that cannot write its files
// keeps the menu.
TEST_F(Menu, AFolderInPlaceOfItsFilesLeavesTheMenuWorking)
{
    for (const char* file : {"file.bin", "name.txt"}) {
        // Each file gets a fresh folder and program, so the directory made for one file does not
        // affect the other.
        TempFolder inner;
        TestProgram p;
        testing::makePicturesFolder();
        std::filesystem::create_directory(file);
        Main(p.program);
        Form1& m = p.program.screen<Form1>();
        EXPECT_TRUE(m.visible) << file;
        m.Command5.click();
        m.Klassika.setValue(1);  // the game's own bar of milliseconds
        EXPECT_EQ(m.Hspeed.value(), -50) << file;
        // DialogCode is reset so that the check below sees the launch's own report, not the one
        // from starting up.
        p.program.globals.DialogCode = 0;
        m.Onegame.click();
        EXPECT_TRUE(m.visible) << file;
        EXPECT_EQ(p.program.loadedScreen<Form3>(), nullptr) << file;
        EXPECT_EQ(p.program.globals.DialogCode, DialogError) << file;
        EXPECT_EQ(p.program.globals.DialogMessage, UnexpectedErrorText) << file;
        // The failed launch does not replace the directory.
        EXPECT_TRUE(std::filesystem::is_directory(file));
    }
}

TEST_F(Menu, OkAndExitWriteNothing)
{
    start();
    const auto before = fileBytes("file.bin");
    menu().Command5.click();
    // Changing the faction in the panel and leaving with OK (Command8) writes nothing.
    menu().Command7[1].click();
    menu().Command8.click();
    EXPECT_FALSE(menu().Picture1.visible);
    // Command3 ends the program, again without writing.
    menu().Command3.click();
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(fileBytes("file.bin"), before);
    EXPECT_EQ(std::filesystem::file_size("name.txt"), 0u);
}

TEST_F(Menu, ReturningFromAGameLaunchesWithTheSettingsTheMenuHeld)
{
    start();
    menu().Command5.click();
    menu().gromkostzvukov.setValue(-1234);
    menu().Onegame.click();
    // The file is overwritten with zeros while the game runs; the next launch writes the settings
    // the menu holds, not the file's.
    writeBytes("file.bin", std::vector<unsigned char>(17, 0));  // somebody changed the file meanwhile
    menu().show();
    menu().Onegame.click();
    EXPECT_EQ(readLaunchRecord().EffectsVolume, -1234);
}

TEST_F(Menu, AuthorProgramIsStartedFromTheProgramsFolderOrReported)
{
    start();
    // Command2 starts Автор.exe from programFolder, not from the current folder.
    t.program.programFolder = "/opt/zorgant";
    menu().Command2.click();
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0], std::filesystem::path("/opt/zorgant/Автор.exe"));
    // The start fails by default and is reported with code 2; with startSucceeds set, no report is
    // made.
    EXPECT_EQ(t.program.globals.DialogCode, 2);
    EXPECT_EQ(t.program.globals.DialogMessage, "Не найдено приложение \"Автор.exe\"");
    t.program.globals.DialogCode = 0;
    t.startSucceeds = true;
    menu().Command2.click();
    EXPECT_EQ(t.program.globals.DialogCode, 0);
}

TEST(LaunchRecordDefaults, DamagedValuesAreBroughtIntoTheSettingsRanges)
{
    LaunchRecord damaged;
    damaged.TickInterval = -7;
    damaged.Faction = 9;
    damaged.SoundOff = -1;
    damaged.MusicVolume = 500;
    damaged.EffectsVolume = -32000;
    damaged.SoundAbsorption = 250;
    damaged.CentredWindows = 7;
    damaged.UfosEnabled = 2;
    // The tick interval is brought into 1 to 5000, the faction and the on/off flags into 0 to 1,
    // the volumes into -3000 to 0, and the absorption up to 100.
    const LaunchRecord r = withMenuDefaults(damaged);
    EXPECT_EQ(r.TickInterval, 1);
    EXPECT_EQ(r.Faction, 1);
    EXPECT_EQ(r.SoundOff, 0);
    EXPECT_EQ(r.MusicVolume, 0);
    EXPECT_EQ(r.EffectsVolume, -3000);
    EXPECT_EQ(r.SoundAbsorption, 100);
    EXPECT_EQ(r.CentredWindows, 1);
    EXPECT_EQ(r.UfosEnabled, 1);
    LaunchRecord huge;
    huge.TickInterval = 32000;
    EXPECT_EQ(withMenuDefaults(huge).TickInterval, 5000);
}

}  // namespace
}  // namespace zorgant
