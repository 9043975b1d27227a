#pragma once
// The copy of the game's folder. It is made whole in a fresh folder beside the target
// (the target's present files first, then the distribution's over them, so that a second
// install overwrites the earlier copy and keeps what the player added) and only then takes
// the target's place; a failure or a kill at any point leaves the target as it was.
// Before a byte is written it makes sure the copy can be made: the source is a game
// folder, the target does not lie inside it (the copy would copy itself) and is no link,
// the place can be written and has room, counted in the blocks the files will take.
#include <cstdint>
#include <filesystem>
#include <functional>

namespace zorgant::install {

enum class CopyRefusal { None, TargetInsideSource, TargetNotWritable, NoRoom, CopyFailed, NotAGameFolder, TargetIsLink };

// Room on a file system: bytes free for new files, and the size of the blocks files take.
struct Room {
    std::uintmax_t available = 0;
    std::uintmax_t blockSize = 4096;
};
using RoomAt = std::function<Room(const std::filesystem::path&)>;
// The file system's own figures for a place (no room when it cannot be read).
Room roomOnDisk(const std::filesystem::path& place);

// Called after each file written into the fresh folder; an exception it throws fails the
// copy as a failed write would (tests stop or break the copy there).
using FileCopied = std::function<void(const std::filesystem::path&)>;

// Bytes the files and folders under `folder` take on a file system of `blockSize` blocks:
// each file rounded up to whole blocks, each folder one block. Links are counted as what
// they point to, since the copy makes files of them.
std::uintmax_t bytesTaken(const std::filesystem::path& folder, std::uintmax_t blockSize);

// The fresh folder beside `target` in which its new copy is made.
std::filesystem::path stagingFolder(const std::filesystem::path& target);

// Makes the new copy of `target` in its staging folder: the files `target` holds now,
// then every file of `source` over them (links in either copied as the files they point
// to, so that the new folder stands on its own). Returns why it refused or failed, or
// None; on a failure the staging folder is removed and the target is untouched.
CopyRefusal stageCopy(const std::filesystem::path& source, const std::filesystem::path& target, const RoomAt& roomAt,
                      const FileCopied& copied = {});

// Puts the staged copy in the target's place in one step; the earlier folder is removed
// after. False (the target untouched) when the staged folder could not take its place.
bool replaceWithStaged(const std::filesystem::path& target);

}  // namespace zorgant::install
