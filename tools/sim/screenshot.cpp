// The battle screen painted as the player would see it, offscreen, into a PNG file.
#include <QApplication>
#include <QPixmap>

#include <iostream>

#include "../../game/games/form3.h"
#include "../../game/render/picture_catalogue.h"
#include "../../game/shell/game_shell.h"
#include "simulator.h"

namespace zorgant::sim {

void requirePictures()
{
    const std::string missing = pictures::missingFolder();
    if (!missing.empty()) throw std::runtime_error("no pictures folder " + missing + ": run it in the game folder");
}

int screenshot(Simulator& simulator, const Options& options)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zorgant-sim";
    static char* argv[] = {name, nullptr};
    QApplication::setStyle("Fusion");
    QApplication application(argc, argv);
    Form3& form = simulator.screen();
    GameShell shell(form.program(), false);
    shell.views.syncAll();
    QWidget* window = shell.views.window(form);
    if (!window) throw std::runtime_error("the battle screen has no window");
    window->resize(options.width, options.height);
    QApplication::processEvents();
    const QPixmap shot = window->grab(QRect(0, 0, options.width, options.height));
    if (!shot.save(QString::fromStdString(options.screenshot), "PNG")) {
        std::cerr << "zorgant-sim: cannot write " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zorgant::sim
