// The final cutscene: the night sky over the spaceport from which the first ship of the
// player's machines leaves the planet, and the ship itself seen from behind as it climbs
// away, its engines flickering from frame to frame. Also the end screen's picture, a
// galaxy under the sights of a thinking machine, and the game's icon.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"
#include "relief.h"
#include "scene_kit.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// The cutscene is drawn on its window's pixel grid whatever the stored size.
constexpr QSizeF LaunchUnits(800, 600);
constexpr double Horizon = 505;
// The ship climbs towards this point and dwindles there (the top middle of its picture
// when the flight ends).
constexpr QPointF Destination(400, 416);

void gasGiant(QPainter& p, QPointF centre, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    const QRectF ringBox(centre.x() - radius * 2.1, centre.y() - radius * 0.42, radius * 4.2, radius * 0.84);
    auto ring = [&](bool front) {
        p.save();
        QPainterPath half;
        const double wide = ringBox.width();
        half.addRect(front ? QRectF(ringBox.left() - wide, centre.y(), 3 * wide, ringBox.height() * 2)
                           : QRectF(ringBox.left() - wide, centre.y() - ringBox.height() * 2, 3 * wide, ringBox.height() * 2));
        p.setClipPath(half);
        for (int band = 0; band < 5; ++band) {
            const double grow = band * 0.05;
            const QRectF r = ringBox.adjusted(-ringBox.width() * grow * 0.5, -ringBox.height() * grow * 0.5,
                                              ringBox.width() * grow * 0.5, ringBox.height() * grow * 0.5);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(withAlpha(mix(QColor(226, 204, 160), QColor(120, 140, 150), band / 4.0), 0.6 - band * 0.09),
                          radius * 0.06));
            p.drawEllipse(r);
        }
        p.restore();
    };
    ring(false);
    // Banded clouds, lit from the upper left, the night side fading into the sky.
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    p.save();
    p.setClipPath(disc);
    p.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), QColor(150, 128, 92));
    Random random(77);
    for (double y = centre.y() - radius; y < centre.y() + radius; y += radius * random.uniform(0.06, 0.14)) {
        const QColor band = mix(QColor(196, 168, 116), QColor(96, 84, 70), random.uniform());
        p.fillRect(QRectF(centre.x() - radius, y, 2 * radius, radius * random.uniform(0.04, 0.12)), withAlpha(band, 0.6));
    }
    p.setBrush(withAlpha(QColor(210, 120, 80), 0.55));
    p.drawEllipse(QPointF(centre.x() - radius * 0.25, centre.y() + radius * 0.35), radius * 0.16, radius * 0.08);
    QRadialGradient shade(centre + QPointF(-radius * 0.55, -radius * 0.45), radius * 1.9);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.45, QColor(0, 0, 0, 60));
    shade.setColorAt(0.75, QColor(4, 8, 16, 235));
    shade.setColorAt(1.0, QColor(4, 8, 16, 255));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    p.restore();
    ring(true);
    p.restore();
}

void moon(QPainter& p, QPointF centre, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient body(centre + QPointF(-radius * 0.4, -radius * 0.4), radius * 1.6);
    body.setColorAt(0, QColor(206, 214, 206));
    body.setColorAt(0.5, QColor(118, 126, 124));
    body.setColorAt(0.8, QColor(16, 20, 28));
    body.setColorAt(1, QColor(8, 10, 16));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    Random random(5);
    for (int i = 0; i < 7; ++i) {
        const QPointF c = centre + QPointF(random.uniform(-0.6, 0.3), random.uniform(-0.6, 0.3)) * radius;
        p.setBrush(QColor(60, 66, 70, 70));
        p.drawEllipse(c, radius * random.uniform(0.08, 0.18), radius * random.uniform(0.08, 0.18));
    }
    p.restore();
}

void nebula(QPainter& p, Random& random)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        const QPointF c(80 + t * 640 + random.uniform(-40, 40), 250 - 170 * t + random.uniform(-50, 50));
        const double r = random.uniform(60, 140);
        QRadialGradient g(c, r);
        const QColor tone = mix(QColor(70, 30, 90), QColor(20, 80, 90), random.uniform());
        g.setColorAt(0, withAlpha(tone, 0.16));
        g.setColorAt(1, withAlpha(tone, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r * 0.6);
    }
    p.restore();
}

