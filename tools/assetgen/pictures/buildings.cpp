// Buildings and neutral devices, three cells wide and two deep, seen from above. Each
// stands on a concrete slab that fills most of its footprint; the drawing coordinates
// have their origin in the middle of the footprint (x -150..150, y -100..100).
#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>

#include <cmath>
#include <functional>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// Materials used here besides those taken from the included headers, such as Steel, Hazard and
// Concrete; in the unnamed namespace they are seen only in this file.
const Material Slab{QColor(120, 118, 110), 0.1};
const Material Roof{QColor(108, 114, 110), 0.35};
const Material RoofDark{QColor(76, 80, 80), 0.3};
const Material Wood{QColor(140, 100, 62), 0.25};
const Material Copper{QColor(184, 110, 64), 0.8};
const Material Ceramic{QColor(150, 86, 60), 0.6};
const Material Solar{QColor(36, 58, 110), 0.95};
const Material RedPaint{QColor(180, 36, 30), 0.5};
const Material White{QColor(196, 198, 192), 0.6};

// Left, top, width and height, in the order QRectF takes them; the layouts below are all given
// this way.
QRectF box(double x, double y, double w, double h) { return QRectF(x, y, w, h); }

// The default slab keeps a 5-unit margin inside the 300 by 200 footprint: x -145..145, y -95..95.
void foundation(Relief& r, const QRectF& area = box(-145, -95, 290, 190))
{
    r.part(rectPath(area, 9), Slab, Rise::flat(0.12));
    // Painted hazard corners mark the footprint for the drivers.
    for (const QPointF& corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        // sx and sy point from each corner toward the middle, which holds only for areas around
        // the origin, as the default is; for the top-left corner (-145, -95) both are 1 and the
        // triangle has corners (-139, -89), (-123, -89) and (-139, -73).
        const double sx = corner.x() < 0 ? 1 : -1, sy = corner.y() < 0 ? 1 : -1;
        r.paint(polygonPath({corner + QPointF(sx * 6, sy * 6), corner + QPointF(sx * 22, sy * 6), corner + QPointF(sx * 6, sy * 22)}),
                withAlpha(Hazard.colour, 0.85));
    }
}

void block(Relief& r, const QRectF& area, const Material& m, double height, double radius = 2)
{
    r.part(rectPath(area, radius), m, Rise::flat(height));
}

void pipe(Relief& r, QPointF a, QPointF b, double width, double height, const Material& m = Steel)
{
    const QPointF d = b - a;
    // side is the normal of a to b scaled to half the width: for a (0, 0), b (10, 0) and width 4
    // it is (0, 2), giving the two long edges at a; a and b must differ, since the length divides.
    const QPointF side = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * (width / 2);
    // The two values passed are height - width/60 and height: a 6-wide pipe at 1.2 passes 1.1 and
    // 1.2, a 1.6-wide rail at 2.2 about 2.173 and 2.2.
    r.part(segmentPath(a, b, width, Qt::FlatCap), m, Rise::tube(a + side, a - side, height - width / 60, height));
}

// A vertical cylinder seen from above: a disc with a shallow domed lid.
void cylinder(Relief& r, QPointF c, double radius, double height, const Material& m)
{
    // The dome values run from height - 0.1 to height + radius/100: a 44-radius tank at 1.2 gets
    // 1.1 and 1.64.
    r.part(circlePath(c, radius), m, Rise::dome(c, radius, height - 0.1, height + radius * 0.01));
    r.paint(circlePath(c, radius * 0.3), withAlpha(QColor(0, 0, 0), 0.12));
}

void ribs(Relief& r, const QRectF& area, int count, bool across, const Material& m, double height)
{
    for (int i = 0; i < count; ++i) {
        // Each rib sits in the middle of one of count equal slices and is 3 units thick, centred
        // by the 1.5: nine ribs over 158 units fall about 17.6 apart, the first 8.8 in. across
        // true gives upright ribs spread along x, false flat ones spread along y.
        const double t = (i + 0.5) / count;
        const QRectF rib = across ? QRectF(area.left() + t * area.width() - 1.5, area.top(), 3, area.height())
                                  : QRectF(area.left(), area.top() + t * area.height() - 1.5, area.width(), 3);
        r.part(rectPath(rib, 1), m, Rise::flat(height));
    }
}

void stripes(Relief& r, const QRectF& area, double pitch = 8)
{
    QPainterPath clip;
    clip.addRect(area);
    // The whole area is filled with the hazard colour first; the dark bands are then painted over
    // it, each clipped to the area.
    r.paint(clip, Hazard.colour);
    // Each band leans one unit right per unit up, so starting one area height to the left lets the
    // first bands cover the left edge; pitch 8 gives 4-unit dark bands with 4-unit gaps.
    for (double x = area.left() - area.height(); x < area.right(); x += pitch) {
        const QPainterPath stripe = polygonPath({{x, area.bottom()}, {x + pitch / 2, area.bottom()},
                                                 {x + pitch / 2 + area.height(), area.top()}, {x + area.height(), area.top()}});
        r.paint(stripe.intersected(clip), QColor(30, 30, 28));
    }
}

