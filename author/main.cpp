// "Автор.exe": who made the game, and the licences of what it runs on.
#include <QApplication>

#include "../platform/base/launcher.h"
#include "author_window.h"

int main(int argc, char** argv)
{
    QApplication::setStyle("Fusion");
    QApplication application(argc, argv);
    zorgant::author::AuthorWindow window(zorgant::programFolder());
    window.show();
    return application.exec();
}
