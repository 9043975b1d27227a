#include "picture_store.h"

namespace zorgant::qtview {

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
    const PictureSpec spec = resolver_(id);
    return {spec.widthUnits, spec.heightUnits};
}

}  // namespace zorgant::qtview
