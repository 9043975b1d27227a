#include "game_shell.h"

#include <QGuiApplication>
#include <QScreen>

#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"

namespace zorgant {

qtview::PictureSpec pictureSpec(forms::PictureId id)
{
    const pictures::PictureInfo info = pictures::describe(id);
    if (!info.holder) return {};
    return {QString::fromStdString(pictures::fileName(*info.holder, info.element)), static_cast<double>(info.holder->widthUnits),
            static_cast<double>(info.holder->heightUnits)};
}

GameShell::GameShell(Program& program) : program(program), pictures(pictureSpec), views(program, pictures)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        program.screenWidth = pixelsToUnits(screen->geometry().width());
        program.screenHeight = pixelsToUnits(screen->geometry().height());
    }
    views.onUnhandledError = [&program](const std::exception&) { program.showDialog(DialogError, UnexpectedErrorText); };
}

}  // namespace zorgant
