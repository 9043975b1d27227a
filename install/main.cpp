// Install: copies the folder it is started from into a new folder "Зоргант" in the
// directory the player picks, and removes the player's state files from the copy.
#include <QApplication>

#include "../platform/base/launcher.h"
#include "../platform/qt/form_view.h"
#include "../platform/qt/termination.h"
#include "installer.h"

int main(int argc, char** argv)
{
    QApplication::setStyle("Fusion");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    // A logout or a kill ends the installer between two events: a copy under way is
    // finished or has not begun.
    zorgant::qtview::quitOnTermination(application);

    zorgant::install::Installer installer;
    installer.beep = [] { QApplication::beep(); };
    installer.terminate = [] { QCoreApplication::quit(); };
    // The window's icon is the game's own, from the folder the installer lives in.
    const QString icon = QString::fromStdString((zorgant::programFolder() / "pictures" / "icon.png").string());
    zorgant::qtview::PictureStore pictures([icon](zorgant::forms::PictureId) { return zorgant::qtview::PictureSource{icon, 1920, 1920}; });
    zorgant::qtview::ScreenViews views(installer, pictures);
    views.onUnhandledError = [&installer](const std::exception&) {
        if (auto* form = installer.loadedScreen<zorgant::install::Form1>()) form->proverka();
    };
    views.dispatch([&installer] {
        auto& window = installer.screen<zorgant::install::Form1>();
        window.icon = 0;
        window.show();
    });
    return application.exec();
}
