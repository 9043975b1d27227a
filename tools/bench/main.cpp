// zorgant-bench: the tick at full load with the economy at work, the wait mode's 5000
// ticks, the painting of one frame of the map view at 1920 x 1080 with the pool full, and
// the whole battle screen's frame after a tick (screen_frame.cpp).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "../../game/shell/battle_painter.h"
#include "../../game/shell/game_shell_pictures.h"
#include "full_battle.h"

namespace {

using zorgant::bench::FullBattle;

// Every 200 ticks the battle starts again, so that the load stays full.
void BM_FullBattleTick(benchmark::State& state)
{
    FullBattle battle;
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % 200 == 0) {
            state.PauseTiming();
            battle.reset();
            state.ResumeTiming();
        }
        battle.rules.Timer1_Timer();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullBattleTick)->Unit(benchmark::kMicrosecond);

// The wait mode: 5000 ticks in a row without drawing; reported per tick.
void BM_WaitMode(benchmark::State& state)
{
    FullBattle battle;
    for (auto _ : state) {
        state.PauseTiming();
        battle.reset();
        battle.b.DrawEnabled = 0;
        state.ResumeTiming();
        for (int i = 0; i < 5000; ++i) battle.rules.Timer1_Timer();
    }
    state.counters["per_tick_us"] = benchmark::Counter(5000.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
}
BENCHMARK(BM_WaitMode)->Unit(benchmark::kMillisecond);

// One frame of the map view at 1920 x 1080, the pool full after a few ticks of battle.
void BM_PaintFrame(benchmark::State& state)
{
    FullBattle battle;
    battle.b.FogGrid.fill(2);  // everything seen, every overlay drawn
    for (int i = 0; i < 3; ++i) battle.rules.Timer1_Timer();
    zorgant::qtview::PictureStore pictures(zorgant::pictureSource);
    zorgant::BattlePainter painter(pictures);
    QImage frame(1920, 1080, QImage::Format_RGB32);
    {
        QPainter warm(&frame);
        painter.paint(warm, battle.b, 1.0);  // pictures loaded and scaled once
    }
    for (auto _ : state) {
        QPainter p(&frame);
        p.fillRect(frame.rect(), Qt::black);
        painter.paint(p, battle.b, 1.0);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setStyle("Fusion");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
