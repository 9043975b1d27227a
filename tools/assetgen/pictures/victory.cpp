// The victory pictures, one for each faction: the player's machines on a ridge at
// sunrise over the smoking ruins of the enemy's base. And the defeat slides: the night
// the player's leader machine was destroyed, first the blast, then its burning wreck
// under the eyes of the enemy's machines, the fire flickering from slide to slide.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "effects_kit.h"
#include "families.h"
#include "machine.h"
#include "paint_kit.h"
#include "palette.h"
#include "scene_kit.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

// Both pictures fill a window of 798 x 598 pixels.
constexpr QSizeF SceneUnits(798, 598);
constexpr double W = 798, H = 598;

// ---- Victory ------------------------------------------------------------------------

constexpr QPointF Sun(236, 412);
const QPointF TowardsSun(-1.0, -0.25);  // the light comes from behind the machines, left

void dawnSky(QPainter& p, Random& random)
{
    skyGradient(p, QRectF(0, 0, W, 440), {{0.0, QColor(8, 10, 26)}, {0.35, QColor(30, 32, 62)}, {0.62, QColor(96, 64, 84)},
                                          {0.82, QColor(212, 110, 66)}, {1.0, QColor(255, 196, 120)}});
    p.fillRect(QRectF(0, 439, W, H - 439), QColor(255, 196, 120));
    stars(p, random, QRectF(0, 0, W, 200), 160, 0.7);
    // The sun swells on the horizon, behind thin bands of cloud.
    glow(p, Sun, 420, QColor(255, 140, 60), 0.55);
    glow(p, Sun, 160, QColor(255, 210, 140), 0.8);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 214));
    p.drawEllipse(Sun, 54, 54);
    for (int i = 0; i < 9; ++i) {
        const double y = 250 + i * 19 + random.uniform(-6, 6);
        const double x = random.uniform(-120, 600), w = random.uniform(220, 460);
        QLinearGradient band(x, y, x + w, y);
        const QColor lit = mix(QColor(255, 170, 110), QColor(120, 70, 110), i / 9.0 * 0.5 + std::abs(x + w / 2 - Sun.x()) / 1200);
        band.setColorAt(0, withAlpha(lit, 0));
        band.setColorAt(0.5, withAlpha(lit, 0.55));
        band.setColorAt(1, withAlpha(lit, 0));
        p.setBrush(band);
        p.drawRoundedRect(QRectF(x, y, w, random.uniform(2.5, 6)), 3, 3);
    }
    p.restore();
    // A pale moon high on the right.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 220, 214, 170));
    p.drawEllipse(QPointF(560, 92), 15, 15);
    p.setBrush(QColor(30, 30, 60, 220));
    p.drawEllipse(QPointF(566, 88), 14, 14);
    p.restore();
}

// The enemy's base, beaten: broken walls and a leaning tower on the far right, smoke
// rising from it into the morning.
void ruins(QPainter& p, Random& random)
{
    const QColor far(74, 50, 64);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(far);
    QPainterPath blocks;
    double x = 470;
    while (x < W + 10) {
        const double w = random.uniform(20, 52), h = random.uniform(14, 44);
        QPainterPath block = polygonPath({{x, 432}, {x, 432 - h}, {x + w * 0.3, 432 - h - random.uniform(-6, 8)},
                                          {x + w * 0.55, 432 - h * random.uniform(0.5, 0.9)}, {x + w, 432 - h * random.uniform(0.6, 1.0)}, {x + w, 432}});
        blocks.addPath(block);
        x += w + random.uniform(-4, 12);
    }
    blocks.addPath(polygonPath({{612, 432}, {620, 330}, {640, 326}, {646, 338}, {632, 432}}));  // the leaning tower
    blocks.addPath(rectPath(QRectF(606, 342, 46, 5)));
    blocks.setFillRule(Qt::WindingFill);
    p.drawPath(blocks);
    p.restore();
    Random smoke(8);
    smokeColumn(p, QPointF(560, 420), 300, 16, 0.35, QColor(46, 36, 44), QColor(230, 140, 100), smoke, 0.75);
    smokeColumn(p, QPointF(700, 425), 340, 22, 0.3, QColor(40, 32, 40), QColor(220, 130, 90), smoke, 0.8);
    for (const QPointF fire : {QPointF(560, 424), QPointF(700, 428), QPointF(648, 430)})
        glow(p, fire, 18, QColor(255, 150, 60), 0.9);
}

