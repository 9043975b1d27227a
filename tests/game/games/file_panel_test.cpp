// The file panel: saving, loading and deleting games and maps, the list of saved games'
// names, and the failures the player hears and sees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "game/games/battlefield_file.h"
#include "game/games/world.h"
#include "platform/base/text_file.h"
#include "tests/support/battle_screen.h"
#include "tests/support/interrupted_write.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

struct FilePanel : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    int beeps = 0;
    // Points at the screen that startBlankBattle returns. It stays null until SetUp has run, so
    // the helpers below work only inside a test body.
    Form3* s = nullptr;

    void SetUp() override
    {
        // An empty SVNAME.txt is the list of saved games' names. A save adds a record of three
        // lines to it: the file name, the player name and the UFO setting. The list must exist,
        // because a save without it beeps (see WithoutTheNameListASaveBeepsAfterWritingTheImage).
        writeTextLines("SVNAME.txt", {});
        // The beep hook captures this, so each beep the screen makes adds one to beeps for as long
        // as the fixture lives.
        t.program.beep = [this] { ++beeps; };
        s = &testing::startBlankBattle(t);
    }

    // Puts a player tank at cell (10,10), an enemy unit at (20,20) and a player construction
    // centre at (5,5), so that a saved image holds something a load can be checked against. Later
    // tests find that building standing in BuildingTable[1].
    void placeSomeThings()
    {
        placeUnit(s->battle, true, KindTank, 10, 10);
        placeUnit(s->battle, false, KindBlackDeath, 20, 20);
        placeBuilding(s->rules, BuildingConstructionCentre, SidePlayer, 5, 5);
    }

    // Command14_Click closes whatever panel an earlier step left open, so saves can follow one
    // another. Command8_Click then opens the panel for saving. A name without an extension gets
    // ".sav" appended, so "abc" and "abc.sav" name the same file.
    void saveGame(const std::string& name)
    {
        s->files.Command14_Click();
        s->Command8_Click();
        s->files.filenam.setText(name);
        s->files.Save_Click();
    }
};

