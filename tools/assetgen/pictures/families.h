#pragma once
// One drawing function per holder family; generate.cpp maps holder names onto them.
#include <QImage>

#include "picture_set.h"

namespace zorgant::assetgen {

QImage drawFog(const Frame& frame, int element);
QImage drawCursor(const Frame& frame);

}  // namespace zorgant::assetgen
