/*
 * Prints the views' screen load once a second: a precise QTimer owned by the report takes the load
 * and writes one formatted line per second, flushed at once.
 */
#include "perf_report.h"

#include <QTimer>

#include <cstdio>

namespace zorgant {

namespace {

double milliseconds(std::chrono::nanoseconds t) { return std::chrono::duration<double, std::milli>(t).count(); }

}  // namespace

std::string perfLine(const qtview::ScreenLoad& load)
{
    // snprintf truncates anything past 159 characters.
    char line[160];
    std::snprintf(line, sizeof line, "perf ticks=%lld frames=%lld rules_ms=%.1f sync_ms=%.1f paint_ms=%.1f", load.ticks, load.frames,
                  milliseconds(load.rules), milliseconds(load.sync), milliseconds(load.paint));
    return line;
}

PerfReport::PerfReport(qtview::ScreenViews& views, std::FILE* out) : QObject(&views), views_(views), out_(out)
{
    // Taking the load here empties the counts, so the first line covers only its own second.
    views_.takeLoad();  // what came before the first second is not counted in it
    auto* second = new QTimer(this);
    second->setTimerType(Qt::PreciseTimer);
    connect(second, &QTimer::timeout, this, [this] {
        std::fprintf(out_, "%s\n", perfLine(views_.takeLoad()).c_str());
        std::fflush(out_);
    });
    second->start(1000);
}

}  // namespace zorgant
