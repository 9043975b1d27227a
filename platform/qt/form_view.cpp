/*
 * Shows each loaded screen of the forms model as a Qt window and keeps its widgets in step with
 * the controls' models. ScreenViews hooks the application's load and unload callbacks to make and
 * detach one FormWindow per form. Each FormWindow makes one widget per control, trying the added
 * factories first and then the generic widgets, and records it in a Binding. Player input becomes
 * handlers passed to ScreenViews::dispatch, which runs them, collects unloaded forms at the
 * outermost level and then syncs every window; a sync compares each control's ControlLook with the
 * one last shown and touches only widgets whose look changed. Screen timers follow the clock: Qt
 * timers only wake the loop, runTimer counts the ticks due, and frame, paced by the display's
 * refresh period, runs due ticks before syncing.
 */
#include "form_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "../base/screen_units.h"
#include "control_look.h"

namespace zorgant::qtview {

using forms::Control;
using forms::ControlKind;

using namespace std::chrono_literals;

// Monotonic time as a duration since the steady clock's epoch; only differences between two values
// mean anything.
std::chrono::nanoseconds steadyClock() { return std::chrono::steady_clock::now().time_since_epoch(); }

// Alpha stays at Qt's default, fully opaque.
QColor qtColor(forms::Color c) { return QColor(c.r, c.g, c.b); }

// Sizes the face in pixels: points times 96/72 gives pixels at 96 per inch, then the view's scale.
// At scale 1 a 12-point font gives 16 px, and a 12-point Impact gives 12.8, rounded to 13 px.
QFont qtFont(const forms::Font& font, double scale)
{
    // "Impact" is not on Debian: its place is taken by the condensed bold DejaVu face,
    // a little smaller, since Impact is narrower than any face we have. The narrow
    // "MS Sans Serif" of the small captions is closest to condensed DejaVu too.
    const bool impact = font.family == "Impact";
    QFont f("DejaVu Sans Condensed");
    const double pixels = font.points * 96.0 / 72.0 * (impact ? 0.8 : 1.0) * scale;
    // Rounds to the nearest pixel and never goes below 1, so a zero or tiny size still yields a
    // usable font.
    f.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    f.setBold(font.bold || impact);
    return f;
}

// A bit mask of the held modifiers: Shift 1, Control 2, Alt 4, so Control+Shift gives 3. Any other
// modifier is ignored.
int gameShiftState(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= 1;
    if (modifiers & Qt::ControlModifier) state |= 2;
    if (modifiers & Qt::AltModifier) state |= 4;
    return state;
}

// The game's code for a key press, or 0 when the key has none.
int gameKeyCode(const QKeyEvent& event)
{
    // Letter keys by their place on the keyboard (X11 key codes), so that the commands
    // work whatever layout the player types in.
    static const char* const rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // The scan code of the first key of each row; a key's letter is its offset into the row
    // string, so scan 38 gives 'A' and 40 gives 'D'.
    static const int rowStart[] = {24, 38, 52};
    const int scan = static_cast<int>(event.nativeScanCode());
    for (int r = 0; r < 3; ++r) {
        const int len = static_cast<int>(std::strlen(rows[r]));
        // The rows are 10, 9 and 7 keys long, so each row's range ends where its letters do.
        if (scan >= rowStart[r] && scan < rowStart[r] + len) return rows[r][scan - rowStart[r]];
    }
    // The digits of the top row by their place too, so that Shift and the layout leave
    // them digits.
    constexpr int DigitOne = 10;
    // Covers only the nine keys '1' to '9': scan 10 gives '1', scan 18 gives '9'; zero falls
    // through to the key value below.
    if (scan >= DigitOne && scan < DigitOne + 9) return '1' + (scan - DigitOne);
    const int key = event.key();
    // Reached when the scan code lies outside the rows and digits, as when the platform reports
    // none; Qt's letter and digit values are used unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // same codes as the game's
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    // Function keys from 112 up: F1 gives 112, F12 gives 123.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Delete: return 46;
    // Any other key gives 0, which eventFilter takes as no KeyDown to report.
    default: return 0;
    }
}

namespace {

// Any other button, including none, counts as the left one.
forms::MouseButton gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return forms::MouseButton::Right;
    case Qt::MiddleButton: return forms::MouseButton::Middle;
    default: return forms::MouseButton::Left;
    }
}

// Sets a background and a text role together, returning early when both already hold the model's
// colours so an unchanged sync leaves the widget's palette untouched.
void setColours(QWidget* w, QPalette::ColorRole back, forms::Color backColor, QPalette::ColorRole text, forms::Color foreColor)
{
    QPalette p = w->palette();
    const QColor b = qtColor(backColor), f = qtColor(foreColor);
    if (p.color(back) == b && p.color(text) == f) return;
    p.setColor(back, b);
    p.setColor(text, f);
    w->setPalette(p);
}

// The Qt font is rebuilt each call but set only when it differs from the widget's, so an unchanged
// font causes no relayout.
void setFontIfChanged(QWidget* w, const forms::Font& font, double scale)
{
    const QFont f = qtFont(font, scale);
    if (w->font() != f) w->setFont(f);
}

// A label that reports presses, movement and clicks.
class LabelWidget : public QLabel {
public:
    // Mouse tracking makes moves arrive even with no button pressed, so onMouseMove sees the
    // pointer at all times.
    LabelWidget(forms::Label& model, ScreenViews& views, QWidget* parent) : QLabel(parent), model_(&model), views_(views)
    {
        setMouseTracking(true);
    }
    // After detach every event handler finds no model and returns without calling into it.
    void detach() { model_ = nullptr; }

protected:
    // The position is turned from widget pixels into screen units. The handler may use e because
    // dispatch runs it before returning, while the event still lives.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (model_ && model_->onMouseDown) {
            auto* m = model_;
            const auto pos = e->position();
            const double u = views_.unitsPerPixel();
            views_.dispatch([m, e, pos, u] { m->onMouseDown(gameButton(e->button()), gameShiftState(e->modifiers()), pos.x() * u, pos.y() * u); });
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A click counts only when the release falls inside the label, so a press dragged off it
        // and released elsewhere is no click. The form is told of the input before onClick runs.
        if (model_ && model_->onClick && rect().contains(e->position().toPoint())) {
            auto* m = model_;
            views_.dispatch([m] {
                m->form().tellInput({forms::Form::Input::Kind::Click, m});
                m->onClick();
            });
        }
    }
    // Moves are always reported with the left button and no shift state, whatever is actually
    // held.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (model_ && model_->onMouseMove) {
            auto* m = model_;
            const auto pos = e->position();
            const double u = views_.unitsPerPixel();
            views_.dispatch([m, pos, u] { m->onMouseMove(forms::MouseButton::Left, 0, pos.x() * u, pos.y() * u); });
        }
    }