void victoryGround(QPainter& p, Random& random)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 62, 66));
    p.drawPath(ridgePath(W, 436, 26, 442, 0.4, random, 6));
    haze(p, QRectF(0, 400, W, 60), QColor(255, 170, 120), 0.45);
    p.setBrush(QColor(52, 36, 40));
    p.drawPath(ridgePath(W, 452, 14, H + 2, 0.6, random, 10));
    p.restore();
    // The near ridge the machines stand on, its crest catching the sun.
    QPainterPath ridge(QPointF(-2, H + 2));
    ridge.lineTo(-2, 494);
    ridge.cubicTo(QPointF(140, 470), QPointF(300, 478), QPointF(430, 486));
    ridge.cubicTo(QPointF(560, 494), QPointF(680, 500), QPointF(W + 2, 518));
    ridge.lineTo(W + 2, H + 2);
    ridge.closeSubpath();
    rimLit(p, ridge, QColor(20, 16, 20), QColor(255, 190, 130), TowardsSun, 2.2);
    // Scattered wreckage and craters in the dark foreground.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(random.uniform(0, W), random.uniform(530, 592));
        p.setBrush(QColor(30, 24, 28));
        p.drawEllipse(at, random.uniform(10, 30), random.uniform(2, 5));
        p.setBrush(QColor(8, 6, 8));
        p.drawPath(shardPath(at + QPointF(0, -2), random.uniform(3, 9), random.uniform(2, 5), 0.5, random));
    }
    p.restore();
}

// Where each machine of the line stands, and how big it looks.
struct Post {
    QPointF ground;
    double size;
};
const Post Line[] = {{{96, 486}, 118}, {{222, 478}, 134}, {{552, 497}, 140}, {{690, 508}, 128}};
constexpr Post LeaderPost{{392, 488}, 196};

void leaderWithBanner(QPainter& p)
{
    const QColor body(14, 12, 16), rim(255, 206, 150);
    rimLit(p, leaderProfile(LeaderPost.ground, LeaderPost.size), body, rim, TowardsSun, 2.2);
    rimLit(p, leaderFins(LeaderPost.ground, LeaderPost.size), QColor(70, 14, 16), QColor(255, 120, 100), TowardsSun, 1.6);
    rimLit(p, leaderWheels(LeaderPost.ground, LeaderPost.size), QColor(30, 34, 42), rim, TowardsSun, 1.4);
    // The pods hover on their blue light.
    for (const QPointF& under : {QPointF(-0.30, -0.02), QPointF(0.27, -0.02)})
        glow(p, LeaderPost.ground + under * LeaderPost.size, 22, QColor(120, 200, 255), 0.6);
    // The player's green banner flies from the mast, and its lamp is lit.
    const QPointF top = leaderMastTop(LeaderPost.ground, LeaderPost.size);
    QPainterPath flag(top + QPointF(2, 4));
    flag.cubicTo(top + QPointF(26, -2), top + QPointF(44, 14), top + QPointF(70, 8));
    flag.lineTo(top + QPointF(66, 40));
    flag.cubicTo(top + QPointF(42, 44), top + QPointF(24, 30), top + QPointF(2, 36));
    flag.closeSubpath();
    QLinearGradient cloth(top, top + QPointF(70, 30));
    cloth.setColorAt(0, QColor(40, 150, 70));
    cloth.setColorAt(0.5, QColor(90, 220, 110));
    cloth.setColorAt(1, QColor(30, 110, 60));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawPath(flag);
    p.setBrush(QColor(230, 255, 210, 200));
    p.drawPath(polygonPath({top + QPointF(28, 14), top + QPointF(36, 20), top + QPointF(28, 28), top + QPointF(20, 20)}));
    p.restore();
    lamp(p, top, 3, SignalGreen);
}

void tankLine(QPainter& p)
{
    const QColor body(16, 14, 18), rim(255, 196, 140);
    for (const Post& post : Line) {
        const bool left = post.ground.x() > 500;  // the flanks face outwards
        rimLit(p, tankProfile(post.ground, post.size, left), body, rim, TowardsSun, 1.8);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(34, 30, 34));
        p.drawPath(tankWheels(post.ground, post.size, left));
        p.restore();
    }
}

void spiderLine(QPainter& p)
{
    const QColor body(16, 12, 20), rim(255, 190, 150);
    int i = 0;
    for (const Post& post : Line) {
        const bool left = post.ground.x() > 500;
        rimLit(p, spiderProfile(post.ground, post.size * 1.05, i % 2 ? 0.2 : 0.8, left), body, rim, TowardsSun, 1.2);
        glow(p, spiderEye(post.ground, post.size * 1.05, left), 6, Toxic, 0.9);
        ++i;
    }
}

// ---- Defeat -------------------------------------------------------------------------

