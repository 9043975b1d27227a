// The ground of the battle, one cell per picture. Every natural ground (grass, scorched
// earth, deposits, rocks, the corpse) shares the same texture along the cell's border,
// so any of them meets any other without a seam; what makes a variant different lives
// inside. Walls and deck plates continue into their neighbours by construction.
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "effects_kit.h"
#include "families.h"
#include "paint_kit.h"
#include "palette.h"
#include "relief.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

constexpr double Ground = 0.1;      // natural ground height, so craters can sink
constexpr double Border = 14.0;     // drawing units next to the border shared by all grounds
constexpr int GrassVariants = 6;

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// How much of a variant's own texture shows at (u,v): none at the border.
double interior(double u, double v)
{
    return smoothstep(0.02, 0.2, std::min({u, 1 - u, v, 1 - v}));
}

QColor grassAt(double u, double v, int variant)
{
    const double w = interior(u, v);
    auto blend = [&](int period, int octaves, std::uint32_t seed) {
        const double common = wrappedFractal(u, v, period, octaves, seed);
        const double own = wrappedFractal(u, v, period, octaves, seed + 17u * (variant + 1));
        return common + (own - common) * w;
    };
    const double lightness = smoothstep(0.25, 0.75, blend(4, 4, 101));
    const double hue = blend(2, 3, 301);
    const double grain = wrappedNoise(u, v, 45, 501) * 0.6 + wrappedNoise(u, v, 90, 502) * 0.4;
    QColor c = mix(GrassDeep, GrassLight, lightness);
    c = hue < 0.5 ? mix(c, GrassBlue, (0.5 - hue) * 1.2) : mix(c, GrassDry, (hue - 0.5) * 1.1);
    return scaled(c, 0.9 + 0.18 * grain);
}

// A small clump of blades seen from above; blades pointing at the light catch it.
void tuft(QPainter& p, QPointF base, Random& random, const QColor& tone)
{
    const int blades = 4 + random.below(5);
    for (int i = 0; i < blades; ++i) {
        const double a = random.uniform(0, 2 * M_PI), length = random.uniform(1.6, 4.2);
        const QPointF dir(std::cos(a), std::sin(a));
        const double lit = (-dir.x() - dir.y()) * 0.7071;  // towards the top-left
        const QColor c = scaled(tone, 0.9 + 0.35 * lit + random.uniform(-0.08, 0.08));
        p.setPen(QPen(c, random.uniform(0.45, 0.8), Qt::SolidLine, Qt::RoundCap));
        QPainterPath blade(base);
        blade.quadTo(base + dir * length * 0.5 + QPointF(-dir.y(), dir.x()) * random.uniform(-0.6, 0.6),
                     base + dir * length);
        p.drawPath(blade);
    }
}

void pebble(QPainter& p, QPointF at, Random& random)
{
    const double r = random.uniform(0.4, 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(30, 30, 26), 0.45));
    p.drawEllipse(at + QPointF(0.3, 0.3), r, r * 0.8);
    p.setBrush(scaled(Rock, random.uniform(0.85, 1.2)));
    p.drawEllipse(at, r, r * 0.8);
}

double borderDistance(QPointF at) { return std::min({at.x(), 100 - at.x(), at.y(), 100 - at.y()}); }

void scatterDetail(QPainter& p, Random& random, int count, bool inBorder, int variant)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.uniform(0, 100), random.uniform(0, 100));
        const double kind = random.uniform();
        const QColor tone = mix(QColor(60, 84, 58), QColor(128, 140, 88), random.uniform());
        const bool keep = inBorder ? borderDistance(at) < Border : borderDistance(at) >= Border;
        if (!keep) continue;
        // Border details are drawn on the neighbours' side too, so the shared band wraps.
        for (int dx = -1; dx <= (inBorder ? 1 : 0); ++dx)
            for (int dy = -1; dy <= (inBorder ? 1 : 0); ++dy) {
                if (!inBorder && (dx || dy)) continue;
                const QPointF copy = at + QPointF(dx * 100.0, dy * 100.0);
                Random same(random.next());
                if (kind < 0.86)
                    tuft(p, copy, same, tone);
                else if (kind < 0.95)
                    pebble(p, copy, same);
                else if (variant % 3 == 2 || inBorder) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(withAlpha(QColor(196, 176, 224), 0.8));
                    p.drawEllipse(copy, 0.6, 0.6);
                }
            }
    }
}