private:
    forms::Label* model_;
    ScreenViews& views_;
};

// A picture box: background, picture, and the painting on its canvas.
class PictureBoxWidget : public QWidget {
public:
    // The model pointer stays set until detach; views_ supplies pictures, fonts and unit
    // conversions.
    PictureBoxWidget(forms::PictureBox& model, ScreenViews& views, QWidget* parent) : QWidget(parent), model_(&model), views_(views)
    {
        // It covers itself with its colour: what lies under it is not painted.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void detach() { model_ = nullptr; }

protected:
    // onPaint runs first so what it draws on the canvas shows in this same paint. Layers then go
    // in order: back colour, picture, canvas, printed text, border.
    void paintEvent(QPaintEvent*) override
    {
        if (!model_) return;
        if (model_->onPaint) {
            auto* m = model_;
            m->onPaint();  // painting handlers only draw on the canvas
        }
        QPainter p(this);
        p.fillRect(rect(), qtColor(model_->backColor));
        // The picture stands at its natural size from the top-left corner. With fitPicture, only a
        // picture that does not fit is shrunk to the box keeping its proportions and centred: a
        // 200 by 100 picture in a 100 by 100 box becomes 100 by 50, starting 25 px down.
        if (model_->picture != forms::NoPicture) {
            const QSizeF s = views_.pictures().sizeUnits(model_->picture);
            QRect r = views_.pixelRect(0, 0, s.width(), s.height());
            if (model_->fitPicture && !r.isEmpty() && !rect().contains(r)) {
                r.setSize(r.size().scaled(rect().size(), Qt::KeepAspectRatio));
                r.moveCenter(rect().center());
            }
            p.drawPixmap(r.topLeft(), views_.pictures().scaled(model_->picture, r.size(), devicePixelRatioF()));
        }
        if (const forms::Canvas* c = model_->canvas.get()) {
            // The canvas image goes at the origin; printed text is placed by converting canvas
            // units to widget pixels. With a 100 px canvas at 15 units per pixel in a 100 px box,
            // sx is 1/15, so x = 150 units lands at 10 px. Adding the ascent makes y the top of
            // the line.
            p.drawImage(0, 0, canvasImage(*c));
            const double sx = width() / (c->pixelWidth() * c->unitsPerPixel());
            const double sy = height() / (c->pixelHeight() * c->unitsPerPixel());
            p.setFont(views_.font(model_->font));
            for (const auto& line : c->printed()) {
                p.setPen(qtColor(line.color));
                p.drawText(QPointF(line.x * sx, line.y * sy + p.fontMetrics().ascent()), QString::fromStdString(line.text));
            }
        }
        if (model_->border) {
            // A thin bevel: the box's colour darkened below and right, lightened above and
            // left. Solid colours: a see-through line down a tall box costs a hundred times more.
            const QColor back = qtColor(model_->backColor);
            // Blends the back colour toward level by share/255 with integer steps: a red of 200
            // toward 0 at 160 gives 200 - 125 = 75, and toward 255 at 60 gives 200 + 12 = 212.
            const auto towards = [&back](int level, int share) {
                const auto mix = [&](int from) { return from + (level - from) * share / 255; };
                return QColor(mix(back.red()), mix(back.green()), mix(back.blue()));
            };
            const int w = width(), h = height();
            p.fillRect(QRect(0, h - 1, w, 1), towards(0, 160));
            p.fillRect(QRect(w - 1, 0, 1, h), towards(0, 160));
            p.fillRect(QRect(0, 0, w, 1), towards(255, 60));
            p.fillRect(QRect(0, 0, 1, h), towards(255, 60));
        }
    }
    // The canvas at the box's size in pixels, made again only when its picture changed.
    // A canvas made for the display (PictureBox::makeCanvas) is shown as drawn: its edges
    // may round to a pixel more or less than the box's, which is no reason to stretch it.
    const QImage& canvasImage(const forms::Canvas& c)
    {
        // The cache is keyed on the canvas revision and the size in device pixels. The QImage
        // built from raw data only wraps the canvas memory, four bytes a pixel as RGB32, which is
        // why it is copied or scaled before being kept.
        const qreal ratio = devicePixelRatioF();
        const QSize size = this->size() * ratio;
        if (c.revision() != canvasRevision_ || canvasSize_ != size) {
            const QImage drawn(reinterpret_cast<const uchar*>(c.pixels().data()), c.pixelWidth(), c.pixelHeight(), c.pixelWidth() * 4,
                               QImage::Format_RGB32);
            // Within one pixel of the box either way the canvas is kept as drawn: a 100 by 100
            // canvas in a 101 by 100 box is not stretched. Otherwise it is scaled with the fast,
            // unsmoothed transform.
            const bool asDrawn = std::abs(drawn.width() - size.width()) <= 1 && std::abs(drawn.height() - size.height()) <= 1;
            canvasImage_ = asDrawn ? drawn.copy() : drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // With the ratio set, the painter draws the device-pixel image at the widget's logical
            // size.
            canvasImage_.setDevicePixelRatio(ratio);
            canvasRevision_ = c.revision();
            canvasSize_ = size;
        }
        return canvasImage_;
    }
    // The handler runs at once through dispatch; only a left press is told to the form as
    // MouseDown. model_ is checked again afterwards because the handler may have unloaded the form
    // and detached this widget.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!model_ || !model_->onMouseDown) return;
        auto* m = model_;
        const QPointF at = boxUnits(e->position());
        views_.dispatch([m, e, at] {
            if (e->button() == Qt::LeftButton) m->form().tellInput({forms::Form::Input::Kind::MouseDown, m});
            m->onMouseDown(gameButton(e->button()), gameShiftState(e->modifiers()), at.x(), at.y());
        });
        if (model_ && model_->dragging) setCursor(Qt::ClosedHandCursor);
    }
    // A release matters only when a handler started a drag; it ends the drag on whatever box lies
    // under the pointer, which may be the source box itself.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A drag begun by a handler ends on the box under the mouse.
        if (!model_ || !model_->dragging) return;
        model_->dragging = false;
        unsetCursor();
        // dynamic_cast gives null for any widget that is not a picture box, and then nothing is
        // dropped.
        auto* target = dynamic_cast<PictureBoxWidget*>(QApplication::widgetAt(e->globalPosition().toPoint()));
        if (!target || !target->model_ || !target->model_->onDragDrop) return;
        forms::PictureBox* source = model_;
        forms::PictureBox* drop = target->model_;
        // The drop tells where on the target it landed, in the target's own units.
        const QPointF at = target->boxUnits(target->mapFromGlobal(e->globalPosition()));
        views_.dispatch([source, drop, at] {
            drop->form().tellInput({forms::Form::Input::Kind::DragDrop, source, drop});
            drop->onDragDrop(*source, at.x(), at.y());
        });
    }

    // A point of the box in its own units (its scale, or screen units).
    QPointF boxUnits(QPointF pixel) const
    {
        // With a scale set, a pixel is scaleWidth/width units: scale 100 on a 200 px box gives
        // 0.5, so pixel 50 becomes 25. Without one, screen units per pixel are used.
        const double sx = model_->scaleWidth > 0 ? model_->scaleWidth / width() : views_.unitsPerPixel();
        const double sy = model_->scaleHeight > 0 ? model_->scaleHeight / height() : views_.unitsPerPixel();
        return {pixel.x() * sx, pixel.y() * sy};
    }