// A lattice launch tower standing on the ground at `foot`.
void gantry(QPainter& p, QPointF foot, double height, double width, Random& random)
{
    QPainterPath frame;
    const double top = foot.y() - height;
    for (int side : {-1, 1}) frame.addPath(segmentPath(QPointF(foot.x() + side * width / 2, foot.y()), QPointF(foot.x() + side * width * 0.32, top), 2.4));
    const int bays = static_cast<int>(height / (width * 0.8));
    for (int i = 0; i < bays; ++i) {
        const double y0 = foot.y() - height * i / bays, y1 = foot.y() - height * (i + 1) / bays;
        const double w0 = width / 2 - (width * 0.18) * i / bays, w1 = width / 2 - (width * 0.18) * (i + 1) / bays;
        frame.addPath(segmentPath(QPointF(foot.x() - w0, y0), QPointF(foot.x() + w1, y1), 1.1));
        frame.addPath(segmentPath(QPointF(foot.x() + w0, y0), QPointF(foot.x() - w1, y1), 1.1));
        frame.addPath(segmentPath(QPointF(foot.x() - w1, y1), QPointF(foot.x() + w1, y1), 1.3));
    }
    // The swung-back arm that held the ship, and a crane on top.
    frame.addPath(rectPath(QRectF(foot.x() + width * 0.3, top + height * 0.28, width * 1.3, 4)));
    frame.addPath(rectPath(QRectF(foot.x() - width * 0.4, top - 6, width * 0.8, 6)));
    frame.addPath(segmentPath(QPointF(foot.x(), top - 6), QPointF(foot.x() - width * 0.1, top - 30), 1.6));
    frame.setFillRule(Qt::WindingFill);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 12, 16));
    p.drawPath(frame);
    // Warning lamps up the tower.
    for (int i = 1; i <= 4; ++i) {
        const QPointF lamp(foot.x() + (i % 2 ? -1 : 1) * width * 0.35, foot.y() - height * i / 4.2);
        glow(p, lamp, 6 + random.uniform(0, 3), SignalRed, 0.9);
        p.setBrush(QColor(255, 170, 150));
        p.drawEllipse(lamp, 1.1, 1.1);
    }
    glow(p, QPointF(foot.x() - width * 0.1, top - 30), 9, SignalRed, 1.0);
    p.restore();
}

// Low buildings, domes and masts of the base along the horizon, with lit windows.
void baseSkyline(QPainter& p, Random& random)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const double x = random.uniform(10, 790);
        if (std::abs(x - 400) < 90) continue;  // the pad stands open in the middle
        const double w = random.uniform(18, 48), h = random.uniform(6, 22);
        const QColor wall(12 + i % 3 * 3, 18, 22);
        p.setBrush(wall);
        if (i % 3 == 0) {
            p.drawChord(QRectF(x - w / 2, Horizon - h, w, 2 * h), 0, 180 * 16);
        } else {
            p.drawRect(QRectF(x - w / 2, Horizon - h, w, h + 2));
        }
        for (int k = 0; k < static_cast<int>(w / 7); ++k) {
            if (random.uniform() < 0.45) continue;
            p.setBrush(withAlpha(QColor(255, 210, 120), random.uniform(0.4, 0.9)));
            p.drawRect(QRectF(x - w / 2 + 3 + k * 7, Horizon - h * 0.6, 2.4, 1.6));
        }
    }
    p.restore();
}

