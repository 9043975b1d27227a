// The main menu's background: the planet Зоргант rising out of the dark under the menu,
// and on its rim the two machines that fight for it, the leader ЗОТ-1.1 and a black
// death, facing each other across the buttons. The corners stay black, as the menu is.
#include <QLinearGradient>
#include <QRadialGradient>

#include "effects_kit.h"
#include "families.h"
#include "paint_kit.h"
#include "palette.h"
#include "scene_kit.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

constexpr double W = 800, H = 600;
constexpr QPointF PlanetCentre(400, 1460);
constexpr double PlanetRadius = 980;

void planet(QPainter& p, Random& random)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The thin air glows round the lit rim.
    QRadialGradient air(PlanetCentre, PlanetRadius + 60);
    air.setColorAt(PlanetRadius / (PlanetRadius + 60) - 0.01, QColor(120, 200, 170, 150));
    air.setColorAt(1.0, QColor(40, 90, 90, 0));
    p.setBrush(air);
    p.drawEllipse(PlanetCentre, PlanetRadius + 60, PlanetRadius + 60);
    // The surface: dusty green plains, darker towards the night side below.
    QLinearGradient ground(QPointF(0, PlanetCentre.y() - PlanetRadius), QPointF(0, H));
    ground.setColorAt(0, QColor(112, 130, 92));
    ground.setColorAt(0.25, QColor(70, 86, 60));
    ground.setColorAt(1, QColor(10, 12, 10));
    p.setBrush(ground);
    p.drawEllipse(PlanetCentre, PlanetRadius, PlanetRadius);
    // Cloud bands and craters on the day side.
    p.setClipPath(circlePath(PlanetCentre, PlanetRadius));
    for (int i = 0; i < 26; ++i) {
        const QPointF at(random.uniform(60, 740), PlanetCentre.y() - PlanetRadius + random.uniform(8, 140));
        p.setBrush(withAlpha(QColor(200, 210, 190), random.uniform(0.05, 0.14)));
        p.drawEllipse(at, random.uniform(40, 120), random.uniform(3, 8));
    }
    for (int i = 0; i < 14; ++i) {
        const QPointF at(random.uniform(80, 720), PlanetCentre.y() - PlanetRadius + random.uniform(20, 120));
        const double r = random.uniform(4, 12);
        p.setBrush(withAlpha(QColor(30, 36, 26), 0.4));
        p.drawEllipse(at, r, r * 0.35);
    }
    p.restore();
}

void machines(QPainter& p)
{
    const QColor body(10, 10, 12), rim(190, 255, 220);
    const QPointF light(0.0, 1.0);  // lit from the planet below
    const QPointF leader(150, 536), spider(654, 536);
    rimLit(p, leaderProfile(leader, 150), body, rim, light, 1.8);
    rimLit(p, leaderFins(leader, 150), QColor(60, 12, 14), QColor(255, 120, 100), light, 1.2);
    rimLit(p, leaderWheels(leader, 150), QColor(24, 28, 34), rim, light, 1.2);
    glow(p, leader + QPointF(-45, -3), 14, QColor(120, 200, 255), 0.6);
    glow(p, leader + QPointF(40, -3), 14, QColor(120, 200, 255), 0.6);
    rimLit(p, spiderProfile(spider, 150, 0.4, true), body, rim, light, 1.4);
    glow(p, spiderEye(spider, 150, true), 6, SignalRed, 0.9);
}

}  // namespace

QImage drawMenuBackground(const Frame& frame)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, QSizeF(W, H));
    p.fillRect(QRectF(0, 0, W, H), Qt::black);
    Random random(81);
    // Stars, but none in the corners or behind the title and the buttons.
    stars(p, random, QRectF(60, 40, 200, 380), 60, 0.7);
    stars(p, random, QRectF(540, 40, 200, 380), 60, 0.7);
    planet(p, random);
    machines(p);
    return image;
}

}  // namespace zorgant::assetgen
