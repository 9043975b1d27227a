#pragma once
// The copy of the game's folder: every file and subfolder, overwriting what the target
// holds, links copied as links. Before a byte is written it makes sure the copy can be
// made in full: the target does not lie inside the folder copied (the copy would copy
// itself), it can be created and written, and it has room for what is new.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zorgant::install {

enum class CopyRefusal { None, TargetInsideSource, TargetNotWritable, NoRoom, CopyFailed };

// Bytes that copying `source` over `target` adds: each file's size less the size of the
// file it replaces.
std::uintmax_t bytesToAdd(const std::filesystem::path& source, const std::filesystem::path& target);

// Copies `source` into `target` (created if missing). `freeSpace` tells how many bytes
// the target's file system has free. Returns why it refused or failed, or None.
CopyRefusal copyFolder(const std::filesystem::path& source, const std::filesystem::path& target,
                       const std::function<std::uintmax_t(const std::filesystem::path&)>& freeSpace);

}  // namespace zorgant::install
