// zorgant-bench: the tick at full load with the economy and the opponent at work, the
// wait mode's 5000 ticks, the choice of deposits by scan and by index, the painting of
// one frame of the map view at 1920 x 1080 with the pool full, and the whole battle
// screen's frame after a tick (screen_frame.cpp).
#include <benchmark/benchmark.h>

#include <vector>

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
    zorgant::bench::tickFullBattle(state, battle, [] {}, [] {});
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

// Forty idle opponent workers choosing their deposits in one tick, by the full scan of
// the map (the game's description) and through the index of deposits (the game's way).
void depositChoices(benchmark::State& state, bool indexed)
{
    FullBattle battle;
    zorgant::Battle& b = battle.b;
    std::vector<std::pair<int, int>> from;
    for (int k = 0; k < 40; ++k) from.emplace_back(5 + (k * 29) % 90, 10 + (k * 17) % 80);
    const zorgant::DepositSort sorts[] = {zorgant::DepositSort::Energy, zorgant::DepositSort::X11, zorgant::DepositSort::Aluminium};
    for (auto _ : state) {
        battle.rules.forgetDeposits();
        for (const auto& [x, y] : from) {
            for (const zorgant::DepositSort sort : sorts) {
                benchmark::DoNotOptimize(indexed ? battle.rules.nearestDeposit(sort, x, y) : zorgant::scanNearestDeposit(b, sort, x, y));
            }
        }
    }
}
void BM_DepositChoiceScan(benchmark::State& state) { depositChoices(state, false); }
void BM_DepositChoiceIndex(benchmark::State& state) { depositChoices(state, true); }
BENCHMARK(BM_DepositChoiceScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DepositChoiceIndex)->Unit(benchmark::kMicrosecond);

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
        painter.paint(warm, battle.b, battle.b.ViewScale, 1.0);  // pictures loaded and scaled once
    }
    for (auto _ : state) {
        QPainter p(&frame);
        p.fillRect(frame.rect(), Qt::black);
        painter.paint(p, battle.b, battle.b.ViewScale, 1.0);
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
