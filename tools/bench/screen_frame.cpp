// The whole battle screen after a tick: bringing its widgets up to date with the battle
// (sync) and painting the window (paint), with the pool full, at 1280 x 1024, at
// 1920 x 1080 and at 2560 x 1440 (where every screen grows with the map's cells). The
// tick itself is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

#include "../../game/games/form3.h"
#include "../../game/program/launch_record.h"
#include "../../game/shell/game_shell.h"
#include "../../platform/base/screen_units.h"
#include "full_battle.h"

namespace zorgant::bench {

namespace {

// The battle screen reads and writes its launch files in the current directory: it gets
// a folder of its own, which sees the game folder's pictures.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const std::filesystem::path pictures = std::filesystem::absolute("pictures");
        std::string pattern = (std::filesystem::temp_directory_path() / "zorgant-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::create_directory_symlink(pictures, path_ / "pictures");
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path path_, previous_;
};

struct ScreenOfFullBattle {
    ScratchFolder folder;
    SilentSoundSystem sound{false};
    Random random{11};
    Program program{sound, random};
    std::unique_ptr<GameShell> shell;
    Form3* screen = nullptr;

    ScreenOfFullBattle(int width, int height)
    {
        adoptDisplay(program, width, height);
        shell = std::make_unique<GameShell>(program, false);
        LaunchRecord record = withMenuDefaults({});
        record.Mode = ModeSingleGame;
        record.SoundOff = 1;
        writeLaunchRecord(record);
        writePlayerName("ЗОТ - 1.1");
        shell->views.dispatch([this] {
            screen = &program.screen<Form3>();
            screen->show();
            screen->playBlankWorld();  // the file panel closed, the battle running
            reset();
        });
        QApplication::processEvents();  // the window shown and painted once
    }
    void reset()
    {
        random.fixSeed(11);
        fillFullBattle(screen->battle, screen->rules, screen->width, screen->height);
        screen->battle.FogGrid.fill(2);  // everything seen, every overlay drawn
    }
};

void BM_ScreenFrame(benchmark::State& state)
{
    ScreenOfFullBattle s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    qtview::ScreenViews& views = s.shell->views;
    for (int i = 0; i < 3; ++i) s.screen->Timer1_Timer();
    views.syncAll();
    QApplication::processEvents();  // pictures loaded and scaled once
    views.takeLoad();
    int ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++ticks % 200 == 0) s.reset();
        s.screen->Timer1_Timer();
        state.ResumeTiming();
        views.syncAll();
        QApplication::processEvents();  // the window painted where the sync made it dirty
    }
    const qtview::ScreenLoad load = views.takeLoad();
    const double n = static_cast<double>(state.iterations());
    state.counters["sync_ms"] = std::chrono::duration<double, std::milli>(load.sync).count() / n;
    state.counters["paint_ms"] = std::chrono::duration<double, std::milli>(load.paint).count() / n;
    state.counters["paints"] = static_cast<double>(load.frames) / n;
}
BENCHMARK(BM_ScreenFrame)->Args({1280, 1024})->Args({1920, 1080})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zorgant::bench