void label(Relief& r, const QString& text, QPointF centre, double size, const QColor& colour)
{
    // The text is laid out once at a nominal 20-point size, then the transform takes the path's
    // centre to the origin, scales it so its drawn height equals size, and moves it to centre; the
    // height comes from the glyphs themselves, so "!" at size 24 is 24 units tall.
    QFont font("DejaVu Sans", 20, QFont::Bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(size / b.height(), size / b.height());
    t.translate(-b.center().x(), -b.center().y());
    r.paint(t.map(path), colour);
}

void crate(Relief& r, QPointF c, double size, double height)
{
    block(r, QRectF(c.x() - size / 2, c.y() - size / 2, size, size), Wood, height, 1);
    // Two diagonals, inset one unit from the corners, cross each crate's top.
    r.paint(segmentPath(c - QPointF(size / 2 - 1, size / 2 - 1), c + QPointF(size / 2 - 1, size / 2 - 1), 1.2),
            QColor(96, 66, 40));
    r.paint(segmentPath(c + QPointF(-size / 2 + 1, size / 2 - 1), c + QPointF(size / 2 - 1, -size / 2 + 1), 1.2),
            QColor(96, 66, 40));
}

void barrelDrum(Relief& r, QPointF c, double radius, const Material& m)
{
    // The drum's height is fixed at 0.75 whatever its radius; a darker disc of 0.78 radius and a
    // small dark one 0.4 radius to the right are painted over it.
    cylinder(r, c, radius, 0.75, m);
    r.paint(circlePath(c, radius * 0.78), withAlpha(QColor(0, 0, 0), 0.1));
    r.paint(circlePath(c + QPointF(radius * 0.4, 0), radius * 0.18), QColor(40, 40, 40));
}

// --- The four buildings and the site ---------------------------------------------

void buildingSite(Relief& r)
{
    Random random(3000);
    foundation(r);
    r.paint(rectPath(box(20, -88, 120, 176), 6), QColor(104, 90, 70));
    // Ninety pebbles on the dirt patch, kept 4 units inside its edges: x 24..136 and y -84..84
    // within 20..140 and -88..88.
    for (int i = 0; i < 90; ++i)
        r.paint(circlePath(QPointF(random.uniform(24, 136), random.uniform(-84, 84)), random.uniform(0.6, 1.4)),
                scaled(Rock, random.uniform(0.6, 1.1)));
    // Half-built walls in scaffolding.
    block(r, box(-120, -70, 120, 8), Concrete, 0.7, 1);
    block(r, box(-120, -70, 8, 130), Concrete, 0.7, 1);
    block(r, box(-120, 52, 60, 8), Concrete, 0.45, 1);
    // Nine poles every 17 from x -128 to 8 and, below, eight rails every 21 from y -80 to 67; the
    // rails pass 1.0 against the poles' 0.95.
    for (double x = -128; x <= 8; x += 17) pipe(r, QPointF(x, -80), QPointF(x, 68), 1.6, 0.95, Steel);
    for (double y = -80; y <= 68; y += 21) pipe(r, QPointF(-128, y), QPointF(8, y), 1.6, 1.0, Steel);
    for (double x = -100; x <= -10; x += 9) r.paint(segmentPath(QPointF(x, -50), QPointF(x, 40), 0.7), QColor(120, 80, 60));
    // Materials and the crane.
    for (int i = 0; i < 4; ++i) pipe(r, QPointF(40, 50 + i * 7), QPointF(110, 50 + i * 7), 6.5, 0.35 + 0.02 * i, Gunmetal);
    crate(r, QPointF(120, -60), 18, 0.6);
    crate(r, QPointF(98, -66), 14, 0.5);
    block(r, box(50, -20, 24, 24), Gunmetal, 0.9, 2);
    const QPointF mast(62, -8), tip(-110, -20), back(110, -2);
    // Each side pairs a rail toward tip with one toward back; the tip rails draw together from 3.5
    // off the axis at the mast to 2.5 at the tip.
    for (int side : {-1, 1}) {
        pipe(r, mast + QPointF(0, side * 3.5), tip + QPointF(0, side * 2.5), 1.6, 2.2, Hazard);
        pipe(r, mast + QPointF(0, side * 3.5), back + QPointF(0, side * 3), 1.6, 2.2, Hazard);
    }
    // The braces zigzag between the tip rails: t 0.05, 0.12, ... 0.96 gives fourteen, each from
    // 3.2 above the axis at t to 3.2 below at t + 0.035, passed 0.05 more than the rails' 2.2.
    for (double t = 0.05; t < 1.0; t += 0.07) {
        const QPointF a = mast + (tip - mast) * t, b = mast + (tip - mast) * (t + 0.035);
        pipe(r, a + QPointF(0, -3.2), b + QPointF(0, 3.2), 1.0, 2.25, Hazard);
    }
    // These two blocks are passed the highest values in the picture, 2.3 and 2.4, above the
    // crane's rails.
    block(r, box(96, -9, 20, 14), Concrete, 2.3, 1);
    block(r, box(54, -16, 16, 16), Hazard, 2.4, 2);
    r.paint(circlePath(QPointF(-70, -18), 2.5), QColor(30, 30, 30));
}

void constructionCentre(Relief& r)
{
    foundation(r);
    block(r, box(-134, -82, 170, 164), Roof, 1.0, 4);
    // Nine upright ribs across the roof, passed 1.06 against the roof's 1.0.
    ribs(r, box(-128, -76, 158, 152), 9, true, RoofDark, 1.06);
    block(r, box(-110, -20, 40, 40), Hazard, 1.12, 3);
    // The label is centred on the 40-unit hazard square at x -110..-70, y -20..20.
    label(r, QString::fromUtf8("СЦ"), QPointF(-90, 0), 22, QColor(30, 30, 28));
    r.part(circlePath(QPointF(82, 0), 58), HullLight, Rise::dome(QPointF(82, 0), 58, 0.6, 1.7));
    r.part(circlePath(QPointF(82, 0), 22), Glass, Rise::dome(QPointF(82, 0), 22, 1.55, 1.85));
    // Eight spokes every 45 degrees run from radius 23, just outside the 22-unit glass, to 56,
    // inside the 58-unit dome; this picture's light is centred on the same point (82, 0).
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(45.0 * i);
        r.paint(segmentPath(QPointF(82, 0) + QPointF(std::cos(a), std::sin(a)) * 23,
                            QPointF(82, 0) + QPointF(std::cos(a), std::sin(a)) * 56, 1.4),
                withAlpha(QColor(40, 44, 44), 0.5));
    }
    pipe(r, QPointF(-30, -60), QPointF(30, -60), 6, 1.2, Gunmetal);
    block(r, box(-40, 50, 40, 24), HullDark, 1.25, 3);
}

