#include "picture_store.h"

#include <QFileInfo>
#include <QImageReader>

#include "../base/screen_units.h"

namespace zorgant::qtview {

QRect pixelRect(double left, double top, double width, double height)
{
    const int x0 = unitsToPixels(left), y0 = unitsToPixels(top);
    return QRect(x0, y0, unitsToPixels(left + width) - x0, unitsToPixels(top + height) - y0);
}

const QPixmap& PictureStore::pixmap(forms::PictureId id)
{
    auto it = cache_.find(id);
    if (it != cache_.end()) return it->second;
    QPixmap loaded;
    if (id != forms::NoPicture) loaded.load(resolver_(id).file);
    return cache_.emplace(id, std::move(loaded)).first->second;
}

QSizeF PictureStore::sizeUnits(forms::PictureId id) const
{
    if (id == forms::NoPicture) return {};
    if (auto it = fileSizes_.find(id); it != fileSizes_.end()) return it->second;
    const PictureSource source = resolver_(id);
    return {source.widthUnits, source.heightUnits};
}

forms::PictureId PictureStore::loadFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile()) return forms::NoPicture;
    const QString key = info.absoluteFilePath();
    if (auto it = files_.find(key); it != files_.end() && it->second.modified == info.lastModified() && it->second.size == info.size()) {
        return it->second.id;
    }
    QImageReader reader(key);
    const QImage image = reader.read();
    if (image.isNull() || nextFileId_ == forms::NoPicture) return forms::NoPicture;
    const forms::PictureId id = nextFileId_++;
    cache_[id] = QPixmap::fromImage(image);
    fileSizes_[id] = QSizeF(pixelsToUnits(image.width()), pixelsToUnits(image.height()));
    files_[key] = {info.lastModified(), info.size(), id};
    return id;
}

}  // namespace zorgant::qtview
