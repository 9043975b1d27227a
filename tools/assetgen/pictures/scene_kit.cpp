#include "scene_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint_kit.h"

namespace zorgant::assetgen {

namespace {

// Profiles are designed one unit long, standing on y = 0, facing right; this places them.
QTransform placement(QPointF ground, double size, bool left)
{
    QTransform t;
    t.translate(ground.x(), ground.y());
    t.scale(left ? -size : size, size);
    return t;
}

QPainterPath joined(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const QPainterPath& part : parts) all = all.united(part);
    return all;
}

QPainterPath stadium(double left, double top, double right, double bottom)
{
    const double r = (bottom - top) / 2;
    return rectPath(QRectF(left, top, right - left, bottom - top), r);
}

// A leg of two segments, hip to knee to foot.
QPainterPath leg(QPointF hip, QPointF knee, QPointF foot, double width)
{
    QPainterPath path = segmentPath(hip, knee, width);
    path = path.united(segmentPath(knee, foot, width * 0.8));
    path = path.united(circlePath(knee, width * 0.75));
    return path;
}

QPainterPath spiderShape(double stride)
{
    QPainterPath body = joined({
        ellipsePath(QPointF(-0.14, -0.46), 0.27, 0.14),
        ellipsePath(QPointF(0.16, -0.43), 0.14, 0.10),
        rectPath(QRectF(0.18, -0.39, 0.34, 0.032), 0.01),           // the gun under the head
        rectPath(QRectF(0.46, -0.398, 0.06, 0.048), 0.01),          // its muzzle
        polygonPath({{-0.32, -0.56}, {-0.22, -0.65}, {-0.02, -0.63}, {0.04, -0.54}}),  // the armoured back
    });
    // Four legs on each side; neighbours step the other way, and the far side's legs
    // stand a little behind the near ones.
    const double hips[] = {-0.30, -0.15, 0.0, 0.14};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            const double swing = ((i + side) % 2 == 0 ? 1 : -1) * (stride - 0.5) * 0.12;
            const double reach = i < 2 ? -1.0 : 1.0;  // rear legs reach back, front legs forward
            const double spread = side == 0 ? 1.0 : 0.72;
            const QPointF hip(hips[i], -0.40);
            const QPointF knee(hips[i] + reach * 0.14 * spread + swing * 0.5, side == 0 ? -0.68 : -0.64);
            const QPointF foot(hips[i] + reach * 0.30 * spread + swing, side == 0 ? 0.0 : -0.02);
            body = body.united(leg(hip, knee, foot, side == 0 ? 0.05 : 0.042));
        }
    }
    return body;
}

// ЗОТ-1.1 from the side, as the battle shows it from above: a pointed hull hovering on
// four ball pods (two seen), the glass command dome amidships, the gun forward, the radar
// dish and the antennas at the back.
QPainterPath leaderShape()
{
    return joined({
        polygonPath({{-0.46, -0.17}, {-0.48, -0.30}, {-0.36, -0.37}, {0.16, -0.37}, {0.50, -0.25}, {0.42, -0.17}}),
        ellipsePath(QPointF(0.02, -0.38), 0.14, 0.11),          // the command dome
        rectPath(QRectF(0.36, -0.305, 0.30, 0.032), 0.01),      // the gun
        rectPath(QRectF(0.62, -0.316, 0.07, 0.054), 0.01),      // its muzzle brake
        segmentPath(QPointF(-0.30, -0.36), QPointF(-0.30, -0.50), 0.02),  // the dish's post
        ellipsePath(QPointF(-0.30, -0.53), 0.09, 0.035),        // the radar dish
        segmentPath(QPointF(-0.42, -0.35), QPointF(-0.45, -0.80), 0.012),  // the antenna
        segmentPath(QPointF(-0.36, -0.35), QPointF(-0.37, -0.62), 0.010),
    });
}

// The two pods seen from the side, floating a little over the ground.
QPainterPath leaderPodShape()
{
    QPainterPath pods;
    for (double x : {-0.30, 0.27}) pods.addEllipse(QPointF(x, -0.115), 0.085, 0.085);
    return pods;
}

