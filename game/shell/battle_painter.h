#pragma once
// Paints a battle's sprite pool in index order (a higher element over a lower one) and
// the marker of the last order. Pictures are scaled once to the size they cover.
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "../../platform/qt/picture_store.h"
#include "../state/battle.h"

namespace zorgant {

class BattlePainter {
public:
    explicit BattlePainter(qtview::PictureStore& pictures) : pictures_(pictures) {}

    void paint(QPainter& painter, const Battle& battle, qreal devicePixelRatio);

private:
    const QPixmap& scaled(forms::PictureId id, QSize size, qreal ratio);
    void paintSprite(QPainter& painter, const Sprite& sprite, qreal ratio, double viewScale);
    static void paintSideMark(QPainter& painter, const QRect& area, Sprite::Mark mark);

    qtview::PictureStore& pictures_;
    QHash<quint64, QPixmap> scaled_;
};

}  // namespace zorgant
