// The cost of recording a replay: the full battle's tick with a recorder after it (a
// check of the state every 500 ticks), against BM_FullBattleTick, and the state hash of a
// check by itself.
#include <benchmark/benchmark.h>

#include <sstream>

#include "../../game/games/battle_recorder.h"
#include "full_battle.h"

namespace {

using zorgant::bench::FullBattle;

// As BM_FullBattleTick, with a replay's recorder after each tick.
void BM_FullBattleTickRecorded(benchmark::State& state)
{
    FullBattle battle;
    std::ostringstream out;
    zorgant::BattleRecorder recorder(out, {}, battle.b);
    zorgant::bench::tickFullBattle(state, battle, [&] { recorder.ticked(); }, [&] { out.str({}); });
}
BENCHMARK(BM_FullBattleTickRecorded)->Unit(benchmark::kMicrosecond);

void BM_BattleHash(benchmark::State& state)
{
    FullBattle battle;
    for (auto _ : state) benchmark::DoNotOptimize(zorgant::battleHash(battle.b));
}
BENCHMARK(BM_BattleHash)->Unit(benchmark::kMicrosecond);

}  // namespace