constexpr QPointF Wreck(300, 522);
constexpr double WreckSize = 300;
const QPointF TowardsFire(0.3, 1.0);  // the fire below lights the undersides

void nightSky(QPainter& p, Random& random)
{
    skyGradient(p, QRectF(0, 0, W, 470), {{0.0, QColor(6, 4, 8)}, {0.5, QColor(30, 10, 12)}, {0.85, QColor(110, 34, 22)},
                                          {1.0, QColor(170, 60, 26)}});
    p.fillRect(QRectF(0, 469, W, H - 469), QColor(60, 20, 12));
    stars(p, random, QRectF(0, 0, W, 180), 90, 0.45);
}

// The player's base burning on the horizon, its smoke hiding the sky.
void burningBase(QPainter& p, Random& random, int phase)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 14, 12));
    p.drawPath(ridgePath(W, 452, 30, H + 2, 0.5, random, 8));
    p.restore();
    const double fires[] = {90.0, 250.0, 560.0, 720.0};
    Random smoke(60);
    const double drift = phase * 6.0;
    for (const double x : fires) {
        smokeColumn(p, QPointF(x + drift * 0.3, 440 - drift), 380, 26, 0.25, QColor(22, 14, 14), QColor(200, 80, 40), smoke, 0.8);
    }
    Random flicker(300 + static_cast<std::uint64_t>(phase));
    for (const double x : fires) sideFlames(p, QPointF(x, 470), 44, 54, flicker, 0.8);
    // The burnt-out shells of the buildings stand in front of their fires.
    QPainterPath shells;
    for (double x = 20; x < W; x += random.uniform(60, 120)) {
        const double w = random.uniform(30, 60), h = random.uniform(18, 40);
        shells.addPath(polygonPath({{x, 462}, {x + 3, 456 - h}, {x + w * 0.4, 456 - h * 0.7}, {x + w * 0.6, 456 - h},
                                    {x + w, 456 - h * 0.5}, {x + w, 462}}));
    }
    shells.addPath(ridgePath(W, 462, 6, H + 2, 0.8, random, 16));
    shells.setFillRule(Qt::WindingFill);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 6, 6));
    p.drawPath(shells);
    p.restore();
}

// The enemy's machines watch from the ridge on the right, their eyes glowing.
void watchers(QPainter& p, int phase)
{
    const QColor body(8, 4, 6), rim(230, 90, 40);
    const double pulse = 0.6 + 0.4 * std::sin(phase * 2.1);
    const Post posts[] = {{{600, 452}, 88}, {{676, 456}, 104}, {{760, 450}, 80}};
    int i = 0;
    for (const Post& post : posts) {
        rimLit(p, spiderProfile(post.ground, post.size, i == 1 ? 0.3 : 0.7, true), body, rim, TowardsFire, 1.0);
        glow(p, spiderEye(post.ground, post.size, true), 7, SignalRed, pulse);
        ++i;
    }
}

void defeatGround(QPainter& p, Random& random)
{
    QPainterPath ground(QPointF(-2, H + 2));
    ground.lineTo(-2, 480);
    ground.cubicTo(QPointF(200, 470), QPointF(500, 490), QPointF(W + 2, 476));
    ground.lineTo(W + 2, H + 2);
    ground.closeSubpath();
    p.save();
    QLinearGradient earth(0, 470, 0, H);
    earth.setColorAt(0, QColor(44, 18, 12));
    earth.setColorAt(1, QColor(10, 4, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(earth);
    p.drawPath(ground);
    for (int i = 0; i < 18; ++i) {
        const QPointF at(random.uniform(0, W), random.uniform(500, 594));
        p.setBrush(QColor(6, 2, 2, 200));
        p.drawPath(shardPath(at, random.uniform(4, 14), random.uniform(2, 5), 0.6, random));
    }
    p.restore();
}

void embers(QPainter& p, Random& random, int count)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(Wreck.x() + random.uniform(-220, 260), Wreck.y() - random.uniform(20, 420));
        const double s = random.uniform(0.6, 1.8);
        p.setBrush(withAlpha(mix(QColor(255, 220, 120), QColor(255, 90, 30), random.uniform()), random.uniform(0.5, 1.0)));
        p.drawEllipse(at, s, s);
    }
    p.restore();
}

