/*
 * Compiles a readable map or mission source into a Battle. compileSource passes each line to a
 * Compiler, which starts from a grass field with stocked, numbered building rows and a fixed
 * random seed, and applies the commands in order. A 'terrain' line switches the reader to raw
 * terrain rows until 'end'. finish fills format A's reserve, closes the border, renumbers and sets
 * the mission value. compileFile then writes the result in the map or mission layout chosen by the
 * source's first line. Errors carry the source line number.
 */
#include "map_source.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "../../game/games/battlefield_file.h"
#include "../../game/games/mission_file.h"
#include "../../game/games/world.h"
#include "../../platform/base/random.h"
#include "../../game/state/headless_screen.h"

namespace zorgant::mapc {

namespace {

// A grass variant that depends only on the cell, so a map compiles the same every time.
int grassVariant(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995;
    h ^= h >> 15;
    // Gives a variant 0..5 for each cell.
    return static_cast<int>(h % 6);
}

// Terrain characters and the editor tool that lays them.
int toolOf(char c, int line)
{
    switch (c) {
    // '.' gives 10, which terrainRow skips because grass is already laid; '~' gives -1, which
    // terrainRow lays as scorched ground.
    case '.': return 10;
    case ',': return 11;
    case '#': return 12;
    case 'a': return 13;
    case 'x': return 14;
    case 'e': return 15;
    case '^': return 16;
    case 'n': return 17;
    case 'M': return 18;
    case 'm': return 19;
    case '%': return 20;
    case '~': return -1;
    default: throw SourceError(line, std::string("unknown terrain character '") + c + "'");
    }
}

template <typename T>
T lookup(const std::map<std::string, T>& names, const std::string& name, int line, const char* what)
{
    auto it = names.find(name);
    // Names are matched exactly and case-sensitively. The error names the kind of word that was
    // expected.
    if (it == names.end()) throw SourceError(line, std::string("unknown ") + what + " '" + name + "'");
    return it->second;
}

const std::map<std::string, int> UnitKinds = {
    {"tank", KindTank},       {"scout", KindScout},     {"blackdeath", KindBlackDeath}, {"leader", KindLeader},
    {"launcher", KindLauncher}, {"worker", KindWorker}, {"megatank", KindMegatank},     {"ufo", KindUfo},
    {"human", KindHuman},
};
const std::map<std::string, int> Weapons = {
    {"cannon", WeaponCannon}, {"pr1", WeaponPR1},           {"srp", WeaponSRP},         {"death", WeaponDeath},
    {"rockets", WeaponSmallRockets}, {"repair", WeaponRepairBox}, {"builtin", WeaponBuiltIn},
};
const std::map<std::string, int> Buildings = {
    {"centre", BuildingConstructionCentre}, {"machines", BuildingMachineFactory},
    {"weapons", BuildingWeaponsFactory},    {"solar", BuildingSolarBattery},
};
const std::map<std::string, int> Sides = {{"player", SidePlayer}, {"enemy", SideEnemy}};
const std::map<std::string, int> BuildingSides = {{"player", SidePlayer}, {"enemy", SideEnemy}, {"neutral", SideNeutral}};
const std::map<std::string, SourceFormat> MissionFormats = {{"A", SourceFormat::MissionA}, {"B", SourceFormat::MissionB}};

int cellNumber(std::istringstream& in, int line, const char* what)
{
    int v = -1;
    // Fails both when the line has ended and when the next word is not a number.
    if (!(in >> v)) throw SourceError(line, std::string("a number is missing: ") + what);
    return v;
}

void checkCell(int x, int y, int line)
{
    // Allows only cells 1..99 on each axis, so command positions never fall on column or row 0.
    if (x < 1 || y < 1 || x > 99 || y > 99) throw SourceError(line, "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside 1..99");
}

class Compiler {
public:
    // rules_ holds battle, screen_ and random_, which are all declared before it, so they are
    // constructed first. Moving rules_ above them in the class would hand it members that are not
    // yet built.
    Compiler() : rules_(battle, screen_, random_)
    {
        // A fixed seed makes the same source compile to the same battle every time.
        random_.fixSeed(2024);
        Battle& b = battle;
        clearBuildings(b);
        b.BuildingTable[0].Aluminium = StockLimit;
        b.BuildingTable[0].Energy = StockLimit;
        b.BuildingTable[0].X11 = StockLimit;
        fillWeaponTable(b);
        parkUnitRows(b);
        // Numbers every building row 0..100 as r + 1.
        for (int r = 0; r <= 100; ++r) b.BuildingTable[r].Number = r + 1;
        // The view starts at cell (5, 5) unless a 'view' line moves it.
        b.ViewX = 5.0 * CellSize;
        b.ViewY = 5.0 * CellSize;
        // Grass is laid over every cell, border included, before any terrain row or command.
        for (int x = 0; x <= LastCell; ++x) {
            for (int y = 0; y <= LastCell; ++y) b.TerrainGrid(x, y) = grassVariant(x, y);
        }
    }

