// The window of a loaded screen: its widgets made for its controls (or by the screens'
// own factories), stacked as the toolkit stacks them, and the window's own events handed to
// the model. Also where the views learn of screens loaded and unloaded.
#include "form_view_parts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <filesystem>
#include <string>

namespace zorgant::qtview {

using forms::Control;
using forms::ControlKind;

// Builds the top-level window for one screen. Its flags come from the screen's border, control box
// and taskbar settings, then one widget is made per control and the widgets are layered.
FormWindow::FormWindow(ScreenViews& views, forms::Form& form) : QWidget(nullptr), views_(views), form_(&form)
{
    Qt::WindowFlags flags = Qt::Window;
    // A borderless screen gets no frame. A framed screen without a control box keeps only its
    // title bar: CustomizeWindowHint drops the default buttons and WindowTitleHint puts the title
    // back.
    if (form.border == forms::Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else if (!form.controlBox) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    // Qt::Tool keeps the window out of the taskbar.
    if (!form.showInTaskbar) flags |= Qt::Tool;
    setWindowFlags(flags);
    // An empty caption gives the window a fixed default title.
    setWindowTitle(QString::fromStdString(form.caption.empty() ? std::string("Зоргант") : form.caption));
    setAutoFillBackground(true);
    // The window filters its own events as well as each child's (see create), so key preview sees
    // keys wherever focus lies.
    installEventFilter(this);
    // A control made earlier as another's container is returned as it stands by create, so each
    // control gets a single widget whatever order controls() lists them in.
    for (Control* c : form.controls()) create(*c);
    // Layering waits until every widget exists, since it walks all the bindings.
    stackWidgets();
}

// Top-level controls go straight on the window. Otherwise the container's widget is used, and it
// is made first if needed, so a control may come before its container in the list.
QWidget* FormWindow::parentFor(Control& c)
{
    if (!c.container) return this;
    QWidget* parent = widgetOf(*c.container);
    return parent ? parent : create(*c.container);
}

// Timers get a QTimer owned by the window rather than a widget, and create returns null for them.
QWidget* FormWindow::create(Control& c)
{
    if (QWidget* existing = widgetOf(c)) return existing;
    if (c.kind() == ControlKind::Timer) {
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        auto& ticking = *timers_.emplace_back(std::make_unique<TickTimer>(TickTimer{static_cast<forms::Timer*>(&c), timer}));
        // The lambda holds a reference into a heap object owned by timers_, so it stays valid as
        // timers_ grows.
        connect(timer, &QTimer::timeout, this, [this, &ticking] { runTimer(ticking); });
        byControl_[&c] = nullptr;
        return nullptr;
    }
    QWidget* parent = parentFor(c);
    QWidget* w = nullptr;
    int factory = -1;
    // The screens' own factories are tried in the order they were added, and the first that
    // returns a widget wins. Its position in factories_ goes into the binding; -1 means a built-in
    // widget was made below.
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
            // NoFocus means clicking the button does not take keyboard focus.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, [this, model] {
                // form_ is checked when the signal arrives, because detach nulls it while the
                // widgets may live on until deleteLater runs. The model is only touched inside
                // dispatch.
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
            connect(box, &QCheckBox::clicked, this, [this, model](bool checked) {
                // forget drops the binding's record of what was last shown, since the player has
                // just changed the widget itself.
                forget(*model);
                if (form_) views_.dispatch([model, checked] {
                    // Click is reported only on a real change: with the model at 0, checking gives
                    // checked=true, 0 != 1, so Click is told and the value becomes 1.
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
            // valueChanged fires for programmatic setValue as well as for the player's drags, and
            // each one is dispatched to the model.
            connect(bar, &QScrollBar::valueChanged, this, [this, model](int v) {
                forget(*model);
                if (form_) views_.dispatch([model, v] { model->setValue(v); });
            });
            w = bar;
            break;
        }
        case ControlKind::TextBox: {
            auto* model = static_cast<forms::TextBox*>(&c);
            if (model->multiLine) {
                auto* box = new QPlainTextEdit(parent);
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                box->setTabChangesFocus(true);
                // The text is copied when the signal fires. textChanged also fires for
                // programmatic changes, and unlike the single-line edit this path does not call
                // forget.
                connect(box, &QPlainTextEdit::textChanged, this, [this, model, box] {
                    const QString text = box->toPlainText();
                    if (form_) views_.dispatch([model, text] { model->setText(text.toStdString()); });
                });
                w = box;
                break;
            }
            auto* edit = new QLineEdit(parent);
            // textEdited fires only for the player's edits, not for setText, so text put in from
            // the model is not sent back.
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
            connect(combo, &QComboBox::activated, this, [this, model](int row) {
                // The row is range-checked against the model's drive list. The path is copied now,
                // so the dispatched call does not read drives later.
                if (!form_ || row < 0 || row >= static_cast<int>(model->drives.size())) return;
                const std::filesystem::path chosen = model->drives[static_cast<std::size_t>(row)];
                views_.dispatch([model, chosen] { model->pick(chosen); });
            });
            w = combo;
            break;
        }
        case ControlKind::DirList: {
            auto* model = static_cast<forms::DirListBox*>(&c);
            auto* list = new QListWidget(parent);
            connect(list, &QListWidget::itemClicked, this, [this, model, list](QListWidgetItem* item) {
                const int row = list->row(item);
                // A single click only moves the model's selection; opening waits for itemActivated
                // below.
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
            // A Custom control is the one kind that gets a widget with no behaviour.
            w = new QWidget(parent);  // nobody offered a widget for it: an empty area
            break;
        case ControlKind::Timer:
            break;
        }
    }
    // Filtering every child lets eventFilter see key presses that reach any control.
    w->installEventFilter(this);
    // An indexed control is named with its index in parentheses, so control "Cell" with index 3
    // becomes "Cell(3)". A negative index leaves the bare name.
    w->setObjectName(QString::fromStdString(c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")"));
    // A new binding starts with nothing recorded as shown.
    bindings_.push_back({&c, w, factory, std::nullopt});
    byControl_[&c] = w;
    return w;
}

// Matches by control address and clears the shown record of every binding for that control.
void FormWindow::forget(const Control& c)
{
    for (Binding& b : bindings_) {
        if (b.control == &c) b.shown.reset();
    }
}

// raise puts a widget above its siblings, so later raises end higher. For example, an Image, a
// Button and a Label made in that order end Button on top, then Label, then Image. Raising orders
// a widget only among widgets sharing its parent.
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

void FormWindow::detach()
{
    // With form_ null, pending slots, window events and paints stop at their checks.
    form_ = nullptr;
    for (auto& t : timers_) t->timer->stop();
    // Each widget of a known kind drops its model pointer, so it no longer reaches into a screen
    // that is going away. Deleting the window is left to the caller.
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

bool FormWindow::event(QEvent* e)
{
    // The paint-and-flush step is timed with views_.now and the duration reported through
    // notePaint.
    if (e->type() == QEvent::UpdateRequest) {
        // Qt paints the window's dirty widgets and puts them on the display here.
        const auto start = views_.now();
        const bool done = QWidget::event(e);
        views_.notePaint(views_.now() - start);
        return done;
    }
    // Activation and deactivation reach the model only through dispatch, and only when it has a
    // handler.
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
    if (form_->picture != forms::NoPicture) {
        const QSizeF s = views_.pictures().sizeUnits(form_->picture);
        // The picture is scaled to the pixel rectangle of its size in units, so smoothing is
        // turned on.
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

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Only sizable screens report resizes. A resize that leaves the window at the size the model
    // already has, in pixels, is skipped.
    if (!form_ || form_->border != forms::Border::Sizable) return;
    const QRect r = views_.pixelRect(0, 0, form_->width, form_->height);
    if (r.size() == size()) return;
    forms::Form* f = form_;
    // The new size is converted to units before the dispatch changes the model.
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
    // The check runs at filter time, and keyPreview is read again inside the dispatched call
    // before KeyPress.
    if (event->type() == QEvent::KeyPress && form_ && form_->keyPreview) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that a control leaves unused travels on to its parents: take it once.
        const auto stamp = std::make_tuple(key->timestamp(), key->key(), key->nativeScanCode(), key->isAutoRepeat());
        // When a child ignores a key, Qt passes the same event to its parent, and the filter sees
        // it again. An equal stamp lets it pass untouched.
        if (stamp == lastKey_) return QWidget::eventFilter(watched, event);
        lastKey_ = stamp;
        forms::Form* f = form_;
        // The code, shift state and text are read now, because the event does not outlive this
        // call. A code of 0, meaning an unmapped key, skips onKeyDown.
        const int code = gameKeyCode(*key), shift = gameShiftState(key->modifiers());
        const QString text = key->text();
        views_.dispatch([f, code, shift, text] {
            if (f->onKeyDown && code) {
                f->tellInput({forms::Form::Input::Kind::KeyDown, nullptr, nullptr, code, shift});
                f->onKeyDown(code, shift);
            }
            if (f->onKeyPress && f->keyPreview && !text.isEmpty()) {
                // KeyPress carries the text's first code point as UCS-4.
                f->tellInput({forms::Form::Input::Kind::KeyPress, nullptr, nullptr, static_cast<int>(text.toUcs4().value(0))});
                f->onKeyPress(text.toUcs4().value(0));
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

ScreenViews::ScreenViews(forms::Application& app, PictureStore& pictures)
    : app_(app), pictures_(pictures), frameTimer_(new QTimer(this)), framePeriod_(displayRefreshPeriod()),
      lastFrame_(std::chrono::nanoseconds::min() / 2)
{
    app_.onFormLoaded = [this](forms::Form& f) { formLoaded(f); };
    app_.onFormUnloaded = [this](forms::Form& f) { formUnloaded(f); };
    // The frame timer is single-shot and precise, and each timeout runs frame() once.
    frameTimer_->setSingleShot(true);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    connect(frameTimer_, &QTimer::timeout, this, [this] { frame(); });
}

void ScreenViews::showLoadedScreens()
{
    // This makes windows for screens loaded before the hooks were set. formLoaded skips any screen
    // that already has a window.
    for (forms::Form* f : app_.loadedForms()) formLoaded(*f);
    syncAll();
}

ScreenViews::~ScreenViews()
{
    // The hooks are cleared first so the application cannot call into views being destroyed. Each
    // window still alive is detached, then deleted at once.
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
    // A screen loaded twice keeps its first window.
    if (windows_.count(&form)) return;
    windows_[&form] = new FormWindow(*this, form);
}

void ScreenViews::formUnloaded(forms::Form& form)
{
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    if (it->second) {
        it->second->detach();
        // deleteLater leaves deletion to the event loop, so an unload reached from one of the
        // window's own handlers does not destroy it mid-call.
        it->second->deleteLater();
    }
    windows_.erase(it);
}

QWidget* ScreenViews::window(const forms::Form& form) const
{
    auto it = windows_.find(&form);
    // data() yields the stored window pointer, or null when the form has no entry.
    return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* ScreenViews::widget(const forms::Control& control) const
{
    QWidget* w = window(control.form());
    // A control whose screen has no window, or whose control has no widget, gives null.
    return w ? static_cast<FormWindow*>(w)->widgetOf(control) : nullptr;
}

}  // namespace zorgant::qtview
