/*
 * Maps picture ids back to their holder and element, and builds each picture's file name inside
 * the game folder. It walks Holders in list order, the same order holderBase uses to hand out ids,
 * so an id and its description always agree.
 */
#include "picture_catalogue.h"

#include <cstdio>
#include <filesystem>

#include "../../platform/base/screen_units.h"

namespace zorgant::pictures {

// With Trava's 27 elements first and puski's 6 next, id 30 passes Trava's base 0, stops in puski
// at base 27, and gives element 3.
PictureInfo describe(PictureId id)
{
    int base = 0;
    for (const Holder& h : Holders) {
        if (id < base + h.count) return {&h, id - base};
        base += h.count;
    }
    return {nullptr, 0};
}

std::string fileName(const Holder& holder, int element)
{
    std::string name = std::string(Folder) + "/" + std::string(holder.name);
    if (holder.array) {
        char number[8];
        // The element is padded to two digits, so element 7 becomes "_07". Holders that are not
        // arrays carry no number at all.
        std::snprintf(number, sizeof number, "_%02d", element);
        name += number;
    }
    return name + ".png";
}

std::string fileName(PictureId id)
{
    const PictureInfo info = describe(id);
    return info.holder ? fileName(*info.holder, info.element) : std::string{};
}

std::string missingFolder()
{
    std::error_code ec;
    if (std::filesystem::is_directory(Folder, ec)) return {};
    const std::filesystem::path where = std::filesystem::current_path(ec);
    // Gives an absolute path when the current directory can be read, and the bare folder name when
    // it cannot.
    return (ec ? std::filesystem::path(Folder) : where / Folder).string();
}

int storedPixels(int units) { return unitsToPixels(units, StoredPixelsPerScreenPixel); }

}  // namespace zorgant::pictures
