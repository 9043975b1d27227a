#pragma once
// The picture of a cell's ground. A deposit of aluminium or a floor covers many cells side
// by side, and one picture repeated over all of them reads as a stamp; so each such cell
// shows one of its ground's variants, picked by a hash of the cell. The same cell always
// shows the same picture, and every variant meets every other without a seam.
#include "picture_catalogue.h"

namespace zorgant {

// `terrain` is the cell's terrain code; a code outside the terrain pictures is the game's
// run-time error, as for any picture holder.
forms::PictureId groundPicture(int terrain, int x, int y);

}  // namespace zorgant