void machineFactory(Relief& r)
{
    foundation(r);
    block(r, box(-140, -72, 280, 156), Roof, 1.2, 4);
    for (int i = 0; i < 5; ++i) {
        const double x = -120 + i * 52;
        // Bays stand 52 apart from x -120; the middle one, at x -16, is skipped because the dark
        // strip from -22 to 22 added next covers it.
        if (i == 2) continue;
        block(r, box(x - 2, -60, 30, 132), Glass, 1.3, 2);
        ribs(r, box(x - 2, -60, 30, 132), 8, false, RoofDark, 1.34);
    }
    block(r, box(-22, -72, 44, 156), RoofDark, 1.4, 2);
    // The gate at the front: new machines roll out of it northwards.
    block(r, box(-34, -94, 68, 24), Slab, 0.16, 2);
    stripes(r, box(-34, -94, 68, 6));
    block(r, box(-28, -80, 56, 10), Gunmetal, 0.9, 1);
    // Thirteen slats every 4 units, x -26 to 22, across the 56-wide door.
    for (double x = -26; x < 26; x += 4) r.paint(rectPath(box(x, -79, 2, 8)), QColor(40, 42, 44));
    label(r, QString::fromUtf8("ЗМ"), QPointF(0, 40), 16, QColor(230, 200, 70));
    // One cylinder at each rear corner, x ±124.
    for (int side : {-1, 1}) cylinder(r, QPointF(side * 124, 66), 9, 1.8, Gunmetal);
}

void weaponsFactory(Relief& r)
{
    foundation(r);
    // A sawtooth roof: lit and shaded slopes in turn.
    for (int i = 0; i < 7; ++i) {
        const double x = -138 + i * 26;
        r.part(rectPath(box(x, -80, 26, 160)), RoofDark, Rise::slope(QPointF(x, 0), QPointF(x + 26, 0), 0.9, 1.4));
        block(r, box(x + 22, -80, 4, 160), Glass, 1.3, 0);
    }
    // The name plate stands on the roof over the skylights, so no rib crosses it.
    block(r, box(-76, -17, 56, 34), HullDark, 1.5, 3);
    label(r, QString::fromUtf8("ЗВ"), QPointF(-48, 0), 20, QColor(230, 200, 70));
    block(r, box(46, -80, 96, 160), HullDark, 0.8, 4);
    r.part(regularPath(QPointF(94, -20), 26, 8, 22.5), Hull, Rise::dome(QPointF(94, -20), 28, 1.0, 1.5));
    // The barrel runs north from (94, -30) to y -94, a unit inside the slab edge.
    barrel(r, QPointF(94, -30), QPointF(94, -94), 8, 1.45);
    // Three crates 20 apart and three pipes 6 apart fill the hall's south end.
    for (int i = 0; i < 3; ++i) crate(r, QPointF(66 + i * 20, 50), 15, 0.95);
    for (int i = 0; i < 3; ++i) pipe(r, QPointF(60, 64 + i * 6), QPointF(128, 64 + i * 6), 4, 0.9, Gunmetal);
}

void solarBattery(Relief& r)
{
    foundation(r);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            // Two rows of four 62 by 78 panels on a 68 by 90 pitch fill x -136..130 and y -84..84,
            // each on a steel frame 2 units larger all round.
            const QRectF panel = box(-136 + col * 68, -84 + row * 90, 62, 78);
            block(r, panel.adjusted(-2, -2, 2, 2), Steel, 0.5, 2);
            // The slope is passed 0.85 at the panel's top edge and 0.6 at its bottom.
            r.part(rectPath(panel, 1), Solar, Rise::slope(panel.topLeft(), panel.bottomLeft(), 0.85, 0.6));
            // Lines at quarter widths: three upright ones, the -1 stopping the loop before
            // rounding could land one on the right edge; the next loop gives five across at
            // sixths.
            for (double x = panel.left() + panel.width() / 4; x < panel.right() - 1; x += panel.width() / 4)
                r.paint(rectPath(box(x - 0.5, panel.top(), 1, panel.height())), QColor(140, 160, 190));
            for (double y = panel.top() + panel.height() / 6; y < panel.bottom() - 1; y += panel.height() / 6)
                r.paint(rectPath(box(panel.left(), y - 0.4, panel.width(), 0.8)), QColor(140, 160, 190));
        }
    block(r, box(-14, -8, 28, 16), HullDark, 0.9, 2);
    // Size 9 keeps the label inside the 28 by 16 box it sits on.
    label(r, QString::fromUtf8("СБ"), QPointF(0, 0), 9, QColor(230, 200, 70));
}

// --- Neutral devices ---------------------------------------------------------------

void deviceRing(Relief& r)
{
    foundation(r);
    block(r, box(-120, -70, 240, 140), Slab, 0.2, 30);
    r.part(circlePath(QPointF(-20, 0), 76), Steel, Rise::torus(QPointF(-20, 0), 54, 76, 0.4, 1.4));
    // Twelve copper studs every 30 degrees at radius 65, the middle of the 54..76 ring.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(30.0 * i);
        const QPointF at = QPointF(-20, 0) + QPointF(std::cos(a), std::sin(a)) * 65;
        r.part(circlePath(at, 5), Copper, Rise::dome(at, 5, 1.3, 1.55));
    }
    r.part(circlePath(QPointF(-20, 0), 20), Glass, Rise::dome(QPointF(-20, 0), 20, 0.4, 1.2));
    // Pipes above and below the centre run from radius 22, just outside the 20-unit glass, to the
    // ring's inner edge at 54.
    for (int side : {-1, 1}) pipe(r, QPointF(-20, side * 22), QPointF(-20, side * 54), 5, 0.6, Gunmetal);
    block(r, box(80, -50, 50, 100), HullDark, 0.9, 4);
    ribs(r, box(84, -44, 42, 88), 6, false, Gunmetal, 0.95);
}

