#pragma once
// Where the Qt screens find the pictures of the game's catalogue: the file in the game
// folder and the size to show it at.
#include "../../platform/qt/picture_store.h"

namespace zorgant {

// The file and size of a picture of the catalogue.
qtview::PictureSource pictureSource(forms::PictureId id);

}  // namespace zorgant