TEST_F(FilePanel, SavingAGameWritesTheImageAndANameRecord)
{
    // A successful save writes an image of SavedGameFileSize + MinedValuesSize bytes. It appends
    // the record {file, player name, UFO flag}, closes the panel and restarts the timer, all
    // without a beep.
    placeSomeThings();
    s->battle.PlayerName = "Петя";
    s->battle.UfosEnabled = 1;
    saveGame("abc");
    ASSERT_TRUE(std::filesystem::exists("abc.sav"));
    EXPECT_EQ(std::filesystem::file_size("abc.sav"), SavedGameFileSize + MinedValuesSize);
    EXPECT_EQ(readTextLines("SVNAME.txt"), (std::vector<std::string>{"abc.sav", "Петя", "1"}));
    EXPECT_FALSE(s->files.Sandl.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_TRUE(s->Command3.enabled);
    EXPECT_EQ(beeps, 0);
}

TEST_F(FilePanel, SavingTwiceUnderOneNameReplacesItsRecord)
{
    // The first "abc.sav" record carries the fixture's default name. The third save then replaces
    // that record where it stands instead of appending one, so "other.sav" stays second. UFOs were
    // never enabled here, hence "0".
    saveGame("abc.sav");
    saveGame("other");
    s->battle.PlayerName = "Вася";
    saveGame("abc.sav");
    EXPECT_EQ(readTextLines("SVNAME.txt"),
              (std::vector<std::string>{"abc.sav", "Вася", "0", "other.sav", "ЗОТ - 1.1", "0"}));
    // Rewriting the list leaves a SVNAME$$.txt file beside it.
    EXPECT_TRUE(std::filesystem::exists("SVNAME$$.txt"));
}

TEST_F(FilePanel, DeletingRemovesTheFileAndItsRecord)
{
    saveGame("one");
    saveGame("two");
    s->files.Command14_Click();
    // Command10_Click opens the panel for deleting with the name box hidden, so a name can only be
    // picked from File1.
    s->Command10_Click();
    EXPECT_FALSE(s->files.filenam.visible);
    s->files.File1.pick(0);
    EXPECT_EQ(s->files.filenam.text(), "one.sav");
    // Delet_Click only asks. Its question panel opens directly under Sandl, at Sandl.top +
    // Sandl.height, and names the file in quotes. Command13_Click(1) is the confirmation that
    // removes the file and its three-line record.
    s->files.Delet_Click();
    EXPECT_TRUE(s->files.Podtdelpic.visible);
    EXPECT_EQ(s->files.Label10.caption, "Вы действительно хотите удалить файл \"one.sav\"?");
    EXPECT_EQ(s->files.Podtdelpic.top, s->files.Sandl.top + s->files.Sandl.height);
    s->files.Command13_Click(1);
    EXPECT_FALSE(std::filesystem::exists("one.sav"));
    EXPECT_EQ(readTextLines("SVNAME.txt"), (std::vector<std::string>{"two.sav", "ЗОТ - 1.1", "0"}));
    EXPECT_FALSE(s->files.Sandl.visible);
    EXPECT_TRUE(s->Timer1.enabled);
}

TEST_F(FilePanel, DeletingAFileThatIsGoneIsReported)
{
    // Confirming a name that has no file gives exactly one beep and the error "Не найден файл.",
    // and leaves the timer stopped.
    s->Command10_Click();
    s->files.filenam.setText("ghost.sav");
    s->files.Command13_Click(1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    EXPECT_EQ(t.program.globals.DialogMessage, "Не найден файл.");
    EXPECT_FALSE(s->Timer1.enabled);
}

TEST_F(FilePanel, WithoutTheNameListASaveBeepsAfterWritingTheImage)
{
    // The image is written before the list is touched. Without the list the save still counts as
    // failed: beep, panel left open, timer off.
    std::filesystem::remove("SVNAME.txt");
    saveGame("abc");
    EXPECT_TRUE(std::filesystem::exists("abc.sav"));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(s->files.Sandl.visible);
    EXPECT_FALSE(s->Timer1.enabled);
}

TEST_F(FilePanel, ASavedGameLoadsBackWithItsNameAndUfoSetting)
{
    placeSomeThings();
    s->battle.PlayerName = "Петя";
    s->battle.UfosEnabled = 1;
    s->battle.TickCount = 777;
    saveGame("abc");
    // The state is spoiled after the save (unit 0 dead, another name, UFOs off), so every check
    // below can pass only if the load restored it. Unit 0's HP comes back as 800 and TickCount as
    // 777.
    s->battle.UnitTable[0].HP = 0;
    s->battle.PlayerName = "кто-то";
    s->battle.UfosEnabled = 0;
    s->files.Command14_Click();
    // Command9_Click opens the panel for loading saved games. After a load the list goes back to
    // "*.map".
    s->Command9_Click();
    s->files.filenam.setText("abc.sav");
    s->files.Load_Click();
    EXPECT_EQ(s->battle.UnitTable[0].HP, 800);
    EXPECT_EQ(s->battle.TickCount, 777);
    EXPECT_TRUE(s->battle.BuildingTable[1].standing());
    EXPECT_EQ(s->battle.PlayerName, "Петя");
    EXPECT_EQ(s->battle.UfosEnabled, 1);
    EXPECT_EQ(s->SOOBSHlbl.caption, "loaded");
    EXPECT_EQ(s->battle.FogGrid(5, 5), FogHidden);
    EXPECT_FALSE(s->files.Sandl.visible);
    EXPECT_EQ(s->files.File1.pattern(), "*.map");
    EXPECT_TRUE(s->Timer1.enabled);
}

TEST_F(FilePanel, ASavedGameNameWhileTheListShowsMapsReadsNothing)
{
    placeSomeThings();
    saveGame("abc");
    s->files.Command14_Click();
    // Saveorload_Click switches the list to maps. A ".sav" name typed there is not loaded, so the
    // battle keeps its building and the panel stays open over a running timer. An empty name does
    // nothing either.
    s->files.Saveorload_Click();
    s->battle.FogGrid(3, 3) = 0;
    s->files.filenam.setText("abc.sav");
    s->files.Load_Click();
    EXPECT_TRUE(s->battle.BuildingTable[1].standing());  // nothing was cleared or read
    EXPECT_EQ(s->battle.FogGrid(3, 3), FogHidden);
    EXPECT_TRUE(s->files.Sandl.visible);
    EXPECT_TRUE(s->Timer1.enabled);
    s->files.filenam.setText("");
    s->files.Load_Click();
    EXPECT_TRUE(s->battle.BuildingTable[1].standing());
}

TEST_F(FilePanel, AMissingMapIsReportedWithItsName)
{
    // A map that cannot be opened gives one beep and an error that quotes the name. Failing to
    // load creates no file.
    s->files.filenam.setText("нет.map");
    s->files.Load_Click();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся загрузить файл \"нет.map\".");
    EXPECT_FALSE(std::filesystem::exists("нет.map"));  // loading creates nothing
}

TEST_F(FilePanel, AFolderNamedAsTheFileIsAFailedLoadOrSave)
{
    // A folder carrying a file's name fails each way. Loading it gives the load error. Saving over
    // it beeps and leaves both the folder and the panel as they were. Deleting it reports "Не
    // найден файл." and keeps the folder.
    std::filesystem::create_directory("dir.map");
    s->files.filenam.setText("dir.map");
    s->files.Load_Click();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся загрузить файл \"dir.map\".");
    std::filesystem::create_directory("dir.sav");
    saveGame("dir");
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(std::filesystem::is_directory("dir.sav"));
    EXPECT_TRUE(s->files.Sandl.visible);
    s->files.Command14_Click();
    s->Command10_Click();
    s->files.filenam.setText("dir.sav");
    s->files.Command13_Click(1);
    EXPECT_EQ(t.program.globals.DialogMessage, "Не найден файл.");
    EXPECT_TRUE(std::filesystem::is_directory("dir.sav"));
}

