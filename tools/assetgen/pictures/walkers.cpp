// Machines and people on legs: the black death (a spider-like war machine) and the human.
#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// The carapace covers the legs, the abdomen and the outer head plate; the joint material marks the
// knees, the feet and the inner head plate.
const Material Carapace{QColor(44, 44, 50), 0.75};
const Material Joint{QColor(86, 84, 92), 0.7};

// Step of a walking frame: +1 swings the first tetrapod forward, -1 the other, 0 stands.
void spiderLeg(Relief& r, int side, int index, int step)
{
    static constexpr double Spread[] = {-48, -16, 16, 44};  // degrees from straight out
    // The legs form two alternating groups: the even legs on side -1 and the odd legs on side +1.
    // Front-left therefore moves with second-right, third-left and back-right.
    const bool firstGroup = (index + (side > 0 ? 1 : 0)) % 2 == 0;
    const int swing = step == 0 ? 0 : (firstGroup ? step : -step);
    const QPointF hip(side * 8.5, -12 + index * 7.5);
    // A positive swing turns the leg 13 degrees toward negative y, the head's end. Index 0 on side
    // -1 with step 1 goes from -48 to -61 degrees, which moves the foot from about (-31.9, -38.0)
    // to (-23.5, -37.6).
    const double angle = qDegreesToRadians(Spread[index] - swing * 13.0);
    const QPointF out(side * std::cos(angle), std::sin(angle));
    const double reach = swing > 0 ? 31 : 35;  // a leg in the air is drawn in a little
    const QPointF knee = hip + out * 17.0, foot = hip + out * reach + QPointF(0, swing * 1.5);
    // Only a forward-swinging leg counts as lifted and gets the higher foot height; a standing or
    // back-swinging leg stays low.
    const double footHeight = swing > 0 ? 0.55 : 0.12;
    r.part(segmentPath(hip, knee, 4.4), Carapace, Rise::slope(hip, knee, 0.7, 1.15));
    r.part(segmentPath(knee, foot, 3.0), Carapace, Rise::slope(knee, foot, 1.1, footHeight));
    r.part(circlePath(knee, 3.0), Joint, Rise::dome(knee, 3.0, 1.1, 1.25));
    r.part(circlePath(foot, 1.8), Joint, Rise::dome(foot, 1.8, footHeight, footHeight + 0.1));
}

void spiderParts(Relief& r, int step, double recoil)
{
    // Each of the four leg indexes is added once per side, before any body part.
    for (int index = 0; index < 4; ++index)
        for (int side : {-1, 1}) spiderLeg(r, side, index, step);
    // Abdomen with a red mark, armoured head with twin guns.
    r.part(ellipsePath(QPointF(0, 16), 13, 16), Carapace, Rise::dome(QPointF(0, 16), 16, 0.6, 1.25));
    r.paint(polygonPath({{0, 9}, {4, 14}, {0, 19}, {-4, 14}}), QColor(170, 24, 20));
    r.paint(polygonPath({{0, 20}, {3, 24}, {0, 28}, {-3, 24}}), QColor(170, 24, 20));
    // Recoil pulls the tips of both barrels back toward the head: firing passes 2.5, so each tip
    // moves from y -38 to -35.5.
    for (int side : {-1, 1}) barrel(r, QPointF(side * 4.5, -18), QPointF(side * 4.5, -38 + recoil), 3.4, 1.0);
    r.part(regularPath(QPointF(0, -6), 13.5, 6, 30), Carapace, Rise::dome(QPointF(0, -6), 15, 0.8, 1.4));
    r.part(regularPath(QPointF(0, -6), 7, 6, 30), Joint, Rise::dome(QPointF(0, -6), 8, 1.35, 1.55));
}

// The eyes use the same coordinates as spiderParts: two pairs of red lamps on the head, close to
// where the barrels start at y -18.
void spiderEyes(QPainter& p)
{
    for (int side : {-1, 1}) {
        lamp(p, QPointF(side * 3.2, -16.5), 1.1, SignalRed);
        lamp(p, QPointF(side * 7.0, -14), 0.8, SignalRed);
    }
}

const Material Uniform{QColor(156, 134, 96), 0.05};
const Material Helmet{QColor(104, 96, 72), 0.35};
const Material Skin{QColor(200, 160, 124), 0.1};
const Material Boot{QColor(40, 36, 32), 0.2};

