// Tracked and wheeled machines: the tank, the megatank, the rocket launcher and the
// worker machine.
#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// A track seen from above: a dark belt with tread bars, raised at the middle.
void track(Relief& r, QRectF box)
{
    r.part(rectPath(box, 2.5), Rubber, Rise::tube(QPointF(box.left(), 0), QPointF(box.right(), 0), 0.22, 0.38));
    for (double y = box.top() + 2.2; y < box.bottom() - 1.5; y += 4.0) {
        const QRectF bar(box.left() + 0.8, y, box.width() - 1.6, 1.6);
        r.part(rectPath(bar, 0.5), Material{QColor(70, 68, 64), 0.3}, Rise::flat(0.4));
    }
}

void tankParts(Relief& r, double recoil)
{
    track(r, QRectF(-27, -35, 12, 70));
    track(r, QRectF(15, -35, 12, 70));
    // Hull with a sloped glacis at the front.
    r.part(polygonPath({{-18, -30}, {18, -30}, {20, -24}, {20, 33}, {-20, 33}, {-20, -24}}), Hull, Rise::flat(0.5));
    r.part(polygonPath({{-17, -30}, {17, -30}, {18, -22}, {-18, -22}}), HullLight,
           Rise::slope(QPointF(0, -30), QPointF(0, -22), 0.36, 0.5));
    // Engine deck with grilles at the back.
    r.part(rectPath(QRectF(-14, 19, 28, 11), 1.5), HullDark, Rise::flat(0.52));
    for (double x = -12; x < 12; x += 3.2) r.paint(rectPath(QRectF(x, 20.5, 1.6, 8)), QColor(40, 42, 40));
    // Turret: a cast dome with the gun.
    const QPointF turret(0, 3);
    r.part(regularPath(turret, 15.5, 8, 22.5), Hull, Rise::dome(turret, 17, 0.62, 0.95));
    r.part(rectPath(QRectF(-3, -46 + recoil, 6, 36), 1.2), Gunmetal,
           Rise::tube(QPointF(-3, 0), QPointF(3, 0), 0.75, 0.88));
    r.part(rectPath(QRectF(-4.2, -47 + recoil, 8.4, 6), 1.0), Gunmetal,
           Rise::tube(QPointF(-4.2, 0), QPointF(4.2, 0), 0.78, 0.92));
    r.part(rectPath(QRectF(-5, -13, 10, 6), 1.5), HullDark, Rise::flat(0.98));
    r.part(circlePath(turret + QPointF(-5.5, 5), 4), HullLight, Rise::dome(turret + QPointF(-5.5, 5), 4, 0.98, 1.08));
    r.part(circlePath(turret + QPointF(6, 6), 2.2), Steel, Rise::dome(turret + QPointF(6, 6), 2.2, 0.98, 1.05));
}

QImage tank(const Frame& frame, int facing, bool firing)
{
    return byFacing(
        frame, facing, [&](Relief& r) { tankParts(r, firing ? 3.0 : 0.0); },
        [&](QPainter& p) {
            if (firing) muzzleFlash(p, QPointF(0, -45), 11, 0, Flash);
        });
}

}  // namespace

QImage drawTank(const Frame& frame, int facing) { return tank(frame, facing, false); }
QImage drawTankFiring(const Frame& frame, int facing) { return tank(frame, facing, true); }

}  // namespace zorgant::assetgen