void deviceTanks(Relief& r)
{
    foundation(r);
    const QPointF tanks[] = {{-90, -30}, {-20, 30}, {60, -34}, {112, 40}, {-110, 52}};
    const double radius[] = {44, 40, 38, 24, 22};
    // Each tank is piped to the next in the list: four pipes for five tanks.
    for (int i = 0; i < 4; ++i) pipe(r, tanks[i], tanks[i + 1], 6, 0.8, Copper);
    for (int i = 0; i < 5; ++i) {
        // Values cycle 1.2, 1.45, 1.7 with i % 3; odd tanks are white, even ones steel.
        cylinder(r, tanks[i], radius[i], 1.2 + 0.25 * (i % 3), i % 2 ? White : Steel);
        // A 6-unit red band through each tank's middle, clipped to its circle.
        r.paint(rectPath(box(tanks[i].x() - radius[i], tanks[i].y() - 3, radius[i] * 2, 6)).intersected(circlePath(tanks[i], radius[i])),
                withAlpha(RedPaint.colour, 0.7));
    }
}

void deviceRadar(Relief& r)
{
    foundation(r);
    const QPointF dish(-44, 0);
    r.part(circlePath(dish, 86), Steel, Rise::torus(dish, 0, 86, 0.6, 1.0));
    // Here, as for the relay dish, the first dome value is the larger, 1.3 against 0.7; the other
    // domes in these files pass the smaller first.
    r.part(circlePath(dish, 80), White, Rise::dome(dish, 80, 1.3, 0.7));
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(120.0 * i - 90);
        // Three struts at -90, 30 and 150 degrees run from radius 70 in to the hub.
        pipe(r, dish + QPointF(std::cos(a), std::sin(a)) * 70, dish, 2.4, 1.8, Gunmetal);
    }
    // The light's red lamp at (-44, 0) sits on this hub.
    r.part(circlePath(dish, 8), Gunmetal, Rise::dome(dish, 8, 1.9, 2.2));
    block(r, box(64, -60, 70, 120), HullDark, 0.9, 5);
    block(r, box(72, -50, 54, 30), Glass, 0.95, 2);
    ribs(r, box(72, 0, 54, 50), 6, false, Gunmetal, 0.95);
}

void deviceCoils(Relief& r)
{
    foundation(r);
    // These centres are repeated in coilSparks; moving a coil means moving it there too.
    const QPointF coils[] = {{-90, 0}, {0, -30}, {90, 10}};
    for (const QPointF& c : coils) {
        r.part(circlePath(c, 34), Gunmetal, Rise::dome(c, 34, 0.3, 0.6));
        // Rings at radius 26, 22, 18 and 14, each 3 units wide and passed 0.2 more than the one
        // outside it: 26 gets 0.8 to 1.0, 14 gets 1.4 to 1.6.
        for (double radius = 26; radius > 10; radius -= 4)
            r.part(circlePath(c, radius), Copper, Rise::torus(c, radius - 3, radius, 0.6 + (30 - radius) * 0.05, 0.8 + (30 - radius) * 0.05));
        r.part(circlePath(c, 10), Steel, Rise::dome(c, 10, 1.6, 2.0));
    }
    pipe(r, coils[0], coils[1], 4, 0.5, Gunmetal);
    pipe(r, coils[1], coils[2], 4, 0.5, Gunmetal);
}

void deviceComputers(Relief& r)
{
    foundation(r);
    for (int row = 0; row < 3; ++row) {
        // Three desks 58 apart, each with eleven 22-wide cabinets on a 24 pitch from x -130 to
        // 132, inset 4 units from the desk's top; computerLights lays its lamps out on the same
        // grid.
        block(r, box(-134, -78 + row * 58, 268, 34), HullDark, 1.0, 3);
        for (int i = 0; i < 11; ++i) block(r, box(-130 + i * 24, -74 + row * 58, 22, 26), Gunmetal, 1.08, 1.5);
    }
}

void deviceTable(Relief& r)
{
    foundation(r);
    r.part(rectPath(box(-130, -80, 260, 160), 6), Material{QColor(110, 84, 60), 0.2}, Rise::flat(0.14));
    // Sixteen floor lines every 10 units from y -76 to 74.
    for (double y = -76; y < 80; y += 10) r.paint(rectPath(box(-128, y, 256, 0.8)), QColor(86, 64, 46));
    block(r, box(-70, -32, 140, 64), Wood, 0.75, 6);
    r.paint(rectPath(box(-64, -26, 128, 52), 4), withAlpha(QColor(170, 126, 82), 0.6));
    for (int i = 0; i < 3; ++i)
        for (int side : {-1, 1}) {
            // Three seats on each long side at x -46, 0 and 46, y ±48; the back is the 6-deep
            // block at the seat's outer edge, y 53..59 on the south side.
            const QPointF seat(-46 + i * 46, side * 48);
            block(r, QRectF(seat.x() - 12, seat.y() - 10, 24, 20), Wood, 0.45, 3);
            block(r, QRectF(seat.x() - 12, seat.y() + side * 8 - 3, 24, 6), Wood, 0.9, 2);
        }
    for (int side : {-1, 1}) {
        // One seat at each end, x ±90, its back at ±98.
        block(r, QRectF(side * 90 - 10, -12, 20, 24), Wood, 0.45, 3);
        block(r, QRectF(side * 98 - 3, -12, 6, 24), Wood, 0.9, 2);
    }
    cylinder(r, QPointF(-30, -10), 4, 0.9, White);
    cylinder(r, QPointF(26, 8), 4, 0.9, White);
    block(r, box(-8, -12, 22, 16), White, 0.78, 0.5);
}

