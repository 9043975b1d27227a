#include "battle_painter.h"

#include <QRadialGradient>

#include "../../platform/base/screen_units.h"

namespace zorgant {

namespace {

// The sides' colours: a clear blue for the player and a warm orange for the opponent, apart
// in lightness and hue alike, so that they tell apart on grass, sand and rock and for a
// player who cannot tell red from green. The lamps keep the game's green and red.
const QColor PlayerColour(60, 160, 255);
const QColor OpponentColour(255, 140, 30);

bool isMachine(Sprite::Mark m) { return m == Sprite::Mark::Player || m == Sprite::Mark::Opponent; }
bool isBuilding(Sprite::Mark m) { return m == Sprite::Mark::PlayerBuilding || m == Sprite::Mark::OpponentBuilding; }

QColor sideColour(Sprite::Mark m)
{
    return m == Sprite::Mark::Player || m == Sprite::Mark::PlayerBuilding ? PlayerColour : OpponentColour;
}

// How far an item's glow reaches beyond its picture, as a share of the picture's size.
constexpr double GlowReach = 0.45;

}  // namespace

QRect BattlePainter::pictureArea(const Sprite& s, double viewScale) const
{
    if (!s.visible || s.picture == forms::NoPicture) return {};
    const QSizeF units = pictures_.sizeUnits(s.picture);
    // Both edges by the one rule, at the view's scale, so that neighbours meet exactly.
    const int left = unitsToPixels(s.x, viewScale), top = unitsToPixels(s.y, viewScale);
    return QRect(left, top, unitsToPixels(s.x + units.width(), viewScale) - left, unitsToPixels(s.y + units.height(), viewScale) - top);
}

QRect BattlePainter::area(const Sprite& s, double viewScale) const
{
    const QRect picture = pictureArea(s, viewScale);
    if (s.mark != Sprite::Mark::Item || picture.isEmpty()) return picture;
    const int dx = static_cast<int>(picture.width() * GlowReach) + 1, dy = static_cast<int>(picture.height() * GlowReach) + 1;
    return picture.adjusted(-dx, -dy, dx, dy);
}

void BattlePainter::paintSprite(QPainter& p, const Sprite& s, const QRect& clip, qreal ratio, double viewScale)
{
    const QRect r = area(s, viewScale);
    if (r.isEmpty() || !clip.intersects(r)) return;
    if (s.mark == Sprite::Mark::Item || isMachine(s.mark)) p.drawPixmap(r.topLeft(), decoration(s.mark, false, r.size(), ratio));
    const QRect picture = pictureArea(s, viewScale);
    const QPixmap& pm = pictures_.scaled(s.picture, picture.size(), ratio);
    if (!pm.isNull()) p.drawPixmap(picture.topLeft(), pm);
    if (isMachine(s.mark) || isBuilding(s.mark)) p.drawPixmap(r.topLeft(), decoration(s.mark, true, r.size(), ratio));
}

// The marks under a picture (a machine's ring, an item's glow) or over it (a machine's
// lamp, a building's frame), drawn once for each size and kept: antialiased shapes drawn
// anew for every sprite of every frame would cost more than the pictures themselves.
const QPixmap& BattlePainter::decoration(Sprite::Mark mark, bool over, QSize size, qreal ratio)
{
    const auto key = std::make_tuple(static_cast<int>(mark), over, size.width(), size.height(), ratio);
    if (auto it = decorations_.find(key); it != decorations_.end()) return it->second;
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    {
        QPainter q(&pm);
        const QRect r(QPoint(0, 0), size);
        if (!over && mark == Sprite::Mark::Item) paintItemGlow(q, r);
        if (!over && isMachine(mark)) paintBaseRing(q, r, sideColour(mark));
        if (over && isMachine(mark)) paintSideMark(q, r, mark);
        if (over && isBuilding(mark)) paintBuildingPlate(q, r, sideColour(mark));
    }
    return decorations_.emplace(key, std::move(pm)).first->second;
}

// A ring of the side's colour on the ground under the machine, where the eye looks first.
void BattlePainter::paintBaseRing(QPainter& p, const QRect& r, const QColor& colour)
{
    const qreal pen = std::max(2.0, r.width() * 0.045);
    const QRectF ring(r.left() + r.width() * 0.1, r.top() + r.height() * 0.56, r.width() * 0.8, r.height() * 0.38);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = colour;
    fill.setAlpha(60);
    p.setBrush(fill);
    p.setPen(QPen(QColor(10, 10, 10, 150), pen + 2));
    p.drawEllipse(ring);
    p.setPen(QPen(colour, pen));
    p.drawEllipse(ring);
    p.restore();
}

// A small lamp in the machine's upper left corner: green for the player's machines, red for
// the opponent's.
void BattlePainter::paintSideMark(QPainter& p, const QRect& r, Sprite::Mark mark)
{
    const qreal size = std::max(4.0, r.width() * 0.11);
    const QRectF lamp(r.left() + r.width() * 0.08, r.top() + r.height() * 0.08, size, size);
    const QColor colour = mark == Sprite::Mark::Player ? QColor(96, 230, 110) : QColor(235, 70, 60);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20, 200), 1));
    p.setBrush(colour);
    p.drawEllipse(lamp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(lamp.left() + size * 0.22, lamp.top() + size * 0.18, size * 0.35, size * 0.3));
    p.restore();
}