// A save killed at any step (a logout, a power cut) leaves the complete old saved game or
// the complete new one, and the complete old or new list of names: never an empty or torn
// file that the list would offer.
TEST_F(FilePanel, ASaveKilledAtAnyStepLeavesTheOldOrTheNewFiles)
{
    placeSomeThings();
    // The old saved game is complete too; a save writes over it in place and keeps the
    // bytes the image leaves alone, so the new one is what a finished save makes of it.
    const std::vector<unsigned char> oldSave(SavedGameFileSize, 7);
    // One pass starts without abc.sav and one with the complete old save. The list starts empty in
    // both.
    for (const bool existed : {false, true}) {
        const auto before = [&] {
            std::filesystem::remove("abc.sav");
            if (existed) testing::writeBytes("abc.sav", oldSave);
            writeTextLines("SVNAME.txt", {});
        };
        before();
        // Step 0 lets the save run through. The files it leaves are the new save and the new list
        // that every cut-short run is compared with.
        ASSERT_EQ(testing::killedAfter(0, [this] { saveGame("abc"); }), testing::WriteEnd::Finished);
        const std::vector<unsigned char> newSave = testing::fileBytes("abc.sav"), newList = testing::fileBytes("SVNAME.txt");
        ASSERT_EQ(newSave.size(), SavedGameFileSize + MinedValuesSize);
        // Each step restores the starting files and cuts the save one step later. The loop ends at
        // the first step at which the save is reported Finished, so every point where it can be
        // cut is tried.
        for (int step = 1;; ++step) {
            before();
            const testing::WriteEnd end = testing::killedAfter(step, [this] { saveGame("abc"); });
            ASSERT_NE(end, testing::WriteEnd::Failed);
            if (end == testing::WriteEnd::Finished) break;
            // When there was no old save, a cut save may leave no abc.sav at all. Any abc.sav that
            // does exist must be the old one or the complete new one.
            if (existed || std::filesystem::exists("abc.sav")) {
                const std::vector<unsigned char> save = testing::fileBytes("abc.sav");
                EXPECT_TRUE((existed && save == oldSave) || save == newSave) << "step " << step << ": " << save.size() << " bytes";
            }
            const std::vector<unsigned char> list = testing::fileBytes("SVNAME.txt");
            // An empty list is the list as it was before the save.
            EXPECT_TRUE(list.empty() || list == newList) << "step " << step;
        }
    }
}

