#pragma once
// A machine is modelled nose-up around (0,0), turned to its facing in the middle of its
// picture, lit, and then given its unlit extras (lights, flashes) in the same placement.
#include <functional>

#include "relief.h"

namespace zorgant::assetgen {

using PartsFn = std::function<void(Relief&)>;
using LightFn = std::function<void(QPainter&)>;

QImage machinePicture(const Frame& frame, double degrees, const PartsFn& parts, const LightFn& light = {},
                      const Lighting& lighting = {});

// The holders whose elements are the eight facings, and the folded ones with four.
QImage byFacing(const Frame& frame, int facing, const PartsFn& parts, const LightFn& light = {});

}  // namespace zorgant::assetgen
