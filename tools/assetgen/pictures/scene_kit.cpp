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

QPainterPath leaderShape()
{
    return joined({
        stadium(-0.5, -0.19, 0.5, 0.0),
        polygonPath({{-0.48, -0.17}, {-0.46, -0.34}, {0.26, -0.34}, {0.49, -0.21}, {0.49, -0.16}}),
        polygonPath({{-0.30, -0.33}, {-0.26, -0.49}, {0.10, -0.50}, {0.22, -0.42}, {0.22, -0.33}}),
        rectPath(QRectF(0.18, -0.47, 0.52, 0.03), 0.01),   // upper gun
        rectPath(QRectF(0.18, -0.41, 0.46, 0.03), 0.01),   // lower gun
        rectPath(QRectF(0.66, -0.478, 0.07, 0.046), 0.01),
        rectPath(QRectF(-0.22, -0.93, 0.022, 0.45)),          // the mast
        ellipsePath(QPointF(-0.15, -0.78), 0.07, 0.028),      // its dish
        segmentPath(QPointF(-0.209, -0.78), QPointF(-0.15, -0.78), 0.014),
        rectPath(QRectF(-0.27, -0.64, 0.12, 0.014)),          // a cross-tree
        rectPath(QRectF(-0.08, -0.54, 0.09, 0.05), 0.01),     // the commander's hatch
    });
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
    QPainterPath wheels;
    for (int i = 0; i < 6; ++i) wheels.addEllipse(QPointF(-0.39 + i * 0.156, -0.094), 0.066, 0.066);
    return placement(ground, size, left).map(wheels);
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
    return placement(ground, size, left).map(QPointF(-0.209, -0.93));
}

QPainterPath leaderWreckProfile(QPointF ground, double size)
{
    // The hull lies tipped onto its nose, one track torn and hanging; the turret was
    // thrown clear and lies upside down beside it, and the mast is snapped, its dish in
    // the dirt.
    QTransform tipped;
    tipped.translate(0, -0.03);
    tipped.rotate(7);
    QPainterPath hull = joined({
        stadium(-0.5, -0.19, 0.5, 0.0),
        polygonPath({{-0.48, -0.17}, {-0.46, -0.34}, {-0.12, -0.35}, {-0.04, -0.30}, {0.05, -0.36}, {0.26, -0.34},
                     {0.49, -0.21}, {0.49, -0.16}}),
        segmentPath(QPointF(-0.21, -0.34), QPointF(-0.26, -0.56), 0.024),   // the stump of the mast
        segmentPath(QPointF(-0.5, -0.09), QPointF(-0.62, 0.02), 0.05),       // the torn track
    });
    hull = tipped.map(hull);
    QTransform thrown;
    thrown.translate(0.8, 0.0);
    thrown.rotate(-24);
    QPainterPath turret = joined({
        polygonPath({{-0.26, 0.0}, {-0.22, -0.16}, {0.12, -0.17}, {0.24, -0.09}, {0.24, 0.0}}),
        rectPath(QRectF(0.2, -0.145, 0.34, 0.032), 0.01),
        rectPath(QRectF(0.2, -0.085, 0.13, 0.032), 0.01),  // the lower gun snapped short
    });
    turret = thrown.map(turret);
    return placement(ground, size, false).map(hull.united(turret));
}

QPainterPath leaderWreckWheels(QPointF ground, double size)
{
    QTransform tipped;
    tipped.translate(0, -0.03);
    tipped.rotate(7);
    QPainterPath wheels;
    for (int i = 0; i < 6; ++i) wheels.addEllipse(QPointF(-0.39 + i * 0.156, -0.094), 0.062, 0.062);
    return placement(ground, size, false).map(tipped.map(wheels));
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

void sideFlames(QPainter& p, QPointF base, double width, double height, Random& random, double heat)
{
    p.save();
    p.setPen(Qt::NoPen);
    glow(p, base + QPointF(0, -height * 0.3), std::max(width, height) * 1.2, QColor(255, 120, 30), 0.45 * heat);
    const int tongues = 9;
    for (int i = 0; i < tongues; ++i) {
        const double x = base.x() + random.uniform(-0.5, 0.5) * width;
        const double h = height * random.uniform(0.45, 1.0) * (1.0 - 0.5 * std::abs(x - base.x()) / width);
        const double w = width * random.uniform(0.12, 0.22);
        const double curl = random.uniform(-0.35, 0.35) * w;
        QPainterPath tongue(QPointF(x - w, base.y()));
        tongue.cubicTo(QPointF(x - w * 1.1, base.y() - h * 0.45), QPointF(x + curl - w * 0.3, base.y() - h * 0.7),
                       QPointF(x + curl * 2, base.y() - h));
        tongue.cubicTo(QPointF(x + curl + w * 0.3, base.y() - h * 0.65), QPointF(x + w * 1.1, base.y() - h * 0.4),
                       QPointF(x + w, base.y()));
        tongue.closeSubpath();
        QLinearGradient g(QPointF(x, base.y()), QPointF(x, base.y() - h));
        g.setColorAt(0, withAlpha(QColor(255, 246, 200), heat));
        g.setColorAt(0.3, withAlpha(QColor(255, 190, 70), 0.95 * heat));
        g.setColorAt(0.7, withAlpha(QColor(240, 90, 25), 0.8 * heat));
        g.setColorAt(1, withAlpha(QColor(160, 30, 10), 0));
        p.setBrush(g);
        p.drawPath(tongue);
    }
    glow(p, base + QPointF(0, -height * 0.15), width * 0.45, QColor(255, 240, 200), 0.6 * heat);
    p.restore();
}

}  // namespace zorgant::assetgen