// The ground of the spaceport: the launch pad in the middle, still smoking and lit from
// below by the fire of the departing ship.
void spaceportGround(QPainter& p, Random& random)
{
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient ground(0, Horizon, 0, 600);
    ground.setColorAt(0, QColor(20, 28, 30));
    ground.setColorAt(1, QColor(6, 8, 10));
    p.fillRect(QRectF(0, Horizon, 800, 600 - Horizon), ground);
    // Lines of landing lights running towards the pad.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 9; ++i) {
            const double t = i / 8.0;
            const QPointF at(400 + side * (60 + 360 * t * t), Horizon + 6 + 90 * t);
            p.setBrush(withAlpha(QColor(120, 255, 170), 0.8));
            p.drawEllipse(at, 0.9 + 1.6 * t, 0.5 + 0.8 * t);
            glow(p, at, 4 + 8 * t, QColor(90, 255, 150), 0.35);
        }
    }
    // The pad: a scorched disc, its rim lights, the fire of the lift-off under the ship.
    p.setBrush(QColor(28, 26, 24));
    p.drawEllipse(QPointF(400, 560), 230, 44);
    p.setBrush(QColor(14, 12, 12));
    p.drawEllipse(QPointF(400, 560), 150, 28);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * M_PI * i / 24;
        const QPointF at(400 + 230 * std::cos(a), 560 + 44 * std::sin(a));
        if (at.y() > 598) continue;
        glow(p, at, 5, QColor(255, 200, 90), 0.8);
    }
    glow(p, QPointF(400, 590), 260, QColor(255, 130, 40), 0.55);
    glow(p, QPointF(400, 600), 120, QColor(255, 230, 170), 0.7);
    // Clouds of exhaust rolling out to both sides, lit orange from beneath by the fire
    // and grey-blue from above by the sky.
    for (int layer = 0; layer < 2; ++layer) {
        for (int side : {-1, 1}) {
            for (int i = 0; i < 22; ++i) {
                const double t = i / 21.0;
                const QPointF c(400 + side * (50 + 370 * t) + random.uniform(-14, 14),
                                580 - 22 * t - layer * 14 + random.uniform(-10, 10));
                const double r = (26 + 36 * t) * random.uniform(0.75, 1.2) * (layer ? 0.8 : 1.0);
                QRadialGradient puff(c + QPointF(0, r * 0.55), r * 1.25);
                const double heat = (1.0 - t) * (layer ? 0.6 : 1.0);
                puff.setColorAt(0, withAlpha(mix(QColor(70, 68, 72), QColor(255, 160, 70), heat), 0.8));
                puff.setColorAt(0.5, withAlpha(mix(QColor(48, 52, 60), QColor(170, 96, 60), heat), 0.6));
                puff.setColorAt(0.8, withAlpha(QColor(30, 36, 44), 0.3));
                puff.setColorAt(1, withAlpha(QColor(24, 30, 38), 0));
                p.setBrush(puff);
                p.drawEllipse(c, r * 1.25, r);
            }
        }
    }
    glow(p, QPointF(400, 600), 110, QColor(255, 236, 180), 0.8);
    p.restore();
}

}  // namespace

QImage drawLaunchSky(const Frame& frame)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, LaunchUnits);
    skyGradient(p, QRectF(0, 0, 800, Horizon + 1),
                {{0.0, QColor(3, 4, 12)}, {0.45, QColor(8, 14, 30)}, {0.78, QColor(18, 46, 58)}, {1.0, QColor(72, 128, 112)}});
    Random random(2024);
    nebula(p, random);
    stars(p, random, QRectF(0, 0, 800, Horizon - 40), 520);
    gasGiant(p, QPointF(668, 262), 96);
    moon(p, QPointF(118, 214), 24);
    // Where the ship is bound: a bright star low over the pad.
    glow(p, Destination, 26, QColor(190, 230, 255), 0.55);
    rays(p, Destination, 1.5, 16, 4, 0, withAlpha(QColor(220, 240, 255), 0.8), 0.9);
    rays(p, Destination, 1.0, 8, 4, 45, withAlpha(QColor(220, 240, 255), 0.5), 0.6);
    // Far mountains in the glow of the air, then nearer, darker ridges.
    Random ridges(31);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 78, 78));
    p.drawPath(ridgePath(800, Horizon - 4, 42, Horizon + 2, 0.5, ridges, 7));
    haze(p, QRectF(0, Horizon - 50, 800, 60), QColor(110, 170, 150), 0.3);
    p.setBrush(QColor(22, 40, 44));
    p.drawPath(ridgePath(800, Horizon + 1, 20, Horizon + 3, 0.8, ridges, 12));
    baseSkyline(p, random);
    spaceportGround(p, random);
    gantry(p, QPointF(228, Horizon + 22), 196, 34, random);
    gantry(p, QPointF(596, Horizon + 16), 132, 24, random);
    return image;
}