// A building wears its side's colour as a frame round its footprint and a pennant on its
// upper left corner.
void BattlePainter::paintBuildingPlate(QPainter& p, const QRect& r, const QColor& colour)
{
    const qreal pen = std::max(2.0, r.height() * 0.035);
    const QRectF frame = QRectF(r).adjusted(pen / 2 + 1, pen / 2 + 1, -pen / 2 - 1, -pen / 2 - 1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 10, 10, 140), pen + 2));
    p.drawRoundedRect(frame, pen * 2, pen * 2);
    p.setPen(QPen(colour, pen));
    p.drawRoundedRect(frame, pen * 2, pen * 2);
    const qreal size = r.height() * 0.2;
    const QPointF at = frame.topLeft();
    const QPointF pennant[3] = {at, at + QPointF(size * 1.3, 0), at + QPointF(0, size)};
    p.setPen(QPen(QColor(10, 10, 10, 180), 1));
    p.setBrush(colour);
    p.drawPolygon(pennant, 3);
    p.restore();
}

// A soft warm glow under an item on the ground: it lifts the small picture off the grass
// without hiding the grass.
void BattlePainter::paintItemGlow(QPainter& p, const QRect& r)
{
    QRadialGradient glow(QRectF(r).center(), std::min(r.width(), r.height()) / 2.0);
    glow.setColorAt(0.0, QColor(255, 245, 170, 210));
    glow.setColorAt(0.55, QColor(255, 225, 110, 120));
    glow.setColorAt(1.0, QColor(255, 210, 80, 0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QRectF(r));
    p.restore();
}

// The goal area: a light tint of its cells and a dashed yellow border, plain enough to
// leave the ground readable.
void BattlePainter::paintGoal(QPainter& p, const Battle& b, double viewScale, const QRect& cells)
{
    const auto pixel = [&](int cell, double view) { return unitsToPixels(double(CellSize) * cell - view, viewScale); };
    const QRect area(QPoint(pixel(cells.left(), b.ViewX), pixel(cells.top(), b.ViewY)),
                     QPoint(pixel(cells.right() + 1, b.ViewX) - 1, pixel(cells.bottom() + 1, b.ViewY) - 1));
    const qreal pen = std::max(2.0, viewScale * 3);
    p.save();
    p.fillRect(area, QColor(255, 225, 40, 45));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 10, 160), pen + 2));
    p.drawRect(QRectF(area).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    p.setPen(QPen(QColor(255, 220, 40), pen, Qt::DashLine));
    p.drawRect(QRectF(area).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    p.restore();
}

void BattlePainter::paint(QPainter& p, const Battle& b, double viewScale, qreal ratio, const QRect& goalCells)
{
    const QRect clip = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : p.window();
    const int ground = std::clamp(b.GroundSpriteCount, 0, PoolSize - 3);
    for (int i = 1; i <= ground; ++i) paintSprite(p, b.ta[i], clip, ratio, viewScale);
    if (!goalCells.isNull()) paintGoal(p, b, viewScale, goalCells);
    for (int i = ground + 1; i < PoolSize - 2; ++i) paintSprite(p, b.ta[i], clip, ratio, viewScale);
    paintSprite(p, b.kur, clip, ratio, viewScale);
}

}  // namespace zorgant