TEST_F(FilePanel, NamesOutsideTheGameFolderAreRefused)
{
    std::filesystem::create_directory("sub");
    // A name with a folder part is refused with a beep, and nothing is written into sub. On
    // loading, "../x.map" fails with the ordinary load error.
    saveGame("sub/abc");
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(std::filesystem::exists("sub/abc.sav"));
    s->files.Command14_Click();
    s->files.Saveorload_Click();
    s->files.filenam.setText("../x.map");
    s->files.Load_Click();
    EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся загрузить файл \"../x.map\".");
}

TEST_F(FilePanel, ANameTheCodePageCannotHoldIsRefusedWithABeep)
{
    // Stored in the list it would come back with question marks and never be found.
    for (const char* name : {"игра\u2713", "\u65e5\u672c", "save\U0001F600"}) {
        // Each name is refused before anything is written: the panel stays open and the timer
        // stays off. That gives three beeps, an empty list and no .sav file in the folder.
        saveGame(name);
        EXPECT_TRUE(s->files.Sandl.visible) << name;
        EXPECT_FALSE(s->Timer1.enabled) << name;
    }
    EXPECT_EQ(beeps, 3);
    EXPECT_TRUE(readTextLines("SVNAME.txt").empty());
    for (const auto& entry : std::filesystem::directory_iterator(".")) EXPECT_NE(entry.path().extension(), ".sav") << entry.path();
    // Cyrillic letters, Ё and № fit the code page, so this name saves without a beep and becomes
    // the list's first record.
    saveGame("Ёжик №1");
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(readTextLines("SVNAME.txt").front(), "Ёжик №1.sav");
}

TEST_F(FilePanel, ANameWithAControlCharacterIsRefusedAndTheListStaysWhole)
{
    // A pasted name with line breaks would add false records to the list of names.
    const char* const names[] = {"p1\r\nEVIL\r\n1", "две\nстроки", "tab\there", "звонок\a", "del\x7f"};
    for (const char* name : names) {
        saveGame(name);
        EXPECT_TRUE(s->files.Sandl.visible) << name;
        EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся сохранить файл \"" + std::string(name) + "\".");
    }
    // One beep per refused name, and each refusal quotes the name exactly as typed.
    EXPECT_EQ(beeps, static_cast<int>(std::size(names)));
    EXPECT_TRUE(readTextLines("SVNAME.txt").empty());
    for (const auto& entry : std::filesystem::directory_iterator(".")) EXPECT_NE(entry.path().extension(), ".sav") << entry.path();
    saveGame("p1");
    // After all the refusals, the one clean save adds exactly one three-line record.
    EXPECT_EQ(readTextLines("SVNAME.txt").size(), 3u);
}

TEST_F(FilePanel, ANameIsStoredWheneverTheFolderCanHoldItAndRefusedAloudWhenNot)
{
    // The longest name a folder holds is 255 bytes: its scratch copy's name would be longer.
    const std::string longest(255 - 4, 'a'), tooLong(256 - 4, 'b');
    saveGame(longest);
    EXPECT_FALSE(s->files.Sandl.visible);
    EXPECT_TRUE(std::filesystem::is_regular_file(longest + ".sav"));
    EXPECT_EQ(readTextLines("SVNAME.txt").front(), longest + ".sav");
    saveGame(longest);  // and once more over the first copy
    EXPECT_FALSE(s->files.Sandl.visible);
    EXPECT_EQ(beeps, 0);
    saveGame(tooLong);
    EXPECT_TRUE(s->files.Sandl.visible);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся сохранить файл \"" + tooLong + "\".");
    // The refused name adds no record, and no ".new" file is left behind in the folder.
    EXPECT_EQ(readTextLines("SVNAME.txt").size(), 3u);
    for (const auto& entry : std::filesystem::directory_iterator(".")) EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

