#include "map_view.h"

#include <QPainter>

#include "../../platform/qt/form_view.h"

namespace zorgant {

MapView::MapView(const Battle& battle, qtview::PictureStore& pictures, QWidget* parent)
    : QWidget(parent), battle_(battle), pictures_(pictures)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// A picture at the size it covers on the screen, scaled once and kept.
const QPixmap& scaledPicture(forms::PictureId id, QSize size, qtview::PictureStore& pictures, QHash<quint64, QPixmap>& cache, qreal ratio)
{
    const quint64 key = (quint64{id} << 32) | (quint64(size.width()) << 16) | quint64(size.height());
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QPixmap pm = pictures.pixmap(id);
    if (!pm.isNull()) {
        pm = pm.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pm.setDevicePixelRatio(ratio);
    }
    return *cache.insert(key, pm);
}

void paintSprite(QPainter& p, const Sprite& s, qtview::PictureStore& pictures, QHash<quint64, QPixmap>& cache, qreal ratio)
{
    if (!s.visible || s.picture == forms::NoPicture) return;
    const QSizeF units = pictures.sizeUnits(s.picture);
    const QRect r = qtview::pixelRect(s.x, s.y, units.width(), units.height());
    if (!p.viewport().intersects(r) && !p.window().intersects(r)) return;
    const QPixmap& pm = scaledPicture(s.picture, r.size(), pictures, cache, ratio);
    if (!pm.isNull()) p.drawPixmap(r.topLeft(), pm);
}

}  // namespace

void MapView::paintBattle(QPainter& p, const Battle& b, qtview::PictureStore& pictures, QHash<quint64, QPixmap>& scaled, qreal ratio)
{
    for (int i = 1; i < PoolSize - 2; ++i) paintSprite(p, b.ta[i], pictures, scaled, ratio);
    paintSprite(p, b.kur, pictures, scaled, ratio);
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    paintBattle(p, battle_, pictures_, scaled_, devicePixelRatioF());
}

}  // namespace zorgant
