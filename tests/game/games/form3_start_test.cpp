// The start of the battle screen in its three modes: a blank world with the border
// closed, everything hidden under fog, free unit rows parked, and the mode's panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include "game/frontend/form1.h"
#include "game/frontend/form6.h"
#include "game/games/form3.h"
#include "game/games/mission_file.h"
#include "game/games/world.h"
#include "game/program/launch_record.h"
#include "game/render/picture_catalogue.h"
#include "platform/base/text_file.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

struct BattleStart : ::testing::Test {
    TempFolder folder;
    TestProgram t;

    // Wraps startBattleScreen with defaults: faction 0, the default name, and soundOff 1, which
    // keeps music from starting.
    Form3& start(LaunchMode mode, int faction = 0, const std::string& name = "ЗОТ - 1.1", int soundOff = 1)
    {
        return testing::startBattleScreen(t, mode, faction, name, soundOff);
    }
};

TEST_F(BattleStart, ASingleGameStartsOnABlankWorldWithTheFilePanelOpen)
{
    Form3& s = start(ModeSingleGame);
    const Battle& b = s.battle;
    EXPECT_TRUE(s.files.Sandl.visible);
    EXPECT_TRUE(s.Timer1.enabled);
    EXPECT_FALSE(s.editor.Panelred.visible);
    EXPECT_EQ(b.EditorMode, 0);
    // A single game has Mission 255. The campaign's first mission is 0.
    EXPECT_EQ(b.Mission, 255);
    EXPECT_EQ(t.program.globals.CurrentScreen, ScreenForm3);
    EXPECT_FALSE(std::filesystem::exists("name.txt"));
    EXPECT_EQ(b.PlayerName, "ЗОТ - 1.1");
    EXPECT_EQ(s.files.File1.pattern(), "*.map");

    for (int i = 0; i <= 100; ++i) {
        // Every cell with x or y equal to 0 or 100 is blocked, which closes the border all round.
        for (auto [x, y] : {std::pair{i, 0}, {0, i}, {100, i}, {i, 100}}) ASSERT_EQ(b.BlockGrid(x, y), 1) << x << "," << y;
    }
    bool sprinkled = false;
    for (int x = 0; x <= 100; ++x) {
        for (int y = 0; y <= 100; ++y) {
            // The footprint of the cleared building rows, cells (0..2, 0..1), is opened.
            ASSERT_EQ(b.FogGrid(x, y), x <= 2 && y <= 1 ? 0 : FogHidden) << x << "," << y;
            // Terrain is sprinkled with codes 0 to 5 but never in the last row or column, which
            // stay 0.
            ASSERT_LE(b.TerrainGrid(x, y), 5);
            if (x == 100 || y == 100) {
                ASSERT_EQ(b.TerrainGrid(x, y), 0);
            }
            sprinkled |= b.TerrainGrid(x, y) != 0;
        }
    }
    EXPECT_TRUE(sprinkled);
    // All 201 unit rows start dead and parked. Positions are in cell units of 1025: row 3 sits at
    // cell (23,13), so X is 23575.
    for (int r = 0; r <= 200; ++r) ASSERT_EQ(b.UnitTable[r].HP, 0) << r;
    EXPECT_EQ(b.UnitTable[3].X, 23 * 1025);
    EXPECT_EQ(b.UnitTable[3].Y, 13 * 1025);
    EXPECT_EQ(b.UnitTable[3].Number, 4);
    EXPECT_EQ(b.UnitTable[3].HomeBuilding, -1);
    EXPECT_EQ(b.UnitTable[3].SelSlot, -1);
    EXPECT_EQ(b.UnitTable[150].Kind, KindScout);
    EXPECT_EQ(b.UnitTable[150].DestY, 60 * 1025);
    EXPECT_EQ(b.UnitGear[150].WeaponKind, WeaponCannon);
    EXPECT_EQ(b.ReloadTime[200], 20);
    EXPECT_EQ(b.BuildingTable[0].Aluminium, 32000);
    EXPECT_EQ(b.BuildingTable[0].X11, 32000);
    EXPECT_EQ(b.BuildingTable[57].Number, 58);
    for (int r = 1; r <= 100; ++r) ASSERT_FALSE(b.BuildingTable[r].standing());
    EXPECT_EQ(b.WeaponTable[2].Damage, 76);
    EXPECT_EQ(b.WeaponTable[7].Range, 16);
    EXPECT_EQ(b.PriceTable[4].X11, 7653);
    EXPECT_EQ(s.machines.cenaunit[13].caption, "4089");
    EXPECT_EQ(s.machines.cenaunit[10].caption, "0");
    EXPECT_EQ(b.ViewX, 5 * 1025);
    // With integer division, 1280*15/1025 = 18 columns and 1024*15/1025 = 14 rows.
    EXPECT_EQ(b.ViewCols, 1280 * 15 / 1025);
    EXPECT_EQ(b.ViewRows, 1024 * 15 / 1025);
    EXPECT_EQ(b.MapViewLeft, 25 * 5 + 50);
    EXPECT_EQ(s.Command12.caption, "Энциклопедия");
}

