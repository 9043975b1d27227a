// Ground machines on tracks and wheels: the tank and its wreck, the megatank, the rocket
// launcher, the worker machine and the leader ЗОТ-1.1.
#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

void grille(Relief& r, const QRectF& box, double pitch)
{
    r.part(rectPath(box, 1.2), HullDark, Rise::flat(0.53));
    for (double x = box.left() + 1.5; x < box.right() - 1; x += pitch)
        r.paint(rectPath(QRectF(x, box.top() + 1.2, pitch * 0.5, box.height() - 2.4)), QColor(34, 36, 34));
}

// The tank: `recoil` pulls the gun back when it fires; a wreck loses its turret's hold.
void tankParts(Relief& r, double recoil, const Material& paint = Hull, double turretTurn = 0)
{
    track(r, QRectF(-28, -36, 13, 72));
    track(r, QRectF(15, -36, 13, 72));
    r.part(polygonPath({{-18, -31}, {18, -31}, {21, -25}, {21, 34}, {-21, 34}, {-21, -25}}), paint, Rise::flat(0.5));
    r.part(polygonPath({{-17, -31}, {17, -31}, {19, -23}, {-19, -23}}), Material{scaled(paint.colour, 1.2), paint.gloss},
           Rise::slope(QPointF(0, -31), QPointF(0, -23), 0.36, 0.5));
    grille(r, QRectF(-14, 20, 28, 11), 3.2);
    for (int side : {-1, 1}) r.part(circlePath(QPointF(side * 16, -27), 1.6), Glass, Rise::dome(QPointF(side * 16, -27), 1.6, 0.5, 0.6));
    const QPointF turret(0, 3);
    QTransform turn;
    turn.translate(turret.x(), turret.y());
    turn.rotate(turretTurn);
    turn.translate(-turret.x(), -turret.y());
    const QTransform hull = r.transform();
    r.setTransform(turn * hull);
    r.part(regularPath(turret, 16, 8, 22.5), paint, Rise::dome(turret, 18, 0.62, 0.98));
    barrel(r, QPointF(0, -12), QPointF(0, -45 + recoil), 5.6, 0.86);
    r.part(rectPath(QRectF(-5.5, -14, 11, 7), 1.5), Material{scaled(paint.colour, 0.8), paint.gloss}, Rise::flat(0.98));
    hatch(r, turret + QPointF(-6, 5), 4.2, 1.0, Material{scaled(paint.colour, 1.15), paint.gloss});
    hatch(r, turret + QPointF(6.5, 6.5), 2.4, 1.0, Steel);
    r.setTransform(hull);
}

QImage tank(const Frame& frame, int facing, bool firing)
{
    return byFacing(
        frame, facing, [&](Relief& r) { tankParts(r, firing ? 3.0 : 0.0); },
        [&](QPainter& p) {
            if (firing) muzzleFlash(p, QPointF(0, -43), 13, 0, Flash);
        });
}

void megatankParts(Relief& r, double recoil)
{
    for (int side : {-1, 1}) {
        track(r, QRectF(side > 0 ? 17 : -31, -38, 14, 76));
        // Armoured skirts over the inner half of each track.
        r.part(rectPath(QRectF(side > 0 ? 15 : -25, -34, 10, 68), 1.5), HullDark, Rise::flat(0.58));
        for (double y = -28; y < 32; y += 12) r.paint(circlePath(QPointF(side * 20, y), 1.0), QColor(150, 150, 140));
    }
    r.part(polygonPath({{-15, -36}, {15, -36}, {19, -30}, {19, 37}, {-19, 37}, {-19, -30}}), HullDark, Rise::flat(0.6));
    grille(r, QRectF(-13, 24, 26, 11), 2.8);
    for (int side : {-1, 1}) {
        r.part(circlePath(QPointF(side * 10, 35.5), 2.6), Gunmetal, Rise::dome(QPointF(side * 10, 35.5), 2.6, 0.6, 0.72));
        r.paint(circlePath(QPointF(side * 10, 35.5), 1.3), QColor(16, 16, 16));
    }
    const QPointF turret(0, 5);
    r.part(regularPath(turret, 20, 6, 0), Hull, Rise::dome(turret, 22, 0.78, 1.12));
    for (int side : {-1, 1}) barrel(r, QPointF(side * 5, -12), QPointF(side * 5, -46 + recoil), 5.2, 1.0);
    r.part(rectPath(QRectF(-11, -16, 22, 8), 2), HullDark, Rise::flat(1.1));
    hatch(r, turret + QPointF(-7, 7), 4.6, 1.12, HullLight);
    hatch(r, turret + QPointF(7, 7), 4.6, 1.12, HullLight);
    r.part(rectPath(QRectF(-2, 10, 4, 14), 1), Steel, Rise::flat(1.2));
}