void deviceCola(Relief& r)
{
    foundation(r);
    for (int i = 0; i < 2; ++i) {
        // Two machines at x -120 and -32, each 74 wide, 14 units apart.
        const double x = -120 + i * 88;
        block(r, box(x, -70, 74, 110), RedPaint, 1.6, 5);
        // The glass front's middle, (x + 26, -25), is where this picture's light puts its glows: x
        // -94 and -6.
        block(r, box(x + 8, -60, 36, 70), Glass, 1.65, 2);
        // Five rows by three columns of discs behind the glass, 12 and 13 apart; odd columns red,
        // the others pale.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                r.paint(circlePath(QPointF(x + 14 + col * 12, -52 + row * 13), 4),
                        col % 2 ? QColor(200, 40, 30) : QColor(230, 230, 220));
        label(r, "COLA", QPointF(x + 37, 24), 13, QColor(250, 246, 236));
        block(r, box(x + 52, -56, 14, 40), Gunmetal, 1.7, 2);
    }
    block(r, box(60, 10, 70, 18), Wood, 0.5, 3);
    cylinder(r, QPointF(110, -50), 14, 0.8, Gunmetal);
    Random random(3100);
    for (int i = 0; i < 6; ++i) {
        const QPointF at(random.uniform(-130, 130), random.uniform(55, 85));
        // Six small red shapes scattered along the south strip, y 55..85; the tube's two points
        // are 2.2 above and below each centre.
        r.part(ellipsePath(at, 4, 2.2), RedPaint, Rise::tube(at - QPointF(0, 2.2), at + QPointF(0, 2.2), 0.12, 0.22));
    }
}

void deviceBed(Relief& r)
{
    foundation(r);
    r.paint(rectPath(box(-60, -60, 120, 120), 8), QColor(90, 50, 50));
    for (int side : {-1, 1}) {
        // x is -115 and 45, so the two 70-wide beds stand at -115..-45 and 45..115 with the
        // 36-wide stand between them at -18..18.
        const double x = side * 80 - 35;
        block(r, box(x, -80, 70, 160), Wood, 0.5, 4);
        r.part(rectPath(box(x + 4, -76, 62, 152), 6), White, Rise::dome(QPointF(x + 35, 0), 90, 0.6, 0.8));
        r.part(rectPath(box(x + 8, -72, 54, 26), 8), White, Rise::dome(QPointF(x + 35, -59), 30, 0.8, 1.0));
        r.part(rectPath(box(x + 4, -30, 62, 106), 6), Material{QColor(86, 98, 70), 0.1},
               Rise::dome(QPointF(x + 35, 20), 70, 0.75, 0.95));
        r.paint(rectPath(box(x + 4, -30, 62, 6)), QColor(200, 196, 180));
    }
    block(r, box(-18, -80, 36, 30), Wood, 0.7, 2);
    // This picture's light glows on this cylinder at (0, -66).
    cylinder(r, QPointF(0, -66), 7, 0.95, Brass);
}

void devicePowerPlant(Relief& r)
{
    foundation(r);
    for (int side : {-1, 1}) {
        // Two units at x ±82; the 54-unit housing reaches x 136 and y -64..44.
        const QPointF c(side * 82, -10);
        r.part(circlePath(c, 54), Roof, Rise::dome(c, 54, 0.8, 1.05));
        r.part(circlePath(c, 44), Material{QColor(30, 32, 34), 0.2}, Rise::flat(0.6));
        for (int blade = 0; blade < 6; ++blade) {
            // Six blades 60 degrees apart, the whole set turned 15 degrees one way on the right
            // unit and the other way on the left; each is a triangle from the hub out to radius 42
            // and 40, 0.45 radians apart.
            const double a = qDegreesToRadians(60.0 * blade + 15 * side);
            r.part(polygonPath({c, c + QPointF(std::cos(a), std::sin(a)) * 42, c + QPointF(std::cos(a + 0.45), std::sin(a + 0.45)) * 40}),
                   Steel, Rise::flat(0.7));
        }
        // Eleven grille lines every 8 from -40 to 40, each clipped to the 44-unit opening.
        for (double y = -40; y <= 40; y += 8) r.paint(segmentPath(c + QPointF(-44, y), c + QPointF(44, y), 1.0).intersected(circlePath(c, 44)),
                                                      QColor(80, 84, 86));
        r.part(circlePath(c, 9), Gunmetal, Rise::dome(c, 9, 0.9, 1.1));
    }
    block(r, box(-24, -70, 48, 150), HullDark, 1.3, 4);
    ribs(r, box(-20, -64, 40, 138), 10, false, Gunmetal, 1.36);
    pipe(r, QPointF(-130, 72), QPointF(130, 72), 7, 0.6, Copper);
}

void devicePowerPlant2(Relief& r)
{
    foundation(r);
    pipe(r, QPointF(-120, -30), QPointF(80, -30), 64, 1.6, Steel);
    // Nineteen bands every 10 from x -110 to 70 across the 64-wide pipe, passed 0.1 more than it.
    for (double x = -110; x <= 70; x += 10) pipe(r, QPointF(x, -64), QPointF(x, 4), 3, 1.7, Gunmetal);
    r.part(circlePath(QPointF(110, -30), 30), HullDark, Rise::dome(QPointF(110, -30), 30, 1.0, 1.4));
    // Seven cylinders 36 apart from x -112 to 104; odd ones copper, and the light glows on the
    // same odd ones.
    for (int i = 0; i < 7; ++i) cylinder(r, QPointF(-112 + i * 36, 58), 13, 1.0, i % 2 ? Copper : White);
    pipe(r, QPointF(-120, 36), QPointF(110, 36), 4, 0.5, Copper);
}

