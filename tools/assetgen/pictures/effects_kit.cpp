/*
 * Helpers that paint light and smoke with a no-pen painter, using radial-gradient or flat-colour
 * brushes. Each function saves the painter on entry and restores it on exit, so its transform,
 * brush or opacity never reaches the caller and the helpers can be stacked in any order. fireball
 * and smokeCloud draw their scatter from the caller's Random, so their shapes depend on what was
 * drawn earlier with the same generator. muzzleFlash draws in a frame turned about the tip, while
 * the others work in the caller's own coordinates.
 */
#include "effects_kit.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

// After the translate and rotate, local negative y points along `direction`, so every shape below
// is measured ahead of the tip. For size 10, the tongue runs from a base 5.6 units wide to a point
// 12.5 units ahead, and each wing reaches 7.5 units to its side.
void muzzleFlash(QPainter& p, QPointF tip, double size, double direction, const QColor& colour)
{
    p.save();
    p.translate(tip);
    p.rotate(direction);
    glow(p, QPointF(0, -size * 0.3), size * 1.1, colour, 0.8);
    QPainterPath tongue;
    tongue.moveTo(-size * 0.28, 0);
    tongue.quadTo(-size * 0.45, -size * 0.7, 0, -size * 1.25);
    tongue.quadTo(size * 0.45, -size * 0.7, size * 0.28, 0);
    tongue.closeSubpath();
    // The gradient is white at its centre, 0.2 size ahead, reaches full colour at 45% of its
    // 1.1-size radius and fades to clear at the edge, so the tongue's point fades out.
    QRadialGradient g(QPointF(0, -size * 0.2), size * 1.1);
    g.setColorAt(0, QColor(255, 255, 245));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(tongue);
    // The wings keep the tongue's gradient brush because the brush is not reset between the two
    // draws.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(0, -size * 0.15);
        wing.quadTo(side * size * 0.5, -size * 0.35, side * size * 0.75, -size * 0.1);
        wing.quadTo(side * size * 0.4, -size * 0.05, 0, -size * 0.05);
        p.drawPath(wing);
    }
    // The white core ellipse is drawn last so it stays on top of the tongue and the wings.
    p.setBrush(QColor(255, 255, 250));
    p.drawEllipse(QPointF(0, -size * 0.25), size * 0.18, size * 0.28);
    p.restore();
}

void fireball(QPainter& p, QPointF centre, double radius, Random& random, double heat)
{
    p.save();
    p.setPen(Qt::NoPen);
    // At heat 1 the fringe is pure Ember, and the lower the heat, the more the fringe is mixed
    // toward Smoke.
    const QColor outer = mix(palette::Ember, palette::Smoke, 1.0 - heat);
    p.setBrush(withAlpha(outer, 0.9));
    p.drawPath(blobPath(centre, radius, radius, 0.35, random));
    // Five hot lobes sit 0.1 to 0.45 radius from the centre, each 0.6 radius across. For radius 34
    // their centres fall 3.4 to 15.3 units out, each with radius 20.4. heat scales their alpha.
    for (int i = 0; i < 5; ++i) {
        const double a = random.uniform(0, 2 * M_PI), d = random.uniform(0.1, 0.45) * radius;
        const QPointF c = centre + QPointF(d * std::cos(a), d * std::sin(a));
        QRadialGradient g(c, radius * 0.6);
        g.setColorAt(0, withAlpha(QColor(255, 230, 140), heat));
        g.setColorAt(0.5, withAlpha(palette::Fire, 0.9 * heat));
        g.setColorAt(1, withAlpha(palette::Fire, 0));
        p.setBrush(g);
        p.drawPath(blobPath(c, radius * 0.6, radius * 0.6, 0.3, random));
    }
    // The pale core glow is scaled by heat too, so a fireball at heat 0.55 has a dim core over a
    // smoky fringe.
    glow(p, centre, radius * 0.7, QColor(255, 250, 220), 0.8 * heat);
    p.restore();
}

