#include "player_folder.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "../../platform/base/binary_record.h"
#include "../../platform/base/game_error.h"

namespace zorgant {

namespace fs = std::filesystem;

namespace {

// Files the game, the map editor or the encyclopedia editor write or replace (the
// settings file holds Лимбус's password): the player's own copy of each.
constexpr std::array PlayersKinds{std::string_view(".map"), std::string_view(".sav"), std::string_view(".bin"),
                                  std::string_view(".txt"), std::string_view(".enc"), std::string_view(".ini")};

bool isPlayers(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return std::find(PlayersKinds.begin(), PlayersKinds.end(), extension) != PlayersKinds.end();
}

void fail(const std::string& what, const fs::path& path, const std::error_code& ec)
{
    throw GameError(what + " " + path.string() + ": " + ec.message());
}

// A link in the player's folder that points into the game folder at a file that is no
// longer there (the game was updated) goes; so does one to a file the player writes (an
// earlier version linked the settings file), which is then copied in as the others.
void dropDeadLink(const fs::path& entry, const fs::path& gameFolder)
{
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(entry, ec))) return;
    const fs::path target = fs::read_symlink(entry, ec);
    if (ec || target.parent_path() != gameFolder) return;
    if (!fs::exists(target, ec) || (isPlayers(target) && fs::is_regular_file(target, ec))) fs::remove(entry, ec);
}

}  // namespace

fs::path playerFolderPlace(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "zorgant";
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share" / "zorgant";
    return {};
}

void preparePlayerFolder(const fs::path& gameFolder, const fs::path& playerFolder)
{
    std::error_code ec;
    fs::create_directories(playerFolder, ec);
    if (ec) fail("cannot make", playerFolder, ec);
    for (fs::directory_iterator it(playerFolder, ec), end; !ec && it != end; it.increment(ec)) dropDeadLink(it->path(), gameFolder);
    for (fs::directory_iterator it(gameFolder, ec), end; it != end; it.increment(ec)) {
        if (ec) fail("cannot read", gameFolder, ec);
        const fs::path mine = playerFolder / it->path().filename();
        std::error_code there;
        if (fs::exists(fs::symlink_status(mine, there))) continue;  // the player's, or linked before
        std::error_code made;
        if (it->is_regular_file(made) && isPlayers(it->path())) {
            // Through the game's writer: a start cut short leaves no torn copy that the
            // next start would take for the player's own.
            replaceFileAtomically(mine, readWholeFile(it->path()));
        } else if (it->is_directory(made)) {
            fs::create_directory_symlink(it->path(), mine, made);
        } else {
            fs::create_symlink(it->path(), mine, made);
        }
        if (made) fail("cannot make", mine, made);
    }
    if (ec) fail("cannot read", gameFolder, ec);
}

fs::path usePlayerFolder()
{
    std::error_code ec;
    const fs::path gameFolder = fs::current_path(ec);
    if (ec || ::access(gameFolder.c_str(), W_OK) == 0) return gameFolder;
    const fs::path playerFolder = playerFolderPlace(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    try {
        if (playerFolder.empty()) throw GameError("neither XDG_DATA_HOME nor HOME names a folder for the player's files");
        preparePlayerFolder(gameFolder, playerFolder);
        fs::current_path(playerFolder, ec);
        if (ec) fail("cannot enter", playerFolder, ec);
    } catch (const GameError& e) {
        std::cerr << "Зоргант: the game folder cannot be written and the player's folder cannot be used (" << e.what()
                  << "); the game runs in " << gameFolder.string() << "\n";
        return gameFolder;
    }
    return playerFolder;
}

}  // namespace zorgant
