// Time to a win, and positions searched per second, on the hard teacher levels: the default
// best-first search against the breadth-first proof.
//
//   build/bench/solver_bench [--benchmark_filter=fast/]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <variant>

#include "game/solver/solver.h"

namespace {

void BM_Solve(benchmark::State& bench, const level::Level& level, bool shortest) {
    solver::Options options;
    options.shortest = shortest;
    solver::Result result;
    double positions = 0;
    for (auto _ : bench) {
        result = solver::Solve(level, options);
        positions += static_cast<double>(result.positions);
    }
    bench.counters["positions/s"] = benchmark::Counter(positions, benchmark::Counter::kIsRate);
    bench.counters["positions"] = static_cast<double>(result.positions);
    bench.counters["won"] = result.outcome == solver::Result::Outcome::Won;
    bench.counters["moves"] = static_cast<double>(result.moves.size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TEACHER_LEVELS)) {
        if (entry.path().extension() == ".bdt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const bool shortest : {false, true}) {
        for (const auto& file : files) {
            auto read = level::ReadLevel(file);
            if (!std::holds_alternative<level::Level>(read)) return 1;
            const std::string name =
                std::string(shortest ? "breadth-first/" : "fast/") + file.stem().string();
            benchmark::RegisterBenchmark(name.c_str(), BM_Solve, std::get<level::Level>(read),
                                         shortest)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