QImage paintGrass(QSize size, int variant);

// The planet's grass at the relief's working size, with its tufts and pebbles. Many
// grounds lie on the same grass, so each variant is painted once.
QImage grassImage(QSize size, int variant)
{
    static std::mutex lock;
    static std::map<std::pair<int, int>, QImage> painted;
    const std::lock_guard<std::mutex> hold(lock);
    QImage& image = painted[{size.width(), variant}];
    if (image.isNull()) image = paintGrass(size, variant);
    return image;
}

QImage paintGrass(QSize size, int variant)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = grassAt((x + 0.5) / size.width(), (y + 0.5) / size.height(), variant).rgba();
    }
    QPainter p;
    beginUnits(p, image, QSizeF(100, 100));
    Random border(9001);
    scatterDetail(p, border, 130, true, variant);
    Random own(700 + variant);
    scatterDetail(p, own, 150, false, variant);
    return image;
}

QImage grass(const Frame& frame, int variant)
{
    Relief relief(frame);
    relief.underlay(grassImage(relief.workSize(), variant), Ground);
    return relief.render(Lighting::flat());
}

// Whatever lies on a natural ground fades into the shared grass in the last few pixels
// before the border, so big features never leave a seam against the neighbour.
QImage fadeIntoBorder(const QImage& picture, const Frame& frame)
{
    // Every cell picture has the same size, so the plain grass is rendered once.
    static const QImage plain = grass(frame, 0);
    QImage out = picture;
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const QRgb* base = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const double u = (x + 0.5) / out.width(), v = (y + 0.5) / out.height();
            const double keep = smoothstep(0.0, 0.09, std::min({u, 1 - u, v, 1 - v}));
            line[x] = mix(QColor::fromRgba(base[x]), QColor::fromRgba(line[x]), keep).rgba();
        }
    }
    return out;
}

// A stain that fades out before the shared border.
void stain(Relief& r, QPointF centre, double radius, const QColor& colour, double strength)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, withAlpha(colour, strength));
    g.setColorAt(0.6, withAlpha(colour, strength * 0.7));
    g.setColorAt(1, withAlpha(colour, 0));
    r.paint(circlePath(centre, radius), g);
}

void crater(Relief& r, QPointF centre, double radius, Random& random)
{
    stain(r, centre, radius * 1.8, Ash, 0.85);
    const QPainterPath lip = blobPath(centre, radius * 1.35, radius * 1.3, 0.15, random);
    r.part(lip, Material{mix(Soil, Ash, 0.5), 0.05}, Rise::dome(centre, radius * 1.4, Ground, Ground + 0.18));
    r.part(circlePath(centre, radius), Material{mix(Ash, Soil, 0.35), 0.05}, Rise::dome(centre, radius, Ground + 0.1, 0.0));
    stain(r, centre, radius * 0.7, Char, 0.5);
    for (int i = 0; i < 7; ++i) {
        const double a = random.uniform(0, 2 * M_PI), d = radius * random.uniform(1.2, 2.0);
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * d;
        r.part(shardPath(at, 1.2, 1.0, 0.4, random, 5), Material{mix(Soil, Ash, 0.4), 0.05},
               Rise::flat(Ground + 0.08));
    }
}

QImage scorched(const Frame& frame, int variant)
{
    Relief relief(frame);
    relief.underlay(grassImage(relief.workSize(), variant % GrassVariants), Ground);
    Random random(1400 + variant);
    // Burnt patches first, then the craters that made them.
    for (int i = 0; i < 4; ++i) {
        const QPointF at(random.uniform(35, 65), random.uniform(35, 65));
        stain(relief, at, random.uniform(30, 40), mix(Ash, Soil, random.uniform(0, 0.3)), 0.95);
    }
    const int craters = 1 + variant % 3;
    for (int i = 0; i < craters; ++i) {
        const double radius = craters == 1 ? 20 : random.uniform(10, 14);
        const QPointF at(random.uniform(20 + radius, 80 - radius), random.uniform(20 + radius, 80 - radius));
        crater(relief, at, radius, random);
    }
    return fadeIntoBorder(relief.render(Lighting::flat()), frame);
}

