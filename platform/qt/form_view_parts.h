#pragma once
// What the parts of the screen views share among themselves: the widgets that show the
// generic controls, the window of a screen, and the small helpers they all use. Nothing
// outside platform/qt includes this.
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "control_look.h"
#include "form_view.h"

class QTimer;

namespace zorgant::qtview {

forms::MouseButton gameButton(Qt::MouseButton button);
void setColours(QWidget* w, QPalette::ColorRole back, forms::Color backColor, QPalette::ColorRole text, forms::Color foreColor);
void setFontIfChanged(QWidget* w, const forms::Font& font, double scale);
// One refresh of the primary display (60 Hz when it does not say, or says nonsense).
std::chrono::nanoseconds displayRefreshPeriod();

// A label that reports presses, movement and clicks.
class LabelWidget : public QLabel {
public:
    LabelWidget(forms::Label& model, ScreenViews& views, QWidget* parent);
    void detach() { model_ = nullptr; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    forms::Label* model_;
    ScreenViews& views_;
};

// A picture box: background, picture, and the painting on its canvas.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(forms::PictureBox& model, ScreenViews& views, QWidget* parent);
    void detach() { model_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;
    // The canvas at the box's size in pixels, made again only when its picture changed.
    // A canvas made for the display (PictureBox::makeCanvas) is shown as drawn: its edges
    // may round to a pixel more or less than the box's, which is no reason to stretch it.
    const QImage& canvasImage(const forms::Canvas& c);
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    // A point of the box in its own units (its scale, or screen units).
    QPointF boxUnits(QPointF pixel) const;

private:
    forms::PictureBox* model_;
    ScreenViews& views_;
    QImage canvasImage_;
    std::uint64_t canvasRevision_ = ~0ULL;
    QSize canvasSize_;
};

// An image control: a picture at its own size, or stretched to the control.
class ImageWidget : public QWidget {
public:
    ImageWidget(forms::Image& model, ScreenViews& views, QWidget* parent);
    void detach() { model_ = nullptr; }
    forms::PictureId shown = forms::NoPicture;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    forms::Image* model_;
    ScreenViews& views_;
};

// One window per loaded screen.
class FormWindow : public QWidget {
public:
    FormWindow(ScreenViews& views, forms::Form& form);
    void sync();
    void detach();
    // Runs the ticks of every timer of the screen that fell due by the clock.
    void runDueTicks();
    QWidget* widgetOf(const forms::Control& c) const
    {
        auto it = byControl_.find(&c);
        return it == byControl_.end() ? nullptr : it->second;
    }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        forms::Control* control;
        QWidget* widget;
        int factory;  // index of a custom factory, -1 for the generic widgets
        std::optional<ControlLook> shown;  // the look the widget shows; none: unknown
    };
    // A timer of the screen. Its ticks are counted from the moment it started running at
    // its interval, so ticks that fall due while the event loop paints or waits run as
    // soon as it is free again, and none is lost to a slow frame.
    struct TickTimer {
        forms::Timer* model;
        QTimer* timer;
        bool running = false;  // enabled with an interval, when last seen
        int interval = 0;      // milliseconds
        std::chrono::nanoseconds start{0};
        long long ran = 0;     // ticks since the start
    };
    QWidget* create(forms::Control& c);
    QWidget* parentFor(forms::Control& c);
    void syncWindow();
    void syncControl(Binding& b);
    void stackWidgets();
    // The widget of the control changed by the player's hand: its look is read afresh.
    void forget(const forms::Control& c);
    void observe(TickTimer& t);
    void runTimer(TickTimer& t);

    ScreenViews& views_;
    forms::Form* form_;
    std::vector<Binding> bindings_;
    std::map<const forms::Control*, QWidget*> byControl_;
    std::vector<std::unique_ptr<TickTimer>> timers_;
    bool placed_ = false;
    std::tuple<quint64, int, quint32, bool> lastKey_{};
    std::size_t printedShown_ = 0;
    forms::PictureId pictureShown_ = forms::NoPicture;
};

}  // namespace zorgant::qtview
