#pragma once
// The file systems of the machine, as the installer's drive list shows them: on Linux
// a "drive" is a mounted file system, named by its mount point.
#include <filesystem>
#include <string>
#include <vector>

namespace zorgant {

// Mount points of the mounted file systems a player could install onto, in the order
// of the mount table, without the kernel's own (proc, sysfs, cgroups, devices...).
// `mountTable` is the file to read, normally /proc/self/mounts.
std::vector<std::filesystem::path> mountedFileSystems(const std::filesystem::path& mountTable = "/proc/self/mounts");

// The mount point among `drives` that holds the path (the longest one that is a prefix
// of it); empty when none does.
std::filesystem::path driveOf(const std::filesystem::path& path, const std::vector<std::filesystem::path>& drives);

}  // namespace zorgant
