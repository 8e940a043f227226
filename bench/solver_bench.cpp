// Time to a win, and positions searched per second, on the hard teacher levels and the open-sky
// levels: the default best-first search, and on the teacher levels the breadth-first proof too.
//
//   build/bench/solver_bench [--benchmark_filter=fast/open-sky]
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

std::vector<std::filesystem::path> LevelsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".bdt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Breadth-first gives up on every open-sky level, after seconds each: it is left out there.
    const struct {
        const char* folder;
        std::vector<bool> searches;
    } sets[] = {{TEACHER_LEVELS, {false, true}}, {OPEN_SKY_LEVELS, {false}}};
    for (const auto& set : sets) {
        for (const bool shortest : set.searches) {
            for (const auto& file : LevelsIn(set.folder)) {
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
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
