// The story panel at the campaign's start: the night the two machines woke, the ruins of
// the humans' base on the horizon and the leader machine in front of them, all kept dark
// under the text that the panel prints over it, in a mat of the panels' grey.
#include <QLinearGradient>

#include "effects_kit.h"
#include "families.h"
#include "paint_kit.h"
#include "palette.h"
#include "scene_kit.h"

namespace zorgant::assetgen {

namespace {

using namespace palette;

constexpr double W = 600, H = 400;
constexpr double Mat = 14;

void ruinedBase(QPainter& p, Random& random)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 22, 26));
    p.drawPath(ridgePath(W, 330, 16, H + 2, 0.6, random, 10));
    // Broken walls and a leaning tower of the humans' base.
    QPainterPath shells;
    for (double x = 30; x < W - 40; x += random.uniform(50, 90)) {
        const double w = random.uniform(24, 50), h = random.uniform(14, 34);
        shells.addPath(polygonPath({{x, 336}, {x + 2, 330 - h}, {x + w * 0.35, 330 - h * 0.6}, {x + w * 0.7, 330 - h},
                                    {x + w, 330 - h * 0.4}, {x + w, 336}}));
    }
    shells.addPath(polygonPath({{452, 336}, {458, 250}, {470, 246}, {476, 336}}));
    p.setBrush(QColor(12, 13, 16));
    p.drawPath(shells);
    p.restore();
}

}  // namespace

QImage drawStoryPanel(const Frame& frame)
{
    QImage image = blankImage(frame.pixels);
    QPainter p;
    beginUnits(p, image, QSizeF(W, H));
    Random random(93);
    skyGradient(p, QRectF(0, 0, W, 340), {{0.0, QColor(4, 6, 12)}, {0.7, QColor(16, 24, 38)}, {1.0, QColor(40, 52, 60)}});
    stars(p, random, QRectF(0, 0, W, 240), 110, 0.5);
    ruinedBase(p, random);
    QLinearGradient ground(0, 330, 0, H);
    ground.setColorAt(0, QColor(18, 20, 18));
    ground.setColorAt(1, QColor(6, 6, 6));
    p.fillRect(QRectF(0, 334, W, H - 334), ground);
    // The leader machine wakes in front of the ruins: its pods and dome just lit.
    const QPointF leader(120, 372);
    rimLit(p, leaderProfile(leader, 120), QColor(8, 8, 10), QColor(120, 180, 200), QPointF(0.3, -1.0), 1.4);
    rimLit(p, leaderFins(leader, 120), QColor(50, 12, 14), QColor(220, 100, 90), QPointF(0.3, -1.0), 1.0);
    for (double x : {-0.30, 0.27}) glow(p, leader + QPointF(x * 120, -4), 10, QColor(120, 200, 255), 0.6);
    // A veil over the middle, where the panel prints its text.
    QLinearGradient veil(0, 0, 0, H);
    veil.setColorAt(0, QColor(0, 0, 0, 150));
    veil.setColorAt(0.8, QColor(0, 0, 0, 110));
    veil.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(0, 0, W, H), veil);
    // The picture sits in a mat of the console's grey, the colour of every panel's frame.
    QPainterPath mat;
    mat.addRect(QRectF(0, 0, W, H));
    mat.addRect(QRectF(Mat, Mat, W - 2 * Mat, H - 2 * Mat));
    p.fillPath(mat, QColor(44, 48, 52));
    return image;
}

}  // namespace zorgant::assetgen