void deviceReactor(Relief& r)
{
    foundation(r);
    r.part(circlePath(QPointF(-50, 0), 84), Concrete, Rise::dome(QPointF(-50, 0), 84, 0.6, 2.2));
    // The trefoil painted on the containment dome.
    r.paint(circlePath(QPointF(-50, 0), 26), QColor(230, 190, 40));
    // Each blade is a 60-degree pie slice of the 24-radius circle round (-50, 0), starting at 60 +
    // 120·i degrees, with the 6-unit hub cut out; the yellow disc shows between them.
    for (int i = 0; i < 3; ++i) {
        QPainterPath blade(QPointF(-50, 0));
        blade.arcTo(QRectF(-74, -24, 48, 48), 90 + 120 * i - 30, 60);
        blade.closeSubpath();
        r.paint(blade.subtracted(circlePath(QPointF(-50, 0), 6)), QColor(30, 28, 24));
    }
    r.paint(circlePath(QPointF(-50, 0), 4), QColor(30, 28, 24));
    // The ring runs from radius 30 to 50 round (94, -20); the dark disc of 32 covers its inner
    // edge, and the light glows 28 across there.
    r.part(circlePath(QPointF(94, -20), 50), Concrete, Rise::torus(QPointF(94, -20), 30, 50, 0.4, 2.0));
    r.part(circlePath(QPointF(94, -20), 32), Material{QColor(40, 40, 40), 0.1}, Rise::flat(0.3));
    pipe(r, QPointF(30, 40), QPointF(100, 60), 10, 0.7, Gunmetal);
    block(r, box(90, 40, 44, 42), HullDark, 1.0, 3);
}

void deviceLift(Relief& r)
{
    foundation(r);
    // The striped area is 10 units larger all round than the steel plate laid on it, so only a
    // border stays striped.
    stripes(r, box(-100, -90, 200, 180), 12);
    block(r, box(-90, -80, 180, 160), Steel, 0.3, 2);
    for (double y = -76; y < 80; y += 8) r.paint(rectPath(box(-88, y, 176, 1.2)), QColor(110, 116, 120));
    // Four posts at (±108, ±70), a rail joining the two on each side; the light puts its lamps on
    // the front two at y -70.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) block(r, QRectF(sx * 108 - 9, sy * 70 - 9, 18, 18), Hazard, 2.4, 2);
    for (int sx : {-1, 1}) pipe(r, QPointF(sx * 108, -70), QPointF(sx * 108, 70), 6, 2.3, Gunmetal);
    block(r, box(114, -30, 28, 60), HullDark, 1.1, 3);
    crate(r, QPointF(-30, -20), 30, 0.8);
    crate(r, QPointF(10, 24), 26, 0.7);
    crate(r, QPointF(40, -30), 22, 0.65);
}

void deviceTransformer(Relief& r)
{
    foundation(r);
    block(r, box(-110, -60, 150, 120), Roof, 1.1, 4);
    // With count 1 across a 150-wide area the single rib falls at the middle, x -36.5 to -33.5.
    ribs(r, box(-110, -64, 150, 4), 1, true, RoofDark, 1.0);
    // Fourteen ribs in each 12-deep strip, at y 60..72 and -72..-60.
    for (int side : {-1, 1}) ribs(r, box(-106, side > 0 ? 60 : -72, 142, 12), 14, true, RoofDark, 0.9);
    for (int i = 0; i < 3; ++i) {
        const QPointF c(-80 + i * 45, -20);
        // Discs of radius 12, 9.5, 7 and 4.5, each passed 0.25 more than the one outside it:
        // 1.2..1.4 for the largest, 1.95..2.15 for the smallest.
        for (double radius = 12; radius > 4; radius -= 2.5) r.part(circlePath(c, radius), Ceramic, Rise::dome(c, radius, 1.2 + (12 - radius) * 0.1, 1.4 + (12 - radius) * 0.1));
        // A copper lead from each stack north to y -92.
        pipe(r, c, QPointF(c.x(), -92), 1.6, 2.0, Copper);
    }
    block(r, box(70, -40, 60, 80), HullDark, 0.8, 3);
    r.paint(polygonPath({{100, -22}, {118, 10}, {82, 10}}), QColor(230, 190, 40));
    r.paint(polygonPath({{102, -12}, {96, 0}, {101, 0}, {97, 8}, {106, -4}, {101, -4}}), QColor(30, 28, 24));
}

void deviceExplosives(Relief& r)
{
    foundation(r);
    // Hazard bands along the slab's north and south 10 units.
    stripes(r, box(-145, -95, 290, 10));
    stripes(r, box(-145, 85, 290, 10));
    Random random(3200);
    // Fifteen drums in three rows 24 apart on a 26 pitch, the middle row shifted half a pitch;
    // radius 11 leaves 4 units between neighbours in a row.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            barrelDrum(r, QPointF(-118 + col * 26 + (row % 2) * 13, -52 + row * 24), 11, RedPaint);
    for (int i = 0; i < 3; ++i) crate(r, QPointF(40 + i * 32, -40), 26, 0.9);
    for (int i = 0; i < 2; ++i) crate(r, QPointF(56 + i * 32, 0), 26, 0.8);
    r.paint(polygonPath({{-40, 30}, {-8, 80}, {-72, 80}}), QColor(230, 190, 40));
    // The mark is centred at y 64, in the lower part of the triangle spanning y 30..80.
    label(r, "!", QPointF(-40, 64), 24, QColor(30, 28, 24));
    block(r, box(40, 36, 96, 40), Concrete, 0.6, 3);
}

