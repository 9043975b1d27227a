#pragma once
// An installed game lives in a folder the player cannot write (a system copy). The game
// writes its files (the launch record, the player's name, saved games, maps, the end
// record, the sound hand-off) beside itself, so such a folder gets a writable double for
// each player, made at the first start in the player's data directory, and the game
// runs there. A folder the player can write (the build, a copy made by Install) is used
// as it is.
#include <filesystem>
#include <string>

namespace zorgant {

// The per-player folder: "zorgant" in $XDG_DATA_HOME, or in ~/.local/share when that is
// not set (or not an absolute path). Empty when neither variable helps.
std::filesystem::path playerFolderPlace(const char* xdgDataHome, const char* home);

// Brings the player's folder up to date with the game folder: what the game may write is
// copied in (maps, records, name lists, encyclopedia records), everything it only reads
// (programs, pictures, sounds, missions) is linked. Nothing the player already has is
// touched, except links whose installed file has gone, which are removed. Raises
// GameError when the folder cannot be made or filled.
void preparePlayerFolder(const std::filesystem::path& gameFolder, const std::filesystem::path& playerFolder);

// At start-up, with the game folder as the current directory: when that folder cannot
// be written, prepares the player's folder and makes it the current directory. Returns
// the folder the game runs in; a problem is reported on the standard error and leaves
// the game in its own folder.
std::filesystem::path usePlayerFolder();

}  // namespace zorgant