private:
    forms::PictureBox* model_;
    ScreenViews& views_;
    QImage canvasImage_;
    // Together with the invalid default canvasSize_, which matches no real widget size, this makes
    // the first canvasImage call build the image.
    std::uint64_t canvasRevision_ = ~0ULL;
    QSize canvasSize_;
};

// An image control: a picture at its own size, or stretched to the control.
class ImageWidget : public QWidget {
public:
    // Mouse events pass through to what lies below when the model has no onMouseDown; this is
    // decided once, at construction.
    ImageWidget(forms::Image& model, ScreenViews& views, QWidget* parent) : QWidget(parent), model_(&model), views_(views)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, !model.onMouseDown);
    }
    void detach() { model_ = nullptr; }
    // The picture last handed to paint; syncControl compares it with the model's and repaints on a
    // change.
    forms::PictureId shown = forms::NoPicture;

protected:
    // Drawn scaled to the widget; syncControl sizes the widget to the picture's natural size
    // unless stretch is set, so scaling stretches only when asked.
    void paintEvent(QPaintEvent*) override
    {
        if (!model_ || model_->picture == forms::NoPicture) return;
        QPainter p(this);
        p.drawPixmap(0, 0, views_.pictures().scaled(model_->picture, size(), devicePixelRatioF()));
    }

private:
    forms::Image* model_;
    ScreenViews& views_;
};

}  // namespace

// One window per loaded screen.
class FormWindow : public QWidget {
public:
    FormWindow(ScreenViews& views, forms::Form& form);
    void sync();
    void detach();
    // Runs the ticks of every timer of the screen that fell due by the clock.
    void runDueTicks();
    // Gives null both for controls without a binding and for timers, which are recorded with no
    // widget.
    QWidget* widgetOf(const Control& c) const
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
    // Ties a control to its widget. A factory index of 0 or more routes syncing to that factory's
    // sync function; an empty shown forces the next sync to apply everything.
    struct Binding {
        Control* control;
        QWidget* widget;
        int factory;  // index of a custom factory, -1 for the generic widgets
        std::optional<ControlLook> shown;  // the look the widget shows; none: unknown
    };
    // A timer of the screen. Its ticks are counted from the moment it started running at
    // its interval, so ticks that fall due while the event loop paints or waits run as
    // soon as it is free again, and none is lost to a slow frame.
    struct TickTimer {
        // The timer model, owned by the form; read only while form_ is set.
        forms::Timer* model;
        // Child of the window, so Qt deletes it with the window.
        QTimer* timer;
        bool running = false;  // enabled with an interval, when last seen
        int interval = 0;      // milliseconds
        std::chrono::nanoseconds start{0};
        long long ran = 0;     // ticks since the start
    };
    QWidget* create(Control& c);
    QWidget* parentFor(Control& c);
    void syncWindow();
    void syncControl(Binding& b);
    void stackWidgets();
    // The widget of the control changed by the player's hand: its look is read afresh.
    void forget(const Control& c);
    void observe(TickTimer& t);
    void runTimer(TickTimer& t);

    // Shared with every window; supplies the clock, dispatch, pictures and factories.
    ScreenViews& views_;
    // Null after detach; every event handler checks it before calling into the model.
    forms::Form* form_;
    std::vector<Binding> bindings_;
    // Maps every created control to its widget, with null for timers; create uses it to make each
    // widget only once.
    std::map<const Control*, QWidget*> byControl_;
    // Owned through unique_ptr so each TickTimer keeps its address while the vector grows, as the
    // timeout lambdas hold references to them.
    std::vector<std::unique_ptr<TickTimer>> timers_;
    // Set once the window was first positioned; later moves by the player are left alone.
    bool placed_ = false;
    // Stamp of the last key press passed on, so one press seen again on a parent is not reported
    // twice.
    std::tuple<quint64, int, quint32, bool> lastKey_{};
    // The count of printed lines and the picture when the window was last repainted; syncWindow
    // repaints only when either differs.
    std::size_t printedShown_ = 0;
    forms::PictureId pictureShown_ = forms::NoPicture;
};

