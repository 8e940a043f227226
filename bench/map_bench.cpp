// How soon the map of levels opens over fifty levels: every level file read and checked against
// the progress, its picture drawn, and the map painted once. Each opening is a map never opened
// before in that run, so it pays for scaling the tiles too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>

#include "game/rules/headless.h"
#include "game/session/session.h"
#include "game/shell/level_map_view.h"
#include "game/shell/pictures.h"

namespace {

// The shipped pack (ten levels), and forty teachers' levels in two folders of the user's.
struct FiftyLevels {
    FiftyLevels() {
        QDir program(folder.filePath("program"));
        QDir().mkpath(program.filePath("levels"));
        QFile::copy(QStringLiteral(PLINKARD_CONTENT "/level1.bdt"), program.filePath("level1.bdt"));
        for (const QString& name :
             QDir(QStringLiteral(PLINKARD_CONTENT "/levels")).entryList(QDir::Files)) {
            QFile::copy(QStringLiteral(PLINKARD_CONTENT "/levels/") + name,
                        program.filePath("levels/" + name));
        }
        const QDir teachers(QStringLiteral(TEACHER_LEVELS));
        for (const char* shelf : {"animals", "colours"}) {
            QDir().mkpath(folder.filePath(QStringLiteral("user/") + shelf));
            for (const QString& name : teachers.entryList({"*.bdt"})) {
                QFile::copy(teachers.filePath(name),
                            folder.filePath(QStringLiteral("user/%1/%2").arg(shelf, name)));
            }
        }
    }
    std::filesystem::path programFolder() const {
        return QFile::encodeName(folder.filePath("program")).toStdString();
    }
    std::filesystem::path userLevels() const {
        return QFile::encodeName(folder.filePath("user")).toStdString();
    }

    QTemporaryDir folder;
};

void BM_OpenTheMapOfFiftyLevels(benchmark::State& bench) {
    const FiftyLevels levels;
    rules::SilentCues silence;
    session::Session game(silence, levels.programFolder());
    game.StartUp(std::nullopt);
    int shown = 0;
    for (auto _ : bench) {
        // The window has its pictures from start-up; the map and its thumbnails are new.
        bench.PauseTiming();
        const shell::Pictures pictures;
        QWidget board;
        board.resize(640, 431);
        bench.ResumeTiming();
        shell::LevelMapView map(pictures, &board);
        map.Open(game.Map(levels.userLevels()));
        const QPixmap painted = map.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        shown = 0;
        for (const session::Pack& pack : map.levels().packs)
            shown += static_cast<int>(pack.levels.size());
    }
    bench.counters["levels"] = shown;
}
BENCHMARK(BM_OpenTheMapOfFiftyLevels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // No screen is needed to draw the map.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