QImage megatank(const Frame& frame, int facing, bool firing)
{
    return byFacing(
        frame, facing, [&](Relief& r) { megatankParts(r, firing ? 3.0 : 0.0); },
        [&](QPainter& p) {
            if (!firing) return;
            for (int side : {-1, 1}) muzzleFlash(p, QPointF(side * 5, -44), 13, side * 6, Flash);
        });
}

// The rocket launcher's chassis is the same seen from the front or the back: driver
// cabs at both ends, the launch rail in the middle.
void launcherChassis(Relief& r)
{
    for (int side : {-1, 1})
        for (double y : {-26.0, -9.0, 9.0, 26.0}) wheel(r, QPointF(side * 20.5, y), 8, 12);
    r.part(rectPath(QRectF(-17, -37, 34, 74), 3), Hull, Rise::flat(0.5));
    for (int end : {-1, 1}) {
        const QRectF cab(-15, end < 0 ? -37 : 25, 30, 12);
        r.part(rectPath(cab, 3), HullLight, Rise::flat(0.72));
        r.part(rectPath(QRectF(-12, end < 0 ? -36.5 : 32.5, 24, 4), 1.5), Glass, Rise::slope(QPointF(0, end * 37),
                                                                                         QPointF(0, end * 32), 0.55, 0.7));
    }
    for (int side : {-1, 1}) r.part(rectPath(QRectF(side * 7 - 2, -24, 4, 48), 1), Gunmetal, Rise::flat(0.66));
    for (double y = -20; y <= 20; y += 10) r.part(rectPath(QRectF(-8, y - 1, 16, 2)), Gunmetal, Rise::flat(0.62));
}

// The worker machine mines and hauls. Its picture serves both headings of an axis, so it
// is built like a shuttle miner: a cutter drum on an arm at each end, a driver's cab with a
// windscreen to each end, and the hopper of ore between them.
void cutterDrum(Relief& r, double end)
{
    const double y = end * 36;
    for (int side : {-1, 1})
        r.part(rectPath(QRectF(side * 13 - 2.5, end < 0 ? -31 : 25, 5, 6), 1), Hazard, Rise::flat(0.55));
    r.part(rectPath(QRectF(-25, y - 5, 50, 10), 4.5), Steel, Rise::tube(QPointF(0, y - 5), QPointF(0, y + 5), 0.3, 0.68));
    // The picks sit on a spiral: staggered rows, pointing out along the heading.
    for (int row = 0; row < 2; ++row)
        for (double x = -22 + row * 2.6; x <= 22; x += 5.2) {
            const double base = y + end * (row == 0 ? -1.5 : 1.5);
            r.part(polygonPath({{x - 1.3, base}, {x + 1.3, base}, {x, base + end * 4.5}}), Gunmetal, Rise::flat(0.72));
        }
    r.part(circlePath(QPointF(-25, y), 3.2), HullDark, Rise::dome(QPointF(-25, y), 3.2, 0.5, 0.7));
    r.part(circlePath(QPointF(25, y), 3.2), HullDark, Rise::dome(QPointF(25, y), 3.2, 0.5, 0.7));
}

void workerParts(Relief& r)
{
    track(r, QRectF(-26, -27, 10, 54));
    track(r, QRectF(16, -27, 10, 54));
    r.part(rectPath(QRectF(-17, -27, 34, 54), 3), HullDark, Rise::flat(0.5));
    for (int end : {-1, 1}) cutterDrum(r, end);
    // The hopper on the right, full of grey ore.
    r.part(rectPath(QRectF(-2, -20, 17, 40), 2), Hazard, Rise::flat(0.78));
    r.part(rectPath(QRectF(0.5, -17.5, 12, 35), 1.2), Rubber, Rise::flat(0.5));
    Random random(31);
    for (int i = 0; i < 9; ++i) {
        const QPointF at(random.uniform(3, 10), random.uniform(-14, 14));
        r.mound(shardPath(at, 3.4, 2.8, 0.3, random, 6), Material{scaled(Aluminium, 0.75), 0.5}, Rise::dome(at, 3.6, 0.5, 0.78));
    }
    // The cab on the left, glazed at both ends, with a lamp bar on its roof.
    r.part(rectPath(QRectF(-15, -16, 11, 32), 2.5), Hazard, Rise::flat(0.92));
    for (int end : {-1, 1})
        r.part(rectPath(QRectF(-14, end < 0 ? -16 : 11, 9, 5), 1.2), Glass,
               Rise::slope(QPointF(0, end * 16), QPointF(0, end * 11), 0.7, 0.92));
    r.part(rectPath(QRectF(-13, -4, 7, 8), 1), HullLight, Rise::flat(1.0));
    for (int end : {-1, 1})
        r.paint(polygonPath({{-15, end * 20.0}, {-4, end * 20.0}, {-4, end * 22.5}, {-15, end * 22.5}}), QColor(30, 30, 28));
}

