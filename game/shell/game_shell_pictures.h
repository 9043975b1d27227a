#pragma once
#include "../../platform/qt/picture_store.h"

namespace zorgant {

// The file and size of a picture of the catalogue.
qtview::PictureSource pictureSource(forms::PictureId id);

}  // namespace zorgant