namespace {

// The ship is drawn on the grid of its stored picture's window size.
constexpr QSizeF ShipUnits(659, 335);
constexpr double ShipMiddle = 329.5;

const Material ShipHull{QColor(150, 156, 160), 0.55};
const Material ShipDark{QColor(74, 80, 86), 0.5};

// Seen from behind: a broad delta with drooping wingtips, the rounded tail of the hull,
// a tall fin, and the engine bells facing us.
void shipParts(Relief& r)
{
    const double m = ShipMiddle;
    // Wings, thin slabs that droop towards their tips, with a fin on each tip.
    for (int side : {-1, 1}) {
        const QPainterPath wing = polygonPath({{m + side * 60, 108}, {m + side * 300, 166}, {m + side * 318, 186},
                                               {m + side * 300, 192}, {m + side * 60, 150}});
        r.part(wing, ShipHull, Rise::slope(QPointF(m + side * 60, 130), QPointF(m + side * 318, 180), 1.0, 0.35));
        r.part(polygonPath({{m + side * 296, 168}, {m + side * 306, 128}, {m + side * 316, 130}, {m + side * 318, 186}}),
               ShipDark, Rise::flat(0.6));
        r.paint(polygonPath({{m + side * 150, 132}, {m + side * 240, 154}, {m + side * 240, 160}, {m + side * 150, 139}}),
                Leader.colour);
        // Wing engines.
        const QPointF pod(m + side * 178, 158);
        r.part(circlePath(pod, 17), ShipDark, Rise::dome(pod, 17, 0.8, 1.3));
        r.part(circlePath(pod, 11), Gunmetal, Rise::torus(pod, 6, 11, 0.9, 1.4));
    }
    // The hull's tail, a rounded bulkhead, and the fin above it.
    const QPainterPath hull = ellipsePath(QPointF(m, 132), 76, 64);
    r.part(hull, ShipHull, Rise::dome(QPointF(m, 132), 76, 0.9, 2.2));
    r.part(polygonPath({{m - 9, 74}, {m - 4, 10}, {m + 4, 10}, {m + 9, 74}}), ShipHull, Rise::tube(QPointF(m - 9, 40), QPointF(m + 9, 40), 1.4, 2.1));
    r.paint(polygonPath({{m - 5, 30}, {m + 5, 30}, {m + 6, 44}, {m - 6, 44}}), Leader.colour);
    // A collar of armour plates round the engines.
    r.part(ellipsePath(QPointF(m, 150), 58, 40), ShipDark, Rise::dome(QPointF(m, 150), 58, 1.6, 2.4));
    // Three engine bells: the main one in the middle, two below it to the sides.
    const QPointF bells[] = {{m, 140}, {m - 34, 168}, {m + 34, 168}};
    const double radii[] = {26, 19, 19};
    for (int i = 0; i < 3; ++i) {
        r.part(circlePath(bells[i], radii[i]), Steel, Rise::torus(bells[i], radii[i] * 0.62, radii[i], 2.0, 2.6));
        r.part(circlePath(bells[i], radii[i] * 0.62), Material{QColor(40, 30, 26), 0.2}, Rise::flat(1.8));
    }
    cornerScrews(r, QRectF(m - 70, 90, 140, 80), 8, 2.2, 2.3);
}

// Plumes of the five engines: a white-blue core in each bell, a flame streaming down
// towards the ground we watch from, brighter and longer as it flickers.
void shipFire(QPainter& p, int frameNo)
{
    const double m = ShipMiddle;
    Random random(900 + static_cast<std::uint64_t>(frameNo));
    const double flicker = 0.85 + 0.15 * std::sin(frameNo * 1.9 + 0.4);
    struct Engine {
        QPointF at;
        double radius;
    };
    const Engine engines[] = {{{m, 140}, 16}, {{m - 34, 168}, 12}, {{m + 34, 168}, 12}, {{m - 178, 158}, 7}, {{m + 178, 158}, 7}};
    p.save();
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const Engine& e : engines) {
        const double length = (335 - e.at.y()) * random.uniform(0.75, 1.0) * flicker;
        // The plume starts round inside the bell and narrows to a point far below it.
        const double w = e.radius * 0.85;
        QPainterPath plume(e.at + QPointF(-w, 0));
        plume.arcTo(QRectF(e.at.x() - w, e.at.y() - w, 2 * w, 2 * w), 180, -180);
        plume.cubicTo(e.at + QPointF(w * 1.4, length * 0.3), e.at + QPointF(w * 0.5, length * 0.75), e.at + QPointF(0, length));
        plume.cubicTo(e.at + QPointF(-w * 0.5, length * 0.75), e.at + QPointF(-w * 1.4, length * 0.3), e.at + QPointF(-w, 0));
        plume.closeSubpath();
        QLinearGradient g(e.at, e.at + QPointF(0, length));
        g.setColorAt(0.0, QColor(210, 225, 255, 200));
        g.setColorAt(0.15, QColor(130, 170, 255, 170));
        g.setColorAt(0.45, QColor(255, 140, 60, 130));
        g.setColorAt(1.0, QColor(200, 60, 20, 0));
        p.setBrush(g);
        p.drawPath(plume);
        // Shock diamonds down the core of the plume.
        for (int k = 1; k <= 3; ++k) {
            const QPointF d = e.at + QPointF(0, length * (0.12 + 0.14 * k) + random.uniform(-3, 3));
            p.setBrush(QColor(255, 236, 200, static_cast<int>(150 / k)));
            p.drawPath(polygonPath({d + QPointF(0, -e.radius * 0.5), d + QPointF(e.radius * 0.35, 0), d + QPointF(0, e.radius * 0.5),
                                    d + QPointF(-e.radius * 0.35, 0)}));
        }
        glow(p, e.at, e.radius * 2.2, QColor(170, 210, 255), 0.9 * flicker);
    }
    p.restore();
    // Navigation lamps on the wingtip fins blink with every other pair of frames.
    if (frameNo % 4 < 2) {
        lamp(p, QPointF(m - 312, 134), 3.5, SignalRed);
        lamp(p, QPointF(m + 312, 134), 3.5, SignalGreen);
    }
    lamp(p, QPointF(m, 12), 2.5, frameNo % 2 ? QColor(255, 255, 230) : QColor(255, 120, 90));
}

}  // namespace

