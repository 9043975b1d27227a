#include "machine.h"

#include "paint_kit.h"

namespace zorgant::assetgen {

QImage machinePicture(const Frame& frame, double degrees, const PartsFn& parts, const LightFn& light,
                      const Lighting& lighting)
{
    QTransform placement;
    placement.translate(frame.units.width() / 2, frame.units.height() / 2);
    placement.rotate(degrees);
    Relief relief(frame);
    relief.setTransform(placement);
    parts(relief);
    QImage image = relief.render(lighting);
    if (light) {
        QPainter p;
        beginOverlay(p, image, frame, placement);
        light(p);
    }
    return image;
}

QImage byFacing(const Frame& frame, int facing, const PartsFn& parts, const LightFn& light)
{
    return machinePicture(frame, facingDegrees(facing), parts, light);
}

}  // namespace zorgant::assetgen
