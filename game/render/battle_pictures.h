#pragma once
// Pictures of the battle by holder and element. An element outside its holder is the
// game's run-time error, as a missing control element is.
#include "../render/picture_catalogue.h"
#include "../../platform/base/game_error.h"

namespace zorgant {

inline forms::PictureId picture(std::string_view holder, long long element)
{
    const int index = pictures::holderIndex(holder);
    if (index < 0 || element < 0 || element >= pictures::Holders[static_cast<std::size_t>(index)].count) {
        raiseIndexError("picture holder", element);
    }
    return static_cast<forms::PictureId>(pictures::holderBase(holder) + element);
}

}  // namespace zorgant
