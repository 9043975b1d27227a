// The widgets of the controls the views know without help: labels, picture boxes and
// images, with the game's colours, fonts, keys and mouse buttons in Qt's terms.
#include "form_view_parts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

namespace zorgant::qtview {

QColor qtColor(forms::Color c) { return QColor(c.r, c.g, c.b); }

QFont qtFont(const forms::Font& font, double scale)
{
    // "Impact" is not on Debian: its place is taken by the condensed bold DejaVu face,
    // a little smaller, since Impact is narrower than any face we have. The narrow
    // "MS Sans Serif" of the small captions is closest to condensed DejaVu too.
    const bool impact = font.family == "Impact";
    QFont f("DejaVu Sans Condensed");
    const double pixels = font.points * 96.0 / 72.0 * (impact ? 0.8 : 1.0) * scale;
    f.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    f.setBold(font.bold || impact);
    return f;
}

int gameShiftState(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= 1;
    if (modifiers & Qt::ControlModifier) state |= 2;
    if (modifiers & Qt::AltModifier) state |= 4;
    return state;
}

int gameKeyCode(const QKeyEvent& event)
{
    // Letter keys by their place on the keyboard (X11 key codes), so that the commands
    // work whatever layout the player types in.
    static const char* const rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const int rowStart[] = {24, 38, 52};
    const int scan = static_cast<int>(event.nativeScanCode());
    for (int r = 0; r < 3; ++r) {
        const int len = static_cast<int>(std::strlen(rows[r]));
        if (scan >= rowStart[r] && scan < rowStart[r] + len) return rows[r][scan - rowStart[r]];
    }
    // The digits of the top row by their place too, so that Shift and the layout leave
    // them digits.
    constexpr int DigitOne = 10;
    if (scan >= DigitOne && scan < DigitOne + 9) return '1' + (scan - DigitOne);
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // same codes as the game's
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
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
    default: return 0;
    }
}

forms::MouseButton gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return forms::MouseButton::Right;
    case Qt::MiddleButton: return forms::MouseButton::Middle;
    default: return forms::MouseButton::Left;
    }
}

void setColours(QWidget* w, QPalette::ColorRole back, forms::Color backColor, QPalette::ColorRole text, forms::Color foreColor)
{
    QPalette p = w->palette();
    const QColor b = qtColor(backColor), f = qtColor(foreColor);
    if (p.color(back) == b && p.color(text) == f) return;
    p.setColor(back, b);
    p.setColor(text, f);
    w->setPalette(p);
}

void setFontIfChanged(QWidget* w, const forms::Font& font, double scale)
{
    const QFont f = qtFont(font, scale);
    if (w->font() != f) w->setFont(f);
}

LabelWidget::LabelWidget(forms::Label& model, ScreenViews& views, QWidget* parent) : QLabel(parent), model_(&model), views_(views)
{
    setMouseTracking(true);
}

void LabelWidget::mousePressEvent(QMouseEvent* e)
{
    if (model_ && model_->onMouseDown) {
        auto* m = model_;
        const auto pos = e->position();
        const double u = views_.unitsPerPixel();
        views_.dispatch([m, e, pos, u] { m->onMouseDown(gameButton(e->button()), gameShiftState(e->modifiers()), pos.x() * u, pos.y() * u); });
    }
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (model_ && model_->onClick && rect().contains(e->position().toPoint())) {
        auto* m = model_;
        views_.dispatch([m] {
            m->form().tellInput({forms::Form::Input::Kind::Click, m});
            m->onClick();
        });
    }
}

void LabelWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (model_ && model_->onMouseMove) {
        auto* m = model_;
        const auto pos = e->position();
        const double u = views_.unitsPerPixel();
        views_.dispatch([m, pos, u] { m->onMouseMove(forms::MouseButton::Left, 0, pos.x() * u, pos.y() * u); });
    }
}

PictureBoxWidget::PictureBoxWidget(forms::PictureBox& model, ScreenViews& views, QWidget* parent) : QWidget(parent), model_(&model), views_(views)
{
    // It covers itself with its colour: what lies under it is not painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    if (!model_) return;
    if (model_->onPaint) {
        auto* m = model_;
        m->onPaint();  // painting handlers only draw on the canvas
    }
    QPainter p(this);
    p.fillRect(rect(), qtColor(model_->backColor));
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

const QImage& PictureBoxWidget::canvasImage(const forms::Canvas& c)
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = this->size() * ratio;
    if (c.revision() != canvasRevision_ || canvasSize_ != size) {
        const QImage drawn(reinterpret_cast<const uchar*>(c.pixels().data()), c.pixelWidth(), c.pixelHeight(), c.pixelWidth() * 4,
                           QImage::Format_RGB32);
        const bool asDrawn = std::abs(drawn.width() - size.width()) <= 1 && std::abs(drawn.height() - size.height()) <= 1;
        canvasImage_ = asDrawn ? drawn.copy() : drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        canvasImage_.setDevicePixelRatio(ratio);
        canvasRevision_ = c.revision();
        canvasSize_ = size;
    }
    return canvasImage_;
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* e)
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

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* e)
{
    // A drag begun by a handler ends on the box under the mouse.
    if (!model_ || !model_->dragging) return;
    model_->dragging = false;
    unsetCursor();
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

QPointF PictureBoxWidget::boxUnits(QPointF pixel) const
{
    const double sx = model_->scaleWidth > 0 ? model_->scaleWidth / width() : views_.unitsPerPixel();
    const double sy = model_->scaleHeight > 0 ? model_->scaleHeight / height() : views_.unitsPerPixel();
    return {pixel.x() * sx, pixel.y() * sy};
}

ImageWidget::ImageWidget(forms::Image& model, ScreenViews& views, QWidget* parent) : QWidget(parent), model_(&model), views_(views)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !model.onMouseDown);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (!model_ || model_->picture == forms::NoPicture) return;
    QPainter p(this);
    p.drawPixmap(0, 0, views_.pictures().scaled(model_->picture, size(), devicePixelRatioF()));
}

}  // namespace zorgant::qtview
