// The battle screen's keys: every hot key with its condition and its modifier rule, and
// the code console with its phrases, their step orders, messages and sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/frontend/encycl.h"
#include "game/frontend/help.h"
#include "game/frontend/sound_handoff.h"
#include "game/games/world.h"
#include "platform/base/settings.h"
#include "platform/base/text_file.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

// Modifier flags as Form_KeyDown receives them, combined with |. For example Ctrl | Alt is 6 and
// ShiftKey | Ctrl is 3, so a rule that wants the Shift key alone (1) turns down 3 and 5.
enum Shift { None = 0, ShiftKey = 1, Ctrl = 2, Alt = 4 };
// Key codes passed to Form_KeyDown. F2 to F8 count on from F1, so F2 is 113 and F8 is 119. Letters
// are passed as their uppercase character codes, for example 'K'.
enum Key { Esc = 27, Left = 37, Up = 38, Right = 39, Down = 40, F1 = 112, F2, F3, F4, F5, F6, F7, F8 };

// The four console phrases in ConsolePhrases order: armour, ammunition, whole map, resources. The
// Phrases table and the defaults array reuse the same texts, so a phrase typed here is the one
// that writePhrases put in the settings.
const char* const Armour = "зелёная каша на ужин";
const char* const Ammunition = "тихий листопад";
const char* const WholeMap = "он ест суп";
const char* const Resources = "колбаса";

// Runs in SetUp before the first start, so every test begins with these four phrases in the
// settings. ThePhrasesComeFromTheSettingsFile writes other values and then restarts so that they
// are read.
void writePhrases()
{
    writeSettings({{"console/armour", Armour}, {"console/ammunition", Ammunition}, {"console/map", WholeMap}, {"console/resources", Resources}});
}

// Fixture holding a temporary folder, the test program and the battle screen it starts. s and b
// point into the screen made by the latest start and change on every restart, so a test must not
// keep references across start.
struct Keys : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    // Null until the first start, which is how start knows whether there is a screen to unload
    // first.
    Form3* s = nullptr;
    Battle* b = nullptr;

    void SetUp() override
    {
        writePhrases();
        start(1);
    }
    // soundOff is handed to startBattleScreen and read back as b->SoundOff, where 1 is silent and
    // F6 sets it to 0. Any earlier screen is unloaded and collected before the new one starts.
    void start(int soundOff)
    {
        if (s) {
            s->unload();
            t.program.collectUnloaded();
        }
        s = &testing::startBattleScreen(t, ModeSingleGame, 0, "ЗОТ - 1.1", soundOff);
        b = &s->battle;
        // The view is placed at cell 20,20 after the blank world loads. Moves are checked against
        // that point: W should leave ViewY at 19 cells and ViewX at 20.
        s->playBlankWorld();  // no map: a blank world
        b->ViewX = 20.0 * CellSize;
        b->ViewY = 20.0 * CellSize;
    }
    // What the keyboard delivers when a key is pressed: the key, then its character.
    void press(int key, int shift = None) { s->Form_KeyDown(key, shift); }
    void type(const std::string& text)
    {
        // The text goes through cp1251, and each byte goes through unsigned char, so a Cyrillic
        // letter arrives as one code above 127 and not as a negative char.
        for (const char c : toCp1251(text)) s->Form_KeyPress(static_cast<unsigned char>(c));
    }
    // Shift+F7 switches the console; a second call would switch it off again. The ASSERT checks
    // that it was off before the call; ConsoleOn is -1 while the console is on.
    void consoleOn()
    {
        press(F7, ShiftKey);
        ASSERT_EQ(b->ConsoleOn, -1);
    }
};