void devicePortal(Relief& r)
{
    foundation(r);
    const QPointF c(0, 0);
    r.part(circlePath(c, 92), Concrete, Rise::dome(c, 92, 0.2, 0.35));
    r.part(circlePath(c, 74), Gunmetal, Rise::torus(c, 54, 74, 0.4, 1.3));
    // The 54-unit floor takes the light's 52-unit swirl with 2 units to spare.
    r.part(circlePath(c, 54), Material{QColor(40, 20, 60), 0.9}, Rise::flat(0.3));
    // Six posts every 60 degrees at radius 64, the middle of the 54..74 ring.
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i + 30);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 64;
        r.part(regularPath(at, 9, 6), Steel, Rise::dome(at, 9, 1.2, 1.8));
    }
    for (int side : {-1, 1}) block(r, QRectF(side * 124 - 14, -50, 28, 100), HullDark, 1.2, 4);
}

// A relay station: a big dish listening to the sky, three lattice masts held by guy
// wires, and the operators' hut the cables run into.
void deviceAntennas(Relief& r)
{
    foundation(r);
    const QPointF hut(-104, 56);
    // The light repeats these three positions for its lamps.
    const QPointF masts[] = {{-112, -58}, {112, -58}, {112, 58}};
    for (const QPointF& m : masts) {
        for (int i = 0; i < 3; ++i) {
            const double a = qDegreesToRadians(120.0 * i + 30);
            pipe(r, m, m + QPointF(std::cos(a), std::sin(a)) * 26, 0.8, 0.4, Steel);  // guy wires
        }
        pipe(r, m, hut, 1.6, 0.3, Rubber);  // the cable to the hut
        r.part(regularPath(m, 12, 3, 0), Gunmetal, Rise::dome(m, 12, 1.0, 2.8));
        // The arms share the guy wires' angles, -90, 30 and 150, and reach 14 units where the
        // wires reach 26.
        for (int i = 0; i < 3; ++i) {
            const double a = qDegreesToRadians(120.0 * i - 90);
            pipe(r, m, m + QPointF(std::cos(a), std::sin(a)) * 14, 1.0, 1.2, Steel);
        }
    }
    const QPointF dish(8, -2);
    block(r, box(dish.x() - 20, dish.y() - 20, 40, 40), HullDark, 0.6, 4);
    r.part(circlePath(dish, 66), White, Rise::dome(dish, 66, 1.6, 1.0));
    // A 6-wide steel rim between radius 60 and 66.
    r.part(circlePath(dish, 66).subtracted(circlePath(dish, 60)), Steel, Rise::flat(1.65));
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(120.0 * i + 90);
        pipe(r, dish + QPointF(std::cos(a), std::sin(a)) * 60, dish, 1.4, 1.9, Gunmetal);  // the feed's struts
    }
    r.part(circlePath(dish, 7), Gunmetal, Rise::dome(dish, 7, 2.0, 2.3));
    // The hut's lamps in the light fall at x -120, -104 and -88 on its middle line, y 56.
    block(r, box(hut.x() - 30, hut.y() - 24, 60, 44), Hull, 1.0, 3);
    block(r, box(hut.x() - 24, hut.y() - 18, 48, 32), HullDark, 1.05, 2);
}

void deviceSpheres(Relief& r)
{
    foundation(r);
    // Three storage spheres, all inside the footprint, on a manifold of copper pipes.
    const QPointF spheres[] = {{-90, -4}, {4, -18}, {92, 6}};
    const double radii[] = {46, 56, 46};
    // The manifold runs along y 74, and each sphere's pipe drops straight to it from the centre.
    pipe(r, QPointF(-130, 74), QPointF(130, 74), 6, 0.5, Copper);
    for (int i = 0; i < 3; ++i) {
        const double radius = radii[i];
        pipe(r, spheres[i], QPointF(spheres[i].x(), 74), 5, 0.5, Copper);
        r.part(circlePath(spheres[i], radius), White, Rise::dome(spheres[i], radius, 0.4, 2.0));
        r.paint(rectPath(box(spheres[i].x() - radius, spheres[i].y() - 4, radius * 2, 8)).intersected(circlePath(spheres[i], radius)),
                withAlpha(QColor(60, 110, 150), 0.7));
    }
}

void deviceGreenhouse(Relief& r)
{
    foundation(r);
    Random random(3300);
    r.part(rectPath(box(-136, -84, 272, 168), 60), Material{Soil, 0.1}, Rise::flat(0.2));
    // Twenty-six plants in x ±115, y ±65, each 7 to 14 in size, tinted from the grass colour
    // toward purple by up to 60%.
    for (int i = 0; i < 26; ++i) {
        const QPointF at(random.uniform(-115, 115), random.uniform(-65, 65));
        const double s = random.uniform(7, 14);
        r.mound(blobPath(at, s, s, 0.4, random, 9), Material{mix(GrassBlue, QColor(120, 70, 130), random.uniform(0, 0.6)), 0.3},
                Rise::dome(at, s, 0.3, 0.7));
    }
    // The cover's colour carries an alpha of 70 out of 255.
    r.part(rectPath(box(-136, -84, 272, 168), 60), Material{QColor(150, 200, 200, 70), 0.95}, Rise::dome(QPointF(0, 0), 150, 0.9, 1.6));
    // Nine ribs 28 apart, x -112 to 112, and one across the middle, all passed the cover's dome
    // values raised by 0.05.
    for (int i = -4; i <= 4; ++i)
        r.part(rectPath(box(i * 28 - 1.2, -84, 2.4, 168)), Steel, Rise::dome(QPointF(0, 0), 150, 0.95, 1.65));
    r.part(rectPath(box(-136, -1.2, 272, 2.4)), Steel, Rise::dome(QPointF(0, 0), 150, 0.95, 1.65));
}

// --- Unlit extras -------------------------------------------------------------------