TEST_F(FilePanel, AMapStoredBySpidersGivesATankPlayerTanks)
{
    Battle map;
    parkUnitRows(map);
    // The map keeps spiders on the player's side (row 0) and a tank on the enemy's side (row 101).
    // Loading it for a player who plays tanks swaps the kinds: row 0 becomes a tank and row 101
    // KindBlackDeath.
    placeUnit(map, true, KindBlackDeath, 10, 10);
    placeUnit(map, false, KindTank, 30, 30);
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(map, image, BattlefieldVariant::Map);
    image.saveAs("spiders.map");
    s->files.filenam.setText("spiders.map");
    s->files.Load_Click();
    EXPECT_EQ(s->battle.UnitTable[0].Kind, KindTank);
    EXPECT_EQ(s->battle.UnitTable[101].Kind, KindBlackDeath);
}

// A small battlefield that runs: both leaders and a building of each side.
Battle runnableBattlefield()
{
    Battle map;
    parkUnitRows(map);
    closeBorder(map);
    placeUnit(map, true, KindLeader, 10, 10);
    placeUnit(map, false, KindLeader, 90, 90);
    // Fills one building row as standing with BuildingStartHP and SelSlot -1, the value the
    // start's rows carry.
    auto building = [&map](int row, int kind, int side, int x, int y) {
        BuildingRow& r = map.BuildingTable[row];
        r.Kind = kind;
        r.Side = side;
        r.X = x;
        r.Y = y;
        r.HP = BuildingStartHP;
        r.SelSlot = -1;
    };
    building(1, BuildingSolarBattery, SidePlayer, 20, 20);
    building(2, BuildingWeaponsFactory, SideEnemy, 70, 70);
    map.ViewX = 5.0 * CellSize;
    map.ViewY = 5.0 * CellSize;
    return map;
}

