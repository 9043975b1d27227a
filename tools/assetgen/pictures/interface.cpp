#include <QPainter>
#include <QPainterPath>

#include "families.h"

namespace zorgant::assetgen {

QImage drawCursor(const Frame& frame)
{
    QImage image(frame.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(frame.pixels.width() / 100.0, frame.pixels.height() / 100.0);
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(70, 40);
    arrow.lineTo(40, 48);
    arrow.lineTo(28, 78);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(220, 230, 210));
    p.drawPath(arrow);
    return image;
}

QImage drawFog(const Frame& frame, int element)
{
    QImage image(frame.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(8, 10, 14, 60 + 45 * element));
    return image;
}

}  // namespace zorgant::assetgen
