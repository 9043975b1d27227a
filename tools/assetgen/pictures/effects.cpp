// Explosions and hit sparks: short animations of light drawn over the battle.
#include <QRadialGradient>

#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "paint_kit.h"
#include "palette.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// Sparks flying out from the hit, longer and further out as the burst opens.
void sparkTrails(QPainter& p, QPointF centre, Random& random, int count, double from, double to, const QColor& colour,
                 double width)
{
    // Saving and restoring the painter keeps each trail's gradient pen from leaking into the
    // caller's later drawing.
    p.save();
    for (int i = 0; i < count; ++i) {
        // Each trail takes three draws from the shared Random, so the ray count and every later
        // scatter that uses the same generator depend on `count`.
        const double a = random.uniform(0, 2 * M_PI);
        const QPointF dir(std::cos(a), std::sin(a));
        // Both ends are jittered by 0.7 to 1.1. With from 10 and to 46, a trail starts 7 to 11
        // units out and ends 32.2 to 50.6 units out.
        const double near = from * random.uniform(0.7, 1.1), far = to * random.uniform(0.7, 1.1);
        // The gradient runs along the line itself, clear at the inner end and full colour at the
        // outer end, so each spark seems to fly outward.
        QLinearGradient g(centre + dir * near, centre + dir * far);
        g.setColorAt(0, withAlpha(colour, 0));
        g.setColorAt(1, colour);
        p.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * near, centre + dir * far);
    }
    p.restore();
}

// core colours the centre glow, rays and trails, body colours the wide halo and the fading embers'
// trails, rays is the ray count and spin is the turn in degrees passed on to rays.
struct SparkStyle {
    QColor core, body;
    int rays;
    double spin;
};

// Frame 0 the flash, 1 the burst, 2 and later the fading embers.
QImage spark(const Frame& frame, int stage, const SparkStyle& style, std::uint64_t seed)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, QSizeF(100, 100));
    // Adding the stage to the style's base seed gives each stage its own scatter sequence.
    Random random(seed + stage);
    const QPointF c(50, 50);
    switch (stage) {
    case 0:
        // The core glow is drawn after the rays so the flash's centre sits over their inner ends.
        glow(p, c, 34, style.body, 0.9);
        rays(p, c, 4, 42, style.rays, style.spin, withAlpha(style.core, 0.9), 3.2);
        glow(p, c, 14, style.core, 1.0);
        break;
    case 1:
        glow(p, c, 44, style.body, 0.55);
        sparkTrails(p, c, random, 14, 10, 46, style.core, 2.6);
        // Turning the rays 22 degrees past the flash's spin keeps them from landing where the
        // stage 0 rays were.
        rays(p, c, 3, 28, style.rays, style.spin + 22, withAlpha(style.core, 0.7), 2.4);
        glow(p, c, 10, style.core, 0.8);
        break;
    default: {
        // Any stage other than 0 and 1 lands here, including negative ones: stage 2 uses fade 0.9
        // and every other stage uses 0.45.
        const double fade = stage == 2 ? 0.9 : 0.45;
        glow(p, c, 40, style.body, 0.25 * fade);
        sparkTrails(p, c, random, 10, 30, 48, withAlpha(style.body, fade), 1.8);
        // Eight core-coloured ember dots are scattered 18 to 44 units out in random directions.
        for (int i = 0; i < 8; ++i) {
            const double a = random.uniform(0, 2 * M_PI), d = random.uniform(18, 44);
            glow(p, c + QPointF(std::cos(a), std::sin(a)) * d, 4, style.core, fade);
        }
    }
    }
    return image;
}

}  // namespace

QImage drawExplosion(const Frame& frame, int stage)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, QSizeF(100, 100));
    // Every call below uses this one generator in turn, so reordering the draws changes the shapes
    // of every later stroke.
    Random random(800 + stage);
    const QPointF c(50, 50);
    switch (stage) {
    case 0:  // the flash
        glow(p, c, 40, Fire, 0.7);
        fireball(p, c, 18, random, 1.0);
        rays(p, c, 14, 40, 10, 8, withAlpha(QColor(255, 240, 190), 0.8), 2.4);
        break;
    case 1:  // the fireball at its largest
        glow(p, c, 48, Fire, 0.6);
        // Smoke is drawn before the fireball, shifted 4 units down-right, so the flame sits over
        // it.
        smokeCloud(p, c + QPointF(4, 4), 40, random, 0.55, 8);
        fireball(p, c, 34, random, 1.0);
        break;
    case 2:  // burning out into smoke
        smokeCloud(p, c, 44, random, 0.8, 10);
        // Heat 0.55 pulls the fringe toward Smoke and dims the lobes as the fire burns out.
        fireball(p, c + QPointF(-3, -2), 22, random, 0.55);
        break;
    default:  // thinning smoke and a few embers
        smokeCloud(p, c + QPointF(3, 3), 46, random, 0.45, 10);
        // Seven embers are placed within a 52-unit square around the centre.
        for (int i = 0; i < 7; ++i) glow(p, c + QPointF(random.uniform(-26, 26), random.uniform(-26, 26)), 3, Ember, 0.8);
    }
    return image;
}

QImage drawCannonSpark(const Frame& frame, int stage)
{
    // Cannon hits get a white-yellow core, an amber body and eight unturned rays, on base seed 10.
    return spark(frame, stage, SparkStyle{QColor(255, 255, 230), QColor(255, 200, 70), 8, 0}, 10);
}

QImage drawBeamSpark(const Frame& frame, int stage)
{
    // Beam hits get a pale blue-white core, a blue body and six rays turned 15 degrees, on base
    // seed 20.
    return spark(frame, stage, SparkStyle{QColor(235, 245, 255), QColor(90, 150, 255), 6, 15}, 20);
}

QImage drawDeathSpark(const Frame& frame, int stage)
{
    // Violet body with a poisonous green core: nothing else in the battle looks like it.
    return spark(frame, stage, SparkStyle{Toxic, Venom, 5, 36}, 30);
}

QImage drawRocketSpark(const Frame& frame, int stage)
{
    // Stage 2 and later reuse the spark's ember stages. Any stage below 2 gets a fireball instead,
    // with radius 22 only at stage 0 and 34 otherwise.
    if (stage >= 2) return spark(frame, stage, SparkStyle{QColor(255, 220, 140), Fire, 7, 0}, 40);
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, QSizeF(100, 100));
    // Seed 45 + stage is used only for the fireball stages, since the ember stages are seeded 40 +
    // stage inside spark.
    Random random(45 + stage);
    glow(p, QPointF(50, 50), 46, Fire, 0.7);
    fireball(p, QPointF(50, 50), stage == 0 ? 22 : 34, random, 1.0);
    // The trails are drawn after the fireball so they streak over it, and only at stage 1.
    if (stage == 1) sparkTrails(p, QPointF(50, 50), random, 10, 24, 48, QColor(255, 230, 160), 2.2);
    return image;
}

}  // namespace zorgant::assetgen
