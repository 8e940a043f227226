// Time to turn a week's twelve spelling words of 3 to 7 letters, some with double letters, into a
// hard pack, and what the solver found of its levels: every level is proven as it is made, and
// each level's shortest win is found again here to report its moves and letter pushes.
//
//   build/bench/pack_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "game/packmaker/pack_maker.h"
#include "game/packmaker/win_shape.h"
#include "game/solver/solver.h"

namespace {

const std::vector<std::string> kWeek{"CAT",  "DOG",   "SUN",   "FROG",  "BOOK",   "TREE",
                                     "BALL", "APPLE", "HAPPY", "GREEN", "KITTEN", "JUMPING"};

void BM_HardPack(benchmark::State& bench) {
    const auto seed = static_cast<std::uint64_t>(bench.range(0));
    std::vector<packmaker::PackLevel> pack;
    for (auto _ : bench) {
        auto made = packmaker::MakePack(kWeek, packmaker::Difficulty::Hard, seed,
                                        packmaker::LevelOrder::AsListed);
        if (!std::holds_alternative<std::vector<packmaker::PackLevel>>(made)) {
            bench.SkipWithError("no pack");
            return;
        }
        pack = std::get<std::vector<packmaker::PackLevel>>(made);
    }
    int fewestMoves = 1000;
    int mostMoves = 0;
    int fewestPushes = 1000;
    int mostPushes = 0;
    int together = 0;
    for (const packmaker::PackLevel& level : pack) {
        const solver::Result win = solver::Solve(level.level, {.shortest = true});
        const packmaker::WinShape shape = packmaker::ShapeOfWin(level.level, win.moves);
        const auto moves = static_cast<int>(win.moves.size());
        fewestMoves = std::min(fewestMoves, moves);
        mostMoves = std::max(mostMoves, moves);
        fewestPushes = std::min(fewestPushes, shape.pushes);
        mostPushes = std::max(mostPushes, shape.pushes);
        if (win.outcome == solver::Result::Outcome::Won && shape.together) ++together;
    }
    bench.counters["levels"] = static_cast<double>(pack.size());
    bench.counters["together"] = together;
    bench.counters["moves_min"] = fewestMoves;
    bench.counters["moves_max"] = mostMoves;
    bench.counters["pushes_min"] = fewestPushes;
    bench.counters["pushes_max"] = mostPushes;
}

}  // namespace

BENCHMARK(BM_HardPack)
    ->DenseRange(1, 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

BENCHMARK_MAIN();
