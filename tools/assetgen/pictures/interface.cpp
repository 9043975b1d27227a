// Pictures of the screens rather than the battlefield: the title, the mouse cursor, the
// side panel's blinking radar, selection frames and the move-order marker.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include <QConicalGradient>

#include <algorithm>
#include <utility>

#include "families.h"
#include "machine.h"
#include "noise.h"
#include "paint_kit.h"
#include "palette.h"
#include "relief.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// The menu pictures are drawn on a 400 x 300 grid whatever their stored size.
constexpr QSizeF PanelUnits(400, 300);

// Scatters `count` dots over the whole width but only the top 70% of the 400 x 300 grid, so no
// star falls below y = 210. Each star uses four draws from the shared generator: position,
// brightness and colour mix.
void starField(QPainter& p, Random& random, int count)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.uniform(0, PanelUnits.width()), random.uniform(0, PanelUnits.height() * 0.7));
        // Brightness sets both opacity and size. The radius runs from 0.5 + 0.25 * 0.7 = 0.675 up
        // to 1.2. Only stars above 0.93, roughly the top 9% of the 0.25..1 range, also get a glow.
        const double bright = random.uniform(0.25, 1.0);
        p.setBrush(withAlpha(mix(QColor(170, 190, 255), QColor(255, 240, 210), random.uniform()), bright));
        p.drawEllipse(at, 0.5 + bright * 0.7, 0.5 + bright * 0.7);
        if (bright > 0.93) glow(p, at, 5, QColor(200, 215, 255), 0.5);
    }
    p.restore();
}

// The planet rises from the bottom edge, lit from the top-left like everything else.
void planet(QPainter& p, QPointF centre, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The air halo is drawn before the body so that the body covers its inner part. With the
    // gradient radius at 1.08 r, the stops fall at 0.972 r (clear), 1.0044 r (brightest) and 1.08
    // r (clear), so the glow straddles the disc's edge.
    QRadialGradient air(centre, radius * 1.08);
    air.setColorAt(0.90, withAlpha(QColor(90, 200, 190), 0.0));
    air.setColorAt(0.93, withAlpha(QColor(110, 220, 200), 0.55));
    air.setColorAt(1.0, withAlpha(QColor(60, 160, 170), 0.0));
    p.setBrush(air);
    p.drawEllipse(centre, radius * 1.08, radius * 1.08);
    // The gradient's focus is moved up-left by (0.35 r, 0.55 r) and reaches 1.3 r, so the bright
    // spot sits near the top-left rim and the lower-right falls almost to black.
    QRadialGradient body(centre + QPointF(-radius * 0.35, -radius * 0.55), radius * 1.3);
    body.setColorAt(0.0, QColor(104, 124, 86));
    body.setColorAt(0.35, QColor(52, 72, 58));
    body.setColorAt(0.7, QColor(18, 28, 28));
    body.setColorAt(1.0, QColor(8, 12, 14));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    // Cloud bands and continents as soft, clipped strokes.
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // Clipping to the disc keeps the bands out of the halo. The `restore` at the end of the
    // function drops the clip again.
    p.setClipPath(disc);
    // A fixed seed, separate from the caller's generator, gives the same bands on every run,
    // whatever the star count.
    Random random(42);
    for (int i = 0; i < 9; ++i) {
        // Bands start between 4% and 35% of the radius below the disc's top. For the title's
        // planet (centre y 560, radius 360) that is y 214.4 to 326.
        const double y = centre.y() - radius + random.uniform(0.04, 0.35) * radius;
        const double x = centre.x() + random.uniform(-0.8, 0.5) * radius;
        QPainterPath band;
        band.moveTo(x, y);
        band.cubicTo(x + 40, y - random.uniform(2, 8), x + 90, y + random.uniform(2, 8), x + random.uniform(120, 200),
                     y + random.uniform(-4, 4));
        p.setPen(QPen(withAlpha(QColor(200, 220, 190), random.uniform(0.04, 0.09)), random.uniform(3, 9),
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(band);
    }
    p.restore();
}

// A tank in profile on the horizon, black against the glowing air.
void horizonTank(QPainter& p, QPointF ground, double size)
{
    p.save();
    // The silhouette is modelled 40 units wide, with its ground line at y = 0 and the hull above
    // it. Scaling by size / 40 means a size of 40 draws it 1:1, and the barrel (x 8..34) points
    // right.
    p.translate(ground);
    p.scale(size / 40.0, size / 40.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 8, 8));
    p.drawPath(polygonPath({{-20, 0}, {-22, -5}, {-17, -10}, {19, -10}, {23, -5}, {20, 0}}));
    p.drawPath(polygonPath({{-12, -10}, {-9, -17}, {8, -17}, {12, -10}}));
    p.drawRect(QRectF(8, -15, 26, 2.4));
    p.drawRect(QRectF(-6, -20, 1.2, 4));
    p.restore();
}

// Four 66° arcs start at 12°, 102°, 192° and 282°, leaving 24° gaps centred on the axes. drawArc
// takes angles in sixteenths of a degree, hence the `* 16`.
void reticle(QPainter& p, QPointF centre, double radius)
{
    p.save();
    QPen pen(withAlpha(QColor(120, 230, 200), 0.35), 1.4);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    for (int quarter = 0; quarter < 4; ++quarter) p.drawArc(box, (quarter * 90 + 12) * 16, 66 * 16);
    // There are 36 ticks, one every 10°. Every ninth tick (0°, 90°, 180°, 270°) starts at radius +
    // 2 instead of radius + 5, so it is longer. All ticks end at radius + 8.
    for (int tick = 0; tick < 36; ++tick) {
        const double a = qDegreesToRadians(tick * 10.0);
        const double inner = radius + (tick % 9 == 0 ? 2 : 5);
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * inner,
                   centre + QPointF(std::cos(a), std::sin(a)) * (radius + 8));
    }
    p.restore();
}

