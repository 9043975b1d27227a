/*
 * Lists the mounted file systems worth offering as install targets and finds which of them holds a
 * given path. mountedFileSystems reads a mount table entry by entry with setmntent and getmntent.
 * It drops entries whose type is in KernelTypes or whose mount point lies at or below one of
 * SystemPlaces, and keeps each remaining mount point once, in table order. driveOf takes such a
 * list and picks the longest mount point that contains a path.
 */
#include "file_systems.h"

#include <mntent.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace zorgant {

namespace {

// File systems that hold no player's files: the kernel's views of itself.
constexpr std::string_view KernelTypes[] = {
    "proc",   "sysfs",   "devtmpfs", "devpts",  "cgroup",   "cgroup2", "securityfs",  "debugfs",
    "tracefs", "pstore", "bpf",      "mqueue",  "hugetlbfs", "configfs", "fusectl",    "autofs",
    "binfmt_misc", "nsfs", "efivarfs", "rpc_pipefs", "selinuxfs", "ramfs",
};

// Mount points below these belong to the system, whatever their type.
constexpr std::string_view SystemPlaces[] = {"/proc", "/sys", "/dev", "/run"};

// True when mountPoint is place itself or lies below it; checking for a "/" after the prefix keeps
// "/sysroot" from counting as under "/sys".
bool withinPlace(std::string_view mountPoint, std::string_view place)
{
    return mountPoint == place || (mountPoint.size() > place.size() && mountPoint.substr(0, place.size()) == place &&
                                   mountPoint[place.size()] == '/');
}

bool isPlayersFileSystem(std::string_view type, std::string_view mountPoint)
{
    if (std::find(std::begin(KernelTypes), std::end(KernelTypes), type) != std::end(KernelTypes)) return false;
    return std::none_of(std::begin(SystemPlaces), std::end(SystemPlaces),
                        [mountPoint](std::string_view place) { return withinPlace(mountPoint, place); });
}

}  // namespace

std::vector<std::filesystem::path> mountedFileSystems(const std::filesystem::path& mountTable)
{
    std::vector<std::filesystem::path> drives;
    // The unique_ptr closes the table through endmntent when it goes out of scope, on every
    // return.
    const std::unique_ptr<FILE, int (*)(FILE*)> table(::setmntent(mountTable.c_str(), "r"), ::endmntent);
    // An unreadable table gives an empty list, not an error.
    if (!table) return drives;
    while (const mntent* entry = ::getmntent(table.get())) {
        if (!isPlayersFileSystem(entry->mnt_type, entry->mnt_dir)) continue;
        const std::filesystem::path mountPoint(entry->mnt_dir);
        // A file system mounted twice on one place shows once.
        if (std::find(drives.begin(), drives.end(), mountPoint) == drives.end()) drives.push_back(mountPoint);
    }
    return drives;
}

std::filesystem::path driveOf(const std::filesystem::path& path, const std::vector<std::filesystem::path>& drives)
{
    std::filesystem::path best;
    const std::string full = path.lexically_normal().string();
    for (const std::filesystem::path& drive : drives) {
        const std::string mount = drive.lexically_normal().string();
        // withinPlace needs a "/" after the mount, which the root cannot give, so "/" is matched
        // on its own. For "/home/a" with drives "/" and "/home", both hold and "/home" wins by
        // length; on equal length a later drive replaces an earlier one.
        const bool holds = mount == "/" || withinPlace(full, mount);
        if (holds && mount.size() >= best.string().size()) best = drive;
    }
    return best;
}

}  // namespace zorgant
