// Time to turn a week's twelve spelling words of 3 to 7 letters, some with double letters, into a
// hard pack, and how hard its levels came out: every level is proven by the solver as it is made.
//
//   build/bench/pack_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "game/packmaker/pack_maker.h"

namespace {

const std::vector<std::string> kWeek{"CAT",  "DOG",   "SUN",   "FROG",  "BOOK",   "TREE",
                                     "BALL", "APPLE", "HAPPY", "GREEN", "KITTEN", "JUMPING"};

void BM_HardPack(benchmark::State& bench) {
    const auto seed = static_cast<std::uint64_t>(bench.range(0));
    std::vector<packmaker::PackLevel> pack;
    for (auto _ : bench) {
        auto made = packmaker::MakePack(kWeek, packmaker::Difficulty::Hard, seed);
        if (!std::holds_alternative<std::vector<packmaker::PackLevel>>(made)) {
            bench.SkipWithError("no pack");
            return;
        }
        pack = std::get<std::vector<packmaker::PackLevel>>(made);
    }
    const auto hard =
        std::count_if(pack.begin(), pack.end(), [](const auto& level) { return level.moves >= 8; });
    bench.counters["levels"] = static_cast<double>(pack.size());
    bench.counters["8+moves"] = static_cast<double>(hard);
    bench.counters["fewest"] = pack.front().moves;
    bench.counters["most"] = pack.back().moves;
}

}  // namespace

BENCHMARK(BM_HardPack)
    ->DenseRange(1, 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

BENCHMARK_MAIN();
