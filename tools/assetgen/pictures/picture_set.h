#pragma once
// The drawings behind every holder of the picture catalogue. The generator writes them
// as PNG files; the tests and the contact sheets draw them in memory.
#include <QImage>

#include <string_view>

#include "game/render/picture_catalogue.h"

namespace zorgant::assetgen {

// Size of a stored picture in pixels and in drawing units, where one map cell is 100
// units; every drawer works in drawing units and leaves the pixels to the painter.
struct Frame {
    QSize pixels;
    QSizeF units;
};

Frame frameOf(const pictures::Holder& holder);

// True when some drawer knows the holder.
bool canDraw(std::string_view holder);

// Draws one element of a holder at its stored size; raises std::runtime_error for a
// holder that has no drawer.
QImage drawPicture(const pictures::Holder& holder, int element);

}  // namespace zorgant::assetgen