TEST_F(Keys, EachKeyActsUnderItsConditionAndModifierRule)
{
    // console says whether the console is switched on before the key is pressed. acted looks at
    // the screen afterwards to decide whether the key did its work.
    struct Case {
        const char* what;
        int key;
        int shift;
        bool console;
        std::function<bool(Form3&)> acted;
    };
    // Builds a check that compares the view with whole cells times CellSize. viewMoved(20, 19) is
    // one cell up from the starting cell 20,20.
    const auto viewMoved = [](double x, double y) {
        return [x, y](Form3& f) { return f.battle.ViewX == x * CellSize && f.battle.ViewY == y * CellSize; };
    };
    // rfind(text, 0) == 0 checks for a prefix. With nothing selected, K shows the empty-selection
    // message, so that message is the sign that K was obeyed.
    const auto configuration = [](Form3& f) { return f.SOOBSHlbl.caption.rfind("Нет выделенных зданий.", 0) == 0; };
    const auto fraket = [](Form3& f) { return f.battle.MissileAiming == -1; };
    // T opens the wait panel and stops the battle: the timer is off and keyPreview is off, so the
    // screen gets no more keys.
    const auto waiting = [](Form3& f) { return f.waitPanel.sleep.visible && !f.Timer1.enabled && !f.keyPreview; };
    const auto filePanel = [](Form3& f) { return f.files.Sandl.visible; };
    const auto settings = [](Form3& f) { return f.settings.Picture6.visible; };
    const auto exitQuestion = [](Form3& f) { return f.exitQuestion.Exitp.visible; };
    // Letters act with any modifiers (Ctrl on S, Ctrl|Alt on K), and so do arrows, Esc and F2–F5.
    // Arrows, Esc and F3 act with the console on as well; letters do not, as the next test shows.
    const Case cases[] = {
        {"K", 'K', None, false, configuration},
        {"Shift+K acts as K", 'K', ShiftKey, false, configuration},
        {"Ctrl+Alt+K acts as K", 'K', Ctrl | Alt, false, configuration},
        {"P", 'P', None, false, fraket},
        {"W", 'W', None, false, viewMoved(20, 19)},
        {"A", 'A', None, false, viewMoved(19, 20)},
        {"S", 'S', Ctrl, false, viewMoved(20, 21)},
        {"D", 'D', None, false, viewMoved(21, 20)},
        {"T", 'T', None, false, waiting},
        {"Left", Left, None, false, viewMoved(19, 20)},
        {"Right with the console on", Right, None, true, viewMoved(21, 20)},
        {"Up with Alt", Up, Alt, false, viewMoved(20, 19)},
        {"Down", Down, None, true, viewMoved(20, 21)},
        {"Esc", Esc, None, false, exitQuestion},
        {"Esc with the console on", Esc, ShiftKey, true, exitQuestion},
        {"F2", F2, None, false, filePanel},
        {"Ctrl+F2 acts as F2", F2, Ctrl, false, filePanel},
        {"F3", F3, None, true, filePanel},
        {"F4", F4, ShiftKey, false, filePanel},
        {"F5", F5, None, false, settings},
    };
    // Each case starts a fresh screen, because a panel opened by one case, such as T's wait panel,
    // would block the next. The caption is cleared so that configuration only matches a message
    // this key wrote.
    for (const Case& c : cases) {
        start(1);
        if (c.console) consoleOn();
        s->SOOBSHlbl.caption.clear();
        press(c.key, c.shift);
        EXPECT_TRUE(c.acted(*s)) << c.what;
    }
}

TEST_F(Keys, WithTheConsoleOnTheLettersAreNoCommands)
{
    // With the console on, every one of these letters is collected as typed text: the view, the
    // prompt on the message line, the timer and MissileAiming all stay as consoleOn left them.
    for (const int key : {'K', 'H', 'P', 'C', 'G', 'W', 'A', 'S', 'D', 'T'}) {
        start(1);
        consoleOn();
        press(key);
        EXPECT_EQ(b->ViewX, 20.0 * CellSize) << char(key);
        EXPECT_EQ(b->ViewY, 20.0 * CellSize) << char(key);
        EXPECT_EQ(s->SOOBSHlbl.caption, "Ввод пароля (активизировано). Введите пароль>") << char(key);
        EXPECT_TRUE(s->Timer1.enabled) << char(key);
        EXPECT_EQ(b->MissileAiming, 0) << char(key);
    }
}

