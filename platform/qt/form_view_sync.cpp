// Bringing windows up to date with their models: a handler of a model runs, then every
// widget whose control looks different from what it shows is set afresh, and only that.
#include "form_view_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <filesystem>

namespace zorgant::qtview {

using forms::Control;
using forms::ControlKind;

// Brings the window itself up to date: its size and first position, colours, cursor, icon, repaint
// of printed output, enabled, shown or hidden, a focus request, and finally the screen's timers.
// Each setter runs only when the widget differs from the model, so a sync with nothing changed
// costs no Qt work.
void FormWindow::syncWindow()
{
    forms::Form& f = *form_;
    // With no primary screen, a 1280×1024 rectangle at the origin stands in for the display, for
    // both the full-screen geometry and centring.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 1024);
    const QRect r = views_.pixelRect(0, 0, f.width, f.height);
    // A full-screen form gets its whole geometry. A sizable one is only resized, which leaves the
    // player's resize handle working. Any other border fixes the size, so the player cannot resize
    // it.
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
    // Positioning happens once, the first time the model is visible; later syncs leave the window
    // where the player moved it.
    if (!placed_ && f.visible) {
        if (!f.fillsScreen) {
            if (f.centred) {
                // Example: a 800×600 pixel window on a 1920×1080 display, whose QRect centre is
                // (959,539), is moved to (559,239).
                move(screen.center() - QPoint(r.width() / 2, r.height() / 2));
            } else {
                move(views_.pixelRect(f.left, f.top, 0, 0).topLeft());
            }
        }
        placed_ = true;
    }
    setColours(this, QPalette::Window, f.backColor, QPalette::WindowText, forms::colors::Black);
    // The cursor is set only while the window has none, and the icon below only while it has none.
    // The cursor picture is scaled to its size in device pixels, then tagged with the device pixel
    // ratio, so it keeps its logical size and stays sharp. The hot spot is the top-left corner.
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
    // The count of printed items and the picture id serve as change markers: the window repaints
    // only when either differs from what was last painted.
    if (f.printed().size() != printedShown_ || f.picture != pictureShown_) {
        printedShown_ = f.printed().size();
        pictureShown_ = f.picture;
        update();
    }
    if (isEnabled() != f.enabled) setEnabled(f.enabled);
    if (f.visible && !isVisible()) show();
    if (!f.visible && isVisible()) hide();
    // The request is consumed only while the form is visible, so a request made on a hidden form
    // waits until it is shown.
    if (f.focusRequested && f.visible) {
        f.focusRequested = false;
        if (QGuiApplication::platformName() != "offscreen") {  // it has no stacking
            raise();
            activateWindow();
        }
    }
    // Timers come last so that interval or enabled changes made by the handler just run start,
    // stop or restart their tick counting.
    for (auto& t : timers_) observe(*t);
}

// Copies one control's model onto its widget. Geometry, enabled and visibility are handled for
// every control; the rest depends on the kind or on a custom factory's sync.
void FormWindow::syncControl(Binding& b)
{
    Control& c = *b.control;
    QWidget* w = b.widget;
    QRect r = views_.pixelRect(c.left, c.top, c.width, c.height);
    // An unstretched image with a picture takes the picture's size, not the control's: a control
    // of 100×100 units showing a 32×16-unit picture gets a 32×16-unit widget.
    if (c.kind() == ControlKind::Image) {
        auto& image = static_cast<forms::Image&>(c);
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
        // A factory-built widget gets only the generic geometry and enabled state above; its own
        // sync does the rest.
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
            // Text always hangs from the top; only the horizontal alignment follows the model.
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
            // Signals stay blocked while the model's values are copied in, so the widget's change
            // signals do not fire for them.
            const QSignalBlocker quiet(bar);
            // A model whose min is above its max still gives a valid range: min 10, max 0 becomes
            // 0..10.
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
                const QLineEdit::EchoMode echo = m.passwordChar ? QLineEdit::Password : QLineEdit::Normal;
                if (edit->echoMode() != echo) {
                    edit->setEchoMode(echo);
                    // Each typed character shows as the model's password character.
                    if (m.passwordChar) edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(static_cast<uint>(m.passwordChar)));
                }
            }
            setFontIfChanged(w, m.font, views_.scale());
            setColours(w, QPalette::Base, m.backColor, QPalette::Text, m.foreColor);
            // Like the window's focus request, this one waits until the control is shown.
            if (m.focusRequested && m.isShown()) {
                m.focusRequested = false;
                w->setFocus();
            }
            break;
        }
        case ControlKind::PictureBox: {
            auto& m = static_cast<forms::PictureBox&>(c);
            // Reaching this line already means its look changed (see sync), so it always repaints.
            w->update();  // its picture, colour or painting changed
            setFontIfChanged(w, m.font, views_.scale());
            break;
        }
        case ControlKind::FileList: {
            auto& m = static_cast<forms::FileListBox&>(c);
            auto* list = static_cast<QListWidget*>(w);
            QStringList names;
            for (std::size_t i = 0; i < m.files().size(); ++i) names << QString::fromStdString(m.entry(i));
            QStringList current;
            for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
            // Rebuilding clears the selection, which is why the current row is set again after the
            // comparison, not inside it.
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
            // A drive missing from the list gives -1, which leaves the combo with no current item.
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
                // Example: with 3 open entries, entries 0, 1 and 2 are indented 0, 2 and 4 spaces,
                // and every later entry 6 spaces. A path with no file name, such as a root, shows
                // whole.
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
    // Visibility is checked against the parent, so a hidden window does not make each control look
    // hidden and re-set on every sync.
    if (w->isVisibleTo(w->parentWidget()) != c.visible) w->setVisible(c.visible);
}