QPointF around(Random& random, QPointF centre, double spread)
{
    return centre + QPointF(random.uniform(-spread, spread), random.uniform(-spread, spread));
}

// Ore and crystals share the way they sit in a patch of bare soil.
QImage deposit(const Frame& frame, int variant, const std::function<void(Relief&, Random&)>& pieces,
               const std::function<void(QPainter&)>& light = {})
{
    Relief relief(frame);
    relief.underlay(grassImage(relief.workSize(), variant % GrassVariants), Ground);
    Random random(1900 + variant);
    stain(relief, QPointF(50, 50), 44, Soil, 0.9);
    pieces(relief, random);
    QImage image = fadeIntoBorder(relief.render(Lighting::flat()), frame);
    if (light) {
        QPainter p;
        beginOverlay(p, image, frame);
        light(p);
    }
    return image;
}

void aluminiumOre(Relief& r, Random& random)
{
    for (int i = 0; i < 13; ++i) {
        const QPointF at = around(random, QPointF(50, 50), 26);
        const double size = random.uniform(7, 13);
        const QColor tone = scaled(Aluminium, random.uniform(0.75, 1.05));
        r.mound(shardPath(at, size, size * random.uniform(0.6, 0.9), 0.35, random), Material{tone, 0.85},
                Rise::dome(at, size * 1.1, Ground + 0.05, Ground + 0.3 + size * 0.03));
        r.paint(circlePath(at + QPointF(size * 0.2, -size * 0.1), size * 0.25), withAlpha(QColor(120, 96, 80), 0.5));
    }
}

// A hexagonal crystal lying on the ground, pointing along `angle`.
void crystal(Relief& r, QPointF base, double angle, double length, double width, const QColor& colour)
{
    const QPointF dir(std::sin(qDegreesToRadians(angle)), -std::cos(qDegreesToRadians(angle)));
    const QPointF side(-dir.y(), dir.x());
    const QPointF tip = base + dir * length;
    const QPainterPath body = polygonPath({base + side * width, base + dir * (length * 0.75) + side * width, tip,
                                           base + dir * (length * 0.75) - side * width, base - side * width});
    r.part(body, Material{colour, 0.95}, Rise::tube(base + side * width, base - side * width, Ground + 0.15,
                                                    Ground + 0.3 + length * 0.012));
    r.paint(segmentPath(base + dir * 1.0, tip - dir * 2.0, width * 0.35), withAlpha(QColor(255, 255, 240), 0.45));
}

void crystalCluster(Relief& r, Random& random, QPointF centre, const QColor& colour, int count)
{
    // A druse: crystals grow outwards from a common root, the short ones on top.
    for (int i = 0; i < count; ++i) {
        const double angle = 360.0 * i / count + random.uniform(-12, 12);
        crystal(r, around(random, centre, 3), angle, random.uniform(18, 28), random.uniform(3.6, 5.4),
                scaled(colour, random.uniform(0.8, 1.1)));
    }
    for (int i = 0; i < count / 2; ++i)
        crystal(r, around(random, centre, 2), random.uniform(0, 360), random.uniform(8, 13), random.uniform(3.4, 4.6),
                scaled(colour, random.uniform(1.0, 1.2)));
}

QImage x11Deposit(const Frame& frame)
{
    return deposit(
        frame, 2,
        [](Relief& r, Random& random) {
            crystalCluster(r, random, QPointF(40, 42), scaled(X11, 0.85), 8);
            crystalCluster(r, random, QPointF(64, 64), scaled(X11, 0.85), 5);
        },
        [](QPainter& p) {
            glow(p, QPointF(40, 42), 34, X11, 0.35);
            glow(p, QPointF(64, 64), 24, X11, 0.3);
        });
}