TEST_F(Keys, ShiftFAndShiftF7WantTheShiftKeyAlone)
{
    struct Case {
        int shift;
        bool acts;
    };
    // Only exactly ShiftKey (1) counts. Shift together with Ctrl or Alt, no modifier, or Ctrl
    // alone leave both the launch and the console alone.
    const Case cases[] = {{ShiftKey, true}, {None, false}, {ShiftKey | Ctrl, false}, {ShiftKey | Alt, false}, {Ctrl, false}};
    for (const Case& c : cases) {
        start(1);
        // started records each launch attempt made through the test program; it is cleared so that
        // one press shows up as a size of 1.
        t.started.clear();
        press('F', c.shift);
        // On failure the case is shown by its numeric modifier value, for example 3 for ShiftKey |
        // Ctrl.
        EXPECT_EQ(t.started.size(), c.acts ? 1u : 0u) << c.shift;
        press(F7, c.shift);
        EXPECT_EQ(b->ConsoleOn, c.acts ? -1 : 0) << c.shift;
    }
}

TEST_F(Keys, ShiftFStartsTheAuthorsProgramOnlyWhileTheBattleRuns)
{
    // startSucceeds decides whether the test program reports the launch as successful. A failed
    // launch is still recorded in started and puts the error text on the message line.
    t.startSucceeds = true;
    press('F', ShiftKey);
    ASSERT_EQ(t.started.size(), 1u);
    EXPECT_EQ(t.started[0], t.program.programFolder / "Автор.exe");
    EXPECT_EQ(s->SOOBSHlbl.caption, "");
    t.startSucceeds = false;
    press('F', ShiftKey);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Ошибка! Ошибочная инструкция!");
    // With the timer stopped the battle is not running and Shift+F launches nothing. The count
    // stays at 2: the successful launch plus the failed one.
    s->Timer1.enabled = false;
    press('F', ShiftKey);
    EXPECT_EQ(t.started.size(), 2u);
}

TEST_F(Keys, F1ShowsTheHelpAndF8TheEncyclopediaOverTheRunningBattle)
{
    consoleOn();
    // Ctrl+F1 brings up the help even with the console on.
    press(F1, Ctrl);
    ASSERT_NE(t.program.loadedScreen<Help>(), nullptr);
    EXPECT_TRUE(t.program.loadedScreen<Help>()->visible);
    // This effects volume has to reach the encyclopedia through the sound handoff file, which
    // readSoundHandoff reads back.
    b->EffectsVolume = -1500;
    press(F8);
    ASSERT_NE(t.program.loadedScreen<Encycl>(), nullptr);
    EXPECT_EQ(readSoundHandoff(), (SoundHandoff{1, -1500}));
    // The battle timer keeps running while the encyclopedia is open.
    EXPECT_TRUE(s->Timer1.enabled);
    // The screen is unloaded and collected so that loadedScreen returns null unless the next F8
    // opens a new one.
    t.program.loadedScreen<Encycl>()->unload();
    t.program.collectUnloaded();
    s->Timer1.enabled = false;  // the encyclopedia opens only while the battle runs
    press(F8);
    EXPECT_EQ(t.program.loadedScreen<Encycl>(), nullptr);
}

TEST_F(Keys, TheFileAndSettingsKeysNeedTheirButtonShownAndEnabled)
{
    struct Case {
        int key;
        // Pointer to the Form3 member that the key depends on. F5 and F6 both depend on Command11,
        // so hiding or disabling it silences both keys.
        forms::CommandButton Form3::*button;
        bool hide;  // hidden, or else disabled
    };
    const Case cases[] = {
        {F2, &Form3::Command8, true},   {F2, &Form3::Command8, false},  {F3, &Form3::Command9, true},
        {F4, &Form3::Command10, false}, {F5, &Form3::Command11, true},  {F5, &Form3::Command11, false},
        {F6, &Form3::Command11, true},  {F6, &Form3::Command11, false},
    };
    for (const Case& c : cases) {
        start(1);
        // The member pointer is applied to the current s, because every start makes a new screen.
        forms::CommandButton& button = s->*c.button;
        (c.hide ? button.visible : button.enabled) = false;
        press(c.key);
        EXPECT_FALSE(s->files.Sandl.visible) << c.key;
        EXPECT_FALSE(s->settings.Picture6.visible) << c.key;
        // SoundOff still being 1 shows that F6 did nothing while its button could not be used.
        EXPECT_EQ(b->SoundOff, 1) << c.key;
    }
}

TEST_F(Keys, F6SwitchesTheSoundOffAndOnAgain)
{
    // F6 flips SoundOff between 1 and 0, and Shift makes no difference to it.
    ASSERT_EQ(b->SoundOff, 1);
    press(F6);
    EXPECT_EQ(b->SoundOff, 0);
    press(F6, ShiftKey);
    EXPECT_EQ(b->SoundOff, 1);
}