// Maps the text's bounding box exactly onto `into`, scaling x and y separately, so the letters are
// stretched to fill it rather than keeping their shape. The transforms apply from the last call
// backwards: move the box centre to the origin, scale, then move to `into`'s centre. The 64-point
// size only affects outline detail.
QPainterPath titleText(const QString& text, const QRectF& into)
{
    QFont font("DejaVu Sans", 64, QFont::Black);
    font.setStretch(QFont::SemiCondensed);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    QTransform fit;
    fit.translate(into.center().x(), into.center().y());
    fit.scale(into.width() / b.width(), into.height() / b.height());
    fit.translate(-b.center().x(), -b.center().y());
    return fit.map(path);
}

// The relief is laid out on the 400 x 300 grid at `frame.pixels`, so its image lines up with
// drawTitle's when drawn at pixel (0,0). A backing made of the 7-unit outline joined with the
// letters sits at rise 0.25, and the letters stand above it at 0.55. The face gradient spans y
// 96..170, matching the rectangle (96 + 74). Its sharp step between 0.48 and 0.52 draws a horizon
// line across the letters.
QImage titleLetters(const Frame& frame)
{
    Relief relief(Frame{frame.pixels, PanelUnits});
    const QPainterPath letters = titleText(QString::fromUtf8("ЗОРГАНТ"), QRectF(22, 96, 356, 74));
    relief.part(strokePath(letters, 7.0).united(letters), Gunmetal, Rise::flat(0.25));
    relief.part(letters, Steel, Rise::flat(0.55));
    QLinearGradient face(0, 96, 0, 170);
    face.setColorAt(0.0, QColor(236, 234, 222));
    face.setColorAt(0.48, QColor(176, 180, 176));
    face.setColorAt(0.52, QColor(120, 124, 122));
    face.setColorAt(1.0, QColor(168, 150, 120));
    relief.paint(letters, face);
    Lighting lighting = Lighting::flat(0.9, 1.2);
    lighting.groundShadow = true;
    lighting.shadowLength = 0.25;
    return relief.render(lighting);
}

// A corner bracket: two arms meeting at `corner`, pointing along dx and dy.
void bracket(QPainter& p, QPointF corner, double dx, double dy, double arm, double width, const QColor& colour)
{
    // The path runs from the end of the horizontal arm to the corner, then down the vertical arm.
    // It is stroked twice: first dark and 1.6 units wider, then in `colour`, leaving a 0.8-unit
    // outline on each side. The miter join keeps the corner square.
    QPainterPath path(corner + QPointF(dx * arm, 0));
    path.lineTo(corner);
    path.lineTo(corner + QPointF(0, dy * arm));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(8, 10, 8, 200), width + 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
}

