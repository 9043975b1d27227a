#include "battle_painter.h"

#include "../../platform/base/screen_units.h"

namespace zorgant {

QRect BattlePainter::area(const Sprite& s, double viewScale) const
{
    if (!s.visible || s.picture == forms::NoPicture) return {};
    const QSizeF units = pictures_.sizeUnits(s.picture);
    // Both edges by the one rule, at the view's scale, so that neighbours meet exactly.
    const int left = unitsToPixels(s.x, viewScale), top = unitsToPixels(s.y, viewScale);
    return QRect(left, top, unitsToPixels(s.x + units.width(), viewScale) - left, unitsToPixels(s.y + units.height(), viewScale) - top);
}

void BattlePainter::paintSprite(QPainter& p, const Sprite& s, const QRect& clip, qreal ratio, double viewScale)
{
    const QRect r = area(s, viewScale);
    if (r.isEmpty() || !clip.intersects(r)) return;
    const QPixmap& pm = pictures_.scaled(s.picture, r.size(), ratio);
    if (!pm.isNull()) p.drawPixmap(r.topLeft(), pm);
    if (s.mark != Sprite::Mark::None) paintSideMark(p, r, s.mark);
}

// A small lamp in the machine's upper left corner: green for the player's machines, red for
// the opponent's, so that sides tell apart at a glance while the pictures stay the same.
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

void BattlePainter::paint(QPainter& p, const Battle& b, qreal ratio)
{
    const QRect clip = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : p.window();
    for (int i = 1; i < PoolSize - 2; ++i) paintSprite(p, b.ta[i], clip, ratio, b.ViewScale);
    paintSprite(p, b.kur, clip, ratio, b.ViewScale);
}

}  // namespace zorgant