QImage energyDeposit(const Frame& frame)
{
    return deposit(
        frame, 4,
        [](Relief& r, Random& random) {
            r.paint(circlePath(QPointF(50, 50), 34), QColor(30, 52, 58));
            crystalCluster(r, random, QPointF(50, 50), scaled(Energy, 0.7), 10);
        },
        [](QPainter& p) {
            glow(p, QPointF(50, 50), 40, Energy, 0.35);
            p.setPen(QPen(withAlpha(Energy, 0.55), 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(50, 50), 37, 37);
            p.setPen(QPen(withAlpha(QColor(200, 255, 255), 0.6), 0.8));
            p.drawEllipse(QPointF(50, 50), 29, 29);
        });
}

void rockPile(Relief& r, Random& random, QPointF centre, int pieces, double spread, double size, double height)
{
    for (int i = 0; i < pieces; ++i) {
        const QPointF at = around(random, centre, spread);
        const double s = size * random.uniform(0.7, 1.1);
        const QColor tone = scaled(mix(RockDark, Rock, random.uniform(0.4, 1.0)), 1.15);
        const double peak = height * random.uniform(0.75, 1.0) * (s / size);
        r.mound(blobPath(at, s, s * random.uniform(0.75, 0.95), 0.3, random, 9), Material{tone, 0.1},
                Rise::dome(at, s * 1.05, Ground, Ground + peak));
        // Cracks and lichen.
        QPainterPath crack(at + QPointF(-s * 0.4, random.uniform(-0.3, 0.3) * s));
        crack.lineTo(at + QPointF(random.uniform(-0.1, 0.1) * s, random.uniform(-0.1, 0.1) * s));
        crack.lineTo(at + QPointF(s * 0.35, random.uniform(-0.4, 0.4) * s));
        r.paint(strokePath(crack, 0.5), withAlpha(QColor(40, 38, 34), 0.7));
        r.paint(circlePath(at + QPointF(random.uniform(-0.4, 0.4) * s, random.uniform(-0.4, 0.4) * s), s * 0.22),
                withAlpha(QColor(110, 130, 80), 0.35));
    }
}

QImage rocks(const Frame& frame, int variant)
{
    Relief relief(frame);
    relief.underlay(grassImage(relief.workSize(), variant % GrassVariants), Ground);
    Random random(2200 + variant);
    const bool tall = variant % 2 == 0;
    stain(relief, QPointF(50, 52), 46, mix(Soil, RockDark, 0.4), 0.6);
    if (tall) {
        rockPile(relief, random, QPointF(52, 54), 6, 20, 30, 1.0);
        rockPile(relief, random, QPointF(47, 46), 3, 10, 24, 1.6);
    } else {
        rockPile(relief, random, QPointF(50, 52), 7, 24, 17, 0.6);
    }
    Lighting l = Lighting::flat();
    l.shadowLength = 0.45;
    return fadeIntoBorder(relief.render(l), frame);
}

// The bones of something large that died here long ago.
QImage corpse(const Frame& frame)
{
    Relief r(frame);
    r.underlay(grassImage(r.workSize(), 3), Ground);
    QTransform larger;
    larger.translate(50, 50);
    larger.scale(1.35, 1.35);
    larger.translate(-52, -50);
    r.setTransform(larger);
    Random random(2600);
    r.paint(blobPath(QPointF(52, 52), 34, 26, 0.25, random), withAlpha(QColor(70, 46, 52), 0.75));
    r.part(blobPath(QPointF(56, 56), 22, 14, 0.3, random), Material{QColor(88, 58, 64), 0.3},
           Rise::dome(QPointF(56, 54), 24, Ground, Ground + 0.25));
    const Material bone{QColor(214, 204, 178), 0.3};
    QPainterPath spine(QPointF(24, 40));
    spine.cubicTo(QPointF(40, 34), QPointF(58, 44), QPointF(80, 70));
    for (int i = 0; i < 7; ++i) {
        const double t = 0.18 + i * 0.1;
        const QPointF at = spine.pointAtPercent(t);
        const double a = qDegreesToRadians(spine.angleAtPercent(t));
        const QPointF normal(std::sin(a), std::cos(a));
        const double reach = 20 - std::abs(i - 3) * 2.5;
        for (int side : {-1, 1}) {
            QPainterPath rib(at);
            rib.quadTo(at + normal * side * reach * 0.7 + QPointF(std::cos(a), -std::sin(a)) * 4,
                       at + normal * side * reach + QPointF(std::cos(a), -std::sin(a)) * -3);
            r.part(strokePath(rib, 2.0), bone, Rise::flat(Ground + 0.32));
        }
    }
    for (int i = 0; i <= 14; ++i) {
        const QPointF at = spine.pointAtPercent(i / 14.0);
        r.part(circlePath(at, 2.4), bone, Rise::dome(at, 2.4, Ground + 0.3, Ground + 0.45));
    }
    const QPointF skull(22, 38);
    r.part(ellipsePath(skull, 9, 7), bone, Rise::dome(skull, 9, Ground + 0.25, Ground + 0.6));
    for (int side : {-1, 1}) {
        r.paint(circlePath(skull + QPointF(-2, side * 3), 2.0), QColor(30, 24, 22));
        QPainterPath horn(skull + QPointF(2, side * 5));
        horn.quadTo(skull + QPointF(8, side * 13), skull + QPointF(1, side * 17));
        r.part(strokePath(horn, 2.2), Material{QColor(190, 170, 140), 0.4}, Rise::flat(Ground + 0.45));
    }
    return fadeIntoBorder(r.render(Lighting::flat()), frame);
}

// Deck plates, two by two in a cell; the gap at the border is half a gap, so a floor
// of many cells has even joints. The treads all run one way and the plates differ only a
// little in wear, so that a road of floor reads as one deck, not as a checkerboard.
QImage floorPlates(const Frame& frame)
{
    Relief r(frame);
    r.part(rectPath(QRectF(-5, -5, 110, 110)), Material{QColor(70, 74, 76), 0.3}, Rise::flat(0.12));
    const int wear[2][2] = {{100, 97}, {96, 102}};
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 2; ++px) {
            const QRectF plate(px * 50 + 0.6, py * 50 + 0.6, 48.8, 48.8);
            const bool across = true;
            const int tone = wear[py][px];
            r.part(rectPath(plate, 0.8), Material{QColor(tone, tone + 4, tone + 4), 0.55}, Rise::flat(0.2));
            for (double a = 3; a < 47; a += 5)
                for (double b = 3; b < 47; b += 5) {
                    const QPointF at = plate.topLeft() + (across ? QPointF(a, b) : QPointF(b, a));
                    const QPointF d = across ? QPointF(1.4, -0.9) : QPointF(0.9, 1.4);
                    r.part(segmentPath(at - d, at + d, 0.9), Material{QColor(112, 118, 120), 0.6}, Rise::flat(0.215));
                }
            for (const QPointF& corner : {plate.topLeft() + QPointF(3, 3), plate.topRight() + QPointF(-3, 3),
                                          plate.bottomLeft() + QPointF(3, -3), plate.bottomRight() + QPointF(-3, -3)})
                r.part(circlePath(corner, 1.3), Steel, Rise::dome(corner, 1.3, 0.2, 0.27));
        }
    return r.render(Lighting::flat());
}