TEST_F(BattleStart, TheEditorShowsItsPanelAndHidesSaveAndLoad)
{
    Form3& s = start(ModeEditor);
    // The editor runs with EditorMode -1. Its panel replaces the file panel, and both the save and
    // the load commands are hidden.
    EXPECT_EQ(s.battle.EditorMode, -1);
    EXPECT_TRUE(s.editor.Panelred.visible);
    EXPECT_FALSE(s.files.Sandl.visible);
    EXPECT_FALSE(s.Command8.visible);
    EXPECT_FALSE(s.Command9.visible);
    EXPECT_EQ(s.Command12.caption, "Панель редактора");
    EXPECT_EQ(s.battle.BlockGrid(100, 37), 1);
}

// A first mission: the leader in row 0, the opponent's leader, and a grey wall.
void writeFirstMission()
{
    Battle b;
    parkUnitRows(b);
    closeBorder(b);
    // The leader goes in row 0 at cell (12,30) and the opponent's leader in row 150 at (90,90).
    // The wall at (40,40) and the view 3 cells in let the load be checked.
    placeUnitInRow(b, 0, KindLeader, 12, 30);
    placeUnitInRow(b, 150, KindLeader, 90, 90);
    b.TerrainGrid(40, 40) = TerrainWallLone;
    b.ViewX = 3.0 * CellSize;
    BinaryRecord image = BinaryRecord::inMemory();
    writeMissionA(b, image);
    image.saveAs("Miss1.mis");
}

TEST_F(BattleStart, ACampaignLoadsTheFirstMissionUnderTheStoryPanel)
{
    writeFirstMission();
    Form3& s = start(ModeCampaign);
    const Battle& b = s.battle;
    EXPECT_EQ(b.Mission, 0);
    // Loading Miss1.mis sets Mission 0 and CurrentFile, and leaves the file panel closed.
    EXPECT_EQ(b.UnitTable[0].HP, 800);  // the easy difficulty's machine is the leader's row
    EXPECT_EQ(b.UnitTable[0].X, 12 * 1025);
    EXPECT_EQ(b.UnitTable[150].Kind, KindLeader);
    EXPECT_EQ(b.TerrainGrid(40, 40), TerrainWallLone);
    EXPECT_EQ(b.ViewX, 3 * 1025);
    EXPECT_EQ(b.CurrentFile, "Miss1.mis");
    EXPECT_FALSE(s.files.Sandl.visible);
    EXPECT_EQ(b.BlockGrid(100, 50), 1);
    EXPECT_EQ(t.program.globals.DialogMessage, "");
    s.story.Command6_Click();
    // Up to five ticks, stopping early if the timer stops. With both leaders alive the battle goes
    // on and no end panel opens.
    for (int i = 0; i < 5 && s.Timer1.enabled; ++i) s.Timer1_Timer();
    EXPECT_TRUE(s.Timer1.enabled);
    EXPECT_FALSE(s.endPanel.Picture5.visible);
    // No panel was opened and closed yet: the keys reach the screen all the same.
    EXPECT_TRUE(s.keyPreview);
}

