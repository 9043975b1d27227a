#pragma once
// With --perf the game tells on stderr, once a second, what its screens cost: the ticks
// run in that second, the frames painted, and the milliseconds spent in the rules (the
// timers' handlers), in bringing the widgets up to date and in painting:
//
//   perf ticks=1000 frames=60 rules_ms=41.7 sync_ms=0.9 paint_ms=88.2
#include <QObject>

#include <cstdio>
#include <string>

#include "../../platform/qt/form_view.h"

namespace zorgant {

std::string perfLine(const qtview::ScreenLoad& load);

class PerfReport : public QObject {
public:
    PerfReport(qtview::ScreenViews& views, std::FILE* out);

private:
    qtview::ScreenViews& views_;
    std::FILE* out_;
};

}  // namespace zorgant