struct Joins {
    bool left, right, top, bottom;
};

Joins wallJoins(int code)
{
    switch (code) {
    case 7:
    case 8: return {true, true, false, false};
    case 9: return {false, true, false, true};
    case 10: return {false, false, true, true};
    case 11: return {false, false, false, true};
    case 12: return {false, false, true, false};
    // The map picks the lone block for the end of a horizontal run too, so its left
    // side meets the run without a rim.
    default: return {true, false, false, false};
    }
}

const QColor WallTop{92, 98, 104};

// The wall's surface texture wraps with the cell, so joined pieces continue each other.
QImage wallTexture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double u = (x + 0.5) / size.width(), v = (y + 0.5) / size.height();
            const double n = wrappedFractal(u, v, 5, 4, 4242) * 0.7 + wrappedNoise(u, v, 60, 4243) * 0.3;
            line[x] = scaled(WallTop, 0.8 + 0.35 * n).rgba();
        }
    }
    return image;
}

// The wall's outline at an inset from the open sides: a band along each axis that has a
// joined side, so a corner meets a straight run with exactly the run's width.
QPainterPath wallShape(const Joins& j, double inset)
{
    const double low = inset, high = 100 - inset;
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);  // the bands of a corner overlap
    if (j.left || j.right)
        shape.addRoundedRect(QRectF(QPointF(j.left ? -10 : low, low), QPointF(j.right ? 110 : high, high)), 1.5, 1.5);
    if (j.top || j.bottom)
        shape.addRoundedRect(QRectF(QPointF(low, j.top ? -10 : low), QPointF(high, j.bottom ? 110 : high)), 1.5, 1.5);
    return shape.simplified();
}