QImage drawShip(const Frame& frame, int frameNo)
{
    const Frame units{frame.pixels, ShipUnits};
    Relief relief(units);
    shipParts(relief);
    Lighting lighting = Lighting::flat(0.6, 0.9);
    QImage image = relief.render(lighting);
    QPainter p;
    beginUnits(p, image, ShipUnits);
    shipFire(p, frameNo);
    return image;
}

namespace {

constexpr QSizeF EndUnits(400, 400);

// A spiral galaxy seen at a slant: thousands of stars along two arms round a hot core.
void galaxy(QPainter& p, QPointF centre, double radius, double tilt, Random& random)
{
    p.save();
    p.translate(centre);
    p.rotate(-24);
    p.scale(1.0, tilt);
    p.setPen(Qt::NoPen);
    QRadialGradient disc(QPointF(0, 0), radius);
    disc.setColorAt(0, QColor(255, 226, 180, 150));
    disc.setColorAt(0.25, QColor(140, 120, 160, 70));
    disc.setColorAt(0.7, QColor(50, 70, 120, 30));
    disc.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(disc);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    for (int i = 0; i < 2600; ++i) {
        const int arm = i % 2;
        const double t = std::pow(random.uniform(), 0.8);
        const double angle = arm * M_PI + t * 3.6 * M_PI / 1.4 + random.uniform(-0.35, 0.35) * (1.1 - t);
        const double d = radius * (0.08 + 0.92 * t) + random.uniform(-8, 8);
        const QPointF at(d * std::cos(angle), d * std::sin(angle));
        const QColor c = mix(QColor(255, 220, 170), QColor(150, 190, 255), t);
        p.setBrush(withAlpha(c, random.uniform(0.25, 0.9) * (1.0 - 0.5 * t)));
        const double s = random.uniform(0.3, 1.0);
        p.drawEllipse(at, s, s);
    }
    p.restore();
    glow(p, centre, radius * 0.32, QColor(255, 214, 160), 0.9);
    glow(p, centre, radius * 0.1, QColor(255, 250, 235), 1.0);
}

// The sights of the machine that thinks: rings and ticks, and red marks on the star
// systems it holds, joined by its lines.
void machineSights(QPainter& p, QPointF centre, Random& random)
{
    p.save();
    const QColor green(90, 255, 150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(green, 0.45), 1.2));
    for (double r : {150.0, 172.0}) {
        for (int q = 0; q < 4; ++q) p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), (q * 90 + 10) * 16, 70 * 16);
    }
    for (int tick = 0; tick < 72; ++tick) {
        const double a = qDegreesToRadians(tick * 5.0);
        const double inner = tick % 6 == 0 ? 176 : 180;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * inner, centre + QPointF(std::cos(a), std::sin(a)) * 186);
    }
    p.setPen(QPen(withAlpha(green, 0.25), 1));
    p.drawLine(QPointF(centre.x() - 196, centre.y()), QPointF(centre.x() - 120, centre.y()));
    p.drawLine(QPointF(centre.x() + 120, centre.y()), QPointF(centre.x() + 196, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 196), QPointF(centre.x(), centre.y() - 120));
    p.drawLine(QPointF(centre.x(), centre.y() + 120), QPointF(centre.x(), centre.y() + 196));
    // Captured systems.
    QPointF previous;
    for (int i = 0; i < 7; ++i) {
        const double a = random.uniform(0, 2 * M_PI), d = random.uniform(40, 130);
        const QPointF at = centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.6);
        if (i > 0) {
            p.setPen(QPen(withAlpha(SignalRed, 0.35), 0.8, Qt::DashLine));
            p.drawLine(previous, at);
        }
        p.setPen(QPen(withAlpha(SignalRed, 0.9), 1.1));
        p.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
        glow(p, at, 7, SignalRed, 0.7);
        previous = at;
    }
    p.restore();
}

}  // namespace

