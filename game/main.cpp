// Зоргант: two thinking machines fight for a planet. The program runs with its own
// folder as the current directory.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "frontend/player_folder.h"
#include "shell/game_shell.h"

int main(int argc, char** argv)
{
    zorgant::usePlayerFolder();  // an installed game runs in the player's own copy of its folder
    QApplication::setStyle("Fusion");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);

    zorgant::Random random;
    random.seedFromClock();
    const std::unique_ptr<zorgant::SoundSystem> sound = zorgant::createMixerSoundSystem();
    zorgant::Program program(*sound, random);
    program.terminate = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    zorgant::GameShell shell(program);
    if (!shell.start(QApplication::arguments())) return 2;
    return application.exec();
}