// The crimson armour along the flank, the mark of the side's leader.
QPainterPath leaderFinShape()
{
    return polygonPath({{-0.40, -0.21}, {-0.42, -0.32}, {-0.30, -0.34}, {0.16, -0.34}, {0.38, -0.26}, {0.32, -0.21}});
}

// The broken machine: tipped onto its nose, a pod torn off, the dish snapped.
QTransform leaderTipped()
{
    QTransform t;
    t.translate(0, 0.02);
    t.rotate(9);
    return t;
}

}  // namespace

void skyGradient(QPainter& p, const QRectF& area, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(area, g);
    p.restore();
}

void stars(QPainter& p, Random& random, const QRectF& area, int count, double brightness)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double u = random.uniform(), v = random.uniform();
        const QPointF at(area.left() + u * area.width(), area.top() + v * area.height());
        // Fewer and fainter towards the bottom, where the air glows.
        const double fade = 1.0 - v * v;
        const double bright = random.uniform(0.15, 1.0) * fade * brightness;
        if (bright < 0.05) continue;
        const QColor tint = mix(QColor(170, 190, 255), QColor(255, 236, 205), random.uniform());
        p.setBrush(withAlpha(tint, std::min(1.0, bright)));
        const double r = 0.35 + bright * 0.75;
        p.drawEllipse(at, r, r);
        if (bright > 0.85) glow(p, at, 3.5 + 3 * bright, tint, 0.45);
    }
    p.restore();
}

QPainterPath ridgePath(double width, double baseY, double height, double bottom, double jagged, Random& random, int peaks)
{
    // Peaks at random heights, joined by smooth slopes, roughened at a finer scale.
    std::vector<double> summit(static_cast<std::size_t>(peaks) + 2);
    for (double& s : summit) s = random.uniform(0.25, 1.0);
    QPainterPath path(QPointF(-2, bottom));
    const int steps = 160;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double along = t * (peaks + 1);
        const int k = std::min(static_cast<int>(along), peaks);
        const double f = along - k;
        const double smooth = f * f * (3 - 2 * f);
        double h = summit[static_cast<std::size_t>(k)] * (1 - smooth) + summit[static_cast<std::size_t>(k) + 1] * smooth;
        h += jagged * random.uniform(-0.12, 0.12);
        path.lineTo(-2 + t * (width + 4), baseY - h * height);
    }
    path.lineTo(width + 2, bottom);
    path.closeSubpath();
    return path;
}

void rimLit(QPainter& p, const QPainterPath& shape, const QColor& body, const QColor& rim, QPointF light, double rimWidth)
{
    const double length = std::hypot(light.x(), light.y());
    const QPointF away = length > 0 ? -light / length * rimWidth : QPointF();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(shape);
    p.setClipPath(shape, Qt::IntersectClip);
    p.setBrush(body);
    p.drawPath(shape.translated(away));
    p.restore();
}

void haze(QPainter& p, const QRectF& area, const QColor& colour, double strength)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, withAlpha(colour, 0));
    g.setColorAt(0.55, withAlpha(colour, strength));
    g.setColorAt(1, withAlpha(colour, 0));
    p.save();
    p.fillRect(area, g);
    p.restore();
}

QPainterPath tankProfile(QPointF ground, double size, bool left)
{
    static const QPainterPath shape = joined({
        stadium(-0.48, -0.17, 0.48, 0.0),
        polygonPath({{-0.46, -0.15}, {-0.44, -0.28}, {0.28, -0.28}, {0.47, -0.18}, {0.47, -0.14}}),
        polygonPath({{-0.28, -0.27}, {-0.24, -0.40}, {0.10, -0.41}, {0.20, -0.34}, {0.20, -0.27}}),
        rectPath(QRectF(0.17, -0.372, 0.54, 0.026), 0.01),
        rectPath(QRectF(0.66, -0.381, 0.08, 0.044), 0.01),
        rectPath(QRectF(-0.13, -0.45, 0.1, 0.05), 0.01),
        segmentPath(QPointF(-0.21, -0.40), QPointF(-0.27, -0.66), 0.008),
    });
    return placement(ground, size, left).map(shape);
}