// Updates every control of the window, then the window. Generic controls are compared with a
// snapshot of their look and skipped when unchanged; an empty snapshot (the first sync, or after
// forget) always syncs. Factory widgets sync every time.
void FormWindow::sync()
{
    if (!form_) return;
    for (Binding& b : bindings_) {
        if (b.factory >= 0) {
            syncControl(b);  // the screen's own widget knows what of it changed
            continue;
        }
        // The snapshot is taken again after syncing, because syncing can change the model, for
        // example by clearing focusRequested. Reusing this one would make the next sync differ
        // again.
        ControlLook look = lookOf(*b.control);
        if (b.shown && *b.shown == look) continue;
        syncControl(b);
        // Showing it may answer a request of the model (a focus given).
        b.shown = lookOf(*b.control);
    }
    syncWindow();
}

// Runs a handler with depth_ counting how deep handlers nest, since a handler can lead to another.
// Only when the outermost one returns are the unloaded forms collected, so no form is freed while
// a handler further up may still use it.
void ScreenViews::run(const std::function<void()>& handler)
{
    ++depth_;
    try {
        handler();
    } catch (const std::exception& e) {
        if (onUnhandledError) {
            // A failure inside the error callback itself is dropped, so reporting can never end
            // the program.
            try {
                onUnhandledError(e);
            } catch (...) {
            }
        }
    }
    --depth_;
    if (depth_ == 0) app_.collectUnloaded();
}

// A dispatch nested inside another handler leaves syncing to the outermost one, so windows are
// synced once, after all the model changes.
void ScreenViews::dispatch(const std::function<void()>& handler)
{
    run(handler);
    if (depth_ == 0) syncAll();
}

// Windows already destroyed leave a null QPointer and are skipped. The time taken counts toward
// the load's sync time.
void ScreenViews::syncAll()
{
    const auto start = now();
    for (auto& [form, window] : windows_) {
        if (window) window->sync();
    }
    load_.sync += now() - start;
}

}  // namespace zorgant::qtview
