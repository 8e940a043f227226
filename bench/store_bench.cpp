// The record at the size of years of play: 100,000 tries. Opening it and reading what the report
// shows must stay well under 300 ms, and adding a try at the end of a level under 5 ms.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/store/store.h"

namespace {

constexpr int kTries = 100000;

// A record of kTries tries over 400 words and a year of days, made once for every benchmark.
const std::filesystem::path& Record() {
    static const std::filesystem::path file = [] {
        char folder[] = "/tmp/store_bench.XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        std::filesystem::path path = std::filesystem::path(folder) / "record.db";
        if (!store::Store::Open(path).store) std::abort();
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tries (child, time, pack, level, word, result, seconds,"
                           " moves, undos, hints, wrong_checks)"
                           " VALUES (1, ?1, 'Week 3', ?2, ?3, ?4, 95, 30, 2, ?5, ?6)",
                           -1, &insert, nullptr);
        for (int i = 0; i < kTries; ++i) {
            char time[32];
            std::snprintf(time, sizeof time, "2026-%02d-%02dT%02d:%02d:00", 1 + i % 12,
                          1 + i / 12 % 28, 8 + i % 10, i % 60);
            const std::string word = "WORD" + std::to_string(i % 400);
            sqlite3_bind_text(insert, 1, time, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, ("/levels/" + word + ".bdt").c_str(), -1,
                              SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, word.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, i % 3 == 0 ? "won" : "left", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 5, i % 4);
            sqlite3_bind_int(insert, 6, i % 5);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return path;
    }();
    return file;
}

// What 学习报告 reads when it opens, from the record the game opened after its first frame: the
// children and the summary.
void BM_OpenTheReportsData(benchmark::State& state) {
    store::Store::Opened opened = store::Store::Open(Record());
    for (auto _ : state) {
        benchmark::DoNotOptimize(opened.store->Children());
        benchmark::DoNotOptimize(opened.store->Summarise(store::kFirstChild, "2026-12-01"));
    }
}
BENCHMARK(BM_OpenTheReportsData)->Unit(benchmark::kMillisecond);

// The game opening the record once the first frame is up, with its check for damage.
void BM_OpenTheRecord(benchmark::State& state) {
    const std::filesystem::path& file = Record();
    for (auto _ : state) {
        store::Store::Opened opened = store::Store::Open(file);
        if (!opened.store) std::abort();
    }
}
BENCHMARK(BM_OpenTheRecord)->Unit(benchmark::kMillisecond);

// A level won: its try and its win, in one transaction, on the disk before it returns.
void BM_AddATry(benchmark::State& state) {
    store::Store::Opened opened = store::Store::Open(Record());
    store::Try attempt;
    attempt.time = "2026-12-14T10:00:00";
    attempt.pack = "Week 3";
    attempt.word = "CAT";
    attempt.result = store::Result::Won;
    int i = 0;
    for (auto _ : state) {
        attempt.level = "/levels/new" + std::to_string(++i) + ".bdt";
        if (!opened.store->Add(attempt, store::Win{attempt.level, "0123456789abcdef"})) {
            std::abort();
        }
    }
}
BENCHMARK(BM_AddATry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
