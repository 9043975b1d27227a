// Things that fly: the scout drone, the UFO and the guided missile.
#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// Every machine in flight shares this lighting; the wreck, lying on the ground, passes a default
// Lighting instead.
Lighting airborne()
{
    Lighting l;
    l.shadowLength = 0.9;  // high above the ground, so the shadow falls further away
    return l;
}

// The scout is a round drone on three ducted fans: it has no front, so one picture
// serves every facing.
void scoutParts(Relief& r)
{
    // The fans make a triangle; lowering it a little centres its outline in the cell.
    const QTransform placement = r.transform();
    // The shift is composed in front of the caller's transform, so it moves the drone in its own
    // coordinates: the fans reach from y -38.5 (the fan at 270 degrees) to 25.5, and 6 units down
    // brings that span to -32.5..31.5.
    r.setTransform(QTransform::fromTranslate(0, 6) * placement);
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(120.0 * i + 30);
        const QPointF fan(26 * std::cos(a), 26 * std::sin(a));
        r.part(segmentPath(QPointF(0, 0), fan, 7), Gunmetal, Rise::flat(0.7));
        r.part(circlePath(fan, 12.5), HullDark, Rise::dome(fan, 12.5, 0.55, 0.85));
        r.part(circlePath(fan, 10), Material{QColor(26, 28, 30), 0.2}, Rise::flat(0.5));
        for (int blade = 0; blade < 3; ++blade) {
            // Each fan's blades start 20 degrees further round than the previous fan's, so the
            // three rotors stand at different angles.
            const double b = qDegreesToRadians(120.0 * blade + 20 * i);
            r.part(segmentPath(fan, fan + QPointF(9 * std::cos(b), 9 * std::sin(b)), 2.6), Steel, Rise::flat(0.58));
        }
        r.part(circlePath(fan, 2.2), Steel, Rise::dome(fan, 2.2, 0.6, 0.7));
    }
    r.part(circlePath(QPointF(0, 0), 18), Hull, Rise::dome(QPointF(0, 0), 18, 0.6, 0.95));
    r.part(circlePath(QPointF(0, 0), 9.5), Glass, Rise::dome(QPointF(0, 0), 9.5, 0.95, 1.25));
    for (int i = 0; i < 3; ++i) {
        // The studs share the arms' angles (270, 30 and 150 degrees), 14 units out, inside the
        // 18-unit body.
        const double a = qDegreesToRadians(120.0 * i - 90);
        r.part(circlePath(QPointF(14 * std::cos(a), 14 * std::sin(a)), 2.0), Steel,
               Rise::dome(QPointF(14 * std::cos(a), 14 * std::sin(a)), 2.0, 0.9, 1.0));
    }
    // Putting the saved transform back lets a caller such as the wreck keep drawing in its own
    // frame afterwards.
    r.setTransform(placement);
}

void scoutLights(QPainter& p)
{
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(120.0 * i + 30);
        // The painter here does not carry the Relief's shift, so the +6 repeats it by hand; lamps
        // sit 37 units out along the arm angles, the one at 30 degrees red and the other two
        // green.
        lamp(p, QPointF(37 * std::cos(a), 37 * std::sin(a) + 6), 1.0, i == 0 ? SignalRed : SignalGreen);
    }
}

void saucerParts(Relief& r, double legs)
{
    // With legs 0 the loop does nothing; otherwise each foot lies 30 + 12·legs out, so landing
    // stage 1 (legs 0.5) puts it at 36 and stage 2 at 42.
    for (int i = 0; i < 3 && legs > 0; ++i) {
        const double a = qDegreesToRadians(120.0 * i + 90);
        const QPointF foot((30 + 12 * legs) * std::cos(a), (30 + 12 * legs) * std::sin(a));
        r.part(segmentPath(QPointF(0, 0), foot, 3.2), Gunmetal, Rise::flat(0.35));
        r.part(circlePath(foot, 4), Steel, Rise::dome(foot, 4, 0.2, 0.4));
    }
    r.part(circlePath(QPointF(0, 0), 41), Steel, Rise::dome(QPointF(0, 0), 44, 0.45, 0.9));
    r.part(circlePath(QPointF(0, 0), 34), Material{QColor(128, 132, 140), 0.7}, Rise::dome(QPointF(0, 0), 38, 0.75, 1.05));
    // Sixteen seams every 22.5 degrees run from radius 20 to 33, inside the 34-unit upper disc and
    // outside the 17-unit canopy.
    for (int i = 0; i < 16; ++i) {
        const double a = qDegreesToRadians(22.5 * i);
        r.paint(segmentPath(QPointF(20 * std::cos(a), 20 * std::sin(a)), QPointF(33 * std::cos(a), 33 * std::sin(a)), 0.6),
                withAlpha(QColor(40, 40, 50), 0.6));
    }
    r.part(circlePath(QPointF(0, 0), 17), Material{QColor(96, 140, 120), 0.95}, Rise::dome(QPointF(0, 0), 17, 1.05, 1.6));
}