void radarScreen(QPainter& p, QPointF c, double radius, double sweep, bool blink)
{
    QRadialGradient crt(c, radius);
    crt.setColorAt(0, QColor(16, 52, 36));
    crt.setColorAt(1, QColor(6, 20, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(crt);
    p.drawEllipse(c, radius, radius);
    QPen grid(withAlpha(QColor(90, 220, 140), 0.35), 1.0);
    p.setPen(grid);
    p.setBrush(Qt::NoBrush);
    for (double f : {0.33, 0.66, 1.0}) p.drawEllipse(c, radius * f, radius * f);
    p.drawLine(c - QPointF(radius, 0), c + QPointF(radius, 0));
    p.drawLine(c - QPointF(0, radius), c + QPointF(0, radius));
    // The sweep leaves a fading wedge behind it.
    QConicalGradient trail(c, -sweep);
    trail.setColorAt(0, withAlpha(QColor(120, 255, 160), 0.55));
    trail.setColorAt(0.18, withAlpha(QColor(120, 255, 160), 0.0));
    trail.setColorAt(1, withAlpha(QColor(120, 255, 160), 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawEllipse(c, radius, radius);
    const double a = qDegreesToRadians(-sweep);
    p.setPen(QPen(QColor(200, 255, 210), 1.6));
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * radius);
    // A fixed seed puts the seven blips in the same places in every frame; only the sweep and the
    // blink differ. The first three are red and drop to 40% on frames where `blink` is false. The
    // rest stay green at full strength.
    Random random(12);
    for (int i = 0; i < 7; ++i) {
        const double ba = random.uniform(0, 360), bd = random.uniform(0.2, 0.9) * radius;
        // Adding 720 keeps fmod's argument positive, so `behind` stays within 0..360. Example:
        // sweep 35 and blip 100 give 655 mod 360 = 295, and the weight is max(0.15, 1 − 295/300) =
        // 0.15.
        const double behind = std::fmod(sweep - ba + 720.0, 360.0);  // degrees since the sweep passed
        const QPointF at = c + QPointF(std::cos(qDegreesToRadians(-ba)), std::sin(qDegreesToRadians(-ba))) * bd;
        const QColor colour = i < 3 ? SignalRed : QColor(140, 255, 170);
        glow(p, at, 5, colour, std::max(0.15, 1.0 - behind / 300.0) * (blink || i >= 3 ? 1.0 : 0.4));
    }
}

}  // namespace

// Any nonzero `blink` selects the second frame. Its sweep is at 35° instead of 215°, half a turn
// apart, and its lamp is larger and red. The bezel is rendered at pixel size, so it is drawn with
// the transform cleared, and then the unit grid is restored for the screen.
QImage drawPanelRadar(const Frame& frame, int blink)
{
    QImage image = blankImage(frame.pixels);
    image.fill(QColor(20, 22, 22));
    QPainter p;
    beginUnits(p, image, PanelUnits);
    Relief bezel(Frame{frame.pixels, PanelUnits});
    bezel.part(rectPath(QRectF(0, 0, 400, 300), 10), Material{QColor(70, 74, 74), 0.45}, Rise::flat(0.3));
    bezel.part(circlePath(QPointF(150, 150), 128), Material{QColor(40, 42, 42), 0.5}, Rise::dome(QPointF(150, 150), 128, 0.5, 0.35));
    bezel.part(rectPath(QRectF(296, 20, 88, 260), 6), Material{QColor(40, 42, 42), 0.3}, Rise::flat(0.15));
    cornerScrews(bezel, QRectF(0, 0, 400, 300), 12, 4, 0.3);
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, bezel.render(Lighting::flat(0, 1.5)));
    p.restore();
    radarScreen(p, QPointF(150, 150), 116, blink ? 35 : 215, blink != 0);
    // Signal bars and a lamp that blinks with the frames.
    for (int i = 0; i < 8; ++i) {
        // With blink 0, bars 0–4 are lit. With blink 1, the shift of 3 gives (i + 3) % 8 < 5,
        // which lights bars 0, 1, 5, 6 and 7. Bar i sits at y = 250 − 24i and narrows by 4 per
        // step.
        const bool on = (i + blink * 3) % 8 < 5;
        p.setBrush(on ? QColor(110, 240, 150) : QColor(30, 60, 40));
        p.drawRect(QRectF(310, 250 - i * 24, 60 - i * 4, 16));
    }
    lamp(p, QPointF(340, 40), blink ? 5 : 3, blink ? SignalRed : QColor(120, 30, 20));
    return image;
}

// This picture uses the frame's own units rather than a fixed grid. Each arm is 22% of the shorter
// side, so a 100 x 60 frame gets 13.2-unit arms. The signs passed to `bracket` point each pair of
// arms inward from a corner inset by 4.
QImage drawSelection(const Frame& frame, const QColor& colour)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, frame.units);
    const double inset = 4, arm = std::min(frame.units.width(), frame.units.height()) * 0.22;
    const double w = frame.units.width(), h = frame.units.height(), width = 3.2;
    bracket(p, QPointF(inset, inset), 1, 1, arm, width, colour);
    bracket(p, QPointF(w - inset, inset), -1, 1, arm, width, colour);
    bracket(p, QPointF(inset, h - inset), 1, -1, arm, width, colour);
    bracket(p, QPointF(w - inset, h - inset), -1, -1, arm, width, colour);
    return image;
}

