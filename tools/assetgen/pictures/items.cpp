// The six weapons and the repair box: lying on the ground (small) and in the slots of
// the configuration panel (large, on a slot plate). Element 0 of the slots is empty.
#include <QLinearGradient>

#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// The values 0–5 are the indices used by drawGroundItem. drawSlot shows item n − 1 for slot
// element n.
enum Item { Cannon, HeavyBeam, RapidFire, Death, RocketPod, RepairBox, ItemCount };

// Every item is modelled lying diagonally in a 100 x 100 box.
void cannon(Relief& r)
{
    r.part(rectPath(QRectF(-14, 10, 28, 22), 3), Hull, Rise::flat(0.5));
    r.part(rectPath(QRectF(-9, 4, 18, 12), 2), HullDark, Rise::flat(0.65));
    barrel(r, QPointF(0, 6), QPointF(0, -40), 9, 0.8);
    r.part(circlePath(QPointF(0, 22), 5), Steel, Rise::dome(QPointF(0, 22), 5, 0.5, 0.7));
}

void heavyBeam(Relief& r)
{
    r.part(rectPath(QRectF(-13, -6, 26, 40), 5), Gunmetal, Rise::tube(QPointF(-13, 0), QPointF(13, 0), 0.4, 0.85));
    // Six brass bands sit at y −2, 4, 10, 16, 22 and 28, each 3 units tall. They are 2 units wider
    // than the body, so they stand out at its sides.
    for (double y = -2; y < 30; y += 6)
        r.part(rectPath(QRectF(-15, y, 30, 3), 1.5), Brass, Rise::tube(QPointF(-15, 0), QPointF(15, 0), 0.45, 0.92));
    r.part(rectPath(QRectF(-8, -36, 16, 32), 3), Steel, Rise::tube(QPointF(-8, 0), QPointF(8, 0), 0.5, 0.8));
    r.part(circlePath(QPointF(0, -38), 8), Glass, Rise::dome(QPointF(0, -38), 8, 0.6, 0.9));
}

void rapidFire(Relief& r)
{
    r.part(rectPath(QRectF(-15, 8, 30, 26), 4), HullDark, Rise::flat(0.55));
    r.part(rectPath(QRectF(-6, 28, 12, 10), 2), Gunmetal, Rise::flat(0.5));
    // Six barrels at x −10, −6, …, 10 are each 3.4 wide, leaving 0.6-unit gaps. Each tube's rise
    // spans only its own barrel (x ± 1.7), so every barrel is rounded separately.
    for (int i = 0; i < 6; ++i) {
        const double x = -10 + i * 4;
        r.part(segmentPath(QPointF(x, 10), QPointF(x, -40), 3.4, Qt::FlatCap), Gunmetal,
               Rise::tube(QPointF(x - 1.7, 0), QPointF(x + 1.7, 0), 0.55, 0.75));
    }
    for (double y : {-34.0, -8.0})
        r.part(rectPath(QRectF(-14, y, 28, 4), 1.5), Steel, Rise::tube(QPointF(-14, 0), QPointF(14, 0), 0.6, 0.85));
}

void death(Relief& r)
{
    const Material black{QColor(30, 26, 36), 0.8};
    r.part(polygonPath({{0, -42}, {12, -20}, {16, 20}, {8, 36}, {-8, 36}, {-16, 20}, {-12, -20}}), black,
           Rise::tube(QPointF(-16, 0), QPointF(16, 0), 0.4, 0.9));
    // Three spikes on each side, at y −10, 6 and 22, jut out to x = ±24.
    for (int side : {-1, 1})
        for (double y : {-10.0, 6.0, 22.0})
            r.part(polygonPath({{side * 13.0, y - 4}, {side * 24.0, y + 2}, {side * 14.0, y + 5}}), Material{QColor(90, 70, 110), 0.6},
                   Rise::flat(0.7));
    r.part(circlePath(QPointF(0, 8), 9), Material{QColor(60, 140, 70), 0.9}, Rise::dome(QPointF(0, 8), 9, 0.8, 1.1));
    // Eye sockets of a skull, looking back at whoever picks it up.
    for (int side : {-1, 1}) r.paint(ellipsePath(QPointF(side * 3.5, 6), 2.6, 3.2), QColor(14, 10, 16));
    r.paint(polygonPath({{0, 10}, {1.5, 13}, {-1.5, 13}}), QColor(14, 10, 16));
}

void rocketPod(Relief& r)
{
    r.part(rectPath(QRectF(-20, -26, 40, 54), 4), Hull, Rise::flat(0.6));
    // The six rockets sit in a 2 x 3 grid at x ±9 and y −14, 2 and 18. Each is a gunmetal ring
    // with a red dome inside it.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            const QPointF at(-9 + col * 18, -14 + row * 16);
            r.part(circlePath(at, 7), Gunmetal, Rise::dome(at, 7, 0.62, 0.5));
            r.part(circlePath(at, 4.6), Material{QColor(190, 44, 34), 0.6}, Rise::dome(at, 4.6, 0.55, 0.85));
        }
}

