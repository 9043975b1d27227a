// The cost of recording a replay: the full battle's tick with a recorder after it (a
// check of the state every 500 ticks) against the same tick without one, and the state
// hash of a check by itself.
#include <benchmark/benchmark.h>

#include <sstream>

#include "../../game/games/battle_recorder.h"
#include "full_battle.h"

namespace {

using zorgant::bench::FullBattle;

// As BM_FullBattleTick: every 200 ticks the battle starts again, so the load stays full.
void fullBattleTick(benchmark::State& state, bool recording)
{
    FullBattle battle;
    std::ostringstream out;
    zorgant::BattleRecorder recorder(out, {}, battle.b);
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % 200 == 0) {
            state.PauseTiming();
            battle.reset();
            out.str({});
            state.ResumeTiming();
        }
        battle.rules.Timer1_Timer();
        if (recording) recorder.ticked();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FullBattleTickNotRecorded(benchmark::State& state) { fullBattleTick(state, false); }
void BM_FullBattleTickRecorded(benchmark::State& state) { fullBattleTick(state, true); }
BENCHMARK(BM_FullBattleTickNotRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullBattleTickRecorded)->Unit(benchmark::kMicrosecond);

void BM_BattleHash(benchmark::State& state)
{
    FullBattle battle;
    for (auto _ : state) benchmark::DoNotOptimize(zorgant::battleHash(battle.b));
}
BENCHMARK(BM_BattleHash)->Unit(benchmark::kMicrosecond);

}  // namespace
