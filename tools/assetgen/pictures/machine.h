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

namespace zorgant::assetgen {

// Parts that many machines share; coordinates are the machine's, nose up.
void track(Relief& r, const QRectF& box);
void wheel(Relief& r, QPointF centre, double width, double length);
// A gun barrel from `breech` forward to `muzzle`, with a thicker muzzle brake.
void barrel(Relief& r, QPointF breech, QPointF muzzle, double width, double height);
// A round hatch or sensor dome.
void hatch(Relief& r, QPointF centre, double radius, double base, const Material& material);
// The big guided missile lying nose-up with its tip at `nose`.
void guidedMissile(Relief& r, QPointF nose, double length, double width, double height);
// Four screw heads just inside the corners of a plate.
void cornerScrews(Relief& r, const QRectF& plate, double inset, double radius, double base);
// Small unlit signal lamp.
void lamp(QPainter& p, QPointF at, double size, const QColor& colour);

}  // namespace zorgant::assetgen