void repairBox(Relief& r)
{
    // Rises of 0.7, 0.78 and 0.84 stack the lid above the box and the white cross above the lid.
    // The red cross is 1.5 units narrower on every side, leaving a white border around it.
    r.part(rectPath(QRectF(-28, -22, 56, 44), 4), Material{QColor(196, 160, 60), 0.3}, Rise::flat(0.7));
    r.part(rectPath(QRectF(-25, -19, 50, 38), 3), Material{QColor(214, 178, 70), 0.3}, Rise::flat(0.78));
    r.part(rectPath(QRectF(-10, -26, 20, 6), 2), Gunmetal, Rise::tube(QPointF(0, -26), QPointF(0, -20), 0.7, 0.95));
    r.part(rectPath(QRectF(-5, -14, 10, 28), 1), Material{QColor(236, 236, 228), 0.2}, Rise::flat(0.84));
    r.part(rectPath(QRectF(-14, -5, 28, 10), 1), Material{QColor(236, 236, 228), 0.2}, Rise::flat(0.84));
    r.paint(rectPath(QRectF(-3.5, -12.5, 7, 25)), QColor(190, 40, 30));
    r.paint(rectPath(QRectF(-12.5, -3.5, 25, 7)), QColor(190, 40, 30));
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) r.part(circlePath(QPointF(sx * 23, sy * 16), 1.8), Steel, Rise::dome(QPointF(sx * 23, sy * 16), 1.8, 0.78, 0.9));
}

// Any value other than 0–4, including out-of-range ones, draws the repair box.
void itemParts(Relief& r, int item)
{
    switch (item) {
    case Cannon: cannon(r); break;
    case HeavyBeam: heavyBeam(r); break;
    case RapidFire: rapidFire(r); break;
    case Death: death(r); break;
    case RocketPod: rocketPod(r); break;
    default: repairBox(r); break;
    }
}

void itemLight(QPainter& p, int item)
{
    // These glows sit on the lens at (0, −38) and on the dome at (0, 8). They use the parts'
    // coordinates because the overlay painter shares their placement.
    if (item == HeavyBeam) glow(p, QPointF(0, -38), 12, Beam, 0.6);
    if (item == Death) glow(p, QPointF(0, 8), 14, Toxic, 0.45);
}

// The scale is multiplied in ahead of the placement, so parts shrink about their own origin before
// being turned and centred. The light painter is scaled the same way, so glows stay on their
// parts. Only the repair box and rocket pod are left unturned.
QImage item(const Frame& frame, int which, double scale)
{
    const Frame box{frame.pixels, QSizeF(100, 100)};
    // Long weapons lie diagonally so they fill the square; the box lies straight.
    const double turn = which == RepairBox || which == RocketPod ? 0 : 45;
    return machinePicture(
        box, turn,
        [&](Relief& r) {
            r.setTransform(QTransform::fromScale(scale, scale) * r.transform());
            itemParts(r, which);
        },
        [&](QPainter& p) {
            p.scale(scale, scale);
            itemLight(p, which);
        });
}

// The slot plate of the configuration panel: a recessed, bevelled square.
QImage slotPlate(const Frame& frame)
{
    // The raised rim (rise 0.5) surrounds a dark floor at 0.2, which makes the plate look
    // recessed. A dashed frame and a small centre cross are then drawn flat over the render.
    Relief r(Frame{frame.pixels, QSizeF(100, 100)});
    r.part(rectPath(QRectF(1, 1, 98, 98), 8), Material{QColor(64, 68, 70), 0.5}, Rise::flat(0.5));
    r.part(rectPath(QRectF(7, 7, 86, 86), 5), Material{QColor(30, 34, 36), 0.2}, Rise::flat(0.2));
    cornerScrews(r, QRectF(0, 0, 100, 100), 4.5, 1.6, 0.5);
    QImage image = r.render(Lighting::flat(0.3));
    QPainter p;
    beginUnits(p, image, QSizeF(100, 100));
    QPen faint(withAlpha(QColor(120, 200, 180), 0.35), 0.8, Qt::DashLine);
    p.setPen(faint);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 14, 72, 72), 4, 4);
    p.drawLine(QPointF(46, 50), QPointF(54, 50));
    p.drawLine(QPointF(50, 46), QPointF(50, 54));
    return image;
}

}  // namespace

QImage drawGroundItem(const Frame& frame, int which) { return item(frame, which, 1.0); }

// Element 0 returns the empty plate. Any other element draws item element − 1 at 0.95 scale,
// rendered at the same pixel size, so it lines up at (0, 0).
QImage drawSlot(const Frame& frame, int element)
{
    QImage image = slotPlate(frame);
    if (element == 0) return image;
    QPainter p(&image);
    p.drawImage(0, 0, item(frame, element - 1, 0.95));
    return image;
}

}  // namespace zorgant::assetgen