TEST_F(Keys, NoKeyReactsWhileAPanelHasSwitchedTheCommandsOff)
{
    // T's wait panel turns off keyPreview and the command buttons. After that Esc no longer opens
    // the exit question.
    press('T');
    EXPECT_FALSE(s->keyPreview);  // the view then delivers no keys at all
    EXPECT_FALSE(s->Command1.enabled);
    press(Esc);
    EXPECT_FALSE(s->exitQuestion.Exitp.visible);
}

// Over an ended battle the end panel's "Выход" is the only way on: T would run ticks of
// the ended battle in the wait mode and start its timer again, Esc would ask to leave.
TEST_F(Keys, OverTheEndPanelNeitherTNorEscOpensAPanel)
{
    struct Case {
        const char* what;
        int key, shift;
    };
    const Case cases[] = {{"T", 'T', None}, {"Shift+T", 'T', ShiftKey}, {"Esc", Esc, None}};
    for (const Case& c : cases) {
        start(1);
        // TickCount is noted after the battle has ended, so that any tick run by the keys would
        // show.
        s->Timer1_Timer();  // the blank world has no leader: the battle is lost at once
        ASSERT_TRUE(s->endPanel.Picture5.visible) << c.what;
        const int ticks = b->TickCount;
        press(c.key, c.shift);
        EXPECT_FALSE(s->waitPanel.sleep.visible) << c.what;
        EXPECT_FALSE(s->exitQuestion.Exitp.visible) << c.what;
        // Unlike T in a running battle, the keys here neither take keyPreview away nor start the
        // timer.
        EXPECT_TRUE(s->keyPreview) << c.what;
        EXPECT_FALSE(s->Timer1.enabled) << c.what;
        EXPECT_EQ(b->TickCount, ticks) << c.what;
    }
}

TEST_F(Keys, AWaitInWhichTheBattleEndsStopsThereAndLeavesItEnded)
{
    press('T');
    ASSERT_TRUE(s->waitPanel.sleep.visible);
    // 300 ticks are asked for, but the wait stops at the tick where the battle ends, so TickCount
    // ends at 1.
    s->waitPanel.sleept.setValue(300);
    s->waitPanel.sleepcmd_Click(0);  // the first tick of the wait finds no leader
    EXPECT_TRUE(s->endPanel.Picture5.visible);
    EXPECT_EQ(s->endPanel.Label4.caption, "Поражение");
    EXPECT_EQ(b->TickCount, 1);
    EXPECT_FALSE(s->Timer1.enabled);
    EXPECT_FALSE(s->waitPanel.sleep.visible);
    // Drawing is on again (DrawEnabled 1) after the wait, even though it ended early.
    EXPECT_EQ(b->DrawEnabled, 1);
    // A wait over a battle that goes on runs all its ticks and lets the timer run again.
    start(1);
    // Each side gets a leader so the battle does not end, and the wait runs all of its 300 ticks.
    placeUnit(*b, true, KindLeader, 30, 30);
    placeUnit(*b, false, KindLeader, 80, 80);
    press('T');
    s->waitPanel.sleept.setValue(300);
    s->waitPanel.sleepcmd_Click(0);
    EXPECT_EQ(b->TickCount, 300);
    EXPECT_TRUE(s->Timer1.enabled);
    EXPECT_FALSE(s->endPanel.Picture5.visible);
}

TEST_F(Keys, KOpensTheConfigurationWithoutTheMessageOfAnEmptySelection)
{
    const std::string nothing = "Нет выделенных зданий. Нет выделенных юнитов (которые могут поднимать предметы с земли).";
    struct Case {
        int kind;  // -1: nothing selected
        bool panel;
        std::string message;
    };
    // A tank or a black death opens the configuration and clears the message line. A scout, or
    // nothing selected, leaves the panel shut and shows the whole empty-selection message.
    const Case cases[] = {{KindTank, true, ""}, {KindBlackDeath, true, ""}, {KindScout, false, nothing}, {-1, false, nothing}};
    for (const Case& c : cases) {
        start(1);
        // placeUnit returns the unit's row, and SelSlot 0 selects that unit.
        if (c.kind >= 0) b->UnitTable[placeUnit(*b, true, c.kind, 25, 25)].SelSlot = 0;
        // The caption starts out non-empty, so an empty caption afterwards shows that K cleared
        // it.
        s->SOOBSHlbl.caption = "Команда принята.";
        press('K');
        EXPECT_EQ(s->configuration.Konf.visible, c.panel) << c.kind;
        EXPECT_EQ(s->SOOBSHlbl.caption, c.message) << c.kind;
    }
}