    void terrainRow(const std::string& row, int y, int line)
    {
        // Counts rows, not lines, so y reaches LastCell + 1 only after 101 rows. A row shorter
        // than 101 cells leaves the rest of its line as grass.
        if (y > LastCell) throw SourceError(line, "more than 101 terrain rows");
        if (row.size() > MapSize) throw SourceError(line, "a terrain row is longer than 101 cells");
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const int tool = toolOf(row[static_cast<std::size_t>(x)], line);
            if (tool == 10) continue;  // grass is there already
            if (tool < 0) {
                // Scorched cells get one of five variants from TerrainScorchedFirst, using
                // grassVariant with the coordinates swapped.
                battle.TerrainGrid(x, y) = TerrainScorchedFirst + grassVariant(y, x) % 5;
                continue;
            }
            layTerrain(rules_, tool, x, y);
        }
    }

    void command(const std::string& text, int line)
    {
        std::istringstream in(text);
        std::string word;
        in >> word;
        // Every command is counted, this one included, so 'mission' sees 1 only when it is the
        // first non-blank, non-comment line.
        ++commands_;
        if (word == "terrain") {
            std::string rest;
            // Only checks the line; compileSource itself switches to reading terrain rows.
            if (in >> rest) throw SourceError(line, "'terrain' stands alone on its line; its rows follow");
        } else if (word == "view") {
            const int x = cellNumber(in, line, "view x"), y = cellNumber(in, line, "view y");
            battle.ViewX = static_cast<double>(x) * CellSize;
            battle.ViewY = static_cast<double>(y) * CellSize;
        } else if (word == "description") {
            // Takes the rest of the line after the blanks. compileSource has already cut
            // everything from '#' on, so a description cannot contain '#'.
            std::getline(in >> std::ws, description);
            if (description.empty()) throw SourceError(line, "'description' has no text");
        } else if (word == "mission") {
            mission(in, line);
        } else if (word == "row") {
            row(in, line);
        } else if (word == "reserve") {
            reserve(in, line);
        } else if (word == "unit") {
            unit(in, line);
        } else if (word == "building") {
            building(in, line);
        } else if (word == "item") {
            std::string name;
            in >> name;
            const int code = lookup(Weapons, name, line, "item");
            const int x = cellNumber(in, line, "x"), y = cellNumber(in, line, "y");
            checkCell(x, y, line);
            placeItem(battle, code, x, y);
        } else {
            throw SourceError(line, "unknown line '" + word + "'");
        }
    }

    Compiled finish(int line)
    {
        // Runs before the border is closed and before renumbering, so reserve rows are placed like
        // rows given by lines.
        if (format == SourceFormat::MissionA) fillReserve(line);
        closeBorder(battle);
        rules_.ob_pr_zd();
        renumberForMap(battle);
        battle.EnemyBuildStage = enemyBuildStage(battle);
        battle.Mission = format == SourceFormat::MissionB ? 5 : 255;
        return {battle, format, description};
    }

    Battle battle;
    SourceFormat format = SourceFormat::Map;
    std::string description;

private:
    void mission(std::istringstream& in, int line)
    {
        // Keeping 'mission' first makes the format known before row, reserve and unit lines check
        // it.
        if (commands_ != 1) throw SourceError(line, "'mission' is the first line of a mission source");
        std::string name;
        in >> name;
        format = lookup(MissionFormats, name, line, "mission format");
    }

    void row(std::istringstream& in, int line)
    {
        if (format == SourceFormat::Map) throw SourceError(line, "rows belong to missions");
        const int r = cellNumber(in, line, "row");
        // given_ rejects a row given twice and tells fillReserve which rows still need a place.
        if (r < 0 || r > LastPlayerRow) throw SourceError(line, "the player's rows are 0..100");
        if (given_[static_cast<std::size_t>(r)]) throw SourceError(line, "row " + std::to_string(r) + " is given twice");
        std::string kind;
        in >> kind;
        const int k = lookup(UnitKinds, kind, line, "unit kind");
        const int x = cellNumber(in, line, "x"), y = cellNumber(in, line, "y");
        checkCell(x, y, line);
        // A row's cell must be open on BlockGrid at the time this line is read.
        if (battle.BlockGrid(x, y) != 0) throw SourceError(line, "the cell is closed");
        std::string rest;
        if (in >> rest) throw SourceError(line, "a mission reads no gear for the player's rows");
        placeUnitInRow(battle, r, k, x, y);
        given_[static_cast<std::size_t>(r)] = true;
    }

    void reserve(std::istringstream& in, int line)
    {
        if (format != SourceFormat::MissionA) throw SourceError(line, "a reserve belongs to missions of format A");
        const int x1 = cellNumber(in, line, "x1"), y1 = cellNumber(in, line, "y1");
        const int x2 = cellNumber(in, line, "x2"), y2 = cellNumber(in, line, "y2");
        checkCell(x1, y1, line);
        checkCell(x2, y2, line);
        if (x2 < x1 || y2 < y1) throw SourceError(line, "a reserve runs from its top-left to its bottom-right cell");
        // A later reserve line replaces an earlier one. Line numbers start at 1, so a nonzero
        // reserveLine_ means an area was given.
        reserve_ = {x1, y1, x2, y2};
        reserveLine_ = line;
    }

    // Every player row no line gave stands on the next open cell of the reserve area,
    // row by row of the area.
    void fillReserve(int line)
    {
        if (reserveLine_ == 0) throw SourceError(line, "a mission of format A needs a reserve area");
        // The scan position carries over from one row to the next, and it moves only past closed
        // cells. For an area (10,10)..(12,11) where (10,10) is closed, the first row left over
        // goes to (11,10).
        int x = reserve_[0], y = reserve_[1];
        for (int r = 0; r <= LastPlayerRow; ++r) {
            if (given_[static_cast<std::size_t>(r)]) continue;
            while (y <= reserve_[3] && battle.BlockGrid(x, y) != 0) {
                if (++x > reserve_[2]) {
                    x = reserve_[0];
                    ++y;
                }
            }
            // The error points at the reserve line rather than at the end of the source.
            if (y > reserve_[3]) throw SourceError(reserveLine_, "the reserve area has too few open cells");
            // Rows no line gave are filled with tanks.
            placeUnitInRow(battle, r, KindTank, x, y);
        }
    }

    void unit(std::istringstream& in, int line)
    {
        std::string side, kind;
        in >> side >> kind;
        const bool player = lookup(Sides, side, line, "side") == SidePlayer;
        // In format A, the player's machines come only from row lines.
        if (player && format == SourceFormat::MissionA) throw SourceError(line, "format A gives the player's machines by rows");
        const int k = lookup(UnitKinds, kind, line, "unit kind");
        const int x = cellNumber(in, line, "x"), y = cellNumber(in, line, "y");
        checkCell(x, y, line);
        // placeUnit returns the row it used, or a negative value when it could not place the unit.
        const int row = placeUnit(battle, player, k, x, y);
        if (row < 0) throw SourceError(line, "the cell is closed or the side has no free row");
        std::string word;
        if (in >> word) {
            if (word != "weapon") throw SourceError(line, "expected 'weapon'");
            std::string name;
            in >> name;
            const int weapon = lookup(Weapons, name, line, "weapon");
            // The charge starts from the weapon's NewCharge; a number after the weapon name
            // replaces it.
            int charge = battle.WeaponTable[weapon].NewCharge;
            in >> charge;
            if (charge < 0 || charge > 255) throw SourceError(line, "a charge is 0..255");
            battle.UnitGear[row].WeaponKind = weapon;
            battle.UnitGear[row].WeaponCharge = charge;
        }
    }

