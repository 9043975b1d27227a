// Лимбус: the editor of the encyclopedia's records. It runs with the game folder as its
// current directory, where the records and their pictures lie.
//
//   Лимбус                  the password window, then the editor
//   Лимбус --set-password   changes the password (asked for on the terminal)
#include <QApplication>

#include <cstring>
#include <iostream>

#include "../platform/qt/form_view.h"
#include "../platform/qt/termination.h"
#include "limbus.h"
#include "password_change.h"

int main(int argc, char** argv)
{
    using namespace zorgant;
    if (argc == 2 && std::strcmp(argv[1], "--set-password") == 0) return limbus::changePassword(std::cin, std::cout);
    if (argc != 1) {
        std::cerr << "usage: Лимбус [--set-password]\n";
        return 2;
    }
    QApplication::setStyle("Fusion");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    qtview::quitOnTermination(application);

    limbus::Limbus program;
    program.terminate = [] { QCoreApplication::quit(); };
    program.beep = [] { QApplication::beep(); };
    // Лимбус shows no pictures of the game's catalogue, only the files it is given.
    qtview::PictureStore pictures([](forms::PictureId) { return qtview::PictureSource{}; });
    qtview::ScreenViews views(program, pictures);
    program.loadPicture = [&pictures](const std::filesystem::path& file) { return pictures.loadFile(QString::fromStdString(file.string())); };
    views.dispatch([&program] { program.screen<limbus::Form2>().show(); });
    return application.exec();
}