QImage drawOrderMarker(const Frame& frame)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, QSizeF(100, 100));
    const QPointF c(50, 50);
    // Each shape is drawn twice, first thick and dark, then thin and green, to give it an outline.
    // The 60° arcs of the radius-28 ring leave 30° gaps centred on the axes. The ticks, running 18
    // to 34 from the centre, cross the ring inside those gaps.
    for (const auto& [pen, colour] : {std::pair{5.0, QColor(8, 10, 8, 170)}, std::pair{2.6, QColor(120, 255, 150)}}) {
        p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        for (int q = 0; q < 4; ++q) p.drawArc(QRectF(22, 22, 56, 56), (q * 90 + 15) * 16, 60 * 16);
        for (int q = 0; q < 4; ++q) {
            const double a = qDegreesToRadians(q * 90.0);
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * 18, c + d * 34);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 10, 8, 170));
    p.drawEllipse(c, 4.2, 4.2);
    p.setBrush(QColor(180, 255, 190));
    p.drawEllipse(c, 2.6, 2.6);
    return image;
}

// The drawing order sets the layering: the planet covers the lower stars, then come the tank,
// reticle and orange glow, and the title goes on top. With centre y 560 and radius 360, the rim at
// x = 318 lies at 560 − √(360² − 118²) ≈ 219.9, so the tank's ground line at 221 sits on it.
QImage drawTitle(const Frame& frame)
{
    QImage image = blankImage(frame.pixels);
    image.fill(Qt::black);
    QPainter p;
    beginUnits(p, image, PanelUnits);
    Random random(1985);
    starField(p, random, 110);
    planet(p, QPointF(200, 560), 360);
    horizonTank(p, QPointF(318, 221), 40);
    reticle(p, QPointF(200, 132), 96);
    glow(p, QPointF(200, 134), 150, QColor(255, 110, 30), 0.35);
    // titleLetters returns a pixel-sized image, so the unit transform must be cleared before
    // drawing it.
    p.resetTransform();
    p.drawImage(0, 0, titleLetters(frame));
    return image;
}

QImage drawCursor(const Frame& frame)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, QSizeF(100, 100));
    // An arrowhead with a notched tail; the tip is the hotspot at the top-left pixel.
    const QPointF tip(3.2, 3.2), wing(80, 40), notch(46, 47), tail(40, 80);
    const QPainterPath head = polygonPath({tip, wing, notch, tail});
    p.setPen(QPen(QColor(8, 10, 8), 6.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    // Two facets split along the ridge: the one facing the light is pale, the other steel.
    p.setPen(Qt::NoPen);
    QLinearGradient lit(tip, notch);
    lit.setColorAt(0, QColor(255, 255, 248));
    lit.setColorAt(1, QColor(206, 214, 204));
    p.setBrush(lit);
    p.drawPath(polygonPath({tip, notch, tail}));
    QLinearGradient dark(tip, wing);
    dark.setColorAt(0, QColor(190, 200, 192));
    dark.setColorAt(1, QColor(120, 132, 126));
    p.setBrush(dark);
    p.drawPath(polygonPath({tip, wing, notch}));
    p.setBrush(QColor(255, 140, 30));
    p.drawPath(polygonPath({{52, 40}, {64, 40.5}, {50, 44}}));
    p.setPen(QPen(QColor(8, 10, 8), 1.6));
    // This thin dark line redraws the ridge, where the two facets meet along tip → notch.
    p.drawLine(tip, notch);
    return image;
}

}  // namespace zorgant::assetgen
