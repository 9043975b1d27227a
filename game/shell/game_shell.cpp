#include "game_shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "../../platform/base/screen_units.h"
#include "../games/form3.h"
#include "../render/picture_catalogue.h"
#include "map_view.h"

namespace zorgant {

qtview::PictureSpec pictureSpec(forms::PictureId id)
{
    const pictures::PictureInfo info = pictures::describe(id);
    if (!info.holder) return {};
    return {QString::fromStdString(pictures::fileName(*info.holder, info.element)), static_cast<double>(info.holder->widthUnits),
            static_cast<double>(info.holder->heightUnits)};
}

GameShell::GameShell(Program& program, bool adoptScreenSize) : program(program), pictures(pictureSpec), views(program, pictures)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && adoptScreenSize) {
        program.screenWidth = pixelsToUnits(screen->geometry().width());
        program.screenHeight = pixelsToUnits(screen->geometry().height());
    }
    views.onUnhandledError = [&program](const std::exception&) { program.showDialog(DialogError, UnexpectedErrorText); };
    views.addWidgetFactory(
        [](forms::Control& c, QWidget* parent, qtview::PictureStore& store) -> QWidget* {
            auto* custom = dynamic_cast<forms::CustomControl*>(&c);
            auto* battleScreen = dynamic_cast<Form3*>(&c.form());
            if (!custom || custom->type != "MapView" || !battleScreen) return nullptr;
            return new MapView(battleScreen->battle, store, parent);
        },
        [](forms::Control&, QWidget* w) { w->update(); });
    program.beep = [] { QApplication::beep(); };
    views.showLoadedScreens();
}

}  // namespace zorgant
