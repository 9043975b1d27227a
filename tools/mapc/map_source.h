#pragma once
// Maps and missions from readable sources: the terrain as rows of characters, then the
// units, buildings and items, one a line. The compiler lays them as the editor would and
// stores the result through the game's own writer of the source's format.
//
//   # a comment
//   description Равнина: ...        one line that tells the player what the map is like
//   view 5 60                       top-left cell of the view
//   terrain                         rows of characters, row 0 first, until "end"
//   ....##....aaa...
//   end
//   unit player leader 10 80        unit SIDE KIND X Y [weapon NAME [CHARGE]]
//   building enemy centre 85 10 stock 20000 20000 20000
//   item cannon 30 40
//
// A mission source says so in its first line, with the format it compiles to, and gives
// the player's machines by their rows, since the missions carry them over row by row:
//
//   mission A                       format A ("Miss1.mis".."Miss5.mis"), or B ("Miss6.mis")
//   row 0 leader 12 80              row N KIND X Y: the player's machine of row N
//   reserve 5 70 20 90              every other player row, one to an open cell of the area
//
// Format A reads neither the player's hit points nor their gear: whoever comes through
// the mission before stands in his row's place, workers are given, and the rest of the
// rows wait in the reserve area for the difficulty's extra machine. "unit player" lines
// (alive, as in maps) belong to format B.
//
// Terrain: '.' grass, ',' floor, '#' wall, '~' scorched ground, 'a' aluminium, 'x' Х11,
// 'e' energy, '^' and 'M' tall rocks (they block sight), 'n' and 'm' low rocks, '%' a
// corpse. Missing rows and columns are grass.
// Kinds: tank scout blackdeath leader launcher worker megatank ufo human.
// Buildings: centre machines weapons solar, or "device N" (N = 0..17); sides player,
// enemy, neutral (devices are neutral whatever the line says).
// Weapons and items: cannon pr1 srp death rockets repair builtin.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "../../game/state/battle.h"

namespace zorgant::mapc {

class SourceError : public std::runtime_error {
public:
    SourceError(int line, const std::string& what) : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

enum class SourceFormat { Map, MissionA, MissionB };

struct Compiled {
    Battle battle;
    SourceFormat format = SourceFormat::Map;
    std::string description;  // UTF-8, empty when the source gives none
};

// The battlefield of a map or mission source. Raises SourceError.
Compiled compileSource(const std::string& source);
// The battlefield of a map source (a mission source is refused). Raises SourceError.
Battle compileMap(const std::string& source);
// Compiles a source file into a map or mission file by the source's format. Raises
// SourceError or GameError.
void compileFile(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace zorgant::mapc