QPainterPath leaderWheels(QPointF ground, double size, bool left)
{
    return placement(ground, size, left).map(leaderPodShape());
}

QPainterPath leaderFins(QPointF ground, double size, bool left)
{
    return placement(ground, size, left).map(leaderFinShape());
}

QPainterPath tankWheels(QPointF ground, double size, bool left)
{
    QPainterPath wheels;
    for (int i = 0; i < 6; ++i) wheels.addEllipse(QPointF(-0.37 + i * 0.148, -0.082), 0.058, 0.058);
    return placement(ground, size, left).map(wheels);
}

QPainterPath spiderProfile(QPointF ground, double size, double stride, bool left)
{
    return placement(ground, size, left).map(spiderShape(stride));
}

QPointF spiderEye(QPointF ground, double size, bool left) { return placement(ground, size, left).map(QPointF(0.24, -0.44)); }

QPainterPath leaderProfile(QPointF ground, double size, bool left)
{
    static const QPainterPath shape = leaderShape();
    return placement(ground, size, left).map(shape);
}

QPointF leaderMastTop(QPointF ground, double size, bool left)
{
    return placement(ground, size, left).map(QPointF(-0.45, -0.80));
}

QPainterPath leaderWreckProfile(QPointF ground, double size)
{
    // The hull lies tipped onto its nose, its dome smashed open; the antennas are snapped,
    // and the radar dish lies in the dirt beside it with the pod that was torn off.
    QPainterPath hull = joined({
        polygonPath({{-0.46, -0.15}, {-0.48, -0.28}, {-0.36, -0.35}, {-0.10, -0.35}, {-0.04, -0.44}, {0.02, -0.40},
                     {0.08, -0.46}, {0.13, -0.36}, {0.16, -0.35}, {0.50, -0.23}, {0.42, -0.15}}),
        rectPath(QRectF(0.36, -0.285, 0.22, 0.032), 0.01),  // the gun, bent short
        segmentPath(QPointF(-0.42, -0.33), QPointF(-0.47, -0.52), 0.014),
        segmentPath(QPointF(-0.30, -0.34), QPointF(-0.27, -0.42), 0.02),
    });
    hull = leaderTipped().map(hull);
    QTransform thrown;
    thrown.translate(0.78, -0.02);
    thrown.rotate(-30);
    const QPainterPath dish = thrown.map(joined({ellipsePath(QPointF(0, 0), 0.10, 0.04),
                                                 segmentPath(QPointF(0, 0), QPointF(0.02, 0.08), 0.02)}));
    QPainterPath shape = hull.united(dish);
    shape.addEllipse(QPointF(-0.66, -0.06), 0.08, 0.07);  // the torn pod, half sunk
    return placement(ground, size, false).map(shape.simplified());
}

QPainterPath leaderWreckWheels(QPointF ground, double size)
{
    QPainterPath pod;
    pod.addEllipse(QPointF(0.27, -0.10), 0.08, 0.08);
    return placement(ground, size, false).map(leaderTipped().map(pod));
}

QPainterPath leaderWreckFins(QPointF ground, double size)
{
    return placement(ground, size, false).map(leaderTipped().map(leaderFinShape()));
}

