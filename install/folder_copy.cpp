#include "folder_copy.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zorgant::install {

namespace fs = std::filesystem;

namespace {

// Disk space kept free beyond what the copy takes: the file system's own records of the
// new files and folders need room too.
constexpr std::uintmax_t SpareBytes = 1024 * 1024;

// True when `inner` is `outer` itself or lies somewhere below it.
bool within(const fs::path& inner, const fs::path& outer)
{
    const auto mismatch = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return mismatch.first == outer.end() || (std::next(mismatch.first) == outer.end() && mismatch.first->empty());
}

// The folder itself when it exists, else its nearest parent that does: where a new
// folder would be made.
fs::path nearestExisting(fs::path place)
{
    std::error_code ec;
    while (!place.empty() && !fs::exists(place, ec)) {
        const fs::path parent = place.parent_path();
        if (parent == place) break;
        place = parent;
    }
    return place;
}

std::uintmax_t wholeBlocks(std::uintmax_t bytes, std::uintmax_t blockSize)
{
    return blockSize == 0 ? bytes : (bytes + blockSize - 1) / blockSize * blockSize;
}

// Copies the tree `from` into `to` (which exists), files over files; links followed.
// False at the first file or folder that cannot be made.
bool copyTree(const fs::path& from, const fs::path& to, const FileCopied& copied)
{
    std::error_code ec;
    for (fs::recursive_directory_iterator it(from, fs::directory_options::follow_directory_symlink, ec), end; it != end;
         it.increment(ec)) {
        if (ec) return false;
        // By name: a folder reached through a link keeps its place in the copy.
        const fs::path there = to / it->path().lexically_relative(from);
        const fs::file_status kind = it->status(ec);  // what a link points to
        if (ec) return false;
        if (fs::is_directory(kind)) {
            // A link or file of the earlier copy in a folder's place gives way to the folder.
            if (!fs::is_directory(fs::symlink_status(there, ec))) fs::remove(there, ec);
            fs::create_directory(there, ec);
            if (ec) return false;
        } else if (fs::is_regular_file(kind)) {
            // Never written through: a link of the earlier copy is replaced, not followed.
            fs::remove(there, ec);
            if (ec || !fs::copy_file(it->path(), there, ec) || ec) return false;
            if (copied) copied(there);
        }
        // Pipes, sockets and devices are no game file: they are not copied.
    }
    return !ec;
}

}  // namespace

Room roomOnDisk(const fs::path& place)
{
    struct statvfs disk {};
    if (::statvfs(place.c_str(), &disk) != 0) return {0, 4096};
    return {static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize, disk.f_frsize};
}

std::uintmax_t bytesTaken(const fs::path& folder, std::uintmax_t blockSize)
{
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        const fs::file_status status = it->status(kind);
        if (fs::is_directory(status)) total += wholeBlocks(1, blockSize);
        else if (fs::is_regular_file(status)) total += wholeBlocks(fs::file_size(it->path(), kind), blockSize);
    }
    return total;
}

fs::path stagingFolder(const fs::path& target)
{
    fs::path staging = target;
    staging += ".new";
    return staging;
}

CopyRefusal stageCopy(const fs::path& source, const fs::path& target, const RoomAt& roomAt, const FileCopied& copied)
{
    std::error_code ec;
    const fs::path from = fs::weakly_canonical(source, ec);
    if (ec) return CopyRefusal::CopyFailed;
    // The game folder's own name is kept as chosen: a link there is not followed.
    const fs::path place = fs::weakly_canonical(target.parent_path(), ec);
    if (ec) return CopyRefusal::TargetNotWritable;
    const fs::path to = place / target.filename();
    if (within(to, from) || within(fs::weakly_canonical(to, ec), from)) return CopyRefusal::TargetInsideSource;
    if (!fs::is_regular_file(from / "Зоргант", ec)) return CopyRefusal::NotAGameFolder;
    const fs::file_status present = fs::symlink_status(to, ec);
    if (fs::is_symlink(present)) return CopyRefusal::TargetIsLink;
    if (fs::exists(present) && !fs::is_directory(present)) return CopyRefusal::TargetNotWritable;
    const fs::path existing = nearestExisting(place);
    if (!fs::is_directory(existing, ec) || ::access(existing.c_str(), W_OK | X_OK) != 0) return CopyRefusal::TargetNotWritable;

    const Room room = roomAt(existing);
    const bool upgrade = fs::is_directory(present);
    const std::uintmax_t needed = bytesTaken(from, room.blockSize) + (upgrade ? bytesTaken(to, room.blockSize) : 0);
    if (needed + SpareBytes > room.available) return CopyRefusal::NoRoom;

    // What a copy cut short left behind goes first.
    const fs::path staging = stagingFolder(to);
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec || !fs::is_directory(fs::symlink_status(staging, ec))) {
        fs::remove_all(staging, ec);
        return CopyRefusal::TargetNotWritable;
    }
    bool whole = false;
    try {
        whole = (!upgrade || copyTree(to, staging, copied)) && copyTree(from, staging, copied);
    } catch (const std::exception&) {
        whole = false;  // what could not be copied stops the copy as a failed write does
    }
    if (!whole) {
        fs::remove_all(staging, ec);
        return CopyRefusal::CopyFailed;
    }
    return CopyRefusal::None;
}

bool replaceWithStaged(const fs::path& target)
{
    const fs::path staging = stagingFolder(target);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target, ec))) return ::rename(staging.c_str(), target.c_str()) == 0;
    // The two folders change places at once: the target is the earlier copy or the new
    // one, never neither; the earlier copy then goes under the staging name.
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL) return false;
        // A file system that cannot exchange names: the earlier copy steps aside first.
        fs::path aside = target;
        aside += ".old";
        fs::remove_all(aside, ec);
        if (::rename(target.c_str(), aside.c_str()) != 0) return false;
        if (::rename(staging.c_str(), target.c_str()) != 0) {
            ::rename(aside.c_str(), target.c_str());
            return false;
        }
        fs::remove_all(aside, ec);
        return true;
    }
    fs::remove_all(staging, ec);
    return true;
}

}  // namespace zorgant::install
