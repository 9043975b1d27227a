/*
 * Loads the game's pictures by id through the resolver and keeps each one, its smoothly scaled
 * copies and its size in screen units, so repeated draws cost a map lookup. cache_ is shared:
 * pixmap() fills it from the resolver's file, scaled() reads through pixmap(), and loadFile() puts
 * pictures named at run time straight into it. Those run-time files get ids counted up from
 * FirstFileId and are known again by absolute path, modification time and byte size. Every lookup
 * returns a reference into a node-based map, which stays valid as the map grows.
 */
#include "picture_store.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "../base/screen_units.h"

namespace zorgant::qtview {

namespace {

// A picture without an alpha channel counts as opaque at once; otherwise every pixel of an ARGB32
// copy is checked, and the first alpha below 255 ends the scan.
bool opaque(const QImage& image)
{
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255) return false;
        }
    }
    return true;
}

}  // namespace

// The width is the rounded right edge minus the rounded left edge, so a box ending where the next
// begins shares that pixel edge with it.
QRect pixelRect(double left, double top, double width, double height, double scale)
{
    const int x0 = unitsToPixels(left, scale), y0 = unitsToPixels(top, scale);
    return QRect(x0, y0, unitsToPixels(left + width, scale) - x0, unitsToPixels(top + height, scale) - y0);
}

const QPixmap& PictureStore::pixmap(forms::PictureId id)
{
    auto it = cache_.find(id);
    if (it != cache_.end()) return it->second;
    QPixmap loaded;
    // NoPicture, and a file that fails to load, are cached as a null pixmap too, so neither is
    // tried again.
    if (id != forms::NoPicture) loaded.load(resolver_(id).file);
    return cache_.emplace(id, std::move(loaded)).first->second;
}

const QPixmap& PictureStore::scaled(forms::PictureId id, QSize size, qreal ratio)
{
    const QSize pixels = size * ratio;
    // The id fills the upper 32 bits and the low 16 bits of the pixel width and height fill the
    // rest: id 3 at 64×32 gives (3 << 32) | (64 << 16) | 32.
    const quint64 key = (quint64{id} << 32) | (quint64(pixels.width() & 0xFFFF) << 16) | quint64(pixels.height() & 0xFFFF);
    auto it = scaled_.find(key);
    if (it != scaled_.end()) return it->second;
    // A null source is cached under the key as it is, so callers test isNull() rather than getting
    // nothing.
    QPixmap pm = pixmap(id);
    if (!pm.isNull()) {
        QImage image = pm.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A picture without see-through pixels (terrain, most of the battle) is copied
        // onto the screen rather than blended: several times faster.
        if (opaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
        pm = QPixmap::fromImage(std::move(image));
        // With the ratio set, the pixmap draws at `size` in logical pixels while holding `size *
        // ratio` device pixels.
        pm.setDevicePixelRatio(ratio);
    }
    return scaled_.emplace(key, std::move(pm)).first->second;
}

QSizeF PictureStore::sizeUnits(forms::PictureId id) const
{
    if (id == forms::NoPicture) return {};
    auto it = sizes_.find(id);
    if (it != sizes_.end()) return it->second;
    // The resolver is asked once per id; sizes_ is mutable so that this const lookup can fill it.
    const PictureSource source = resolver_(id);
    return sizes_.emplace(id, QSizeF(source.widthUnits, source.heightUnits)).first->second;
}

forms::PictureId PictureStore::loadFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile()) return forms::NoPicture;
    const QString key = info.absoluteFilePath();
    // An unchanged file returns its earlier id; a changed one falls through and is read again
    // under a fresh id.
    if (auto it = files_.find(key); it != files_.end() && it->second.modified == info.lastModified() && it->second.size == info.size()) {
        return it->second.id;
    }
    QImageReader reader(key);
    const QImage image = reader.read();
    // Once the counter reaches NoPicture no further ids are handed out, and the file is refused.
    if (image.isNull() || nextFileId_ == forms::NoPicture) return forms::NoPicture;
    const forms::PictureId id = nextFileId_++;
    cache_[id] = QPixmap::fromImage(image);
    // The size in units comes from the image's own pixels, so the picture is shown at its own
    // size.
    sizes_[id] = QSizeF(pixelsToUnits(image.width()), pixelsToUnits(image.height()));
    files_[key] = {info.lastModified(), info.size(), id};
    return id;
}

}  // namespace zorgant::qtview
