// The battle screen's keys: the hot keys, which give the commands of its buttons from the
// keyboard, and the code console, which collects typed characters and grants a bonus for
// each of its phrases. Both react only while the screen's key preview is on, that is
// while no panel has switched the commands off.
#include <iostream>

#include "../../platform/base/game_error.h"
#include "../../platform/base/settings.h"
#include "../../platform/base/text_file.h"
#include "../frontend/help.h"
#include "../program/program.h"
#include "console_phrases.h"
#include "form3.h"
#include "missions.h"

namespace zorgant {

namespace {

// Key codes of the physical keys (letters by their Latin key, whatever the layout).
enum KeyCode {
    KeyEscape = 27,
    KeySpace = 32,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyF1 = 112,
    KeyF2 = 113,
    KeyF3 = 114,
    KeyF4 = 115,
    KeyF5 = 116,
    KeyF6 = 117,
    KeyF7 = 118,
    KeyF8 = 119,
};

// Most keys act whatever modifiers are held with them (Shift+K is K, Ctrl+F2 is F2); two
// act only with the Shift key held and nothing else.
enum class Modifiers { Any, ShiftAlone };
constexpr int ShiftOnly = 1;

const char* const KeyErrorText = "Ошибка! Ошибочная инструкция!";
const char* const ConsoleErrorText = "Произошла ошибка при вводе текста.";

struct HotKey {
    int key;
    Modifiers modifiers;
    bool (*when)(const Form3&);
    void (*action)(Form3&);  // null: the command is not part of the game yet
};

bool consoleOff(const Form3& f) { return f.battle.ConsoleOn == FlagOff; }
// Over an ended battle the end panel's own "Выход" is the way out: no key waits or leaves.
bool battleGoesOn(const Form3& f) { return !f.endPanel.Picture5.visible; }
bool timerRuns(const Form3& f) { return f.Timer1.enabled; }
bool always(const Form3&) { return true; }
bool usable(const forms::Control& c) { return c.isShown() && c.enabled; }

void wait(Form3& f) { f.waitPanel.open(); }

void startAuthor(Form3& f)
{
    if (!f.program().startProgram(f.program().programFolder / "Автор.exe")) f.SOOBSHlbl.caption = KeyErrorText;
}

// B tells the running mission's briefing again on the message line: a convenience above
// the game's own keys, off under "Классическое управление".
bool briefingToTell(const Form3& f) { return consoleOff(f) && !f.ClassicControls && f.battle.Mission < CampaignMissions; }
void tellBriefing(Form3& f) { f.SOOBSHlbl.caption = missionBriefing(f.battle.Mission); }

// F6 switches the sound off when it is on, and on when it is off.
void toggleSound(Form3& f) { f.settings.ZVUKov_Click(f.battle.SoundOff == 0 ? 1 : 0); }

// Every hot key, in the order in which the keys are tested.
const HotKey HotKeys[] = {
    // The letters work only while the code console is off: with it on, they are typed into it.
    {'K', Modifiers::Any, consoleOff, [](Form3& f) { f.Konfig_Click(); }},
    {'H', Modifiers::Any, consoleOff, [](Form3& f) { f.Bzd_Click(); }},
    {'P', Modifiers::Any, consoleOff, [](Form3& f) { f.fraket_Click(); }},
    {'C', Modifiers::Any, consoleOff, [](Form3& f) { f.Command4_Click(); }},
    {'G', Modifiers::Any, consoleOff, [](Form3& f) { f.Command3_Click(); }},
    {'W', Modifiers::Any, consoleOff, [](Form3& f) { f.VVERH_Click(); }},
    {'A', Modifiers::Any, consoleOff, [](Form3& f) { f.VLEVO_Click(); }},
    {'S', Modifiers::Any, consoleOff, [](Form3& f) { f.Vniz_Click(); }},
    {'D', Modifiers::Any, consoleOff, [](Form3& f) { f.VPRAVO_Click(); }},
    {'T', Modifiers::Any, [](const Form3& f) { return consoleOff(f) && battleGoesOn(f); }, wait},
    {'B', Modifiers::Any, briefingToTell, tellBriefing},
    {'F', Modifiers::ShiftAlone, timerRuns, startAuthor},
    {KeyLeft, Modifiers::Any, always, [](Form3& f) { f.VLEVO_Click(); }},
    {KeyRight, Modifiers::Any, always, [](Form3& f) { f.VPRAVO_Click(); }},
    {KeyUp, Modifiers::Any, always, [](Form3& f) { f.VVERH_Click(); }},
    {KeyDown, Modifiers::Any, always, [](Form3& f) { f.Vniz_Click(); }},
    {KeyEscape, Modifiers::Any, [](const Form3& f) { return f.Command1.enabled && battleGoesOn(f); }, [](Form3& f) { f.Command1_Click(); }},
    {KeyF1, Modifiers::Any, always, [](Form3& f) { f.program().screen<Help>().show(); }},
    {KeyF8, Modifiers::Any, timerRuns, [](Form3& f) { f.enccb_Click(); }},
    {KeyF2, Modifiers::Any, [](const Form3& f) { return usable(f.Command8); }, [](Form3& f) { f.Command8_Click(); }},
    {KeyF3, Modifiers::Any, [](const Form3& f) { return usable(f.Command9); }, [](Form3& f) { f.Command9_Click(); }},
    {KeyF4, Modifiers::Any, [](const Form3& f) { return usable(f.Command10); }, [](Form3& f) { f.Command10_Click(); }},
    {KeyF5, Modifiers::Any, [](const Form3& f) { return usable(f.Command11); }, [](Form3& f) { f.Command11_Click(); }},
    {KeyF6, Modifiers::Any, [](const Form3& f) { return usable(f.Command11); }, toggleSound},
    {KeyF7, Modifiers::ShiftAlone, always, [](Form3& f) { f.switchConsole(); }},
    // Above the rules: the view to the place of the last loss or hit.
    {KeySpace, Modifiers::Any, [](const Form3& f) { return !f.ClassicControls && consoleOff(f); }, [](Form3& f) { f.feedback.goToLastAlert(); }},
};

// A phrase as a message: its first letter a capital, as the code page has it.
std::string capitalised(const std::string& phrase)
{
    std::string bytes = toCp1251(phrase);
    if (bytes.empty()) return phrase;
    unsigned char& first = reinterpret_cast<unsigned char&>(bytes[0]);
    if ((first >= 'a' && first <= 'z') || first >= 0xE0) first = static_cast<unsigned char>(first - 0x20);  // а..я
    if (first == 0xB8) first = 0xA8;  // ё
    return fromCp1251(bytes);
}

std::string phraseMessage(const Form3& f, std::size_t phrase)
{
    const char* message = ConsolePhraseTable[phrase].message;
    return (message ? std::string(message) : capitalised(f.ConsolePhrases[phrase])) + PhraseActivated;
}

// A sound that fails to start raises the error, and the phrase's remaining steps are
// not taken.
void runStep(Form3& f, std::size_t phrase, PhraseStep step)
{
    Battle& b = f.battle;
    switch (step) {
    case PhraseStep::Sound:
        if (b.SoundOff == 0) {
            f.kod->setVolume(b.EffectsVolume);
            f.kod->setFileName(soundFile(ConsolePhraseTable[phrase].soundFile));
            f.kod->start();
        }
        break;
    case PhraseStep::Clear: b.ConsoleText.clear(); break;
    case PhraseStep::Message: f.SOOBSHlbl.caption = phraseMessage(f, phrase); break;
    case PhraseStep::Effect: ConsolePhraseTable[phrase].effect(b); break;
    }
}

// A wrong attempt is forgotten at this length.
constexpr std::size_t ConsoleLimit = 20;

}  // namespace

// A phrase missing from the settings is the game's own; a settings file that cannot be read
// leaves every phrase empty, so that the code console grants nothing.
void Form3::readConsolePhrases()
{
    for (std::string& phrase : ConsolePhrases) phrase.clear();
    try {
        for (std::size_t p = 0; p < ConsolePhraseCount; ++p)
            ConsolePhrases[p] = readSetting(ConsolePhraseTable[p].setting, ConsolePhraseTable[p].phrase);
    } catch (const GameError& e) {
        std::cerr << "Зоргант: " << e.what() << "\n";
    }
}

void Form3::Form_KeyDown(int key, int shift)
{
    try {
        hotKey(key, shift);
    } catch (const std::exception&) {
        SOOBSHlbl.caption = KeyErrorText;
    }
}

void Form3::hotKey(int key, int shift)
{
    // The digits are the assistant's: the game itself gives them no meaning.
    if (!ClassicControls && assistant.key(key, shift)) return;
    for (const HotKey& hot : HotKeys) {
        if (hot.key != key || !hot.action) continue;
        if (hot.modifiers == Modifiers::ShiftAlone && shift != ShiftOnly) continue;
        if (hot.when(*this)) hot.action(*this);
    }
}

void Form3::switchConsole()
{
    Battle& b = battle;
    if (b.ConsoleOn == FlagOn) {
        b.ConsoleOn = FlagOff;
        b.ConsoleText.clear();
        SOOBSHlbl.caption = "<Ввод пароля (отключено).";
    } else {
        b.ConsoleOn = FlagOn;
        b.ConsoleText.clear();
        SOOBSHlbl.caption = "Ввод пароля (активизировано). Введите пароль>";
    }
}

void Form3::Form_KeyPress(int KeyAscii)
{
    try {
        consoleInput(KeyAscii);
    } catch (const std::exception&) {
        SOOBSHlbl.caption = ConsoleErrorText;
    }
}

void Form3::consoleInput(int KeyAscii)
{
    Battle& b = battle;
    if (b.ConsoleOn != FlagOn) return;
    // Every character counts, Backspace too: it is added, not obeyed.
    b.ConsoleText += fromCp1251(std::string(1, static_cast<char>(KeyAscii)));
    SOOBSHlbl.caption = b.ConsoleText;
    // A phrase typed in full takes its steps in its own order.
    for (std::size_t p = 0; p < ConsolePhraseCount; ++p) {
        const std::string& phrase = ConsolePhrases[p];
        if (phrase.empty() || b.ConsoleText != phrase) continue;
        for (const PhraseStep step : ConsolePhraseTable[p].order) runStep(*this, p, step);
    }
    // The comparison came first, so a phrase of exactly this length still matches.
    if (characterCount(b.ConsoleText) == ConsoleLimit) {
        b.ConsoleText.clear();
        SOOBSHlbl.caption.clear();
    }
}

}  // namespace zorgant
