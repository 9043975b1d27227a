/*
 * Maps a catalogue picture id to its file name and its holder's width and height units; an id
 * without a holder gets an empty source.
 */
#include "game_shell_pictures.h"

#include "../render/picture_catalogue.h"

namespace zorgant {

qtview::PictureSource pictureSource(forms::PictureId id)
{
    const pictures::PictureInfo info = pictures::describe(id);
    if (!info.holder) return {};
    return {QString::fromStdString(pictures::fileName(*info.holder, info.element)), static_cast<double>(info.holder->widthUnits),
            static_cast<double>(info.holder->heightUnits)};
}

}  // namespace zorgant