TEST_F(Keys, AFailingCommandIsReportedOnTheMessageLine)
{
    // Row 0 is made into a selected, living tank. Its X of 200 cells is beyond the map, so
    // handling K fails and the general error text appears.
    b->UnitTable[0].HP = 800;
    b->UnitTable[0].SelSlot = 0;
    b->UnitTable[0].Kind = KindTank;
    b->UnitTable[0].X = 200 * CellSize;  // outside the map: the cell lookup fails
    press('K');
    EXPECT_EQ(s->SOOBSHlbl.caption, "Ошибка! Ошибочная инструкция!");
}

TEST_F(Keys, TheConsoleSwitchesOnAndOffAndForgetsWhatWasTyped)
{
    press(F7, ShiftKey);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Ввод пароля (активизировано). Введите пароль>");
    // While the console is on, the message line echoes the text typed so far.
    type("колба");
    EXPECT_EQ(b->ConsoleText, "колба");
    EXPECT_EQ(s->SOOBSHlbl.caption, "колба");
    press(F7, ShiftKey);
    EXPECT_EQ(b->ConsoleOn, 0);
    EXPECT_EQ(b->ConsoleText, "");
    // Switching off clears the collected text and shows the "отключено" message.
    EXPECT_EQ(s->SOOBSHlbl.caption, "<Ввод пароля (отключено).");
    type("са");  // nothing is collected while it is off
    EXPECT_EQ(b->ConsoleText, "");
    press(F7, ShiftKey);
    type("са");
    EXPECT_EQ(b->ConsoleText, "са");
    // After a restart of the console, "са" alone does not finish "колбаса", because "колба" was
    // thrown away. No resources are granted, so Aluminium stays 0.
    EXPECT_EQ(b->BuildingTable[1].Aluminium, 0);
}

// One row per console phrase: what is typed, the message it shows on a match, and the sound file
// name passed to soundFile.
struct Phrase {
    const char* typed;
    const char* message;
    const char* sound;
};

// Same order as ConsolePhrases and effectOf: 0 armour, 1 ammunition, 2 whole map, 3 resources.
const Phrase Phrases[] = {
    {Armour, "Зелёная каша на ужин (активизировано)", "kbt.ktr"},
    {Ammunition, "Тихий листопад (активизировано)", "MPs.ktr"},
    {WholeMap, "Видна вся карта (активизировано)", "ISA.ktr"},
    {Resources, "Много ресурсов (активизировано)", "RRR.ktr"},
};

// Adds the rows that lay places, so each effect can be checked on known units and buildings.
struct Console : Keys {
    int tank = 0, scout = 0, megatank = 0, centre = 0, enemyCentre = 0;

