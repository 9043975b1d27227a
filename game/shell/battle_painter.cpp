#include "battle_painter.h"

namespace zorgant {

const QPixmap& BattlePainter::scaled(forms::PictureId id, QSize size, qreal ratio)
{
    const quint64 key = (quint64{id} << 32) | (quint64(size.width()) << 16) | quint64(size.height());
    auto it = scaled_.find(key);
    if (it != scaled_.end()) return *it;
    QPixmap pm = pictures_.pixmap(id);
    if (!pm.isNull()) {
        pm = pm.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pm.setDevicePixelRatio(ratio);
    }
    return *scaled_.insert(key, pm);
}

void BattlePainter::paintSprite(QPainter& p, const Sprite& s, qreal ratio)
{
    if (!s.visible || s.picture == forms::NoPicture) return;
    const QSizeF units = pictures_.sizeUnits(s.picture);
    const QRect r = qtview::pixelRect(s.x, s.y, units.width(), units.height());
    if (!p.window().intersects(r)) return;
    const QPixmap& pm = scaled(s.picture, r.size(), ratio);
    if (!pm.isNull()) p.drawPixmap(r.topLeft(), pm);
}

void BattlePainter::paint(QPainter& p, const Battle& b, qreal ratio)
{
    for (int i = 1; i < PoolSize - 2; ++i) paintSprite(p, b.ta[i], ratio);
    paintSprite(p, b.kur, ratio);
}

}  // namespace zorgant