// Window flags follow the model: no border gives a frameless window, a border without control box
// a title bar only, and a screen kept out of the taskbar becomes a tool window. An empty caption
// gets a fixed default title.
FormWindow::FormWindow(ScreenViews& views, forms::Form& form) : QWidget(nullptr), views_(views), form_(&form)
{
    Qt::WindowFlags flags = Qt::Window;
    if (form.border == forms::Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else if (!form.controlBox) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    if (!form.showInTaskbar) flags |= Qt::Tool;
    setWindowFlags(flags);
    setWindowTitle(QString::fromStdString(form.caption.empty() ? std::string("Зоргант") : form.caption));
    setAutoFillBackground(true);
    // Filtering its own events sends key presses aimed at the window itself through eventFilter as
    // well, like those of its widgets.
    installEventFilter(this);
    // Creation may recurse through parentFor, so a control whose container comes later in the list
    // still gets its container's widget as parent.
    for (Control* c : form.controls()) create(*c);
    stackWidgets();
}

// Top-level controls go on the window; contained ones on their container's widget, made on demand
// if the container has none yet.
QWidget* FormWindow::parentFor(Control& c)
{
    if (!c.container) return this;
    QWidget* parent = widgetOf(*c.container);
    return parent ? parent : create(*c.container);
}

QWidget* FormWindow::create(Control& c)
{
    // Returns the widget already made, so the constructor's loop and parentFor together make one
    // widget per control.
    if (QWidget* existing = widgetOf(c)) return existing;
    // A timer gets no widget: a precise Qt timer wakes runTimer for its TickTimer, and the map
    // records it with null.
    if (c.kind() == ControlKind::Timer) {
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        auto& ticking = *timers_.emplace_back(std::make_unique<TickTimer>(TickTimer{static_cast<forms::Timer*>(&c), timer}));
        connect(timer, &QTimer::timeout, this, [this, &ticking] { runTimer(ticking); });
        byControl_[&c] = nullptr;
        return nullptr;
    }
    QWidget* parent = parentFor(c);
    QWidget* w = nullptr;
    int factory = -1;
    // Factories are tried in the order they were added; the first to return a widget wins, and its
    // index picks the matching sync in syncControl.
    for (std::size_t i = 0; i < views_.factories_.size() && !w; ++i) {
        w = views_.factories_[i].first(c, parent, views_.pictures());
        if (w) factory = static_cast<int>(i);
    }
    if (!w) {
        switch (c.kind()) {
        case ControlKind::Label: {
            auto* label = new LabelWidget(static_cast<forms::Label&>(c), views_, parent);
            w = label;
            break;
        }
        case ControlKind::Button: {
            auto* model = static_cast<forms::CommandButton*>(&c);
            auto* button = new QPushButton(parent);
            // Buttons, check boxes, scroll bars and the drive list never take keyboard focus when
            // clicked.
            button->setFocusPolicy(Qt::NoFocus);
            // form_ is checked because a detached window lives on until deleteLater deletes it,
            // and a late signal must not reach the model.
            connect(button, &QPushButton::clicked, this, [this, model] {
                if (form_) views_.dispatch([model] {
                    model->form().tellInput({forms::Form::Input::Kind::Click, model});
                    model->click();
                });
            });
            w = button;
            break;
        }
        case ControlKind::CheckBox: {
            auto* model = static_cast<forms::CheckBox*>(&c);
            auto* box = new QCheckBox(parent);
            box->setFocusPolicy(Qt::NoFocus);
            // The box stands on its back colour, as a label does (a button's face would
            // put a light patch behind the caption).
            box->setBackgroundRole(QPalette::Window);
            box->setAutoFillBackground(true);
            // forget comes first: the player changed the widget, so the shown look no longer
            // matches it. If the model ends with the old value, its look would equal the stored
            // one and the tick would stay; with the look cleared the next sync sets the box back.
            connect(box, &QCheckBox::clicked, this, [this, model](bool checked) {
                forget(*model);
                if (form_) views_.dispatch([model, checked] {
                    // The click is told to the form only when the value actually changes.
                    if (model->value() != (checked ? 1 : 0)) model->form().tellInput({forms::Form::Input::Kind::Click, model});
                    model->setValue(checked ? 1 : 0);
                });
            });
            w = box;
            break;
        }
        case ControlKind::ScrollBar: {
            auto* model = static_cast<forms::ScrollBar*>(&c);
            auto* bar = new QScrollBar(model->orientation == forms::ScrollBar::Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent);
            bar->setFocusPolicy(Qt::NoFocus);
            // valueChanged also fires on programmatic changes; syncControl blocks the bar's
            // signals, so only the player's moves arrive here.
            connect(bar, &QScrollBar::valueChanged, this, [this, model](int v) {
                forget(*model);
                if (form_) views_.dispatch([model, v] { model->setValue(v); });
            });
            w = bar;
            break;
        }
        case ControlKind::TextBox: {
            auto* model = static_cast<forms::TextBox*>(&c);
            // Several lines use a plain text editor with its scroll bar always shown; Tab moves
            // focus instead of typing a tab.
            if (model->multiLine) {
                auto* box = new QPlainTextEdit(parent);
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                box->setTabChangesFocus(true);
                // textChanged fires for programmatic changes too, which is why syncControl blocks
                // signals while setting the text.
                connect(box, &QPlainTextEdit::textChanged, this, [this, model, box] {
                    const QString text = box->toPlainText();
                    if (form_) views_.dispatch([model, text] { model->setText(text.toStdString()); });
                });
                w = box;
                break;
            }
            auto* edit = new QLineEdit(parent);
            // textEdited fires only for the player's edits, not for setText in syncControl.
            connect(edit, &QLineEdit::textEdited, this, [this, model](const QString& text) {
                forget(*model);
                if (form_) views_.dispatch([model, text] { model->setText(text.toStdString()); });
            });
            w = edit;
            break;
        }
        case ControlKind::PictureBox:
            w = new PictureBoxWidget(static_cast<forms::PictureBox&>(c), views_, parent);
            break;
        case ControlKind::Image:
            w = new ImageWidget(static_cast<forms::Image&>(c), views_, parent);
            break;
        case ControlKind::FileList: {
            auto* model = static_cast<forms::FileListBox*>(&c);
            auto* list = new QListWidget(parent);
            connect(list, &QListWidget::itemClicked, this, [this, model, list](QListWidgetItem* item) {
                const int row = list->row(item);
                forget(*model);
                if (form_) views_.dispatch([model, row] { model->pick(row); });
            });
            w = list;
            break;
        }
        case ControlKind::DriveList: {
            auto* model = static_cast<forms::DriveListBox*>(&c);
            auto* combo = new QComboBox(parent);
            combo->setFocusPolicy(Qt::NoFocus);
            // activated fires only for the player's choice; the row is checked against the model's
            // drives, whose order the combo mirrors.
            connect(combo, &QComboBox::activated, this, [this, model](int row) {
                if (!form_ || row < 0 || row >= static_cast<int>(model->drives.size())) return;
                // The path is copied before the handler runs, so the handler does not depend on
                // the drives list staying as it was.
                const std::filesystem::path chosen = model->drives[static_cast<std::size_t>(row)];
                views_.dispatch([model, chosen] { model->pick(chosen); });
            });
            w = combo;
            break;
        }
        case ControlKind::DirList: {
            auto* model = static_cast<forms::DirListBox*>(&c);
            auto* list = new QListWidget(parent);
            // A single click only selects the row in the model; opening happens on activation.
            connect(list, &QListWidget::itemClicked, this, [this, model, list](QListWidgetItem* item) {
                const int row = list->row(item);
                if (form_) views_.dispatch([model, row] { model->listIndex = row; });
            });
            // A double click (or Enter) opens a directory, as in the toolkit's list.
            connect(list, &QListWidget::itemActivated, this, [this, model, list](QListWidgetItem* item) {
                const int row = list->row(item);
                if (form_) views_.dispatch([model, row] { model->open(row); });
            });
            w = list;
            break;
        }
        case ControlKind::Custom:
            w = new QWidget(parent);  // nobody offered a widget for it: an empty area
            break;
        case ControlKind::Timer:
            break;
        }
    }
    // Every widget is filtered by the window, so key presses sent to any control reach
    // eventFilter.
    w->installEventFilter(this);
    // Controls of an array get their index in the name, as "Cell(3)"; an index below zero means no
    // array.
    w->setObjectName(QString::fromStdString(c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")"));
    // No look yet, so the first sync applies the whole model.
    bindings_.push_back({&c, w, factory, std::nullopt});
    byControl_[&c] = w;
    return w;
}

// Clears the stored look of every binding of the control, making the next sync reapply it in full.
void FormWindow::forget(const Control& c)
{
    for (Binding& b : bindings_) {
        if (b.control == &c) b.shown.reset();
    }
}

// Three passes raise widgets rank by rank; each raise puts a widget above its siblings, so rank 0
// ends lowest and, within a rank, later-created widgets lie above earlier ones.
void FormWindow::stackWidgets()
{
    // Images (and the screens' own drawing areas, which stand for arrays of images) lie
    // below labels, and both below the windowed controls, in creation order.
    const auto rank = [](ControlKind k) {
        return k == ControlKind::Image || k == ControlKind::Custom ? 0 : k == ControlKind::Label ? 1 : 2;
    };
    for (int level = 0; level < 3; ++level) {
        for (const Binding& b : bindings_) {
            if (rank(b.control->kind()) == level) b.widget->raise();
        }
    }
}

// form_ goes null first so late signals and queued lambdas find no form. Timers stop, each widget
// forgets its model, and the bindings go; the widgets stay as children until the window is
// deleted.
void FormWindow::detach()
{
    form_ = nullptr;
    for (auto& t : timers_) t->timer->stop();
    for (Binding& b : bindings_) {
        if (auto* l = dynamic_cast<LabelWidget*>(b.widget)) l->detach();
        if (auto* p = dynamic_cast<PictureBoxWidget*>(b.widget)) p->detach();
        if (auto* i = dynamic_cast<ImageWidget*>(b.widget)) i->detach();
        if (auto* s = dynamic_cast<ScreenBoundWidget*>(b.widget)) s->detach();
    }
    bindings_.clear();
    byControl_.clear();
    hide();
}

// Times Qt's painting and flushing of the window and adds it to the load figures.
bool FormWindow::event(QEvent* e)
{
    if (e->type() == QEvent::UpdateRequest) {
        // Qt paints the window's dirty widgets and puts them on the display here.
        const auto start = views_.now();
        const bool done = QWidget::event(e);
        views_.notePaint(views_.now() - start);
        return done;
    }
    // Activation and deactivation run the form's handlers through dispatch, which then syncs all
    // windows.
    if (e->type() == QEvent::WindowActivate && form_ && form_->onActivate) {
        forms::Form* f = form_;
        views_.dispatch([f] { f->onActivate(); });
    }
    if (e->type() == QEvent::WindowDeactivate && form_ && form_->onLostFocus) {
        forms::Form* f = form_;
        views_.dispatch([f] { f->onLostFocus(); });
    }
    return QWidget::event(e);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    if (!form_) return;
    QPainter p(this);
    // The form's picture is drawn at its natural size in pixels, smoothly scaled to that
    // rectangle.
    if (form_->picture != forms::NoPicture) {
        const QSizeF s = views_.pictures().sizeUnits(form_->picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(views_.pixelRect(0, 0, s.width(), s.height()), views_.pictures().pixmap(form_->picture));
    }
    const std::vector<std::string>& lines = form_->printed();
    if (lines.empty()) return;
    // Printed lines run down from the top; once they fill the screen the oldest make
    // room, so the last line printed is always in sight.
    p.setFont(views_.font(form_->font));
    p.setPen(qtColor(form_->foreColor));
    const QFontMetrics metrics = p.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const std::size_t fit = static_cast<std::size_t>(std::max(1, height() / lineHeight));
    const std::size_t first = lines.size() > fit ? lines.size() - fit : 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        p.drawText(QPointF(0, static_cast<double>(i - first) * lineHeight + metrics.ascent()), QString::fromStdString(lines[i]));
    }
}

// Only sizable screens report resizes. When the window's size differs from the model's, the model
// gets the new size in units and onResize runs; the sync after dispatch then finds the sizes
// equal, so no resize loop follows.
void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!form_ || form_->border != forms::Border::Sizable) return;
    const QRect r = views_.pixelRect(0, 0, form_->width, form_->height);
    if (r.size() == size()) return;
    forms::Form* f = form_;
    const double w = width() * views_.unitsPerPixel(), h = height() * views_.unitsPerPixel();
    views_.dispatch([f, w, h] {
        f->width = w;
        f->height = h;
        if (f->onResize) f->onResize();
    });
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // A screen without a control box cannot be closed by the window manager; closing
    // one that has it unloads it, as for the player.
    e->ignore();
    if (form_ && form_->controlBox && form_->border != forms::Border::None) {
        forms::Form* f = form_;
        views_.dispatch([f] { f->unload(); });
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only screens with keyPreview see keys here; returning false lets every key go on to its
    // widget.
    if (event->type() == QEvent::KeyPress && form_ && form_->keyPreview) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that a control leaves unused travels on to its parents: take it once.
        const auto stamp = std::make_tuple(key->timestamp(), key->key(), key->nativeScanCode(), key->isAutoRepeat());
        if (stamp == lastKey_) return QWidget::eventFilter(watched, event);
        lastKey_ = stamp;
        forms::Form* f = form_;
        const int code = gameKeyCode(*key), shift = gameShiftState(key->modifiers());
        const QString text = key->text();
        views_.dispatch([f, code, shift, text] {
            if (f->onKeyDown && code) {
                f->tellInput({forms::Form::Input::Kind::KeyDown, nullptr, nullptr, code, shift});
                f->onKeyDown(code, shift);
            }
            // keyPreview is checked again because the onKeyDown handler may have turned it off.
            // The first code point of the text is reported.
            if (f->onKeyPress && f->keyPreview && !text.isEmpty()) {
                f->tellInput({forms::Form::Input::Kind::KeyPress, nullptr, nullptr, static_cast<int>(text.toUcs4().value(0))});
                f->onKeyPress(text.toUcs4().value(0));
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::syncWindow()
{
    forms::Form& f = *form_;
    // Without a primary screen a fixed 1280 by 1024 area is assumed.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 1024);
    const QRect r = views_.pixelRect(0, 0, f.width, f.height);
    if (f.fillsScreen) {
        // The screen that fills the display is as large as its model says (the display's
        // size when it loaded), from the display's top-left corner.
        const QRect full(screen.topLeft(), r.size());
        if (geometry() != full) setGeometry(full);
    } else if (f.border == forms::Border::Sizable) {
        if (size() != r.size()) resize(r.size());
    } else if (size() != r.size()) {
        setFixedSize(r.size());
    }
    // Placement happens once, the first time the screen is visible: centred on the display, or at
    // the model's position in pixels.
    if (!placed_ && f.visible) {
        if (!f.fillsScreen) {
            if (f.centred) {
                move(screen.center() - QPoint(r.width() / 2, r.height() / 2));
            } else {
                move(views_.pixelRect(f.left, f.top, 0, 0).topLeft());
            }
        }
        placed_ = true;
    }
    // The window's text colour is always black; printed lines get their colour in paintEvent.
    setColours(this, QPalette::Window, f.backColor, QPalette::WindowText, forms::colors::Black);
    // The mouse icon is set only while the cursor has no pixmap: scaled to the icon's size in
    // pixels times the device ratio, with its hot spot at the top-left.
    if (f.mouseIcon != forms::NoPicture && cursor().pixmap().isNull()) {
        const QPixmap& pm = views_.pictures().pixmap(f.mouseIcon);
        if (!pm.isNull()) {
            const QSizeF s = views_.pictures().sizeUnits(f.mouseIcon);
            QPixmap scaled = pm.scaled(views_.pixelRect(0, 0, s.width(), s.height()).size() * devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(devicePixelRatio());
            setCursor(QCursor(scaled, 0, 0));
        }
    }
    if (f.icon != forms::NoPicture && windowIcon().isNull()) {
        const QPixmap& pm = views_.pictures().pixmap(f.icon);
        if (!pm.isNull()) setWindowIcon(QIcon(pm));
    }
    if (f.printed().size() != printedShown_ || f.picture != pictureShown_) {
        printedShown_ = f.printed().size();
        pictureShown_ = f.picture;
        update();
    }
    if (isEnabled() != f.enabled) setEnabled(f.enabled);
    if (f.visible && !isVisible()) show();
    if (!f.visible && isVisible()) hide();
    // The focus request is cleared once acted on. The offscreen platform skips raising and
    // activating.
    if (f.focusRequested && f.visible) {
        f.focusRequested = false;
        if (QGuiApplication::platformName() != "offscreen") {  // it has no stacking
            raise();
            activateWindow();
        }
    }
    // Every sync looks at the timers, so enabling, disabling or a new interval takes effect at
    // once.
    for (auto& t : timers_) observe(*t);
}

// A timer runs when enabled with an interval above 0. Starting or a changed interval restarts the
// count from now; the interval is at least 1 ms.
void FormWindow::observe(TickTimer& t)
{
    const bool run = t.model->enabled && t.model->interval > 0;
    const int interval = std::max(1, t.model->interval);
    if (run && (!t.running || t.interval != interval)) {
        t.start = views_.now();
        t.ran = 0;
        t.interval = interval;
    }
    t.running = run;
    // The Qt timer only wakes the loop up; the count of ticks due comes from the clock.
    if (t.timer->interval() != interval) t.timer->setInterval(interval);
    if (run && !t.timer->isActive()) t.timer->start();
    if (!run && t.timer->isActive()) t.timer->stop();
}

void FormWindow::runDueTicks()
{
    // By index: a tick may close the screen, which leaves the list as it is.
    for (std::size_t i = 0; i < timers_.size() && form_; ++i) runTimer(*timers_[i]);
}

// observe first, so a change made since the last sync is honoured before counting.
void FormWindow::runTimer(TickTimer& t)
{
    if (!form_) return;
    observe(t);
    if (!t.running || !t.model->onTimer) return;
    const std::chrono::nanoseconds interval = std::chrono::milliseconds(t.interval);
    // Ticks due are whole intervals since the start minus those already run: interval 20 ms, 130
    // ms elapsed and 3 run gives 6 - 3 = 3.
    long long due = (views_.now() - t.start) / interval - t.ran;
    // Ticks that fell behind by more than this are let go: a machine too slow for the
    // speed plays slower rather than in bursts.
    const long long most = std::max<long long>(1, std::chrono::milliseconds(100) / interval);
    if (due > most) {
        t.ran += due - most;
        due = most;
    }
    forms::Timer* model = t.model;
    for (; due > 0; --due) {
        // The count goes up before the handler, so a break after it still leaves the count right.
        ++t.ran;
        views_.runTick([model] { model->onTimer(); });
        // A tick may close the screen (and free the model), stop the timer or change it.
        if (!form_ || !model->enabled || model->interval != t.interval) break;
    }
    // Asks for a frame so the tick's changes reach the display.
    views_.requestFrame();
}

void FormWindow::syncControl(Binding& b)
{
    Control& c = *b.control;
    QWidget* w = b.widget;
    // The model's position and size in units become a pixel rectangle.
    QRect r = views_.pixelRect(c.left, c.top, c.width, c.height);
    if (c.kind() == ControlKind::Image) {
        auto& image = static_cast<forms::Image&>(c);
        // An image without stretch takes its picture's natural size, so its widget draws the
        // picture unscaled.
        if (!image.stretch && image.picture != forms::NoPicture) {
            const QSizeF s = views_.pictures().sizeUnits(image.picture);
            r = views_.pixelRect(c.left, c.top, s.width(), s.height());
        }
        auto* iw = static_cast<ImageWidget*>(w);
        if (iw->shown != image.picture) {
            iw->shown = image.picture;
            iw->update();
        }
    }
    if (w->geometry() != r) w->setGeometry(r);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    if (b.factory >= 0) {
        views_.factories_[static_cast<std::size_t>(b.factory)].second(c, w);
    } else {
        switch (c.kind()) {
        case ControlKind::Label: {
            auto& m = static_cast<forms::Label&>(c);
            auto* l = static_cast<QLabel*>(w);
            const QString text = QString::fromStdString(m.caption);
            if (l->text() != text) l->setText(text);
            setFontIfChanged(l, m.font, views_.scale());
            l->setAutoFillBackground(!m.transparent);
            setColours(l, QPalette::Window, m.backColor, QPalette::WindowText, m.foreColor);
            const Qt::Alignment a = Qt::AlignTop | (m.alignment == forms::Label::Align::Centre ? Qt::AlignHCenter
                                                    : m.alignment == forms::Label::Align::Right ? Qt::AlignRight
                                                                                                : Qt::AlignLeft);
            if (l->alignment() != a) l->setAlignment(a);
            if (l->wordWrap() != m.wordWrap) l->setWordWrap(m.wordWrap);
            break;
        }
        case ControlKind::Button: {
            auto& m = static_cast<forms::CommandButton&>(c);
            auto* button = static_cast<QPushButton*>(w);
            const QString text = QString::fromStdString(m.caption);
            if (button->text() != text) button->setText(text);
            setFontIfChanged(button, m.font, views_.scale());
            setColours(button, QPalette::Button, m.backColor, QPalette::ButtonText, m.foreColor);
            break;
        }
        case ControlKind::CheckBox: {
            auto& m = static_cast<forms::CheckBox&>(c);
            auto* box = static_cast<QCheckBox*>(w);
            const QString text = QString::fromStdString(m.caption);
            if (box->text() != text) box->setText(text);
            if (box->isChecked() != (m.value() != 0)) box->setChecked(m.value() != 0);
            setFontIfChanged(box, m.font, views_.scale());
            setColours(box, QPalette::Window, m.backColor, QPalette::WindowText, m.foreColor);
            break;
        }
        case ControlKind::ScrollBar: {
            auto& m = static_cast<forms::ScrollBar&>(c);
            auto* bar = static_cast<QScrollBar*>(w);
            const QSignalBlocker quiet(bar);
            // Ends are ordered, so a bar with min above max still gets a valid range: min 10 and
            // max 0 give 0 to 10. The blocker keeps these changes from firing valueChanged back
            // into the model.
            if (bar->minimum() != std::min(m.min, m.max) || bar->maximum() != std::max(m.min, m.max)) bar->setRange(std::min(m.min, m.max), std::max(m.min, m.max));
            if (bar->singleStep() != m.smallChange) bar->setSingleStep(m.smallChange);
            if (bar->pageStep() != m.largeChange) bar->setPageStep(m.largeChange);
            if (bar->value() != m.value()) bar->setValue(m.value());
            break;
        }
        case ControlKind::TextBox: {
            auto& m = static_cast<forms::TextBox&>(c);
            const QString text = QString::fromStdString(m.text());
            if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
                if (box->toPlainText() != text) {
                    const QSignalBlocker quiet(box);
                    box->setPlainText(text);
                }
            } else {
                auto* edit = static_cast<QLineEdit*>(w);
                if (edit->text() != text) edit->setText(text);
                // A nonzero password character switches to password echo; when the mode changes, a
                // style sheet shows each typed character as that character's code.
                const QLineEdit::EchoMode echo = m.passwordChar ? QLineEdit::Password : QLineEdit::Normal;
                if (edit->echoMode() != echo) {
                    edit->setEchoMode(echo);
                    // Each typed character shows as the model's password character.
                    if (m.passwordChar) edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(static_cast<uint>(m.passwordChar)));
                }
            }
            setFontIfChanged(w, m.font, views_.scale());
            setColours(w, QPalette::Base, m.backColor, QPalette::Text, m.foreColor);
            // The focus request is acted on only while the box is shown and then cleared, which is
            // why sync reads the look again afterwards.
            if (m.focusRequested && m.isShown()) {
                m.focusRequested = false;
                w->setFocus();
            }
            break;
        }
        case ControlKind::PictureBox: {
            auto& m = static_cast<forms::PictureBox&>(c);
            // A picture box reaches here only when its look changed, the canvas revision included,
            // so repainting it is always due.
            w->update();  // its picture, colour or painting changed
            setFontIfChanged(w, m.font, views_.scale());
            break;
        }
        case ControlKind::FileList: {
            auto& m = static_cast<forms::FileListBox&>(c);
            auto* list = static_cast<QListWidget*>(w);
            QStringList names;
            // The list is rebuilt only when its names differ from the model's; a current row of -1
            // leaves none selected.
            for (std::size_t i = 0; i < m.files().size(); ++i) names << QString::fromStdString(m.entry(i));
            QStringList current;
            for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
            if (current != names) {
                list->clear();
                list->addItems(names);
            }
            if (list->currentRow() != m.listIndex) list->setCurrentRow(m.listIndex);
            setFontIfChanged(list, m.font, views_.scale());
            setColours(list, QPalette::Base, m.backColor, QPalette::Text, m.foreColor);
            break;
        }
        case ControlKind::DriveList: {
            auto& m = static_cast<forms::DriveListBox&>(c);
            auto* combo = static_cast<QComboBox*>(w);
            const QSignalBlocker quiet(combo);
            QStringList names;
            for (const std::filesystem::path& d : m.drives) names << QString::fromStdString(d.string());
            QStringList current;
            for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
            if (current != names) {
                combo->clear();
                combo->addItems(names);
            }
            // A drive not in the list gives -1, leaving the combo with no choice shown.
            const int chosen = names.indexOf(QString::fromStdString(m.drive().string()));
            if (combo->currentIndex() != chosen) combo->setCurrentIndex(chosen);
            setFontIfChanged(combo, m.font, views_.scale());
            break;
        }
        case ControlKind::DirList: {
            auto& m = static_cast<forms::DirListBox&>(c);
            auto* list = static_cast<QListWidget*>(w);
            // Open folders step in under their parents; the subdirectories stand one step
            // further in, closed.
            QStringList names;
            for (int i = 0; i < static_cast<int>(m.entries().size()); ++i) {
                const std::filesystem::path& d = m.entries()[static_cast<std::size_t>(i)];
                // Entry i is indented by its index up to openEntries: with two open entries, the
                // first stands at depth 0, the second at depth 1 and all subdirectories at depth
                // 2, four spaces in. Only the open ones get the open icon.
                const int depth = std::min(i, m.openEntries());
                names << QString(depth * 2, QChar(' ')) + QString::fromStdString(d.has_filename() ? d.filename().string() : d.string());
            }
            QStringList current;
            for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
            if (current != names) {
                list->clear();
                const QIcon openIcon = list->style()->standardIcon(QStyle::SP_DirOpenIcon);
                const QIcon closedIcon = list->style()->standardIcon(QStyle::SP_DirClosedIcon);
                for (int i = 0; i < names.size(); ++i) list->addItem(new QListWidgetItem(i < m.openEntries() ? openIcon : closedIcon, names[i]));
            }
            if (list->currentRow() != m.listIndex) list->setCurrentRow(m.listIndex);
            setFontIfChanged(list, m.font, views_.scale());
            setColours(list, QPalette::Base, m.backColor, QPalette::Text, m.foreColor);
            break;
        }
        case ControlKind::Image:
        case ControlKind::Timer:
        case ControlKind::Custom:
            break;
        }
    }
    // isVisibleTo the parent reads the widget's own visibility, whether or not the window is
    // shown.
    if (w->isVisibleTo(w->parentWidget()) != c.visible) w->setVisible(c.visible);
}

void FormWindow::sync()
{
    if (!form_) return;
    for (Binding& b : bindings_) {
        if (b.factory >= 0) {
            // Factory widgets are synced every time, with no look compared.
            syncControl(b);  // the screen's own widget knows what of it changed
            continue;
        }
        // Other widgets are touched only when their look differs from the one last shown.
        ControlLook look = lookOf(*b.control);
        if (b.shown && *b.shown == look) continue;
        syncControl(b);
        // Showing it may answer a request of the model (a focus given).
        b.shown = lookOf(*b.control);
    }
    syncWindow();
}

namespace {

// A refresh rate outside 20 to 500 Hz, including 0 when unknown, counts as 60. At 60 Hz the period
// is 16666666 ns, at 144 Hz 6944444 ns.
std::chrono::nanoseconds displayRefreshPeriod()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0;
    const double hertz = rate >= 20 && rate <= 500 ? rate : 60;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / hertz));
}

}  // namespace