    void lay()
    {
        b->UnitGear.fill({});  // gear carries over from the last battle screen
        tank = placeUnit(*b, true, KindTank, 10, 10);
        scout = placeUnit(*b, true, KindScout, 11, 10);
        megatank = placeUnit(*b, true, KindMegatank, 12, 10);
        // HP values below 1999, so that armoured only holds after the armour phrase.
        b->UnitTable[tank].HP = 300;
        b->UnitTable[megatank].HP = 1100;
        centre = placeBuilding(s->rules, BuildingConstructionCentre, SidePlayer, 20, 20);
        // An enemy construction centre, so that rich can check that the resources phrase leaves
        // the opponent's stock at 0.
        enemyCentre = placeBuilding(s->rules, BuildingConstructionCentre, SideEnemy, 40, 40);
    }
    // 1999 is the HP the armour phrase sets on every player unit, the scout included.
    bool armoured() const { return b->UnitTable[tank].HP == 1999 && b->UnitTable[megatank].HP == 1999 && b->UnitTable[scout].HP == 1999; }
    bool armed() const
    {
        // Ammunition gives weapon kind 2 with charge 50 to the tank and weapon kind 2 to the
        // megatank, and leaves the scout without it.
        return b->UnitGear[tank].WeaponKind == 2 && b->UnitGear[tank].WeaponCharge == 50 && b->UnitGear[megatank].WeaponKind == 2 &&
               b->UnitGear[scout].WeaponKind != 2;
    }
    bool seeingAll() const { return b->SeeAll == -1; }
    bool rich() const
    {
        // The resources phrase fills all three stocks of the player's centre up to StockLimit.
        return b->BuildingTable[centre].Aluminium == StockLimit && b->BuildingTable[centre].Energy == StockLimit &&
               b->BuildingTable[centre].X11 == StockLimit && b->BuildingTable[enemyCentre].Aluminium == 0;
    }
    bool effectOf(int phrase) const
    {
        // Any index above 2 checks the resources effect.
        switch (phrase) {
        case 0: return armoured();
        case 1: return armed();
        case 2: return seeingAll();
        default: return rich();
        }
    }
    void writeSounds()
    {
        // Each sound file holds only an "ID3" header in the working folder. With the files present
        // the player starts; without them it fails, as ASoundThatCannotPlay... relies on.
        for (const Phrase& p : Phrases) std::ofstream(p.sound, std::ios::binary) << "ID3";
    }
};

TEST_F(Console, EachPhraseGrantsItsBonusWithItsMessageAndSound)
{
    for (int p = 0; p < 4; ++p) {
        // start(0) turns the sound on, so a matching phrase has to start its sound.
        start(0);
        writeSounds();
        lay();
        b->EffectsVolume = -800;
        consoleOn();
        // Events from starting the screen and switching the console on are cleared, so exactly the
        // phrase's own sound is counted.
        t.sound.clearEvents();
        type(Phrases[p].typed);
        EXPECT_EQ(s->SOOBSHlbl.caption, Phrases[p].message) << p;
        EXPECT_EQ(b->ConsoleText, "") << p;
        EXPECT_EQ(b->ConsoleOn, -1) << p;  // it stays on after a match
        // Only the matched phrase's effect holds; the other three stay off.
        for (int q = 0; q < 4; ++q) EXPECT_EQ(effectOf(q), q == p) << p << " " << q;
        ASSERT_EQ(t.sound.events().size(), 1u) << p;
        EXPECT_EQ(t.sound.events()[0].file, soundFile(Phrases[p].sound)) << p;
        EXPECT_EQ(t.sound.events()[0].volume, -800) << p;
    }
}

TEST_F(Console, WithSoundOffAPhraseWorksSilently)
{
    for (int p = 0; p < 4; ++p) {
        // With SoundOff 1 no player is started, so the missing sound files do no harm.
        start(1);
        lay();
        consoleOn();
        t.sound.clearEvents();
        type(Phrases[p].typed);
        EXPECT_TRUE(effectOf(p)) << p;
        EXPECT_EQ(s->SOOBSHlbl.caption, Phrases[p].message) << p;
        EXPECT_TRUE(t.sound.events().empty()) << p;
    }
}

TEST_F(Console, ASoundThatCannotPlayStopsThePhraseWhereItsOrderStands)
{
    // Sound on and no sound files: starting the player fails. What was done before the
    // sound step stands, the rest is skipped.
    struct Case {
        int phrase;
        bool cleared;
        bool effect;
    };
    // Flags for each phrase's step order. Ammunition and resources start with the sound, so
    // nothing is done and the text is kept. Whole map applies its effect and clears the text
    // before the failing sound step.
    const Case cases[] = {
        {0, true, false},   // armour: clear, sound
        {1, false, false},  // ammunition: sound first
        {2, true, true},    // whole map: effect, clear, message, sound
        {3, false, false},  // resources: sound first
    };
    for (const Case& c : cases) {
        start(0);
        lay();
        consoleOn();
        type(Phrases[c.phrase].typed);
        // The failure message replaces the phrase's message in every case.
        EXPECT_EQ(s->SOOBSHlbl.caption, "Произошла ошибка при вводе текста.") << c.phrase;
        EXPECT_EQ(b->ConsoleText.empty(), c.cleared) << c.phrase;
        EXPECT_EQ(effectOf(c.phrase), c.effect) << c.phrase;
    }
}