TEST_F(BattleStart, ACampaignWithoutItsFirstMissionReportsTheFailureAndStillOpens)
{
    // Without Miss1.mis the screen still opens: it reports UnexpectedErrorText and shows the story
    // panel.
    Form3& s = start(ModeCampaign);
    EXPECT_EQ(t.program.globals.DialogCode, DialogError);
    EXPECT_EQ(t.program.globals.DialogMessage, UnexpectedErrorText);
    EXPECT_TRUE(s.story.Hist.visible);
    EXPECT_EQ(s.Command12.caption, "Энциклопедия");
    EXPECT_FALSE(std::filesystem::exists("Miss1.mis"));  // a missing mission is not created
    s.story.Command6_Click();
    s.Timer1_Timer();
    // After one tick the battle has no leader, so it is lost.
    EXPECT_TRUE(s.endPanel.Picture5.visible);  // no leader: the player can only leave
    EXPECT_EQ(s.endPanel.Label4.caption, "Поражение");
}

TEST_F(BattleStart, TheBattleScreenTakesTheRecordAsTheMenuWroteItOnlyKeptInRange)
{
    // A volume of 0 is the loudest and an absorption of 0 is none: the menu has already
    // applied its defaults, so they stay what they are.
    struct Case {
        LaunchRecord written;
        int music, effects, absorption, interval;
    };
    LaunchRecord loudest{ModeSingleGame, 50, 0, 1, 0, 0, 0, 0, 0};
    LaunchRecord wild{ModeSingleGame, 9000, 0, 1, 700, -4000, 250, 0, 0};
    LaunchRecord none{ModeSingleGame, 0, 0, 1, -600, -600, 30, 0, 0};
    // Volumes above 0 become 0 (700 gives 0), and effects below -3000 become -3000. Absorption
    // above 100 becomes 100. The timer interval is capped at 5000, and 0 becomes 1. Values already
    // in range, such as -600 and 30, stay as written.
    const Case cases[] = {{loudest, 0, 0, 0, 50}, {wild, 0, -3000, 100, 5000}, {none, -600, -600, 30, 1}};
    for (const Case& c : cases) {
        writeLaunchRecord(c.written);
        writePlayerName("ЗОТ - 1.1");
        Form3& s = t.program.screen<Form3>();
        s.show();
        EXPECT_EQ(s.battle.MusicVolume, c.music);
        EXPECT_EQ(s.settings.gromkostmusic.value(), c.music);
        EXPECT_EQ(s.battle.EffectsVolume, c.effects);
        EXPECT_EQ(s.settings.Kofpogl.value(), c.absorption);
        EXPECT_EQ(s.Timer1.interval, c.interval);
        // The screen is unloaded and collected, so the next case shows it again from the record
        // just written.
        s.unload();
        t.program.collectUnloaded();
    }
}

TEST_F(BattleStart, TheSidePanelShowsThePlanThatTheTickAsksFor)
{
    Form3& s = start(ModeCampaign);
    const std::pair<int, const char*> cases[] = {{18, "Plan1"}, {37, "Plan2"}};
    for (const auto& [cycleTick, plan] : cases) {
        // One tick with CycleTick 18 shows Plan1 in Picture4, and with 37 shows Plan2.
        s.battle.CycleTick = cycleTick;
        s.Timer1_Timer();
        EXPECT_EQ(s.Picture4.picture, pictures::holderBase(plan)) << plan;
    }
}