// lastFrame_ starts far in the past so the first frame waits for nothing; halving the minimum
// keeps lastFrame_ + framePeriod_ from overflowing.
ScreenViews::ScreenViews(forms::Application& app, PictureStore& pictures)
    : app_(app), pictures_(pictures), frameTimer_(new QTimer(this)), framePeriod_(displayRefreshPeriod()),
      lastFrame_(std::chrono::nanoseconds::min() / 2)
{
    app_.onFormLoaded = [this](forms::Form& f) { formLoaded(f); };
    app_.onFormUnloaded = [this](forms::Form& f) { formUnloaded(f); };
    // One shot per request: requestFrame starts it again whenever a frame is wanted.
    frameTimer_->setSingleShot(true);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    connect(frameTimer_, &QTimer::timeout, this, [this] { frame(); });
}

// Makes windows for forms loaded before this view existed, skipping any already made, then syncs
// them all.
void ScreenViews::showLoadedScreens()
{
    for (forms::Form* f : app_.loadedForms()) formLoaded(*f);
    syncAll();
}

// Unhooking the callbacks first keeps the application from calling into a destroyed view. Windows
// still alive are detached and deleted at once.
ScreenViews::~ScreenViews()
{
    app_.onFormLoaded = nullptr;
    app_.onFormUnloaded = nullptr;
    for (auto& [form, window] : windows_) {
        if (window) {
            window->detach();
            delete window;
        }
    }
}

