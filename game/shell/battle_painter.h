#pragma once
// Paints a battle's sprite pool in index order (a higher element over a lower one) and
// the marker of the last order. Pictures are scaled once to the size they cover.
#include <QPainter>
#include <QPixmap>

#include <map>
#include <tuple>

#include "../../platform/qt/picture_store.h"
#include "../state/battle.h"

namespace zorgant {

class BattlePainter {
public:
    explicit BattlePainter(qtview::PictureStore& pictures) : pictures_(pictures) {}

    // Paints what lies in the painter's clip (the whole device when it has none), a world
    // unit taking viewScale screen units of the game's own display (Battle::ViewScale
    // times the screens' scale). A goal area (cells of the map) is outlined on the ground,
    // under the machines.
    void paint(QPainter& painter, const Battle& battle, double viewScale, qreal devicePixelRatio, const QRect& goalCells = {});
    // The pixels a sprite covers when it is shown (its picture, its side's marks, an item's
    // glow), on a view of this scale.
    QRect area(const Sprite& sprite, double viewScale) const;

private:
    QRect pictureArea(const Sprite& sprite, double viewScale) const;
    void paintSprite(QPainter& painter, const Sprite& sprite, const QRect& clip, qreal ratio, double viewScale);
    const QPixmap& decoration(Sprite::Mark mark, bool over, QSize size, qreal ratio);
    static void paintBaseRing(QPainter& painter, const QRect& area, const QColor& colour);
    static void paintSideMark(QPainter& painter, const QRect& area, Sprite::Mark mark);
    static void paintBuildingPlate(QPainter& painter, const QRect& area, const QColor& colour);
    static void paintItemGlow(QPainter& painter, const QRect& area);
    static void paintGoal(QPainter& painter, const Battle& battle, double viewScale, const QRect& goalCells);

    qtview::PictureStore& pictures_;
    std::map<std::tuple<int, bool, int, int, qreal>, QPixmap> decorations_;
};

}  // namespace zorgant
