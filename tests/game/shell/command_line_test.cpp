// The command line: a single game started on a named map as the menu and the file panel
// would start it, the same error as the panel's for a map that does not load (and the
// player back at the menu), and the options the program does not understand.
#include <gtest/gtest.h>

#include "game/frontend/form1.h"
#include "game/games/battlefield_file.h"
#include "game/shell/command_line.h"
#include "game/games/form3.h"
#include "game/games/world.h"
#include "game/program/dialog.h"
#include "game/program/launch_record.h"
#include "platform/base/binary_record.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::TestProgram;

// Writes a map file under the given name: unit rows parked, border closed, one leader per side at
// cells 10,10 and 90,90, and the view at cell 5 on both axes unless viewX overrides the horizontal
// position.
void storeMap(const std::string& name, double viewX = 5.0 * CellSize)
{
    Battle map;
    parkUnitRows(map);
    closeBorder(map);
    placeUnit(map, true, KindLeader, 10, 10);
    placeUnit(map, false, KindLeader, 90, 90);
    map.ViewX = viewX;
    map.ViewY = 5.0 * CellSize;
    // The battlefield is built in memory and only then saved under the name, in the Map variant
    // that the quick start reads.
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(map, image, BattlefieldVariant::Map);
    image.saveAs(name);
}

// Each test runs in a TempFolder with a pictures folder made in SetUp. start() parses the command
// line "--map name" exactly as the program would and hands the result to startUp.
struct QuickStart : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    void SetUp() override { testing::makePicturesFolder(); }
    void start(const std::string& map) { startUp(t.program, parseCommandLine({"--map", map})); }
};

TEST_F(QuickStart, TheNamedMapIsPlayedAtOnceWithTheSettingsTheMenuKeeps)
{
    storeMap("поле.map");
    // The stored record starts from the menu defaults and then sets editor mode, tick interval 1,
    // faction 1 and sound off. The asserts below show that the interval reaches Timer1, while
    // file.bin ends up holding the listed bytes.
    LaunchRecord stored = withMenuDefaults({});
    stored.Mode = ModeEditor;
    stored.TickInterval = 1;
    stored.Faction = 1;
    stored.SoundOff = 1;
    writeLaunchRecord(stored);
    start("поле.map");
    Form3* battle = t.program.loadedScreen<Form3>();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->visible);
    EXPECT_FALSE(battle->files.Sandl.visible);
    EXPECT_TRUE(battle->Timer1.enabled);
    EXPECT_EQ(battle->Timer1.interval, 1);
    EXPECT_EQ(battle->battle.CurrentFile, "поле.map");
    // Row 0 is the player's leader, placed first by storeMap. Its X is in position units: 10 *
    // CellSize.
    EXPECT_EQ(battle->battle.UnitTable[0].Kind, KindLeader);
    EXPECT_EQ(battle->battle.UnitTable[0].X, 10 * CellSize);
    EXPECT_EQ(battle->battle.PlayerName, "ЗОТ - 1.1");
    EXPECT_FALSE(t.program.screen<Form1>().visible);
    // The launch record as "Одиночная игра" writes it.
    const std::vector<unsigned char> expected{3, 0, 1, 0, 1, 0, 1, 0, 0xA8, 0xFD, 0xA8, 0xFD, 30, 0, 0, 0, 0};
    EXPECT_EQ(fileBytes("file.bin"), expected);
    EXPECT_FALSE(std::filesystem::exists("name.txt"));  // taken by the battle screen
}

TEST_F(QuickStart, AMapThatDoesNotLoadShowsThePanelsErrorAndReturnsToTheMenu)
{
    storeMap("испорчена.map", 1e12);  // a view so far off that placing it overflows
    std::filesystem::create_directory("папка.map");
    std::filesystem::create_directory("карты");
    storeMap("карты/рядом.map");  // there, but not in the game folder itself
    // Four failing names: a missing file, a file whose view overflows, a directory named like a
    // map, and a map in a subfolder. Each gets a fresh TestProgram so that one failed start leaves
    // nothing behind for the next. Each must leave no battle screen, the menu visible, and an
    // error dialog quoting the name as given.
    for (const std::string name : {"нет.map", "испорчена.map", "папка.map", "карты/рядом.map"}) {
        TestProgram t;
        startUp(t.program, parseCommandLine({"--map", name}));
        EXPECT_EQ(t.program.loadedScreen<Form3>(), nullptr) << name;
        EXPECT_TRUE(t.program.screen<Form1>().visible) << name;
        ASSERT_NE(t.program.loadedScreen<Dialog>(), nullptr) << name;
        EXPECT_EQ(t.program.globals.DialogCode, DialogError) << name;
        EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся загрузить файл \"" + name + "\".") << name;
    }
}

// With no arguments the map is empty and perf is off. Option order does not matter, and --replay
// takes a path and leaves the map empty. Refused: --map without a value, a name not ending in
// .map, an unknown option, a bare name, --replay without a value, and --map together with
// --replay. Each throws CommandLineError, and front() names the failing case.
TEST(CommandLine, OptionsAreReadOrRefusedWithAReason)
{
    const CommandLine none = parseCommandLine({});
    EXPECT_TRUE(none.map.empty());
    EXPECT_FALSE(none.perf);
    const CommandLine both = parseCommandLine({"--perf", "--map", "Полигон.map"});
    EXPECT_EQ(both.map, "Полигон.map");
    EXPECT_TRUE(both.perf);
    const CommandLine watching = parseCommandLine({"--replay", "replays/бой.replay"});
    EXPECT_EQ(watching.replay, "replays/бой.replay");
    EXPECT_TRUE(watching.map.empty());
    const std::vector<std::vector<std::string>> refused = {
        {"--map"}, {"--map", "Полигон.sav"}, {"--map", "Полигон"}, {"--speed", "1"}, {"Полигон.map"},
        {"--replay"}, {"--map", "Полигон.map", "--replay", "бой.replay"},
    };
    for (const auto& arguments : refused) EXPECT_THROW(parseCommandLine(arguments), CommandLineError) << arguments.front();
}

// The map itself is valid; only the pictures folder is gone. Start-up then opens neither screen
// and ends with a fatal dialog.
TEST_F(QuickStart, OutsideTheGameFolderNoMapIsOpened)
{
    storeMap("поле.map");
    std::filesystem::remove("pictures");
    start("поле.map");
    EXPECT_EQ(t.program.loadedScreen<Form3>(), nullptr);
    EXPECT_EQ(t.program.loadedScreen<Form1>(), nullptr);
    EXPECT_EQ(t.program.globals.DialogCode, DialogFatal);
}

// --perf alone goes to the menu with no battle, and difficulty stays 0.
TEST_F(QuickStart, WithoutAMapTheProgramStartsAtTheMenu)
{
    startUp(t.program, parseCommandLine({"--perf"}));
    EXPECT_TRUE(t.program.screen<Form1>().visible);
    EXPECT_EQ(t.program.loadedScreen<Form3>(), nullptr);
    EXPECT_EQ(t.program.globals.Difficulty, 0);
}

}  // namespace
}  // namespace zorgant