TEST_F(BattleStart, LeavingAFinishedBattleWritesTheEndRecordAndNamesTheNextScreen)
{
    struct Case {
        int mission, playerAlive, enemyAlive;
        AfterBattle next;
    };
    // A dead player leader always means Defeat here. A win leads to FinalCutscene in missions 1
    // and 5, and to Victory in missions 0 and 11 and in a single game (255). Mission 10 gives
    // FinalCutscene even with the enemy leader alive. With both leaders alive in a single game
    // there is no next screen.
    const Case cases[] = {
        {2, 0, 2, AfterBattle::Defeat},  // a lost campaign battle: the defeat screens
        {5, 0, 2, AfterBattle::Defeat},         {1, 0, 0, AfterBattle::Defeat},
        {5, 1, 0, AfterBattle::FinalCutscene},  {1, 1, 0, AfterBattle::FinalCutscene},
        {0, 0, 2, AfterBattle::Defeat},         {255, 0, 0, AfterBattle::Defeat},
        {255, 1, 0, AfterBattle::Victory},      {0, 1, 0, AfterBattle::Victory},
        {10, 0, 2, AfterBattle::Defeat},        {10, 1, 2, AfterBattle::FinalCutscene}, {11, 1, 0, AfterBattle::Victory},
        {255, 1, 2, AfterBattle::None},
    };
    for (const Case& c : cases) {
        Battle b;
        b.Mission = c.mission;
        b.PlayerZOAlive = c.playerAlive;
        b.EnemyZOAlive = c.enemyAlive;
        EXPECT_EQ(screenAfterBattle(b), c.next) << c.mission << " " << c.playerAlive << " " << c.enemyAlive;
    }

    // Passing soundOff 0 starts the screen with sound on, which the first value written to
    // konec.bin records.
    Form3& s = start(ModeSingleGame, 0, "ЗОТ - 1.1", 0);
    s.battle.Mission = 5;
    s.battle.PlayerZOAlive = 1;
    s.battle.EnemyZOAlive = 0;
    s.endPanel.Picture5.visible = true;
    s.endPanel.Label4.caption = "Победа";
    // With mission 5 won, leaving opens Form6 over the battle screen, which stays loaded.
    s.endPanel.Command7_Click();
    EXPECT_TRUE(s.isLoaded()) << "the battle screen stays behind the final cutscene";
    ASSERT_NE(t.program.loadedScreen<Form6>(), nullptr);
    EXPECT_TRUE(t.program.loadedScreen<Form6>()->visible);
    const std::vector<unsigned char> end = testing::fileBytes("konec.bin");
    ASSERT_EQ(end.size(), 4u);
    EXPECT_EQ(end[0] | end[1] << 8, 0);  // sound on
    // konec.bin holds two little-endian 16-bit values. The second, read as signed, is -600.
    EXPECT_EQ(static_cast<std::int16_t>(end[2] | end[3] << 8), -600);
}

TEST_F(BattleStart, ACampaignHoldsTheTimerUnderTheStoryPanelWhileTheMusicPlays)
{
    // The file only has to exist for the campaign to play it as the briefing music.
    std::ofstream("briefing3.mp3") << "music";
    Form3& s = start(ModeCampaign, 0, "ЗОТ - 1.1", 0);
    EXPECT_EQ(s.battle.Mission, 0);
    // While the briefing plays, the timer is held and the story panel stands at (6000,1000). The
    // last sound event starts briefing3.mp3, and Command6_Click closes the panel and starts the
    // timer.
    EXPECT_FALSE(s.Timer1.enabled);
    EXPECT_TRUE(s.story.Hist.visible);
    EXPECT_EQ(s.story.Hist.left, 6000);
    EXPECT_EQ(s.story.Hist.top, 1000);
    ASSERT_FALSE(t.sound.events().empty());
    EXPECT_EQ(t.sound.events().back().what, "start");
    EXPECT_EQ(t.sound.events().back().file.filename(), "briefing3.mp3");
    s.story.Command6_Click();
    EXPECT_TRUE(s.Timer1.enabled);
    EXPECT_FALSE(s.story.Hist.visible);
}

