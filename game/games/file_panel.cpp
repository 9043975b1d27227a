// The file panel of the battle screen: saving, loading and deleting saved games and
// maps, and the list of saved games' names "SVNAME.txt".
#include "file_panel.h"

#include <algorithm>

#include "../../platform/base/binary_record.h"
#include "../../platform/base/game_error.h"
#include "../../platform/base/text_file.h"
#include "../program/program.h"
#include "battlefield_file.h"
#include "form3.h"
#include "panel_kit.h"
#include "world.h"

namespace zorgant {

using namespace panelkit;

namespace {

const std::filesystem::path NameList = "SVNAME.txt";
const std::filesystem::path NameListScratch = "SVNAME$$.txt";

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A control character (a pasted line break above all) would break the lines of the list
// of saved games that holds the name.
bool holdsControlCharacter(const std::string& name)
{
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A name typed into the panel names a file of the game folder and nothing else.
std::filesystem::path fileInGameFolder(const std::string& name)
{
    const std::filesystem::path p(name);
    if (name.empty() || p.has_parent_path() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        holdsControlCharacter(name)) {
        throw GameError("not a file of the game folder: " + name);
    }
    return p;
}

// "SVNAME.txt" as its records of three lines: file name, player name, UFO setting.
struct NameRecord {
    std::string file, player, ufos;
};

std::vector<NameRecord> readNameList(const std::filesystem::path& path)
{
    const std::vector<std::string> lines = readTextLines(path);
    const auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string{}; };
    std::vector<NameRecord> records;
    for (std::size_t i = 0; i < lines.size(); i += 3) records.push_back({line(i), line(i + 1), line(i + 2)});
    return records;
}

void writeNameList(const std::filesystem::path& path, const std::vector<NameRecord>& records)
{
    std::vector<std::string> lines;
    for (const NameRecord& r : records) {
        lines.push_back(r.file);
        lines.push_back(r.player);
        lines.push_back(r.ufos);
    }
    writeTextLines(path, lines);
}

// Copies the list through its scratch copy and back, as the game keeps it.
void rewriteNameList(const std::vector<NameRecord>& records)
{
    writeNameList(NameListScratch, records);
    writeNameList(NameList, readNameList(NameListScratch));
}

// The numeric value of a line, blanks ignored (a line without a number reads 0).
int numericValue(const std::string& line)
{
    std::string digits;
    for (char c : line) {
        if (c != ' ' && c != '\t') digits.push_back(c);
    }
    try {
        return std::stoi(digits);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

FilePanel::FilePanel(Form3& form)
    : Sandl(form, "Sandl"), File1(form, "File1"), filenam(form, "filenam"), Save(form, "Save"), Load(form, "Load"),
      Delet(form, "Delet"), Command14(form, "Command14"), Podtdelpic(form, "Podtdelpic"), Label10(form, "Label10"),
      Command13(form, "Command13"), preview(form), f_(form)
{
    panel(Sandl, 5400, 5850);
    place(File1, Sandl, 150, 150, 5100, 3900);
    File1.setPattern("*.map");
    place(filenam, Sandl, 150, 4200, 5100, 330);
    button(Save, Sandl, 150, 4700, 2475, 450, "Сохранить");
    button(Load, Sandl, 2775, 4700, 2475, 450, "Загрузить");
    button(Delet, Sandl, 150, 5250, 2475, 450, " Удалить");
    button(Command14, Sandl, 2775, 5250, 2475, 450, "Отмена");
    panel(Podtdelpic, 5400, 1500);
    label(Label10, Podtdelpic, 150, 150, 5100, 600, "");
    button(Command13[1], Podtdelpic, 600, 850, 1800, 450, "Да");
    button(Command13[0], Podtdelpic, 3000, 850, 1800, 450, "Нет");

    File1.onClick = [this] { File1_Click(); };
    Save.onClick = [this] { Save_Click(); };
    Load.onClick = [this] { Load_Click(); };
    Delet.onClick = [this] { Delet_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
    for (int i = 0; i < 2; ++i) Command13[i].onClick = [this, i] { Command13_Click(i); };
}

void FilePanel::layOut() { Podtdelpic.move(Sandl.left, Sandl.top + Sandl.height); }

void FilePanel::setPattern(const std::string& pattern)
{
    File1.setPattern("*.*");
    File1.setPattern(pattern);
}

// Before a single game has its map there is nothing to save or delete and no battle to
// return to: the opening picker offers loading and cancelling only, and the commands of
// the battle wait for the map. Its timer runs on, as the start leaves it.
void FilePanel::openMapPicker()
{
    choosingFirstMap = true;
    Save.visible = false;
    Load.visible = true;
    Delet.visible = false;
    filenam.visible = true;
    f_.otkl();
    Sandl.visible = true;
}

void FilePanel::close()
{
    setPattern("*.map");
    Sandl.visible = false;
    choosingFirstMap = false;
}

void FilePanel::open(const std::string& pattern, bool save, bool load, bool del, bool nameBox, bool keepName)
{
    choosingFirstMap = false;
    f_.Timer1.enabled = false;
    f_.otkl();
    setPattern(pattern);
    Save.visible = save;
    Load.visible = load;
    Delet.visible = del;
    filenam.visible = nameBox;
    if (!keepName) filenam.setText("");
    if (nameBox) filenam.setFocus();
    Sandl.visible = true;
}

void FilePanel::Saveorload_Click() { open("*.map", true, true, true, true, true); }

void FilePanel::File1_Click()
{
    filenam.setText(File1.fileName());
    if (File1.pattern() == "*.map") preview.show(File1.fileName(), Sandl);
}

void FilePanel::Command14_Click()
{
    // Cancelling the choice of the first map leaves the game, as "Выход" does: without a
    // map there is no battle (and no leader machine) to go back to.
    if (choosingFirstMap) {
        f_.exitQuestion.Yes_Click();
        return;
    }
    Sandl.visible = false;
    // Over an ended battle the battle stays stopped.
    f_.Timer1.enabled = !f_.endPanel.Picture5.visible;
    f_.vkl();
}

void FilePanel::Save_Click()
{
    Battle& b = f_.battle;
    try {
        f_.Timer1.enabled = false;
        if (b.EditorMode == FlagOn) renumberForMap(b);
        std::string name = filenam.text();
        if (!name.empty()) {
            const bool map = File1.pattern() == "*.map";
            const std::string extension = map ? ".map" : ".sav";
            if (!endsWith(name, extension)) name += extension;
            // The list of saved games keeps names in the game's code page: a name it
            // cannot hold could never be found there again.
            if (!fitsCp1251(name)) throw GameError("a name outside the code page: " + name);
            b.CurrentFile = name;
            if (b.EditorMode == FlagOn) b.EnemyBuildStage = enemyBuildStage(b);
            BinaryRecord image = BinaryRecord::open(fileInGameFolder(name));
            writeBattlefield(b, image, map ? BattlefieldVariant::Map : BattlefieldVariant::SavedGame);
            image.save();
            if (!map) SAVE_NAME();
            Sandl.visible = false;
        }
        f_.Timer1.enabled = true;
        f_.vkl();
    } catch (const GameError&) {
        beep();
        f_.program().showDialog(DialogError, "Не удаётся сохранить файл \"" + filenam.text() + "\".");
    }
}

void FilePanel::SAVE_NAME()
{
    const Battle& b = f_.battle;
    const NameRecord fresh{b.CurrentFile, b.PlayerName, std::to_string(static_cast<int>(b.UfosEnabled))};
    std::vector<NameRecord> records = readNameList(NameList);
    bool found = false;
    for (NameRecord& r : records) {
        if (r.file != b.CurrentFile) continue;
        r.player = fresh.player;
        r.ufos = fresh.ufos;
        found = true;
    }
    if (!found) {
        appendTextLines(NameList, {fresh.file, fresh.player, fresh.ufos});
        return;
    }
    rewriteNameList(records);
}

void FilePanel::Load_Click()
{
    Battle& b = f_.battle;
    const std::string name = filenam.text();
    const bool savedGame = endsWith(name, ".sav") && File1.pattern() == "*.sav";
    try {
        if (!name.empty() && (savedGame || endsWith(name, ".map"))) {
            for (int r = 0; r <= LastBuildingRow; ++r) {
                for (int f = 0; f < BuildingRow::Fields; ++f) b.BuildingTable[r].column(f) = 0;
            }
            f_.Timer1.enabled = false;
            b.CurrentFile = name;
            // A file that is not there is a failure to load, not an empty battlefield.
            const BinaryRecord image = BinaryRecord::openExisting(fileInGameFolder(name));
            const int faction = b.Faction;
            KindRule rule;
            if (File1.pattern() == "*.map") rule = [faction](int row, int kind) { return factionKind(faction, row, kind); };
            const BattlefieldVariant variant = File1.pattern() == "*.sav" ? BattlefieldVariant::SavedGame : BattlefieldVariant::Map;
            loadBattlefield(b, image, variant, rule);
            f_.assistant.forget();
            if (File1.pattern() == "*.sav") load_name();
            close();
            loads += 1;
            f_.feedback.afterLoad(savedGame);
        }
        b.FogGrid.fill(FogHidden);
        f_.rules.sdvig();
        f_.Timer1.enabled = true;
        // The opening picker keeps the battle's commands waiting until a map is loaded.
        if (!choosingFirstMap) f_.vkl();
    } catch (const GameError&) {
        beep();
        f_.program().showDialog(DialogError, "Не удаётся загрузить файл \"" + name + "\".");
    }
}

bool FilePanel::loadFile(const std::string& name)
{
    if (endsWith(name, ".sav")) f_.Command9_Click();
    filenam.setText(name);
    Load_Click();
    // A load that failed half way has closed the panel but left the battle stopped.
    return !Sandl.visible && f_.Timer1.enabled;
}

bool FilePanel::storeMap(const std::string& name)
{
    Saveorload_Click();
    filenam.setText(name);
    Save_Click();
    // A store that failed leaves the panel open and the battle stopped.
    return !Sandl.visible && f_.Timer1.enabled;
}

void FilePanel::load_name()
{
    Battle& b = f_.battle;
    try {
        for (const NameRecord& r : readNameList(NameList)) {
            if (r.file != b.CurrentFile) continue;
            b.PlayerName = r.player;
            b.UfosEnabled = numericValue(r.ufos);
            f_.SOOBSHlbl.caption = "loaded";
        }
    } catch (const GameError&) {
        // A missing or unreadable list leaves the name as it is.
    }
}

void FilePanel::Delet_Click() { podtdel(); }

void FilePanel::podtdel()
{
    try {
        layOut();
        Label10.caption = "Вы действительно хотите удалить файл \"" + filenam.text() + "\"?";
        Podtdelpic.visible = true;
    } catch (const GameError&) {
        beep();
        f_.program().showDialog(DialogFatal, "При попытке удалить файл \"" + f_.battle.CurrentFile + "\" произошла ошибка.");
    }
}

void FilePanel::Command13_Click(int index)
{
    if (index == 0) {
        Podtdelpic.visible = false;
        return;
    }
    Battle& b = f_.battle;
    try {
        f_.Timer1.enabled = false;
        if (!filenam.text().empty()) {
            b.CurrentFile = filenam.text();
            deleteFile(fileInGameFolder(b.CurrentFile));
            filenam.setText("");
            del_sodsvname();
        }
        f_.Timer1.enabled = true;
        Podtdelpic.visible = false;
        f_.vkl();
        Sandl.visible = false;
    } catch (const GameError&) {
        beep();
        f_.program().showDialog(DialogError, "Не найден файл.");
    }
}

void FilePanel::del_sodsvname()
{
    try {
        std::vector<NameRecord> kept;
        for (const NameRecord& r : readNameList(NameList)) {
            if (r.file != f_.battle.CurrentFile) kept.push_back(r);
        }
        rewriteNameList(kept);
    } catch (const GameError&) {
        // Without a list there is nothing to take out of it.
    }
}

void FilePanel::beep()
{
    if (f_.program().beep) f_.program().beep();
}

// The command column's buttons that open the panel, each while the battle runs; a saved
// game may also be loaded over an ended battle.
void Form3::Command8_Click()
{
    if (Timer1.enabled) files.open("*.sav", true, false, false, true, false);
}

void Form3::Command9_Click()
{
    if (Timer1.enabled || feedback.loadsOverEndPanel()) files.open("*.sav", false, true, false, false, false);
}

void Form3::Command10_Click()
{
    if (Timer1.enabled) files.open("*.sav", false, false, true, false, false);
}

void Form3::playBlankWorld()
{
    files.choosingFirstMap = false;
    files.Sandl.visible = false;
    Timer1.enabled = true;
    vkl();
}

}  // namespace zorgant
