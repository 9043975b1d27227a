/*
 * Paints the square picture of an encyclopedia record on one RGB32 image. The ground tile is
 * scaled, repeated over the whole square and darkened towards the edges. Then the object's
 * pictures are drawn on top: a single fully opaque picture is stretched over the square, and
 * anything else is fitted into a grid inside the margin. A dark frame is drawn last. Every helper
 * draws through the one painter that composeRecordPicture opens on its image and ends before
 * returning it.
 */
#include "compose.h"

#include <QPainter>

#include <cmath>

namespace zorgant::encyc {

namespace {

constexpr int Margin = 12;
constexpr int Gap = 6;
// A machine of the game is stored 137 pixels wide; on the record it is this wide.
constexpr double SpriteScale = (RecordPictureSize - 2.0 * Margin) / 137.0;

void layGround(QPainter& p, const QImage& ground)
{
    // Scales the ground by the same factor as a machine, (233 - 24) / 137, about 1.53; a 64-pixel
    // tile becomes lround(97.7) = 98 pixels. A null ground gives an empty size, so the square gets
    // a solid colour instead.
    const QSize tile(static_cast<int>(std::lround(ground.width() * SpriteScale)), static_cast<int>(std::lround(ground.height() * SpriteScale)));
    if (tile.isEmpty()) {
        p.fillRect(0, 0, RecordPictureSize, RecordPictureSize, QColor(58, 74, 48));
    } else {
        const QImage scaled = ground.scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Tiles are laid from the top-left corner, and the last ones in each row and column are
        // clipped at the square's edge.
        for (int y = 0; y < RecordPictureSize; y += tile.height()) {
            for (int x = 0; x < RecordPictureSize; x += tile.width()) p.drawImage(x, y, scaled);
        }
    }
    // Dimmed towards the edges, so that the object stands out.
    QRadialGradient shade(RecordPictureSize / 2.0, RecordPictureSize / 2.0, RecordPictureSize * 0.75);
    // The shade's outer stop lies at 0.75 of the size. The corners, about 165 pixels from the
    // centre, stay just inside it and get nearly the full alpha of 150.
    shade.setColorAt(0.0, QColor(0, 0, 0, 40));
    shade.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(0, 0, RecordPictureSize, RecordPictureSize, shade);
}

bool opaque(const QImage& picture)
{
    // Converting to ARGB32 lets every source format be read as QRgb words. An image with no rows
    // or columns counts as opaque.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < 255) return false;
        }
    }
    return true;
}

// One picture fills the square but for a margin; several stand in a grid.
void layOut(QPainter& p, const std::vector<QImage>& pictures)
{
    const int n = static_cast<int>(pictures.size());
    // Gives a near-square grid: for 5 pictures, 3 columns and 2 rows, so each cell is (209 - 12) /
    // 3 by (209 - 6) / 2, that is 65.7 by 101.5. For 0 or 1 picture the grid is one cell.
    const int columns = n <= 1 ? 1 : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = n <= 1 ? 1 : (n + columns - 1) / columns;
    const double inner = RecordPictureSize - 2.0 * Margin;
    const double cellW = (inner - Gap * (columns - 1)) / columns, cellH = (inner - Gap * (rows - 1)) / rows;
    for (int i = 0; i < n; ++i) {
        const QImage& picture = pictures[static_cast<std::size_t>(i)];
        // A null picture leaves its cell empty but keeps its place, so the pictures after it do
        // not move up.
        if (picture.isNull()) continue;
        const QRectF cell(Margin + (i % columns) * (cellW + Gap), Margin + (i / columns) * (cellH + Gap), cellW, cellH);
        QSizeF size = QSizeF(picture.size()).scaled(cell.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(cell.center());
        p.drawImage(target, picture);
    }
}

}  // namespace

QImage composeRecordPicture(const std::vector<QImage>& pictures, const QImage& ground)
{
    QImage out(RecordPictureSize, RecordPictureSize, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    layGround(p, ground);

    // A picture without transparent parts is a piece of ground itself (a deposit): it
    // covers the whole square.
    if (pictures.size() == 1 && opaque(pictures.front())) {
        // The target is the whole square, so this picture is stretched without keeping its
        // proportions.
        p.drawImage(QRectF(0, 0, RecordPictureSize, RecordPictureSize), pictures.front());
    } else {
        layOut(p, pictures);
    }
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, RecordPictureSize - 2, RecordPictureSize - 2));
    // The painter must end here, while out is still being painted on. Otherwise the image would be
    // returned before the painter's destructor runs.
    p.end();
    return out;
}

}  // namespace zorgant::encyc
