#pragma once
// Maps from readable sources: the terrain as rows of characters, then the units,
// buildings and items, one a line. The compiler lays them as the editor would and stores
// the map through the game's own writer.
//
//   # a comment
//   view 5 60                       top-left cell of the view
//   terrain                         rows of characters, row 0 first, until "end"
//   ....##....aaa...
//   end
//   unit player leader 10 80        unit SIDE KIND X Y [weapon NAME [CHARGE]]
//   building enemy centre 85 10 stock 20000 20000 20000
//   item cannon 30 40
//
// Terrain: '.' grass, ',' floor, '#' wall, '~' scorched ground, 'a' aluminium, 'x' Х11,
// 'e' energy, '^' and 'M' tall rocks (they block sight), 'n' and 'm' low rocks, '%' a
// corpse. Missing rows and columns are grass.
// Kinds: tank scout blackdeath leader launcher worker megatank ufo human.
// Buildings: centre machines weapons solar, or "device N" (N = 0..17).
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

// The battlefield of a map source. Raises SourceError.
Battle compileMap(const std::string& source);
// Compiles a source file into a map file. Raises SourceError or GameError.
void compileMapFile(const std::filesystem::path& source, const std::filesystem::path& map);

}  // namespace zorgant::mapc
