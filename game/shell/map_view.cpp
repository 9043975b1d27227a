#include "map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "../../platform/base/screen_units.h"
#include "../games/form3.h"
#include "../games/form3_mouse.h"
#include "../games/missions.h"

#include "../../platform/qt/form_view.h"

namespace zorgant {

MapView::MapView(Form3& screen, qtview::ScreenViews& views, QWidget* parent, std::unique_ptr<ReplayWatch>* watch)
    : QWidget(parent), screen_(screen), battle_(screen.battle), views_(views), painter_(views.pictures()), watch_(watch)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!watch_) recording_.emplace(screen);
}

bool MapView::watching() const
{
    if (!watch_) return false;
    if (*watch_) (*watch_)->refuse();
    return true;
}

double MapView::viewScale() const { return battle_.ViewScale * views_.scale(); }

int MapView::elementUnder(QPointF pixel) const
{
    return elementAt(battle_, pixel.x() * UnitsPerPixel / viewScale(), pixel.y() * UnitsPerPixel / viewScale());
}

void MapView::mousePressEvent(QMouseEvent* e)
{
    if (watching()) {
        pressed_ = 0;
        return;
    }
    const int index = elementUnder(e->position());
    // A press where the view shows nothing (past the map's last row or column) releases
    // on nothing either.
    pressed_ = index;
    if (index == 0) return;
    const forms::MouseButton button = e->button() == Qt::RightButton ? forms::MouseButton::Right
                                    : e->button() == Qt::MiddleButton ? forms::MouseButton::Middle
                                                                      : forms::MouseButton::Left;
    const int shift = qtview::gameShiftState(e->modifiers());
    views_.dispatch([this, index, button, shift] {
        if (recording_) recording_->mapPress(index, button);
        screen_.ta_MouseDown(index, button, shift, 0, 0);
    });
    if (screen_.dragElement != 0) {
        dragging_ = true;
        dragFrom_ = dragTo_ = e->position().toPoint();
    }
}

void MapView::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragging_) return;
    dragTo_ = e->position().toPoint();
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragging_ && e->button() == Qt::LeftButton) {
        dragging_ = false;
        update();
        // The drop lands on the map only where no panel or button covers it.
        const QPoint inWindow = mapTo(window(), e->position().toPoint());
        const int index = window()->childAt(inWindow) == this ? elementUnder(e->position()) : 0;
        if (index != 0) {
            views_.dispatch([this, index] {
                if (recording_) recording_->mapRelease(index);
                screen_.ta_DragDrop(index);
            });
        } else {
            if (recording_) recording_->mapRelease(0);
            screen_.dragElement = 0;
        }
        return;
    }
    if (e->button() == Qt::RightButton && pressed_ != 0) {
        const int index = pressed_;
        const int shift = qtview::gameShiftState(e->modifiers());
        views_.dispatch([this, index, shift] {
            if (recording_) recording_->mapRelease(index);
            screen_.ta_MouseUp(index, forms::MouseButton::Right, shift, 0, 0);
        });
    }
}

void MapView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The first click of the pair has selected what stands on the cell.
    if (e->button() != Qt::LeftButton || watching()) return;
    const int index = elementUnder(e->position());
    if (index != 0) views_.dispatch([this, index] { screen_.ta_DblClick(index); });
}

namespace {

bool sameOnScreen(const Sprite& a, const Sprite& b)
{
    if (!a.visible && !b.visible) return true;
    return a.visible == b.visible && a.x == b.x && a.y == b.y && a.picture == b.picture && a.mark == b.mark;
}

// Beyond this many changed places one repaint of the whole view costs less than the
// bookkeeping of the pieces.
constexpr int MostPieces = 48;

}  // namespace

void MapView::showChanges()
{
    QRegion dirty;
    int pieces = 0;
    const auto compare = [&](const Sprite& now, Sprite& was) {
        if (sameOnScreen(now, was)) return;
        if (pieces <= MostPieces) {
            for (const QRect& r : {painter_.area(was, viewScale()), painter_.area(now, viewScale())}) {
                if (r.isEmpty()) continue;
                dirty += r;
                ++pieces;
            }
        }
        was = now;
    };
    for (int i = 1; i < PoolSize - 2; ++i) compare(battle_.ta[i], shown_[static_cast<std::size_t>(i)]);
    compare(battle_.kur, shownMarker_);
    if (pieces > MostPieces) {
        update();
    } else if (pieces > 0) {
        update(dirty);
    }
}

QRect MapView::goalOutline() const
{
    if (screen_.ClassicControls) return {};
    const std::optional<GoalCells> goal = goalCells(battle_.Mission);
    if (!goal) return {};
    return QRect(QPoint(goal->left, goal->top), QPoint(goal->right, goal->bottom));
}

void MapView::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Piece by piece: within one rectangle pictures are copied straight onto the frame,
    // while a clip of many pieces sends every picture down a much slower road.
    for (const QRect& piece : e->region()) {
        p.setClipRect(piece);
        p.fillRect(piece, Qt::black);
        painter_.paint(p, battle_, viewScale(), devicePixelRatioF(), goalOutline());
    }
    p.setClipping(false);
    if (dragging_) {
        // The rubber band of a selection drag.
        p.setPen(QPen(QColor(140, 255, 140), std::max(1, roundToInt(views_.scale())), Qt::DashLine));
        p.setBrush(QColor(140, 255, 140, 28));
        p.drawRect(QRect(dragFrom_, dragTo_).normalized());
    }
}

}  // namespace zorgant