void coilSparks(QPainter& p)
{
    // Must match the centres in deviceCoils, or the glows and bolts miss the coils.
    const QPointF coils[] = {{-90, 0}, {0, -30}, {90, 10}};
    Random random(3400);
    for (const QPointF& c : coils) glow(p, c, 22, QColor(140, 200, 255), 0.7);
    p.setPen(QPen(QColor(210, 235, 255), 1.4));
    // Two bolts, coil 0 to 1 and coil 1 to 2.
    for (int i = 0; i < 2; ++i) {
        QPainterPath bolt(coils[i]);
        // Six jittered points at t 0.15 to 0.90, each up to 6 units off the straight line; the
        // bolt then ends exactly on the next coil.
        for (double t = 0.15; t < 1.0; t += 0.15)
            bolt.lineTo(coils[i] + (coils[i + 1] - coils[i]) * t + QPointF(random.uniform(-6, 6), random.uniform(-6, 6)));
        bolt.lineTo(coils[i + 1]);
        p.drawPath(bolt);
    }
}

void computerLights(QPainter& p)
{
    Random random(3500);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 11; ++i)
            for (int k = 0; k < 3; ++k) {
                // Red with chance 0.3, else green or the amber colour at 0.35 each; the second
                // draw happens only when the first misses red, so later lamps' draws shift with
                // earlier colours.
                const QColor colour = random.uniform() < 0.3 ? SignalRed : (random.uniform() < 0.5 ? SignalGreen : QColor(255, 200, 60));
                // x -124 + 24i + 5k puts three lamps 6, 11 and 16 units into each 22-wide cabinet
                // of the desk layout.
                lamp(p, QPointF(-124 + i * 24 + k * 5, -66 + row * 58 + random.below(3) * 6), 0.8, colour);
            }
}

void portalLight(QPainter& p)
{
    QConicalGradient swirl(QPointF(0, 0), 0);
    // Nine stops alternate colours, and stops 0 and 8 share one, so the swirl has no seam where
    // the angle wraps.
    for (int i = 0; i <= 8; ++i) swirl.setColorAt(i / 8.0, i % 2 ? QColor(170, 80, 255, 200) : QColor(60, 200, 255, 160));
    p.setBrush(swirl);
    p.drawEllipse(QPointF(0, 0), 52, 52);
    glow(p, QPointF(0, 0), 56, QColor(190, 120, 255), 0.8);
    glow(p, QPointF(0, 0), 20, QColor(255, 255, 255), 0.8);
}

// A building's relief and its optional unlit extras; drawBuilding skips an empty light.
struct Design {
    std::function<void(Relief&)> parts;
    std::function<void(QPainter&)> light;
};

const Design& design(int which)
{
    static const Design designs[] = {
        {buildingSite, [](QPainter& p) { lamp(p, QPointF(-110, -20), 1.6, SignalRed); }},
        {constructionCentre, [](QPainter& p) { lamp(p, QPointF(82, 0), 2, QColor(120, 220, 255)); }},
        {machineFactory, [](QPainter& p) { for (int s : {-1, 1}) lamp(p, QPointF(s * 38, -90), 1.6, QColor(255, 180, 60)); }},
        {weaponsFactory, {}},
        {solarBattery, {}},
        {deviceRing, [](QPainter& p) { glow(p, QPointF(-20, 0), 30, QColor(120, 255, 200), 0.6); }},
        {deviceTanks, {}},
        {deviceRadar, [](QPainter& p) { lamp(p, QPointF(-44, 0), 1.6, SignalRed); }},
        {deviceCoils, coilSparks},
        {deviceComputers, computerLights},
        {deviceTable, {}},
        {deviceCola, [](QPainter& p) { for (int i = 0; i < 2; ++i) glow(p, QPointF(-94 + i * 88, -25), 26, QColor(255, 240, 220), 0.25); }},
        {deviceBed, [](QPainter& p) { glow(p, QPointF(0, -66), 16, QColor(255, 220, 150), 0.5); }},
        {devicePowerPlant, {}},
        {devicePowerPlant2, [](QPainter& p) { for (int i = 0; i < 7; ++i) if (i % 2) glow(p, QPointF(-112 + i * 36, 58), 12, Energy, 0.5); }},
        {deviceReactor, [](QPainter& p) { glow(p, QPointF(94, -20), 28, QColor(200, 220, 230), 0.35); }},
        {deviceLift, [](QPainter& p) { for (int s : {-1, 1}) lamp(p, QPointF(s * 108, -70), 1.6, QColor(255, 170, 40)); }},
        {deviceTransformer, [](QPainter& p) { lamp(p, QPointF(120, -30), 1.4, SignalRed); }},
        {deviceExplosives, {}},
        {devicePortal, portalLight},
        {deviceAntennas, [](QPainter& p) {
             for (const QPointF& m : {QPointF(-112, -58), QPointF(112, -58), QPointF(112, 58)}) lamp(p, m, 1.6, SignalRed);
             for (int i = 0; i < 3; ++i) lamp(p, QPointF(-120 + i * 16, 56), 1.2, QColor(255, 210, 120));
         }},
        {deviceSpheres, {}},
        {deviceGreenhouse, [](QPainter& p) { glow(p, QPointF(0, 0), 90, QColor(200, 255, 220), 0.12); }},
    };
    // The index is the building number, 0 the site to 22 the greenhouse; numbers outside clamp, so
    // -1 draws the site and 99 the greenhouse. The table is built once, on the first call.
    return designs[std::clamp(which, 0, static_cast<int>(std::size(designs)) - 1)];
}

}  // namespace

QImage drawBuilding(const Frame& frame, int which)
{
    const Design& d = design(which);
    return machinePicture(
        frame, 0, d.parts,
        [&](QPainter& p) {
            // A building with no light still goes through machinePicture, with this lambda doing
            // nothing.
            if (d.light) d.light(p);
        });
}

}  // namespace zorgant::assetgen