// Battlefields that could never run (every tick would fail in the same place, for good),
// loaded as a single game's first map: refused with the load error, the battle left as it
// was and the picker open.
TEST(DamagedBattlefield, ABattlefieldThatCanNeverRunIsRefusedWhenLoaded)
{
    TempFolder folder;
    TestProgram t;
    Form3& s = testing::startBattleScreen(t, ModeSingleGame);  // the opening map picker
    const BattlefieldVariant map = BattlefieldVariant::Map, saved = BattlefieldVariant::SavedGame;
    struct Damage {
        const char* what;
        BattlefieldVariant variant;
        std::function<void(Battle&)> apply;
    };
    // Each damage is just past a bound whose near side EveryBattlefieldTheGameWritesLoads shows
    // loading. Building X 98 loads and 99 is refused. Building Y 99 loads and 100 is refused. Kind
    // 22 loads and 23 is refused. CycleTick 41 loads and 42 is refused. TickCount 31999 loads and
    // 32000 is refused. The view 2 cells left of the map loads and 1e9 is refused.
    const Damage damages[] = {
        {"terrain code the game cannot draw", map, [](Battle& m) { m.TerrainGrid(50, 50) = 27; }},
        {"item code the game cannot draw", map, [](Battle& m) { m.GroundItemGrid[ItemCode](3, 4) = 8; }},
        {"building kind the game cannot draw", map, [](Battle& m) { m.BuildingTable[1].Kind = 23; }},
        {"building over the right edge", map, [](Battle& m) { m.BuildingTable[2].X = 99; }},
        {"building over the bottom edge", map, [](Battle& m) { m.BuildingTable[2].Y = 100; }},
        {"building left of the map", map, [](Battle& m) { m.BuildingTable[2].X = -1; }},
        {"building far off the map", saved, [](Battle& m) { m.BuildingTable[2].Y = -30000; }},
        {"wreck of a building off the map", map,
         [](Battle& m) {
             m.BuildingTable[3] = m.BuildingTable[2];
             m.BuildingTable[3].X = 200;
             m.BuildingTable[3].HP = 0;
         }},
        {"solar battery without its cell in front", map, [](Battle& m) { m.BuildingTable[1].Y = 0; }},
        {"player building in a selection slot that is none", saved, [](Battle& m) { m.BuildingTable[1].SelSlot = 32000; }},
        {"weapons factory making what is no item", saved, [](Battle& m) { m.BuildingTable[2].Product = 9; }},
        {"CycleTick at its limit", map, [](Battle& m) { m.CycleTick = 32767; }},
        {"CycleTick past its cycle", saved, [](Battle& m) { m.CycleTick = 42; }},
        {"CycleTick below its cycle", map, [](Battle& m) { m.CycleTick = -1; }},
        {"CycleTick at its lowest", saved, [](Battle& m) { m.CycleTick = -32768; }},
        {"TickCount at its limit", saved, [](Battle& m) { m.TickCount = 32000; }},
        {"view far off the map", map, [](Battle& m) { m.ViewX = 1e9; }},
    };
    Battle& b = s.battle;
    // The scout in row 0 and CycleTick 0 mark the battle as it was. A refused load must leave both
    // in place.
    placeUnit(b, true, KindScout, 30, 30);  // what the battle held before
    for (const Damage& d : damages) {
        // Each damage is applied to a fresh runnable battlefield, so every case tests one fault
        // alone.
        Battle damaged = runnableBattlefield();
        d.apply(damaged);
        BinaryRecord image = BinaryRecord::inMemory();
        writeBattlefield(damaged, image, d.variant);
        const std::string name = d.variant == map ? "damaged.map" : "damaged.sav";
        image.saveAs(name);
        // The list's pattern must match the file's extension. Otherwise the load reads nothing,
        // and the test would pass without the file being checked at all.
        s.files.File1.setPattern(d.variant == map ? "*.map" : "*.sav");
        // Cleared so that one case's message cannot satisfy the next case.
        t.program.globals.DialogMessage.clear();
        s.files.filenam.setText(name);
        s.files.Load_Click();
        EXPECT_EQ(t.program.globals.DialogMessage, "Не удаётся загрузить файл \"" + name + "\".") << d.what;
        EXPECT_TRUE(s.files.Sandl.visible) << d.what;
        EXPECT_EQ(b.UnitTable[0].Kind, KindScout) << d.what;
        EXPECT_EQ(b.CycleTick, 0) << d.what;
    }
}