void smokeColumn(QPainter& p, QPointF base, double height, double width, double lean, const QColor& dark, const QColor& lit,
                 Random& random, double density)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Many soft puffs that widen, wander and thin out as the column rises; the wind bends
    // it more the higher it climbs.
    const int puffs = 70;
    double wander = 0;
    for (int i = 0; i < puffs; ++i) {
        const double t = std::pow(static_cast<double>(i) / (puffs - 1), 0.85);
        const double up = t * height;
        wander += random.uniform(-0.5, 0.5) * width * 0.25;
        const double r = width * (0.45 + 1.6 * t) * random.uniform(0.7, 1.25);
        const QPointF c = base + QPointF(lean * up * (0.4 + 0.6 * t) + wander + random.uniform(-0.45, 0.45) * r, -up);
        const double alpha = density * (1.0 - 0.8 * t) * random.uniform(0.35, 0.6);
        QRadialGradient g(c, r);
        g.setColorAt(0, withAlpha(dark, alpha));
        g.setColorAt(0.6, withAlpha(dark, alpha * 0.75));
        g.setColorAt(1, withAlpha(dark, 0));
        p.setBrush(g);
        p.drawEllipse(c, r * random.uniform(0.9, 1.2), r);
        // The side towards the light catches it.
        QRadialGradient shine(c + QPointF(-r * 0.5, -r * 0.15), r * 0.75);
        shine.setColorAt(0, withAlpha(lit, alpha * 0.6));
        shine.setColorAt(1, withAlpha(lit, 0));
        p.setBrush(shine);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

namespace {

// One licking tongue of fire: wide at its root, its two edges waving out of step, its tip
// thin and bent.
QPainterPath flameTongue(QPointF root, double w, double h, double bend, Random& random)
{
    const double wave = random.uniform(0.15, 0.35) * w;
    QPainterPath t(root + QPointF(-w, 0));
    t.cubicTo(root + QPointF(-w * 1.15, -h * 0.3), root + QPointF(-w * 0.2 - wave, -h * 0.45),
              root + QPointF(-w * 0.35 + bend * 0.4, -h * 0.62));
    t.cubicTo(root + QPointF(-w * 0.5 + bend * 0.6, -h * 0.78), root + QPointF(bend * 0.8, -h * 0.86), root + QPointF(bend, -h));
    t.cubicTo(root + QPointF(bend * 0.5 + w * 0.25, -h * 0.8), root + QPointF(w * 0.15 + wave, -h * 0.6),
              root + QPointF(w * 0.45, -h * 0.42));
    t.cubicTo(root + QPointF(w * 0.9, -h * 0.25), root + QPointF(w * 1.1, -h * 0.1), root + QPointF(w, 0));
    t.closeSubpath();
    return t;
}

}  // namespace

void sideFlames(QPainter& p, QPointF base, double width, double height, Random& random, double heat)
{
    p.save();
    p.setPen(Qt::NoPen);
    glow(p, base + QPointF(0, -height * 0.3), std::max(width, height) * 1.2, QColor(255, 120, 30), 0.45 * heat);
    // Three layers, back to front: dark-red licks that reach highest, the orange body,
    // and the white-yellow core low down, each added over the last like light.
    struct Layer {
        int tongues;
        double reach, thickness;
        QColor root, middle, tip;
    };
    const Layer layers[] = {
        {7, 1.0, 0.22, QColor(230, 80, 20), QColor(190, 45, 15), QColor(90, 20, 10)},
        {9, 0.75, 0.18, QColor(255, 200, 90), QColor(250, 130, 35), QColor(200, 60, 20)},
        {6, 0.42, 0.14, QColor(255, 250, 225), QColor(255, 225, 140), QColor(255, 170, 60)},
    };
    for (const Layer& layer : layers) {
        for (int i = 0; i < layer.tongues; ++i) {
            const double spread = random.uniform(-0.5, 0.5);
            const QPointF root(base.x() + spread * width, base.y());
            const double h = height * layer.reach * random.uniform(0.5, 1.0) * (1.0 - 0.6 * std::abs(spread));
            const double w = width * layer.thickness * random.uniform(0.7, 1.2);
            const double bend = random.uniform(-0.6, 0.6) * w + spread * w * 0.8;
            QLinearGradient g(root, root + QPointF(0, -h));
            g.setColorAt(0, withAlpha(layer.root, 0.9 * heat));
            g.setColorAt(0.45, withAlpha(layer.middle, 0.75 * heat));
            g.setColorAt(1, withAlpha(layer.tip, 0));
            p.setBrush(g);
            p.drawPath(flameTongue(root, w, h, bend, random));
        }
    }
    glow(p, base + QPointF(0, -height * 0.12), width * 0.45, QColor(255, 240, 200), 0.6 * heat);
    p.restore();
}

}  // namespace zorgant::assetgen
