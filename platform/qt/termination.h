#pragma once
// The program ends cleanly when the system asks it to (`kill`, Ctrl+C in a terminal, a
// logout or a closed terminal): SIGTERM, SIGINT and SIGHUP end the event loop between two
// events, never in the middle of a handler, so no file is left half written and the
// sound is closed.
#include <QCoreApplication>

namespace zorgant::qtview {

// Installs the handlers of SIGTERM, SIGINT and SIGHUP; the event loop of `application`
// then returns with exit code 0 when one of them arrives.
void quitOnTermination(QCoreApplication& application);

}  // namespace zorgant::qtview