TEST_F(BattleStart, SoundOffStartsNoMusicButEveryPlayerHasItsFileAndVolume)
{
    Form3& s = start(ModeSingleGame);
    // With sound off no event is sent. The players still get their files and the volume -600, and
    // the absorption setting shows 30.
    EXPECT_TRUE(t.sound.events().empty());
    EXPECT_EQ(s.strelba[15]->fileName().filename(), "fire.mp3");
    EXPECT_EQ(s.failed->fileName().filename(), "briefing.mp3");
    EXPECT_EQ(s.complete->volume(), -600);
    EXPECT_EQ(s.settings.gromkostmusic.value(), -600);
    EXPECT_EQ(s.unitvid->volume(), -600);
    EXPECT_EQ(s.settings.Kofpogl.value(), 30);
}

TEST_F(BattleStart, TheFactionHidesTheOtherSidesProductionButtons)
{
    // Faction 0 shows the tank buttons and hides the spider ones, and faction 1 the reverse. Each
    // faction shows only its own cenaunit price labels.
    Form3& tanks = start(ModeSingleGame, 0);
    EXPECT_TRUE(tanks.machines.Btank.visible);
    EXPECT_FALSE(tanks.machines.Razv.visible);
    EXPECT_FALSE(tanks.machines.Picture3.visible);
    EXPECT_FALSE(tanks.machines.cenaunit[5].visible);
    EXPECT_TRUE(tanks.machines.cenaunit[2].visible);
    // The screen is unloaded and collected before starting again with the other faction.
    tanks.unload();
    t.program.collectUnloaded();
    Form3& spiders = start(ModeSingleGame, 1);
    EXPECT_FALSE(spiders.machines.Btank.visible);
    EXPECT_TRUE(spiders.machines.Razv.visible);
    EXPECT_FALSE(spiders.machines.cenaunit[0].visible);
    EXPECT_TRUE(spiders.machines.cenaunit[8].visible);
}

TEST_F(BattleStart, TheNameIsReadUpToTheFirstComma)
{
    // Leading spaces are dropped and the name ends at the first comma.
    Form3& s = start(ModeSingleGame, 0, "  Петя, сын Васи");
    EXPECT_EQ(s.battle.PlayerName, "Петя");
}

TEST_F(BattleStart, ItemsMinedAmountsAndCountersOutliveTheBattleScreen)
{
    Form3& first = start(ModeEditor);
    first.battle.GroundItemGrid[ItemCode](10, 10) = 3;
    first.battle.MinedGrid(20, 20) = 500;
    first.battle.counters.NumWorkers = 4;
    first.battle.counters.NumTanks = 6;
    first.battle.SeeAll = -1;
    // Leaving the editor and starting it again keeps ground items, mined amounts and NumWorkers.
    // NumTanks and SeeAll come back as 0.
    first.exitQuestion.Yes_Click();
    t.program.collectUnloaded();
    Form3& second = start(ModeEditor);
    EXPECT_EQ(second.battle.GroundItemGrid[ItemCode](10, 10), 3);
    EXPECT_EQ(second.battle.MinedGrid(20, 20), 500);
    EXPECT_EQ(second.battle.counters.NumWorkers, 4);
    EXPECT_EQ(second.battle.counters.NumTanks, 0);
    EXPECT_EQ(second.battle.SeeAll, 0);
}

// Before a single game has its map, the picker offers loading and cancelling only: no
// "Сохранить" that would write the blank world over the chosen map, no "Удалить", and no
// command of the battle.
TEST_F(BattleStart, TheOpeningMapPickerOffersOnlyLoadingAndCancelling)
{
    Form3& s = start(ModeSingleGame);
    EXPECT_TRUE(s.files.Sandl.visible);
    EXPECT_TRUE(s.files.Load.visible);
    EXPECT_TRUE(s.files.Command14.visible);
    EXPECT_FALSE(s.files.Save.visible);
    EXPECT_FALSE(s.files.Delet.visible);
    EXPECT_FALSE(s.Command8.enabled);
    EXPECT_FALSE(s.Command1.enabled);
    EXPECT_FALSE(s.keyPreview);
    s.files.filenam.setText("");
    // An empty name does nothing: the picker stays open and the battle commands stay disabled.
    s.files.Load_Click();  // nothing to load: the picker stays as it was
    EXPECT_TRUE(s.files.Sandl.visible);
    EXPECT_FALSE(s.Command8.enabled);
}

