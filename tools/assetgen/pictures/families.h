#pragma once
// One drawing function per holder family; generate.cpp maps holder names onto them.
#include <QImage>

#include "picture_set.h"

namespace zorgant::assetgen {

QImage drawTerrain(const Frame& frame, int code);
QImage drawFog(const Frame& frame, int element);
QImage drawCursor(const Frame& frame);
QImage drawTitle(const Frame& frame);
QImage drawTank(const Frame& frame, int facing);
QImage drawTankFiring(const Frame& frame, int facing);

}  // namespace zorgant::assetgen
