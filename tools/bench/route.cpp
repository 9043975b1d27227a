// The assistant's route search over the whole map: a field cut by nine walls from top to
// bottom, each open at one end, the ends alternating, so that the route from the western
// edge to the eastern one winds through every corridor and the search visits every cell.
#include <benchmark/benchmark.h>

#include <memory>

#include "../../game/shell/assistant_routes.h"

namespace zorgant {
namespace {

std::unique_ptr<Battle> serpentine()
{
    auto b = std::make_unique<Battle>();
    for (int i = 0; i <= LastCell; ++i) {
        b->BlockGrid(i, 0) = 1;
        b->BlockGrid(i, LastCell) = 1;
        b->BlockGrid(0, i) = 1;
        b->BlockGrid(LastCell, i) = 1;
    }
    for (int wall = 1; wall <= 9; ++wall) {
        const int x = wall * 10, gap = wall % 2 == 1 ? 98 : 2;
        for (int y = 1; y <= 99; ++y) {
            if (y == gap) continue;
            b->BlockGrid(x, y) = 1;
            b->SolidGrid(x, y) = 1;
            b->TerrainGrid(x, y) = TerrainWallLone;
        }
    }
    return b;
}

void BM_RouteAcrossTheMap(benchmark::State& state)
{
    const std::unique_ptr<Battle> b = serpentine();
    std::size_t stops = 0;
    for (auto _ : state) {
        const std::vector<assist::Cell> route = assist::findRoute(*b, {2, 50}, {98, 50});
        stops = route.size();
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["stops"] = static_cast<double>(stops);
}
BENCHMARK(BM_RouteAcrossTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorgant
