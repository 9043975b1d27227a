#pragma once
// Pictures of the battle by holder and element. The holder is found when the program is
// compiled; an element outside its holder is the game's run-time error, as a missing
// control element is.
#include "../../platform/base/game_error.h"
#include "picture_catalogue.h"

namespace zorgant {

struct PictureHolder {
    forms::PictureId base;
    int count;

    forms::PictureId operator[](long long element) const
    {
        if (element < 0 || element >= count) raiseIndexError("picture holder", element);
        return static_cast<forms::PictureId>(base + element);
    }
};

consteval PictureHolder holder(std::string_view name)
{
    const int index = pictures::holderIndex(name);
    if (index < 0) throw "no such picture holder";  // stops the compilation
    return {pictures::holderBase(name), pictures::Holders[static_cast<std::size_t>(index)].count};
}

}  // namespace zorgant