    void building(std::istringstream& in, int line)
    {
        std::string side, kind;
        in >> side >> kind;
        const int s = lookup(BuildingSides, side, line, "side");
        int k = 0;
        if (kind == "device") {
            k = BuildingFirstDevice + cellNumber(in, line, "device number");
            if (k > 22) throw SourceError(line, "devices are numbered 0..17");
        } else {
            k = lookup(Buildings, kind, line, "building");
        }
        const int x = cellNumber(in, line, "x"), y = cellNumber(in, line, "y");
        checkCell(x, y, line);
        // A building reaches two cells right and one down from (x, y), so its far corner must also
        // lie in 1..99. For example, x = 98 is rejected.
        checkCell(x + 2, y + 1, line);
        const int row = placeBuilding(rules_, k, s, x, y);
        if (row < 0) throw SourceError(line, "no free building row");
        std::string word;
        if (in >> word) {
            if (word != "stock") throw SourceError(line, "expected 'stock'");
            // A stock clause replaces all three resources of the row that placeBuilding returned.
            BuildingRow& b = battle.BuildingTable[row];
            b.Aluminium = cellNumber(in, line, "aluminium");
            b.Energy = cellNumber(in, line, "energy");
            b.X11 = cellNumber(in, line, "Х11");
        }
    }

    HeadlessScreen screen_;
    Random random_;
    Rules rules_;
    // Holds one flag for each player row 0..LastPlayerRow.
    std::array<bool, LastPlayerRow + 1> given_{};
    std::array<int, 4> reserve_{};
    int reserveLine_ = 0;
    int commands_ = 0;
};

}  // namespace

Compiled compileSource(const std::string& source)
{
    Compiler compiler;
    std::istringstream in(source);
    std::string text;
    // A row of -1 means commands are being read; 0 or more is the y of the next terrain row.
    int line = 0, row = -1;
    while (std::getline(in, text)) {
        ++line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Terrain rows are taken as they stand: '#' is not a comment there, and only a line that
        // is exactly "end" closes them.
        if (row >= 0) {
            if (text == "end") {
                row = -1;
            } else {
                compiler.terrainRow(text, row++, line);
            }
            continue;
        }
        // With no '#', substr keeps the whole line.
        const std::size_t hash = text.find('#');
        const std::string content = text.substr(0, hash);
        if (content.find_first_not_of(" \t") == std::string::npos) continue;
        std::istringstream words(content);
        std::string first;
        words >> first;
        // Errors from the game's own code are raised again as SourceError carrying this line's
        // number.
        try {
            compiler.command(content, line);
        } catch (const GameError& e) {
            throw SourceError(line, e.what());
        }
        // The switch happens only after the command has succeeded, so a rejected 'terrain' line
        // never starts row mode.
        if (first == "terrain") row = 0;
    }
    // Row mode left open at the end of the text is an error.
    if (row >= 0) throw SourceError(line, "the terrain has no 'end'");
    return compiler.finish(line);
}

Battle compileMap(const std::string& source)
{
    Compiled compiled = compileSource(source);
    if (compiled.format != SourceFormat::Map) throw SourceError(1, "a mission source, not a map");
    return compiled.battle;
}

void compileFile(const std::filesystem::path& source, const std::filesystem::path& out)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) throw SourceError(0, "cannot read " + source.string());
    std::stringstream text;
    text << in.rdbuf();
    const Compiled compiled = compileSource(text.str());
    // The file image is built in memory and saved only after compiling and writing have succeeded,
    // so nothing is saved for a source that fails.
    BinaryRecord image = BinaryRecord::inMemory();
    switch (compiled.format) {
    case SourceFormat::Map: writeBattlefield(compiled.battle, image, BattlefieldVariant::Map); break;
    case SourceFormat::MissionA: writeMissionA(compiled.battle, image); break;
    case SourceFormat::MissionB: writeMissionB(compiled.battle, image); break;
    }
    image.saveAs(out);
}

}  // namespace zorgant::mapc