void smokeCloud(QPainter& p, QPointF centre, double radius, Random& random, double density, int puffs)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Puffs are centred up to 0.55 radius out, with radii of 0.35 to 0.6 radius. For radius 40
    // that is up to 22 units out, with radii of 14 to 24. With puffs at 0 nothing is drawn.
    for (int i = 0; i < puffs; ++i) {
        const double a = random.uniform(0, 2 * M_PI), d = random.uniform(0, 0.55) * radius;
        const QPointF c = centre + QPointF(d * std::cos(a), d * std::sin(a));
        const double r = radius * random.uniform(0.35, 0.6);
        const QColor tone = scaled(palette::Smoke, random.uniform(0.8, 1.35));
        // The gradient centre is shifted up-left by 0.3r and reaches 1.2r, so each puff is
        // brightest toward its upper-left. Peak alpha is `density`, easing to 0.85 of it at 60% of
        // the radius.
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
        g.setColorAt(0, withAlpha(scaled(tone, 1.35), density));
        g.setColorAt(0.6, withAlpha(tone, density * 0.85));
        g.setColorAt(1, withAlpha(tone, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

void flames(QPainter& p, QPointF centre, double size, Random& random, double heat)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The opacity applies to every glow and tongue drawn before the restore, so heat dims the
    // whole fire at once.
    p.setOpacity(heat);
    glow(p, centre, size * 1.6, palette::Fire, 0.5);
    // Seen from above, the flames are tongues blown to the lower-right, hottest at the root.
    for (int i = 0; i < 5; ++i) {
        // Roots fall within ±0.45 size of the centre. The tip sits 0.75 length right and 0.45
        // length down, so for size 10 the length is 7 to 11 and the tip lands 5.25 to 8.25 right
        // and 3.15 to 4.95 down.
        const QPointF root = centre + QPointF(random.uniform(-0.45, 0.45) * size, random.uniform(-0.45, 0.45) * size);
        const double length = size * random.uniform(0.7, 1.1), width = size * random.uniform(0.3, 0.45);
        QPainterPath tongue(root + QPointF(-width, 0));
        tongue.cubicTo(root + QPointF(-width, -width), root + QPointF(length * 0.3, -width * 0.6),
                       root + QPointF(length * 0.75, length * 0.45));
        tongue.cubicTo(root + QPointF(length * 0.2, width * 0.9), root + QPointF(-width * 0.3, width),
                       root + QPointF(-width, 0));
        // The gradient radius equals the tongue's length, so the tongue is pale at the root and
        // clear by its tip.
        QRadialGradient g(root, length);
        g.setColorAt(0, QColor(255, 248, 200));
        g.setColorAt(0.3, QColor(255, 196, 70));
        g.setColorAt(0.7, withAlpha(palette::Fire, 0.85));
        g.setColorAt(1, withAlpha(palette::Ember, 0.0));
        p.setBrush(g);
        p.drawPath(tongue);
    }
    glow(p, centre, size * 0.5, QColor(255, 250, 220), 0.7);
    p.restore();
}

void rays(QPainter& p, QPointF centre, double inner, double outer, int count, double turn, const QColor& colour,
          double width)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // Angles start pointing up and turn clockwise in y-down coordinates, since dir is (sin a,
        // −cos a). With count 4 and turn 0 the rays point up, right, down and left. With count 0
        // the loop never runs, so there is no division by zero.
        const double a = qDegreesToRadians(turn + 360.0 * i / count);
        const QPointF dir(std::sin(a), -std::cos(a)), side(-dir.y(), dir.x());
        QPainterPath ray;
        // Each ray is a triangle with a base 2·width wide at the inner radius and its point at the
        // outer radius.
        ray.moveTo(centre + dir * inner + side * width);
        ray.lineTo(centre + dir * outer);
        ray.lineTo(centre + dir * inner - side * width);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
}

}  // namespace zorgant::assetgen
