#include "folder_copy.h"

#include <unistd.h>

#include <algorithm>

namespace zorgant::install {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

std::uintmax_t bytesToAdd(const fs::path& source, const fs::path& target)
{
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(source, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        // Links are copied as links and take no room worth counting.
        if (it->is_symlink(kind) || !it->is_regular_file(kind)) continue;
        const std::uintmax_t size = it->file_size(kind);
        if (kind) continue;
        const fs::path there = target / fs::relative(it->path(), source, kind);
        std::error_code old;
        const std::uintmax_t replaced = fs::is_regular_file(there, old) ? fs::file_size(there, old) : 0;
        if (size > replaced) total += size - replaced;
    }
    return total;
}

CopyRefusal copyFolder(const fs::path& source, const fs::path& target,
                       const std::function<std::uintmax_t(const fs::path&)>& freeSpace)
{
    std::error_code ec;
    const fs::path from = fs::weakly_canonical(source, ec);
    if (ec) return CopyRefusal::CopyFailed;
    const fs::path to = fs::weakly_canonical(target, ec);
    if (ec) return CopyRefusal::TargetNotWritable;
    if (within(to, from)) return CopyRefusal::TargetInsideSource;
    const fs::path place = nearestExisting(to);
    if (!fs::is_directory(place, ec) || ::access(place.c_str(), W_OK | X_OK) != 0) return CopyRefusal::TargetNotWritable;
    if (bytesToAdd(from, to) > freeSpace(place)) return CopyRefusal::NoRoom;
    fs::create_directories(to, ec);
    if (ec || !fs::is_directory(to, ec)) return CopyRefusal::TargetNotWritable;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks, ec);
    return ec ? CopyRefusal::CopyFailed : CopyRefusal::None;
}

}  // namespace zorgant::install