void burningWreck(QPainter& p, int phase)
{
    Random fire(700 + static_cast<std::uint64_t>(phase));
    // The fire inside the hull rises out of it (its roots hidden by the hull) and
    // lights the ground round it.
    glow(p, Wreck + QPointF(0, -10), 260, QColor(255, 110, 40), 0.5);
    smokeColumn(p, Wreck + QPointF(-30, -110), 430, 34, 0.45, QColor(20, 12, 12), QColor(255, 110, 50), fire, 0.9);
    sideFlames(p, Wreck + QPointF(-40, -80), 150, 240, fire, 1.0);
    sideFlames(p, Wreck + QPointF(250, -30), 60, 90, fire, 0.85);
    rimLit(p, leaderWreckProfile(Wreck, WreckSize), QColor(12, 7, 7), QColor(255, 130, 60), TowardsFire, 2.2);
    rimLit(p, leaderWreckFins(Wreck, WreckSize), QColor(46, 10, 10), QColor(255, 110, 60), TowardsFire, 1.6);
    rimLit(p, leaderWreckWheels(Wreck, WreckSize), QColor(24, 14, 12), QColor(255, 130, 60), TowardsFire, 1.4);
    // Fire shows through the smashed dome.
    glow(p, Wreck + QPointF(0.04 * WreckSize, -0.40 * WreckSize), 40, QColor(255, 170, 60), 0.9);
    embers(p, fire, 90);
}

// The blast that destroyed the leader machine: a white-hot ball boiling up into smoke,
// a wave of dust racing out along the ground, the scene burnt into silhouettes.
void blast(QPainter& p)
{
    const QPointF heart = Wreck + QPointF(10, -110);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    glow(p, heart, 760, QColor(255, 110, 40), 0.75);
    glow(p, heart, 340, QColor(255, 200, 120), 0.9);
    p.restore();
    Random random(4242);
    // Dark, boiling smoke round the fire, then the fire.
    smokeCloud(p, heart + QPointF(0, -60), 260, random, 0.55, 14);
    QRadialGradient dust(Wreck + QPointF(0, 0), 420);
    dust.setColorAt(0, QColor(255, 200, 140, 200));
    dust.setColorAt(0.6, QColor(200, 110, 60, 120));
    dust.setColorAt(1, QColor(120, 50, 30, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(dust);
    p.drawEllipse(Wreck, 420, 70);
    p.restore();
    // The fireball boils up as a mushroom: a column of smaller balls from the ground,
    // a wide cap of larger ones rolling over at the top, the hottest in the middle.
    for (int i = 0; i < 7; ++i) {
        const double up = i / 6.0;
        fireball(p, Wreck + QPointF(random.uniform(-25, 25), -20 - up * 120), 46 + 20 * up, random, 0.75 + 0.2 * up);
    }
    for (int i = 0; i < 11; ++i) {
        const double a = M_PI * (0.1 + 0.8 * i / 10.0);
        const QPointF at = heart + QPointF(std::cos(a) * 150, -std::sin(a) * 70 - 30) + QPointF(random.uniform(-15, 15), random.uniform(-15, 15));
        fireball(p, at, random.uniform(55, 85), random, 0.8);
    }
    fireball(p, heart + QPointF(0, -40), 120, random, 1.0);
    rays(p, heart, 90, 360, 11, 9, withAlpha(QColor(255, 236, 190), 0.16), 6);
    glow(p, heart, 150, QColor(255, 255, 240), 1.0);
    // Debris flung out of the fire.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        const double a = random.uniform(-M_PI, 0.1), d = random.uniform(140, 400);
        const QPointF at = heart + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8);
        p.setBrush(QColor(24, 10, 6));
        p.drawPath(shardPath(at, random.uniform(3, 10), random.uniform(2, 6), 0.7, random));
    }
    p.restore();
}

}  // namespace

QImage drawVictory(const Frame& frame, int picture)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, SceneUnits);
    Random random(61);
    dawnSky(p, random);
    ruins(p, random);
    victoryGround(p, random);
    if (picture == 0) {
        spiderLine(p);
    } else {
        tankLine(p);
    }
    leaderWithBanner(p);
    // Long light from the sun across the scene.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    glow(p, Sun + QPointF(0, 30), 260, QColor(255, 150, 80), 0.25);
    return image;
}

QImage drawDefeat(const Frame& frame, int slide)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, SceneUnits);
    Random random(13);
    nightSky(p, random);
    // Slides 1, 2 and 0 follow each other in a loop: their fire moves on a step each.
    const int phase = (slide + 2) % 3;
    burningBase(p, random, phase);
    defeatGround(p, random);
    if (slide == 3) {
        // The enemy stands black against the flash.
        blast(p);
        watchers(p, phase);
    } else {
        watchers(p, phase);
        burningWreck(p, phase);
    }
    // The corners fall into darkness.
    QRadialGradient vignette(QPointF(W / 2, H / 2), 560);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 200));
    p.fillRect(QRectF(0, 0, W, H), vignette);
    return image;
}

}  // namespace zorgant::assetgen