// What the game and the editor write loads and runs: buildings on the map's edges, the
// counters where they come round, the view at its limits, the shipped map.
TEST_F(FilePanel, EveryBattlefieldTheGameWritesLoads)
{
    Battle edges = runnableBattlefield();
    edges.BuildingTable[1].X = 98;
    // The battery's deposit is the cell in front of it, one row up. Here that is (98,0), the top
    // row, which the check after the ticks reads back.
    edges.BuildingTable[1].Y = 1;                           // a solar battery with its cell in the top row
    edges.BuildingTable[2].Y = 99;                          // the bottom rows
    edges.BuildingTable[3] = edges.BuildingTable[2];
    edges.BuildingTable[3].Kind = BuildingConstructionCentre;
    edges.BuildingTable[3].X = 0;
    edges.BuildingTable[3].Y = 0;                           // the top left corner
    edges.BuildingTable[4] = edges.BuildingTable[3];
    edges.BuildingTable[4].Kind = 22;                       // the last device
    edges.BuildingTable[4].X = 50;
    edges.BuildingTable[4].SelSlot = 8;
    edges.BuildingTable[2].Product = WeaponRepairBox;
    edges.TerrainGrid(1, 1) = TerrainCorpse;
    edges.GroundItemGrid[ItemCode](2, 2) = WeaponBuiltIn;
    edges.CycleTick = 41;
    edges.TickCount = 31999;
    edges.ViewX = -2.0 * CellSize;
    edges.ViewY = 91.0 * CellSize;
    // Both variants go through the player's own path: the panel is closed, and for a saved game
    // Command9 opens the saved-game list before loading.
    for (const BattlefieldVariant variant : {BattlefieldVariant::Map, BattlefieldVariant::SavedGame}) {
        const bool saved = variant == BattlefieldVariant::SavedGame;
        BinaryRecord image = BinaryRecord::inMemory();
        writeBattlefield(edges, image, variant);
        image.saveAs(saved ? "edges.sav" : "edges.map");
        s->files.Command14_Click();
        if (saved) s->Command9_Click();
        s->files.filenam.setText(saved ? "edges.sav" : "edges.map");
        s->files.Load_Click();
        EXPECT_FALSE(s->files.Sandl.visible) << saved;
        EXPECT_EQ(s->battle.BuildingTable[4].Kind, 22) << saved;
        // Fifty ticks pass the CycleTick of 41 round its cycle. A tick that failed would have set
        // DialogCode.
        for (int tick = 0; tick < 50; ++tick) s->Timer1_Timer();
        EXPECT_EQ(t.program.globals.DialogCode, 0) << saved;  // no tick failed
        EXPECT_EQ(s->battle.TerrainGrid(98, 0), TerrainEnergy) << saved;  // the battery's deposit
    }
    // Copies the shipped map out of the folder named by the ZORGANT_GAME_DIR environment variable,
    // so this test needs that variable set.
    std::filesystem::copy_file(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "Полигон.map", "Полигон.map");
    s->files.Command14_Click();
    s->files.Saveorload_Click();
    s->files.filenam.setText("Полигон.map");
    s->files.Load_Click();
    EXPECT_FALSE(s->files.Sandl.visible);
}

TEST(EditorSave, StoringAMapNumbersKindByKindAndSetsTheOpponentsStage)
{
    TempFolder folder;
    TestProgram t;
    Form3& s = testing::startBattleScreen(t, ModeEditor);
    Battle& b = s.battle;
    placeUnit(b, true, KindWorker, 10, 10);
    placeUnit(b, true, KindTank, 11, 10);
    placeUnit(b, true, KindWorker, 12, 10);
    placeUnit(b, true, KindLeader, 13, 10);
    placeBuilding(s.rules, BuildingSolarBattery, SideEnemy, 40, 40);
    placeBuilding(s.rules, BuildingWeaponsFactory, SideEnemy, 50, 40);
    placeBuilding(s.rules, BuildingSolarBattery, SidePlayer, 60, 40);
    // In the editor, Saveorload_Click gives the map list, so "mine" is saved as "mine.map".
    s.files.Saveorload_Click();
    s.files.filenam.setText("mine");
    s.files.Save_Click();
    EXPECT_TRUE(std::filesystem::exists("mine.map"));
    // Units are numbered within each kind in row order: the two workers get 1 and 2, and the tank
    // gets 1.
    EXPECT_EQ(b.UnitTable[0].Number, 1);
    EXPECT_EQ(b.UnitTable[1].Number, 1);
    EXPECT_EQ(b.UnitTable[2].Number, 2);
    EXPECT_EQ(b.UnitTable[3].Number, 4);  // the leader has no counter and keeps its number
    EXPECT_EQ(b.counters.NumWorkers, 2);
    // Two solar batteries were placed, one per side. Only the player's battery in row 3 gets
    // number 1, and NumSolarBatteries is 1.
    EXPECT_EQ(b.BuildingTable[3].Number, 1);
    EXPECT_EQ(b.counters.NumSolarBatteries, 1);
    // Saving sets EnemyBuildStage from the enemy's buildings. A battery and a weapons factory give
    // 2, and adding a machine factory gives 4 on the next save.
    EXPECT_EQ(b.EnemyBuildStage, 2);
    placeBuilding(s.rules, BuildingMachineFactory, SideEnemy, 70, 40);
    s.files.Save_Click();
    EXPECT_EQ(b.EnemyBuildStage, 4);
}

}  // namespace
}  // namespace zorgant
