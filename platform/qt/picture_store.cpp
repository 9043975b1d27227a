#include "picture_store.h"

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
    auto it = sizes_.find(id);
    if (it != sizes_.end()) return it->second;
    const PictureSource source = resolver_(id);
    return sizes_.emplace(id, QSizeF(source.widthUnits, source.heightUnits)).first->second;
}

}  // namespace zorgant::qtview