// ЗОТ-1.1 hovers on four pods; its crimson armour and glass command dome mark the side's leader.
void leaderParts(Relief& r, bool firing)
{
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            const QPointF pod(sx * 22, sy * 24);
            r.part(circlePath(pod, 8), Gunmetal, Rise::dome(pod, 8, 0.25, 0.55));
            r.paint(circlePath(pod, 4.5), QColor(30, 40, 50));
        }
    const QPainterPath hull = polygonPath({{0, -40}, {14, -30}, {23, -6}, {23, 24}, {14, 36}, {-14, 36}, {-23, 24}, {-23, -6}, {-14, -30}});
    r.part(hull, HullLight, Rise::flat(0.62));
    for (int side : {-1, 1})
        r.part(polygonPath({{side * 13.0, -29}, {side * 22.0, -6}, {side * 22.0, 23}, {side * 15.0, 32}, {side * 11.0, 24},
                            {side * 11.0, -10}}),
               Leader, Rise::flat(0.72));
    barrel(r, QPointF(0, -18), QPointF(0, -46 + (firing ? 2.5 : 0)), 4.6, 0.95);
    r.part(circlePath(QPointF(0, -2), 12), Brass, Rise::dome(QPointF(0, -2), 12, 0.72, 0.9));
    r.part(circlePath(QPointF(0, -2), 9), Glass, Rise::dome(QPointF(0, -2), 9, 0.9, 1.25));
    // Radar dish and antennas at the back.
    r.part(circlePath(QPointF(0, 22), 8), Steel, Rise::dome(QPointF(0, 22), 8, 1.05, 0.8));
    r.part(circlePath(QPointF(0, 22), 2), Gunmetal, Rise::dome(QPointF(0, 22), 2, 1.1, 1.25));
    for (int side : {-1, 1}) r.part(segmentPath(QPointF(side * 16, 16), QPointF(side * 18, 34), 1.3), Steel, Rise::flat(1.0));
    r.paint(regularPath(QPointF(0, -2), 3.5, 5), QColor(255, 214, 90));
}

}  // namespace

QImage drawTank(const Frame& frame, int facing) { return tank(frame, facing, false); }
QImage drawTankFiring(const Frame& frame, int facing) { return tank(frame, facing, true); }

QImage drawTankWreck(const Frame& frame, int stage)
{
    // Burning worse with each stage: scorched paint, the turret knocked askew, fire and
    // smoke growing until only a black hull is left smouldering.
    const Material burnt{mix(Hull.colour, Char, 0.4 + 0.25 * stage), 0.15};
    Random random(500 + stage);
    return machinePicture(
        frame, 20,
        [&](Relief& r) {
            r.setTransform(QTransform::fromScale(0.92, 0.92) * r.transform());
            tankParts(r, 0, burnt, 16.0 * (stage + 1));
            r.paint(blobPath(QPointF(0, 6), 16 + 4 * stage, 20 + 4 * stage, 0.4, random), withAlpha(Char, 0.5 + 0.2 * stage));
        },
        [&](QPainter& p) {
            smokeCloud(p, QPointF(10, 8), 20 + 8 * stage, random, 0.45 + 0.15 * stage, 6 + 2 * stage);
            flames(p, QPointF(-2, 2), 12 + 4 * stage, random, 1.0);
            if (stage >= 1) flames(p, QPointF(-8, 22), 10, random, 1.0);
            if (stage >= 2) flames(p, QPointF(8, -18), 11, random, 1.0);
            for (int i = 0; i < 4 + 3 * stage; ++i)
                glow(p, QPointF(random.uniform(-16, 16), random.uniform(-24, 24)), 2.5, Ember, 0.9);
        });
}

QImage drawMegatank(const Frame& frame, int facing) { return megatank(frame, facing, false); }
QImage drawMegatankFiring(const Frame& frame, int facing) { return megatank(frame, facing, true); }

QImage drawRocketLauncher(const Frame& frame, int facing)
{
    return byFacing(frame, facing, [](Relief& r) {
        launcherChassis(r);
        guidedMissile(r, QPointF(0, -40), 66, 8.5, 1.0);
    });
}

QImage drawEmptyLauncher(const Frame& frame, int folded) { return byFacing(frame, folded, launcherChassis); }

QImage drawWorker(const Frame& frame, int folded)
{
    return byFacing(frame, folded, workerParts, [](QPainter& p) {
        for (int end : {-1, 1}) {
            lamp(p, QPointF(-12, end * 8.5), 1.1, QColor(255, 190, 60));
            lamp(p, QPointF(-7, end * 8.5), 1.1, QColor(255, 190, 60));
        }
    });
}

QImage drawLeader(const Frame& frame, int facing)
{
    return byFacing(
        frame, facing, [](Relief& r) { leaderParts(r, false); },
        [](QPainter& p) {
            for (int sx : {-1, 1})
                for (int sy : {-1, 1}) glow(p, QPointF(sx * 22, sy * 24), 6, QColor(120, 200, 255), 0.5);
            lamp(p, QPointF(-18, 30), 1.2, SignalRed);
            lamp(p, QPointF(18, 30), 1.2, SignalGreen);
        });
}

}  // namespace zorgant::assetgen