TEST_F(Console, TwentyCharactersOfAWrongAttemptAreForgotten)
{
    consoleOn();
    // Nineteen letters are still kept and echoed. The twentieth character, with no match, clears
    // both the text and the caption.
    type("абвгдеёжзийклмнопрс");  // 19
    EXPECT_EQ(characterCount(b->ConsoleText), 19u);
    EXPECT_EQ(s->SOOBSHlbl.caption, "абвгдеёжзийклмнопрс");
    type("т");
    EXPECT_EQ(b->ConsoleText, "");
    EXPECT_EQ(s->SOOBSHlbl.caption, "");
    type(Resources);  // a fresh start after the clearing
    EXPECT_EQ(s->SOOBSHlbl.caption, "Много ресурсов (активизировано)");
}

TEST_F(Console, BackspaceIsTypedNotObeyed)
{
    consoleOn();
    type("колбасо");
    // Code 8 is stored as a character like any other, so the text is "колбасо\bа" and never
    // matches "колбаса".
    s->Form_KeyPress(8);
    type("а");
    EXPECT_EQ(b->ConsoleText, "колбасо\bа");
    EXPECT_NE(s->SOOBSHlbl.caption, "Много ресурсов (активизировано)");
    // Switching off and on again clears the collected text, so the next phrase starts empty.
    press(F7, ShiftKey);
    press(F7, ShiftKey);
    type(Resources);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Много ресурсов (активизировано)");
}

TEST_F(Console, CaseAndEveryCharacterCount)
{
    lay();
    consoleOn();
    // Matching is case sensitive: a capital К leaves the resources phrase unmatched.
    type("Колбаса");
    EXPECT_FALSE(rich());
    press(F7, ShiftKey);
    press(F7, ShiftKey);
    type("зеленая каша на ужин");  // е for ё: 20 characters, no match, forgotten
    EXPECT_FALSE(armoured());
    EXPECT_EQ(b->ConsoleText, "");
}

TEST_F(Console, ThePhrasesComeFromTheSettingsFile)
{
    // The resources phrase is replaced and the armour phrase is emptied. Phrases are read at
    // start, hence the restart.
    writeSettings({{"console/resources", "Щедрость, сила"}, {"console/armour", ""}});
    start(1);
    lay();
    consoleOn();
    // The old resources text no longer matches once the settings name another.
    type(Resources);
    EXPECT_FALSE(rich());
    press(F7, ShiftKey);
    press(F7, ShiftKey);
    type("Щедрость, сила");
    EXPECT_TRUE(rich());
    EXPECT_EQ(s->ConsolePhrases[0], "");  // an empty phrase never matches
    EXPECT_EQ(s->ConsolePhrases[1], Ammunition);
}

TEST_F(Console, WithoutTheSettingsFileOrItsKeysThePhrasesAreTheGamesOwn)
{
    const std::array<std::string, 4> defaults{Armour, Ammunition, WholeMap, Resources};
    // Two setups: no settings file at all, and a file that holds only an unrelated key.
    const std::function<void()> settings[] = {
        [] { std::filesystem::remove(SettingsFileName); },
        [] {
            std::filesystem::remove(SettingsFileName);
            writeSettings({{"Limbus/rounds", "5"}});
        },
    };
    for (const auto& lay_settings : settings) {
        lay_settings();
        start(1);
        // Both setups fall back to the same four texts that writePhrases writes.
        EXPECT_EQ(s->ConsolePhrases, defaults);
        lay();
        consoleOn();
        type(Resources);
        EXPECT_TRUE(rich());
    }
}

TEST_F(Console, EffectsGoOnlyToWhatExistsAtTheMatch)
{
    lay();
    consoleOn();
    type(Armour);
    // A tank placed after the match keeps the ordinary 800 HP the test expects for a tank.
    const int later = placeUnit(*b, true, KindTank, 30, 30);
    EXPECT_EQ(b->UnitTable[later].HP, 800);
    const int enemy = placeUnit(*b, false, KindTank, 50, 50);
    // A second match reaches the later tank but not the enemy's.
    type(Armour);
    EXPECT_EQ(b->UnitTable[enemy].HP, 800);  // the opponent's units never profit
    EXPECT_EQ(b->UnitTable[later].HP, 1999);
}

}  // namespace
}  // namespace zorgant