// A soldier seen from above, rifle forward. `stride` puts one foot forward and the other
// back, and the shoulders turn with the step.
void humanParts(Relief& r, int stride)
{
    for (int side : {-1, 1}) {
        // Negative y is forward. With stride 1 the left boot (side -1) sits at y 10 and the right
        // boot at y -12; stride -1 swaps them.
        const double y = -1 - side * stride * 11.0;
        r.part(ellipsePath(QPointF(side * 5.5, y), 3.4, 6), Boot, Rise::dome(QPointF(side * 5.5, y), 6, 0.05, 0.25));
    }
    // The torso turns by stride times 9 degrees inside the current transform. That transform is
    // saved here and restored at the end, so the caller keeps the unturned frame.
    const QTransform hips = r.transform();
    r.setTransform(QTransform().rotate(stride * 9.0) * hips);
    r.part(rectPath(QRectF(-8, 3, 16, 9), 2.5), Material{QColor(70, 66, 50), 0.1}, Rise::flat(0.62));
    r.part(ellipsePath(QPointF(0, 0), 15, 7), Uniform, Rise::dome(QPointF(0, 0), 15, 0.5, 0.78));
    // Arms reach forward to the rifle held in front.
    r.part(segmentPath(QPointF(-12, 0), QPointF(-4, -12), 5), Uniform, Rise::slope(QPointF(-12, 0), QPointF(-4, -12), 0.7, 0.62));
    // The right arm ends 6 units further forward than the left.
    r.part(segmentPath(QPointF(12, 0), QPointF(4, -18), 5), Uniform, Rise::slope(QPointF(12, 0), QPointF(4, -18), 0.7, 0.62));
    r.part(rectPath(QRectF(1.6, -32, 3.2, 30), 1), Gunmetal, Rise::flat(0.7));
    r.part(rectPath(QRectF(1.2, -14, 4, 8), 1), Material{QColor(90, 62, 40), 0.3}, Rise::flat(0.72));
    r.part(circlePath(QPointF(-4, -12), 2.6), Skin, Rise::dome(QPointF(-4, -12), 2.6, 0.66, 0.76));
    r.part(circlePath(QPointF(4, -18), 2.6), Skin, Rise::dome(QPointF(4, -18), 2.6, 0.66, 0.76));
    r.part(circlePath(QPointF(0, -1), 6.5), Helmet, Rise::dome(QPointF(0, -1), 6.5, 0.8, 1.05));
    r.setTransform(hips);
}

QImage human(const Frame& frame, int facing, int stride)
{
    // Stride is captured by value. The soldier is scaled 1.55 times about its origin and shifted 5
    // units along y, both applied before the transform already in place.
    return machinePicture(frame, facingDegrees(facing), [stride](Relief& r) {
        QTransform larger = r.transform();
        r.setTransform(QTransform::fromScale(1.55, 1.55) * QTransform::fromTranslate(0, 5) * larger);
        humanParts(r, stride);
    });
}

}  // namespace

QImage drawSpider(const Frame& frame, int facing, int step, bool firing)
{
    // Facing is reduced modulo Facings first. The overlay paints the eyes and, only when firing,
    // one flash per barrel at y -36, next to the recoiled tips.
    return byFacing(
        frame, facing % Facings, [=](Relief& r) { spiderParts(r, step, firing ? 2.5 : 0.0); },
        [firing](QPainter& p) {
            spiderEyes(p);
            if (!firing) return;
            for (int side : {-1, 1}) muzzleFlash(p, QPointF(side * 4.5, -36), 10, side * 5, QColor(255, 120, 90));
        });
}

QImage drawHuman(const Frame& frame, int facing, int stride) { return human(frame, facing, stride); }

QImage drawHumanCorpse(const Frame& frame, int stage)
{
    // Fresh and red first, then dark and flattened.
    const QColor blood = stage == 0 ? QColor(120, 16, 14) : QColor(58, 22, 20);
    // The corpse always uses a fixed 65 instead of a facing. Its blood pool comes from a generator
    // seeded by the stage, so a given stage has the same shape every time.
    return machinePicture(frame, 65, [&](Relief& r) {
        Random random(90 + stage);
        r.paint(blobPath(QPointF(4, 2), 24, 18, 0.3, random), withAlpha(blood, 0.85));
        // Any stage other than 0 fades the uniform halfway toward Ash and lowers the body from
        // 0.45 to 0.2; the limbs take 60 percent of that height.
        const Material cloth{stage == 0 ? Uniform.colour : mix(Uniform.colour, Ash, 0.5), 0.05};
        const double h = stage == 0 ? 0.45 : 0.2;
        r.part(ellipsePath(QPointF(0, 4), 10, 15), cloth, Rise::dome(QPointF(0, 4), 15, 0.1, h));
        for (int side : {-1, 1}) {
            r.part(segmentPath(QPointF(side * 4, 16), QPointF(side * 9, 32), 5), cloth, Rise::flat(h * 0.6));
            r.part(segmentPath(QPointF(side * 8, -6), QPointF(side * 20, 4 + side * 6), 4.5), cloth, Rise::flat(h * 0.6));
        }
        // After stage 0 the helmet gives way to a pale material.
        r.part(circlePath(QPointF(0, -15), 6), stage == 0 ? Helmet : Material{QColor(190, 184, 166), 0.2},
               Rise::dome(QPointF(0, -15), 6, 0.2, h + 0.2));
        r.part(rectPath(QRectF(14, -24, 3, 26), 1), Gunmetal, Rise::flat(0.2));
    });
}

}  // namespace zorgant::assetgen