QImage drawEndPicture(const Frame& frame)
{
    QImage image = blankImage(frame.pixels);
    image.fill(Qt::black);
    QPainter p;
    beginUnits(p, image, EndUnits);
    Random random(1917);
    stars(p, random, QRectF(0, 0, 400, 400), 380, 0.8);
    nebula(p, random);
    galaxy(p, QPointF(200, 200), 170, 0.45, random);
    machineSights(p, QPointF(200, 200), random);
    // The edges sink into the black of the screen around the picture.
    QRadialGradient vignette(QPointF(200, 200), 285);
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 255));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 255));
    p.fillRect(QRectF(0, 0, 400, 400), vignette);
    return image;
}

QImage drawIcon(const Frame& frame)
{
    // A round steel badge holding a radar screen, with the game's own tank on it.
    constexpr QSizeF units(100, 100);
    const QPointF c(50, 50);
    Relief badge(Frame{frame.pixels, units});
    badge.part(circlePath(c, 48), Gunmetal, Rise::torus(c, 38, 48, 0.4, 0.9));
    badge.part(circlePath(c, 39), Material{QColor(30, 34, 34), 0.3}, Rise::flat(0.3));
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(i * 45.0 + 22.5);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 43.5;
        badge.part(circlePath(at, 1.8), Steel, Rise::dome(at, 1.8, 0.9, 1.2));
    }
    QImage image = badge.render(Lighting::flat(0.7, 0.6));
    QPainter p;
    beginUnits(p, image, units);
    QRadialGradient screen(c, 38);
    screen.setColorAt(0, QColor(20, 70, 46));
    screen.setColorAt(1, QColor(6, 24, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawEllipse(c, 37.5, 37.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(QColor(90, 255, 150), 0.45), 0.8));
    for (double r : {13.0, 25.0}) p.drawEllipse(c, r, r);
    QConicalGradient sweep(c, 60);
    sweep.setColorAt(0, withAlpha(QColor(120, 255, 160), 0.5));
    sweep.setColorAt(0.2, withAlpha(QColor(120, 255, 160), 0.0));
    sweep.setColorAt(1, withAlpha(QColor(120, 255, 160), 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(sweep);
    p.drawEllipse(c, 37.5, 37.5);
    glow(p, c + QPointF(22, -14), 4, SignalRed, 1.0);
    // The tank of the battlefield, turned towards the upper right.
    const QSize tankPixels(frame.pixels.width() * 62 / 100, frame.pixels.height() * 62 / 100);
    const QImage tank = drawTank(Frame{tankPixels, QSizeF(100, 100)}, 1);
    p.drawImage(QRectF(19, 19, 62, 62), tank);
    return image;
}

}  // namespace zorgant::assetgen