QImage wall(const Frame& frame, int code)
{
    const Joins j = wallJoins(code);
    Relief r(frame);
    r.underlay(grassImage(r.workSize(), 1), Ground);
    // Stepped sides that the lighting rounds into a slope.
    constexpr int Steps = 10;
    for (int i = 0; i < Steps; ++i) {
        const double t = (i + 1.0) / Steps;
        r.part(wallShape(j, 2.0 + 8.0 * t), Material{WallTop, 0.3}, Rise::flat(0.2 + std::sin(t * M_PI / 2)));
    }
    QImage texture = wallTexture(r.workSize());
    QBrush surface(texture);
    surface.setTransform(QTransform::fromScale(100.0 / texture.width(), 100.0 / texture.height()));
    r.paint(wallShape(j, 2.5), surface);

    // An armoured ridge along the wall, from each joined side to the middle or to the end.
    const bool horizontal = j.left || j.right, vertical = j.top || j.bottom;
    const Material ridge{QColor(118, 124, 126), 0.6};
    auto ridgeTo = [&](QPointF from, QPointF to) {
        const QPointF d = to - from, side = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * 11;
        r.part(segmentPath(from, to, 22, Qt::FlatCap), ridge, Rise::tube(from + side, from - side, 1.2, 1.45));
        r.paint(segmentPath(from, to, 1.2, Qt::FlatCap), withAlpha(QColor(30, 32, 34), 0.6));
    };
    const double lone = (horizontal && vertical) ? 50 : 18;
    if (horizontal) ridgeTo(QPointF(j.left ? -10 : lone, 50), QPointF(j.right ? 110 : 100 - lone, 50));
    if (vertical) ridgeTo(QPointF(50, j.top ? -10 : lone), QPointF(50, j.bottom ? 110 : 100 - lone));
    if ((horizontal && vertical) || code == 13)
        r.part(regularPath(QPointF(50, 50), 16, 8, 22.5), ridge, Rise::dome(QPointF(50, 50), 17, 1.35, 1.6));
    // Two surface variants for long horizontal runs: a vent, or bolted patches.
    if (code == 7) {
        r.part(rectPath(QRectF(36, 16, 28, 15), 1), Material{QColor(50, 52, 54), 0.2}, Rise::flat(1.12));
        for (double x = 38; x < 63; x += 3.4) r.paint(rectPath(QRectF(x, 17.5, 1.6, 12)), QColor(24, 26, 28));
    } else if (code == 8) {
        for (double x : {30.0, 70.0})
            for (double y : {22.0, 78.0}) r.part(circlePath(QPointF(x, y), 2.6), Steel, Rise::dome(QPointF(x, y), 2.6, 1.2, 1.34));
        r.paint(rectPath(QRectF(40, 70, 20, 9)), withAlpha(Hazard.colour, 0.8));
        for (double x = 42; x < 60; x += 5) r.paint(polygonPath({{x, 79}, {x + 2.5, 79}, {x + 5.5, 70}, {x + 3, 70}}), QColor(30, 30, 28));
    }
    return r.render(Lighting::flat());
}

}  // namespace

QImage drawTerrain(const Frame& frame, int code)
{
    if (code < GrassVariants) return grass(frame, code);
    if (code == 6) return floorPlates(frame);
    if (code <= 13) return wall(frame, code);
    if (code <= 18) return scorched(frame, code - 14);
    switch (code) {
    case 19: return deposit(frame, 0, aluminiumOre);
    case 20: return x11Deposit(frame);
    case 21: return energyDeposit(frame);
    case 26: return corpse(frame);
    default: return rocks(frame, code - 22);
    }
}

QImage drawFog(const Frame& frame, int element)
{
    static constexpr double Density[] = {0.22, 0.38, 0.54, 0.7, 0.93};
    QImage image = blankImage(frame.pixels);
    const QColor night(6, 8, 14);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only the never-seen ground carries a faint texture; it wraps with the cell.
            const double u = (x + 0.5) / image.width(), v = (y + 0.5) / image.height();
            const double texture = element == 4 ? (wrappedFractal(u, v, 6, 3, 77) - 0.5) * 0.5 : 0.0;
            const QColor c = scaled(night, 1.0 + texture * 2.5);
            line[x] = qPremultiply(withAlpha(c, Density[element] + texture * 0.05).rgba());
        }
    }
    return image;
}

}  // namespace zorgant::assetgen
