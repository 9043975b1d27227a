#pragma once
// The battle's map view: paints the sprite pool of a battle in index order (a higher
// element over a lower one) and the marker of the last order, under every panel and
// button of the battle screen.
#include <QWidget>

#include <array>
#include <optional>

#include "../../platform/qt/form_view.h"
#include "../state/battle.h"
#include "battle_painter.h"
#include "game_recording.h"
#include "replay_watch.h"

namespace zorgant {

class Form3;

class MapView : public QWidget, public qtview::ScreenBoundWidget {
public:
    // With `watch`, the view shows the replay that the watch in it runs (from the start,
    // or once it is set): it records nothing, and takes no press of the player's.
    MapView(Form3& screen, qtview::ScreenViews& views, QWidget* parent, std::unique_ptr<ReplayWatch>* watch = nullptr);
    // The battle screen is unloaded: its recording or replay ends while the screen is still there.
    void detach() override
    {
        recording_.reset();
        if (watch_) watch_->reset();
    }

    // Asks for the repainting of what changed in the pool since the last call: the
    // places a changed sprite left and the places it took, or the whole view when much
    // has changed.
    void showChanges();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Screen units of the game's own display that a world unit takes here: the view's
    // scale, grown with the screens' own.
    double viewScale() const;
    int elementUnder(QPointF pixel) const;
    // The cells of the running mission's goal area, outlined on the ground unless the
    // game is played classic; null when there is none.
    QRect goalOutline() const;

    Form3& screen_;
    const Battle& battle_;
    qtview::ScreenViews& views_;
    BattlePainter painter_;
    std::optional<GameRecording> recording_;
    std::unique_ptr<ReplayWatch>* watch_ = nullptr;
    // A press while a replay is shown: refused, and true.
    bool watching() const;
    std::array<Sprite, PoolSize> shown_{};  // the pool as last asked to be painted
    Sprite shownMarker_;
    int pressed_ = 0;                 // the element the last press landed on
    bool dragging_ = false;           // a selection drag follows the mouse
    QPoint dragFrom_, dragTo_;
};

}  // namespace zorgant
