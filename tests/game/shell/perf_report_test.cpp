// The --perf report: one line a second whose numbers a script reads back.
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "game/shell/perf_report.h"

namespace zorgant {
namespace {

using namespace std::chrono_literals;

// Counts are matched as whole numbers and each time as milliseconds with exactly one decimal.
const std::regex PerfLine(R"(perf ticks=(\d+) frames=(\d+) rules_ms=(\d+\.\d) sync_ms=(\d+\.\d) paint_ms=(\d+\.\d))");

TEST(PerfReport, ALineCarriesTheSecondsCountsAndTimes)
{
    qtview::ScreenLoad load;
    load.ticks = 998;
    load.frames = 59;
    load.rules = 41'740us;
    load.sync = 960us;
    load.paint = 1'088'200us;
    const std::string line = perfLine(load);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, PerfLine)) << line;
    EXPECT_EQ(m[1], "998");
    EXPECT_EQ(m[2], "59");
    EXPECT_EQ(m[3], "41.7");
    // 960 microseconds is printed as 1.0, so times are rounded to one decimal, not truncated.
    EXPECT_EQ(m[4], "1.0");
    EXPECT_EQ(m[5], "1088.2");
}

TEST(PerfReport, TheReportWritesALineASecondAsItGoes)
{
    forms::Application app;
    qtview::PictureStore pictures{[](forms::PictureId) { return qtview::PictureSource{}; }};
    qtview::ScreenViews views{app, pictures};
    char* text = nullptr;
    std::size_t size = 0;
    // open_memstream updates text and size only when the stream is flushed, so a counted line has
    // already been written out.
    std::FILE* out = open_memstream(&text, &size);
    const auto lines = [&] { return std::string(text, size); };
    {
        PerfReport report(views, out);
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(text, text + size, '\n') >= 2; }, 10000));
        EXPECT_EQ(std::count(text, text + size, '\n'), 2);  // one a second, each written out at once
    }
    // With no ticks or frames in a second, each line equals perfLine of an empty load.
    const std::string idle = perfLine({}) + "\n";
    EXPECT_EQ(lines(), idle + idle);
    // The buffer is freed only after fclose, since the stream keeps using it until it is closed.
    std::fclose(out);
    std::free(text);
}

}  // namespace
}  // namespace zorgant