void ScreenViews::addWidgetFactory(WidgetFactory factory, WidgetSync sync) { factories_.emplace_back(std::move(factory), std::move(sync)); }

void ScreenViews::formLoaded(forms::Form& form)
{
    // A form gets at most one window.
    if (windows_.count(&form)) return;
    windows_[&form] = new FormWindow(*this, form);
}

// deleteLater rather than delete, because a form can be unloaded from inside a handler of its own
// window, such as closeEvent.
void ScreenViews::formUnloaded(forms::Form& form)
{
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    if (it->second) {
        it->second->detach();
        it->second->deleteLater();
    }
    windows_.erase(it);
}

// depth_ counts nested runs. Standard exceptions go to onUnhandledError, and anything that throws
// is swallowed. Only the outermost run collects unloaded forms, so no form is freed while a
// handler further out may still use it.
void ScreenViews::run(const std::function<void()>& handler)
{
    ++depth_;
    try {
        handler();
    } catch (const std::exception& e) {
        if (onUnhandledError) {
            try {
                onUnhandledError(e);
            } catch (...) {
            }
        }
    }
    --depth_;
    if (depth_ == 0) app_.collectUnloaded();
}

void ScreenViews::dispatch(const std::function<void()>& handler)
{
    run(handler);
    // Only the outermost dispatch syncs, so handlers nested inside one another cost one sync.
    if (depth_ == 0) syncAll();
}

