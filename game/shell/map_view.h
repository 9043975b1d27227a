#pragma once
// The battle's map view: paints the sprite pool of a battle in index order (a higher
// element over a lower one) and the marker of the last order, under every panel and
// button of the battle screen.
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include "../../platform/qt/picture_store.h"
#include "../state/battle.h"

namespace zorgant {

class MapView : public QWidget {
public:
    MapView(const Battle& battle, qtview::PictureStore& pictures, QWidget* parent);

    // Paints the view into any painter (the widget, a screenshot, a benchmark).
    static void paintBattle(QPainter& painter, const Battle& battle, qtview::PictureStore& pictures, QHash<quint64, QPixmap>& scaled,
                            qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Battle& battle_;
    qtview::PictureStore& pictures_;
    QHash<quint64, QPixmap> scaled_;  // pictures scaled to the sizes they are drawn at
};

}  // namespace zorgant
