/*
 * Connects the program to its Qt screens. The constructor may adopt the primary screen's size, and
 * it routes uncaught errors to an error dialog. It also registers a factory that builds a MapView
 * for a "MapView" custom control on a Form3, and gives the program a beep and a picture loader.
 * start parses the command line and then dispatches startUp through the views. The watching_ flag,
 * set before that dispatch, hands the replay watch slot to the first map view built.
 */
#include "game_shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

#include "../../platform/base/screen_units.h"
#include "command_line.h"
#include "../games/form3.h"
#include "../render/picture_catalogue.h"
#include "../render/view_fit.h"
#include "map_view.h"
#include "perf_report.h"

namespace zorgant {

GameShell::GameShell(Program& program, bool adoptScreenSize) : program(program), pictures(pictureSource), views(program, pictures)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && adoptScreenSize) {
        adoptDisplay(program, screen->geometry().width(), screen->geometry().height(), screen->logicalDotsPerInch());
    }
    views.onUnhandledError = [&program](const std::exception&) { program.showDialog(DialogError, UnexpectedErrorText); };
    // The factory returns nullptr for any control that is not a MapView custom control on a Form3;
    // the second callback asks a built map view to repaint what changed.
    views.addWidgetFactory(
        [this](forms::Control& c, QWidget* parent, qtview::PictureStore&) -> QWidget* {
            auto* custom = dynamic_cast<forms::CustomControl*>(&c);
            auto* battleScreen = dynamic_cast<Form3*>(&c.form());
            if (!custom || custom->type != "MapView" || !battleScreen) return nullptr;
            // The view gets &watch_ even while it is still empty, so it ignores presses until
            // startUp has filled it; watching_ is cleared so that later map views record instead.
            auto* view = new MapView(*battleScreen, views, parent, watching_ ? &watch_ : nullptr);
            watching_ = false;
            return view;
        },
        [](forms::Control&, QWidget* w) { static_cast<MapView*>(w)->showChanges(); });
    program.beep = [] { QApplication::beep(); };
    program.loadPicture = [this](const std::filesystem::path& file) { return pictures.loadFile(QString::fromStdString(file.string())); };
    views.showLoadedScreens();
}

bool GameShell::start(const QStringList& arguments)
{
    std::vector<std::string> options;
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) options.push_back(arguments[i].toStdString());
    CommandLine commandLine;
    try {
        commandLine = parseCommandLine(options);
    } catch (const CommandLineError& e) {
        std::fprintf(stderr, "%s\nusage: %s\n", e.what(), CommandLineUsage);
        return false;
    }
    // The report takes views as its QObject parent, which owns it.
    if (commandLine.perf) new PerfReport(views, stderr);
    // Set before the dispatch so that a map view built during startUp takes the watch.
    watching_ = !commandLine.replay.empty();
    views.dispatch([this, commandLine] {
        watch_ = startUp(program, commandLine);
        // With no watch (no replay, or one that failed), later map views record normally.
        if (!watch_) watching_ = false;
    });
    return true;
}

}  // namespace zorgant