// Ticks do not sync; frame does that once after all due ticks. Their time and count go into the
// load figures.
void ScreenViews::runTick(const std::function<void()>& handler)
{
    const auto start = now();
    run(handler);
    load_.rules += now() - start;
    ++load_.ticks;
}

void ScreenViews::syncAll()
{
    const auto start = now();
    for (auto& [form, window] : windows_) {
        if (window) window->sync();
    }
    load_.sync += now() - start;
}

void ScreenViews::requestFrame()
{
    // A pending frame is not moved. The wait reaches one period past the last frame, rounded up to
    // whole ms: period 16.67 ms and a frame 5 ms ago give 12 ms.
    if (frameTimer_->isActive()) return;
    const std::chrono::nanoseconds wait = lastFrame_ + framePeriod_ - now();
    frameTimer_->start(wait > 0ns ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()) : 0);
}

void ScreenViews::frame()
{
    // The single-shot timer's millisecond rounding can wake it a little early; it then waits
    // again.
    if (now() < lastFrame_ + framePeriod_) {
        requestFrame();  // woken early: the refresh is not over yet
        return;
    }
    lastFrame_ = now();
    // A frame shows the latest tick: the ticks that fell due since their timer last woke
    // run first (under load a frame's wake-up can come before the timer's). A tick may
    // close a screen, so the windows are taken first.
    std::vector<QPointer<FormWindow>> windows;
    // QPointer copies turn null if a tick deletes a window, so the loop skips it.
    for (const auto& [form, window] : windows_) windows.push_back(window);
    for (const QPointer<FormWindow>& window : windows) {
        if (window) window->runDueTicks();
    }
    syncAll();
}

void ScreenViews::notePaint(std::chrono::nanoseconds spent)
{
    load_.paint += spent;
    ++load_.frames;
}

// Returns the figures gathered since the last call and starts afresh.
ScreenLoad ScreenViews::takeLoad() { return std::exchange(load_, ScreenLoad{}); }

QWidget* ScreenViews::window(const forms::Form& form) const
{
    auto it = windows_.find(&form);
    // Null for a form without a window, or one whose window is already deleted.
    return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* ScreenViews::widget(const forms::Control& control) const
{
    QWidget* w = window(control.form());
    // Goes through the control's form's window; null when there is none.
    return w ? static_cast<FormWindow*>(w)->widgetOf(control) : nullptr;
}

}  // namespace zorgant::qtview
