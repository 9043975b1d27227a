#include "game_shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "../../platform/base/screen_units.h"
#include "../games/form3.h"
#include "../render/picture_catalogue.h"
#include "map_view.h"

namespace zorgant {

GameShell::GameShell(Program& program, bool adoptScreenSize) : program(program), pictures(pictureSource), views(program, pictures)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && adoptScreenSize) {
        program.screenWidth = pixelsToUnits(screen->geometry().width());
        program.screenHeight = pixelsToUnits(screen->geometry().height());
    }
    views.onUnhandledError = [&program](const std::exception&) { program.showDialog(DialogError, UnexpectedErrorText); };
    views.addWidgetFactory(
        [this](forms::Control& c, QWidget* parent, qtview::PictureStore&) -> QWidget* {
            auto* custom = dynamic_cast<forms::CustomControl*>(&c);
            auto* battleScreen = dynamic_cast<Form3*>(&c.form());
            if (!custom || custom->type != "MapView" || !battleScreen) return nullptr;
            return new MapView(*battleScreen, views, parent);
        },
        [](forms::Control&, QWidget* w) { w->update(); });
    program.beep = [] { QApplication::beep(); };
    program.loadPicture = [this](const std::filesystem::path& file) { return pictures.loadFile(QString::fromStdString(file.string())); };
    views.showLoadedScreens();
}

}  // namespace zorgant