void saucerLights(QPainter& p, int lit)
{
    for (int i = 0; i < 9; ++i) {
        const double a = qDegreesToRadians(40.0 * i + 10);
        const QPointF at(37.5 * std::cos(a), 37.5 * std::sin(a));
        // Lamp i is lit when i % 3 equals lit, so 0, 1 or 2 lights every third lamp and any other
        // value leaves all nine dark.
        if (i % 3 == lit)
            lamp(p, at, 1.5, QColor(120, 255, 160));
        else {
            p.setBrush(QColor(40, 70, 50));
            p.drawEllipse(at, 1.3, 1.3);
        }
    }
    glow(p, QPointF(-4, -5), 10, QColor(200, 255, 220), 0.25);
}

}  // namespace

QImage drawScout(const Frame& frame) { return machinePicture(frame, 0, scoutParts, scoutLights, airborne()); }

QImage drawScoutFiring(const Frame& frame, int facing)
{
    return machinePicture(frame, 0, scoutParts, [facing](QPainter& p) {
        // The lights are drawn before the rotation, so only the flash turns to the facing.
        scoutLights(p);
        p.rotate(facingDegrees(facing));
        muzzleFlash(p, QPointF(0, -22), 14, 0, QColor(255, 220, 120));
    }, airborne());
}

QImage drawScoutWreck(const Frame& frame)
{
    Random random(77);
    Lighting grounded;
    return machinePicture(
        frame, 20,
        [](Relief& r) {
            QTransform tilt = r.transform();
            // The squash is composed in front of the caller's transform; scoutParts adds its shift
            // on top and restores this squashed transform, which the scorch paths then use before
            // the original is put back.
            r.setTransform(QTransform::fromScale(1.0, 0.9) * tilt);
            scoutParts(r);
            r.paint(polygonPath({{-6, -30}, {4, -4}, {-2, 6}, {10, 30}, {14, 28}, {3, 4}, {9, -6}, {-2, -30}}),
                    QColor(14, 12, 12));
            r.paint(circlePath(QPointF(0, 0), 30), withAlpha(Char, 0.5));
            r.setTransform(tilt);
        },
        [&](QPainter& p) {
            smokeCloud(p, QPointF(6, 4), 26, random, 0.45);
            flames(p, QPointF(-4, 2), 9, random, 0.8);
            rays(p, QPointF(-14, -12), 1, 6, 5, 10, QColor(255, 230, 150), 0.5);
        },
        grounded);
}

QImage drawUfo(const Frame& frame, int lit)
{
    return machinePicture(frame, 0, [](Relief& r) { saucerParts(r, 0); }, [lit](QPainter& p) { saucerLights(p, lit); },
                          airborne());
}

QImage drawUfoLanding(const Frame& frame, int stage)
{
    // The tractor beam brightens as the saucer sinks and puts its legs out.
    return machinePicture(
        frame, 0, [stage](Relief& r) { saucerParts(r, stage / 2.0); },
        [stage](QPainter& p) {
            // DestinationOver paints the glow behind what is already there, so the beam lies under
            // the saucer; its strength grows 0.2 a stage, 0.25 at stage 0 and 0.65 at stage 2, and
            // the lights are painted normally once the mode is reset.
            p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            glow(p, QPointF(6, 6), 46, QColor(120, 255, 170), 0.25 + 0.2 * stage);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            saucerLights(p, stage);
        });
}

QImage drawUfoFiring(const Frame& frame, int facing)
{
    return machinePicture(frame, 0, [](Relief& r) { saucerParts(r, 0); }, [facing](QPainter& p) {
        // facing % 3 picks which third of the lamps is lit, so the pattern changes with the
        // facing.
        saucerLights(p, facing % 3);
        p.rotate(facingDegrees(facing));
        muzzleFlash(p, QPointF(0, -38), 14, 0, QColor(150, 255, 140));
        rays(p, QPointF(0, -40), 2, 10, 6, 0, QColor(220, 255, 220), 0.7);
    }, airborne());
}

QImage drawMissile(const Frame& frame, bool climbing)
{
    // Flying nose first: up the screen while climbing, down while falling onto its target.
    return machinePicture(
        frame, climbing ? 0 : 180, [](Relief& r) { guidedMissile(r, QPointF(0, -38), 58, 9, 1.2); },
        [climbing](QPainter& p) {
            // Only the falling branch draws from this generator.
            Random random(climbing ? 5 : 6);
            if (climbing) {
                muzzleFlash(p, QPointF(0, 20), 16, 180, Fire);
                glow(p, QPointF(0, 30), 14, QColor(255, 240, 200), 0.6);
            } else {
                smokeCloud(p, QPointF(0, 36), 12, random, 0.35, 4);
                glow(p, QPointF(0, 22), 6, Fire, 0.7);
            }
        },
        airborne());
}

}  // namespace zorgant::assetgen
