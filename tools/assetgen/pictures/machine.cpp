/*
 * Turns nose-up model descriptions into pictures. A parts callback adds shaded parts to a Relief
 * in model coordinates. machinePicture moves that origin to the picture's centre, rotated by the
 * given degrees, and renders the lit relief. An optional light callback then paints unlit extras
 * through the same placement. The remaining functions are parts shared by such callbacks, drawn in
 * the model's coordinates.
 */
#include "machine.h"

#include <cmath>

#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

QImage machinePicture(const Frame& frame, double degrees, const PartsFn& parts, const LightFn& light,
                      const Lighting& lighting)
{
    // The point is rotated first and then moved to the centre. In a 100 x 100 frame at 90°, the
    // nose point (0, −40) becomes (40, 0) and lands at (90, 50), so the machine faces right.
    QTransform placement;
    placement.translate(frame.units.width() / 2, frame.units.height() / 2);
    placement.rotate(degrees);
    Relief relief(frame);
    relief.setTransform(placement);
    parts(relief);
    QImage image = relief.render(lighting);
    // An empty light callback is skipped. The painter is destroyed at the end of the block, which
    // ends painting before the image is returned.
    if (light) {
        QPainter p;
        beginOverlay(p, image, frame, placement);
        light(p);
    }
    return image;
}

QImage byFacing(const Frame& frame, int facing, const PartsFn& parts, const LightFn& light)
{
    // Uses the default lighting.
    return machinePicture(frame, facingDegrees(facing), parts, light);
}

void track(Relief& r, const QRectF& box)
{
    r.part(rectPath(box, 2.5), palette::Rubber,
           Rise::tube(QPointF(box.left(), 0), QPointF(box.right(), 0), 0.22, 0.38));
    // Cross bars start 2.2 below the top and repeat every 4 units while y < bottom − 1.5. A track
    // running 0..20 gets bars at 2.2, 6.2, 10.2, 14.2 and 18.2.
    for (double y = box.top() + 2.2; y < box.bottom() - 1.5; y += 4.0) {
        const QRectF bar(box.left() + 0.8, y, box.width() - 1.6, 1.6);
        r.part(rectPath(bar, 0.5), Material{QColor(74, 72, 68), 0.3}, Rise::flat(0.4));
    }
}

void wheel(Relief& r, QPointF centre, double width, double length)
{
    const QRectF box(centre.x() - width / 2, centre.y() - length / 2, width, length);
    r.part(rectPath(box, width * 0.35), palette::Rubber,
           Rise::tube(QPointF(box.left(), 0), QPointF(box.right(), 0), 0.15, 0.42));
    for (double y = box.top() + 1.5; y < box.bottom() - 1; y += 2.6)
        r.paint(rectPath(QRectF(box.left() + 0.6, y, width - 1.2, 0.9)), QColor(30, 30, 28));
}

void barrel(Relief& r, QPointF breech, QPointF muzzle, double width, double height)
{
    const QPointF d = muzzle - breech;
    const double length = std::hypot(d.x(), d.y());
    // `side` is the unit normal to the barrel. Running the tube from one side to the other rounds
    // the shading across its width. The brake starts width × 1.1 behind the muzzle and is 1.45
    // times as wide.
    const QPointF side = QPointF(-d.y(), d.x()) / length;
    r.part(segmentPath(breech, muzzle, width, Qt::FlatCap), palette::Gunmetal,
           Rise::tube(breech + side * width / 2, breech - side * width / 2, height - 0.12, height));
    const QPointF brake = muzzle - d / length * width * 1.1;
    r.part(segmentPath(brake, muzzle, width * 1.45, Qt::FlatCap), palette::Gunmetal,
           Rise::tube(muzzle + side * width * 0.72, muzzle - side * width * 0.72, height - 0.1, height + 0.05));
    r.paint(circlePath(muzzle - d / length * 0.4, width * 0.28), QColor(10, 10, 10));
}

void hatch(Relief& r, QPointF centre, double radius, double base, const Material& material)
{
    // The dome's height grows with its size: a radius of 10 rises 0.25 above `base`.
    r.part(circlePath(centre, radius), material, Rise::dome(centre, radius, base, base + radius * 0.025));
    r.paint(circlePath(centre, radius * 0.55), withAlpha(QColor(0, 0, 0), 0.15));
}

void cornerScrews(Relief& r, const QRectF& plate, double inset, double radius, double base)
{
    const QRectF at = plate.adjusted(inset, inset, -inset, -inset);
    for (const QPointF& c : {at.topLeft(), at.topRight(), at.bottomLeft(), at.bottomRight()})
        r.part(circlePath(c, radius), palette::Steel, Rise::dome(c, radius, base, base + radius * 0.06));
}

void lamp(QPainter& p, QPointF at, double size, const QColor& colour)
{
    // Only the brush is set, so the core is outlined with whatever pen the caller left on the
    // painter.
    glow(p, at, size * 3, colour, 0.6);
    p.setBrush(mix(colour, Qt::white, 0.6));
    p.drawEllipse(at, size * 0.6, size * 0.6);
}

void guidedMissile(Relief& r, QPointF nose, double length, double width, double height)
{
    const QPointF tail = nose + QPointF(0, length);
    const Material white{QColor(226, 224, 214), 0.5};
    const QPointF a(-width / 2, 0), b(width / 2, 0);
    // The fins are added first, just below the body's height. The body starts width × 1.4 below
    // the nose, and the cone reaches width × 1.5, so the two overlap. The stripe sits at 55% of
    // the length.
    for (int side : {-1, 1})
        r.part(polygonPath({tail + QPointF(side * width * 0.4, -8), tail + QPointF(side * width * 1.3, -1),
                            tail + QPointF(side * width * 1.3, 2), tail + QPointF(side * width * 0.4, 0)}),
               Material{QColor(150, 36, 30), 0.4}, Rise::flat(height - 0.05));
    r.part(rectPath(QRectF(nose.x() - width / 2, nose.y() + width * 1.4, width, length - width * 1.4)), white,
           Rise::tube(nose + a, nose + b, height - 0.2, height + 0.12));
    QPainterPath cone(nose + QPointF(-width / 2, width * 1.5));
    cone.quadTo(nose + QPointF(-width / 2, width * 0.3), nose);
    cone.quadTo(nose + QPointF(width / 2, width * 0.3), nose + QPointF(width / 2, width * 1.5));
    cone.closeSubpath();
    r.part(cone, Material{QColor(178, 40, 32), 0.6}, Rise::tube(nose + a, nose + b, height - 0.2, height + 0.1));
    r.paint(rectPath(QRectF(nose.x() - width / 2, nose.y() + length * 0.55, width, 2.2)), QColor(178, 40, 32));
    r.paint(rectPath(QRectF(nose.x() - width / 2, tail.y() - 2, width, 2)), QColor(60, 60, 60));
}

}  // namespace zorgant::assetgen