// "Отмена" before any map is loaded leaves for the main menu, as "Выход" does: there is
// no battle to go back to (and with no leader machine it would be lost at once).
TEST_F(BattleStart, CancellingTheFirstMapGoesBackToTheMenu)
{
    Form3& s = start(ModeSingleGame);
    // Even after a tick, Command14_Click unloads the screen and shows Form1, since no map has been
    // loaded yet.
    s.Timer1_Timer();
    s.files.Command14_Click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(t.program.screen<Form1>().visible);
}

TEST_F(BattleStart, OnceAMapIsLoadedCancellingAPanelReturnsToTheBattle)
{
    std::filesystem::copy_file(std::filesystem::path(std::getenv("ZORGANT_GAME_DIR")) / "Полигон.map", "Полигон.map");
    Form3& s = start(ModeSingleGame);
    // Picks row 0 of the list, the shipped map copied in above, and loads it. That enables
    // Command8, whose panel offers Save.
    s.files.File1.pick(0);
    s.files.Load_Click();
    ASSERT_FALSE(s.files.Sandl.visible);
    EXPECT_TRUE(s.Command8.enabled);
    s.Command8_Click();
    EXPECT_TRUE(s.files.Save.visible);
    // Once a map is loaded, Command14_Click only closes the panel and the timer runs again.
    s.files.Command14_Click();
    EXPECT_TRUE(s.isLoaded());
    EXPECT_FALSE(s.files.Sandl.visible);
    EXPECT_TRUE(s.Timer1.enabled);
    s.files.Saveorload_Click();  // the map list with all three buttons, as the editor has it
    EXPECT_TRUE(s.files.Save.visible && s.files.Load.visible && s.files.Delet.visible);
}

// Esc asks "Выйти в главное меню?" during a battle, never over its end panel (whose own
// "Выход" is the way out; the question would open hidden under it).
TEST_F(BattleStart, EscapeOverTheEndPanelOpensNoExitQuestion)
{
    // 27 is the Esc key code passed to Form_KeyDown.
    constexpr int Escape = 27;
    Form3& s = testing::startBlankBattle(t);
    s.Form_KeyDown(Escape, 0);
    EXPECT_TRUE(s.exitQuestion.Exitp.visible);
    s.exitQuestion.No_Click();
    // The blank battle has no leader machine, so one tick ends it in defeat and opens the end
    // panel.
    s.Timer1_Timer();  // no leader machine: the battle is lost
    ASSERT_TRUE(s.endPanel.Picture5.visible);
    EXPECT_EQ(s.endPanel.Label4.caption, "Поражение");
    s.Form_KeyDown(Escape, 0);
    EXPECT_FALSE(s.exitQuestion.Exitp.visible);
}

TEST_F(BattleStart, TheExitQuestionGoesBackToTheMenu)
{
    Form3& s = start(ModeSingleGame);
    constexpr int Esc = 27;
    // Between otkl and vkl, Esc opens no question. After vkl it does.
    s.otkl();  // a panel is open: Esc asks nothing
    s.Form_KeyDown(Esc, 0);
    EXPECT_FALSE(s.exitQuestion.Exitp.visible);
    s.vkl();
    s.Form_KeyDown(Esc, 0);
    EXPECT_TRUE(s.exitQuestion.Exitp.visible);
    s.exitQuestion.No_Click();
    // Command1_Click asks the same exit question. No hides it, and Yes unloads the screen and
    // shows Form1.
    s.Command1_Click();
    EXPECT_TRUE(s.exitQuestion.Exitp.visible);
    s.exitQuestion.No_Click();
    EXPECT_FALSE(s.exitQuestion.Exitp.visible);
    s.Command1_Click();
    s.exitQuestion.Yes_Click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(t.program.screen<Form1>().visible);
}

}  // namespace
}  // namespace zorgant
