/*
 * Implements the shared drawing helpers on Qt's painter and path classes. Images start transparent
 * in premultiplied ARGB, and beginUnits scales a painter so callers draw in drawing units.
 * beginOverlay adds the caller's placement on top of that scale. blobPath and shardPath build on
 * one random outline, so the same Random state gives the same corners in either style, and both
 * use it up in the same way.
 */
#include "paint_kit.h"

#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"

namespace zorgant::assetgen {

QImage blankImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void beginUnits(QPainter& painter, QImage& image, QSizeF units)
{
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Scaling by pixels per unit on each axis puts every later coordinate in drawing units; a
    // 200-pixel-wide image of 100 units scales by 2.
    painter.scale(image.width() / units.width(), image.height() / units.height());
}

// The modulo folds facings 8 and above back into range (9 gives 45 degrees); -1 gives -45 degrees,
// the same turn as facing 7.
double facingDegrees(int facing) { return 45.0 * (facing % Facings); }

QTransform facingTransform(QPointF centre, int facing)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(facingDegrees(facing));
    return t;
}

QPainterPath rectPath(const QRectF& r, double radius)
{
    QPainterPath p;
    if (radius > 0)
        p.addRoundedRect(r, radius, radius);
    else
        p.addRect(r);
    return p;
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

QPainterPath regularPath(QPointF centre, double radius, int corners, double turn)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        // Subtracting 90 degrees puts corner 0 straight up in Qt's y-down coordinates; later
        // corners step clockwise by 360/corners, which is 90 degrees for a square.
        const double a = qDegreesToRadians(turn + 360.0 * i / corners - 90.0);
        poly << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

namespace {

std::vector<QPointF> outlinePoints(QPointF centre, double rx, double ry, double roughness, Random& random, int corners)
{
    std::vector<QPointF> points;
    // Each call draws 1 + 2 × corners values from random. A random start angle and up to a quarter
    // step of jitter per corner keep outlines from lining up. Each radius shrinks by up to
    // roughness, so 0 puts every point on the ellipse and 0.3 lets points fall to 70% of it.
    const double turn = random.uniform(0, 2 * M_PI);
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * M_PI * (i + random.uniform(-0.25, 0.25)) / corners;
        const double r = 1.0 - roughness * random.uniform(0.0, 1.0);
        points.push_back(centre + QPointF(rx * r * std::cos(a), ry * r * std::sin(a)));
    }
    return points;
}

}  // namespace

QPainterPath blobPath(QPointF centre, double rx, double ry, double roughness, Random& random, int corners)
{
    const std::vector<QPointF> pts = outlinePoints(centre, rx, ry, roughness, random, corners);
    const std::size_t n = pts.size();
    // The path starts at the midpoint between the last and first corners, and each quadratic curve
    // runs to the next midpoint with the corner as its control point. The closed curve passes
    // through every edge midpoint and touches no corner.
    QPainterPath path((pts[n - 1] + pts[0]) / 2);
    for (std::size_t i = 0; i < n; ++i) path.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    path.closeSubpath();
    return path;
}

QPainterPath shardPath(QPointF centre, double rx, double ry, double roughness, Random& random, int corners)
{
    const std::vector<QPointF> pts = outlinePoints(centre, rx, ry, roughness, random, corners);
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    path.closeSubpath();
    return path;
}

QPainterPath strokePath(const QPainterPath& line, double width, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() merges the overlapping pieces of the stroke into one outline, so filling the
    // result covers each point of the stroke once.
    return stroker.createStroke(line).simplified();
}

QPainterPath segmentPath(QPointF a, QPointF b, double width, Qt::PenCapStyle cap)
{
    QPainterPath line(a);
    line.lineTo(b);
    return strokePath(line, width, cap);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // t is clamped, so mix never goes past either colour: 0 gives a, 1 gives b, and 0.5 gives the
    // midpoint of each channel, alpha included.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor scaled(const QColor& c, double factor)
{
    // Only red, green and blue are scaled, each clamped to [0,1], so a factor above 1 brightens
    // until a channel is full; alpha is kept.
    auto f = [factor](float v) { return static_cast<float>(std::clamp(v * factor, 0.0, 1.0)); };
    return QColor::fromRgbF(f(c.redF()), f(c.greenF()), f(c.blueF()), c.alphaF());
}

QColor withAlpha(const QColor& c, double alpha)
{
    QColor r = c;
    r.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return r;
}

void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour, double strength)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, withAlpha(colour, strength));
    // With stops at 0, 0.25 and 1, the light falls to 55% of strength within a quarter of the
    // radius, then fades to nothing at the rim.
    g.setColorAt(0.25, withAlpha(colour, 0.55 * strength));
    g.setColorAt(1.0, withAlpha(colour, 0.0));
    painter.save();
    // Plus composition adds the light to what lies beneath, so glows that overlap brighten each
    // other; save and restore keep the caller's mode, pen and brush.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

}  // namespace zorgant::assetgen

namespace zorgant::assetgen {

void beginOverlay(QPainter& painter, QImage& image, const Frame& frame, const QTransform& placement)
{
    beginUnits(painter, image, frame.units);
    // Passing true combines the placement with beginUnits' scale instead of replacing it, so the
    // placement is read in drawing units.
    painter.setTransform(placement, true);
    painter.setPen(Qt::NoPen);
}

}  // namespace zorgant::assetgen
