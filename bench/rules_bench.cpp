// Speed of the game's per-tick rules on a busy board, and of loading a level.
#include <benchmark/benchmark.h>

#include <random>
#include <variant>

#include "game/rules/game_state.h"
#include "game/rules/headless.h"
#include "level/level.h"
#include "tests/support/level_writer.h"

namespace {

// A full board where boulders, diamonds and letters all have room to fall and roll.
std::vector<std::string> BusyRows() {
    std::mt19937 random(7);
    const std::string mix = "BBBDD..-abcxyz.";
    std::vector<std::string> rows(12, std::string(20, '.'));
    for (auto& row : rows) {
        for (char& cell : row) cell = mix[random() % mix.size()];
    }
    rows[11][10] = 'M';
    return rows;
}

// A game with the busy board loaded from its level file.
struct BusyGame {
    BusyGame() {
        testing_support::WriteLevel(dir / "busy.bdt", BusyRows(), "BUSY");
        Load();
    }
    void Load() { state.LoadLevel(std::get<level::Level>(level::ReadLevel(dir / "busy.bdt"))); }
    testing_support::TempDir dir;
    rules::SilentCues silent;
    rules::GameState state{silent};
};

void BM_GravityAndLetterTick(benchmark::State& bench) {
    BusyGame game;
    rules::GameState& state = game.state;
    const rules::GameState::Snapshot busy = state.snapshot();
    for (auto _ : bench) {
        // Restart from the busy board each time, so every pair of ticks has work to do.
        state.Restore(busy);
        state.GravityTick();
        state.LetterTick();
        benchmark::DoNotOptimize(state.picture(240));
    }
}
BENCHMARK(BM_GravityAndLetterTick);

void BM_RestoreOnly(benchmark::State& bench) {
    rules::SilentCues silent;
    rules::GameState state(silent);
    const rules::GameState::Snapshot snapshot = state.snapshot();
    for (auto _ : bench) {
        state.Restore(snapshot);
        benchmark::DoNotOptimize(state.picture(240));
    }
}
BENCHMARK(BM_RestoreOnly);

// Reading the file and filling the board, as a restart does.
void BM_LoadLevel(benchmark::State& bench) {
    BusyGame game;
    for (auto _ : bench) {
        game.Load();
        benchmark::DoNotOptimize(game.state.manCell());
    }
}
BENCHMARK(BM_LoadLevel);

}  // namespace

BENCHMARK_MAIN();
