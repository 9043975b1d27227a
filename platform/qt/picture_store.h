#pragma once
// Pictures of the game folder, loaded once and shared by every screen.
#include <QPixmap>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <QDateTime>

#include <functional>
#include <map>
#include <unordered_map>

#include "../forms/controls.h"

namespace zorgant::qtview {

struct PictureSource {
    QString file;        // relative to the current directory (the game folder)
    double widthUnits = 0;
    double heightUnits = 0;
};

// The pixel rectangle of a thing in screen units, by the one rounding rule: both edges
// are rounded, never the size, so neighbours meet without seams or gaps. The scale is the
// display pixels a pixel of the game's screens takes (ScreenViews::scale).
QRect pixelRect(double left, double top, double width, double height, double scale = 1.0);

using PictureResolver = std::function<PictureSource(forms::PictureId)>;

class PictureStore {
public:
    explicit PictureStore(PictureResolver resolver) : resolver_(std::move(resolver)) {}

    // The picture; a null pixmap when the file is missing or unreadable.
    const QPixmap& pixmap(forms::PictureId id);
    // The picture scaled smoothly to a size in pixels (times the display's pixel ratio),
    // once: drawing it then copies pixels and scales nothing.
    const QPixmap& scaled(forms::PictureId id, QSize size, qreal ratio = 1.0);
    QSizeF sizeUnits(forms::PictureId id) const;

    // A picture file named while the program runs, shown at its own size: its id, or
    // NoPicture when it cannot be loaded. A file that changed since it was last loaded
    // gets a new id, so the screens show what it holds now.
    forms::PictureId loadFile(const QString& file);

private:
    struct LoadedFile {
        QDateTime modified;
        qint64 size = -1;
        forms::PictureId id = forms::NoPicture;
    };

    PictureResolver resolver_;
    std::unordered_map<forms::PictureId, QPixmap> cache_;
    std::unordered_map<quint64, QPixmap> scaled_;
    // Sizes are asked for every sprite of every frame: looked up once.
    mutable std::unordered_map<forms::PictureId, QSizeF> sizes_;
    std::map<QString, LoadedFile> files_;
    forms::PictureId nextFileId_ = FirstFileId;
    static constexpr forms::PictureId FirstFileId = 0x8000;
};

}  // namespace zorgant::qtview
