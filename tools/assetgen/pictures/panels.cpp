// The order panels' pictures: catalogue cards of the four buildings a construction centre
// raises, and the machine factory's picture buttons. Each is a bevelled plate like the
// configuration panel's slots, with a dark ruled field in which the building or machine
// stands as it looks on the battlefield, and its name on a strip along the bottom.
#include <QFont>

#include <algorithm>
#include <functional>

#include "families.h"
#include "machine.h"
#include "paint_kit.h"

namespace zorgant::assetgen {

namespace {

constexpr double Margin = 6;

QRectF fieldOf(QSizeF units, double strip) { return QRectF(Margin, Margin, units.width() - 2 * Margin, units.height() - 2 * Margin - strip); }

QRectF stripOf(QSizeF units, double strip)
{
    return QRectF(Margin, units.height() - Margin - strip + 2, units.width() - 2 * Margin, strip - 2);
}

// The plate with its field and name strip, lit like the slots.
QImage plate(const Frame& frame, double strip)
{
    const QSizeF u = frame.units;
    Relief r(frame);
    r.part(rectPath(QRectF(1, 1, u.width() - 2, u.height() - 2), 8), Material{QColor(64, 68, 70), 0.5}, Rise::flat(0.5));
    r.part(rectPath(fieldOf(u, strip), 5), Material{QColor(28, 32, 34), 0.2}, Rise::flat(0.2));
    r.part(rectPath(stripOf(u, strip), 3), Material{QColor(38, 42, 44), 0.3}, Rise::flat(0.3));
    cornerScrews(r, QRectF(0, 0, u.width(), u.height()), 4.5, 1.6, 0.5);
    QImage image = r.render(Lighting::flat(0.3));
    // A faint ruling in the field, as on a drawing board.
    QPainter p;
    beginUnits(p, image, u);
    const QRectF field = fieldOf(u, strip).adjusted(3, 3, -3, -3);
    p.setClipRect(field);
    p.setPen(QPen(withAlpha(QColor(120, 200, 180), 0.12), 0.6));
    for (double x = field.left() + 10; x < field.right(); x += 10) p.drawLine(QPointF(x, field.top()), QPointF(x, field.bottom()));
    for (double y = field.top() + 10; y < field.bottom(); y += 10) p.drawLine(QPointF(field.left(), y), QPointF(field.right(), y));
    return image;
}

// The object's own picture, drawn afresh at `scale` times its size on the battlefield
// (`native` drawing units), centred in the field.
void standIn(QImage& image, const Frame& frame, double strip, QSizeF native, double scale, const std::function<QImage(const Frame&)>& draw)
{
    const QRectF field = fieldOf(frame.units, strip);
    const double pixelsPerUnit = image.width() / frame.units.width();
    const QSize pixels(qRound(native.width() * scale * pixelsPerUnit), qRound(native.height() * scale * pixelsPerUnit));
    const QImage object = draw(Frame{pixels, native});
    QPainter p(&image);
    const QPointF centre = field.center() * pixelsPerUnit;
    p.drawImage(QPointF(centre.x() - pixels.width() / 2.0, centre.y() - pixels.height() / 2.0), object);
}

// The name, light on the dark strip: as large as the strip allows for the longest name of
// the set, so that all of them are lettered alike.
void name(QImage& image, const Frame& frame, double strip, const QString& text, const QString& longest)
{
    QPainter p;
    beginUnits(p, image, frame.units);
    const QRectF box = stripOf(frame.units, strip);
    QFont font("DejaVu Sans", 20, QFont::Bold);
    QPainterPath path, widest;
    path.addText(0, 0, font, text);
    widest.addText(0, 0, font, longest);
    const QRectF b = path.boundingRect();
    const double scale = std::min(box.height() * 0.62 / widest.boundingRect().height(), box.width() * 0.92 / widest.boundingRect().width());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(t.map(path).translated(0.5, 0.5));
    p.setBrush(QColor(226, 228, 214));
    p.drawPath(t.map(path));
}

}  // namespace

QImage drawBuildingCard(const Frame& frame, int element)
{
    static const char* const names[4] = {"Строительный Центр", "Завод Машин", "Завод Вооружения", "Солнечная батарея"};
    constexpr double strip = 30;
    QImage image = plate(frame, strip);
    const int kind = std::clamp(element, 0, 3) + 1;
    // The building at nine tenths of its size on the battlefield, three cells by two.
    standIn(image, frame, strip, QSizeF(300, 200), 0.9, [kind](const Frame& f) { return drawBuilding(f, kind); });
    name(image, frame, strip, QString::fromUtf8(names[std::clamp(element, 0, 3)]), QString::fromUtf8(names[0]));
    return image;
}

QImage drawMachineButton(const Frame& frame, int element)
{
    struct Button {
        const char* name;
        std::function<QImage(const Frame&)> draw;
    };
    // Turned half right, as if about to drive out of the panel.
    static const Button buttons[5] = {
        {"Танк", [](const Frame& f) { return drawTank(f, 1); }},
        {"Разведчик", [](const Frame& f) { return drawScout(f); }},
        {"Чёрная смерть", [](const Frame& f) { return drawSpider(f, 1, 0, false); }},
        {"Ракетница", [](const Frame& f) { return drawRocketLauncher(f, 1); }},
        {"Рабочая машина", [](const Frame& f) { return drawWorker(f, 1); }},
    };
    constexpr double strip = 26;
    const Button& button = buttons[std::clamp(element, 0, 4)];
    QImage image = plate(frame, strip);
    standIn(image, frame, strip, QSizeF(100, 100), 1.0, button.draw);
    name(image, frame, strip, QString::fromUtf8(button.name), QString::fromUtf8(buttons[4].name));
    return image;
}

}  // namespace zorgant::assetgen
