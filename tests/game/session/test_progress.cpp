// Levels won, across runs: recorded on a right check, forgotten when the level changes, a store
// that fails, and the packs the map and the cards show.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/headless.h"
#include "game/session/session.h"
#include "tests/support/level_writer.h"

namespace {

using session::Offer;
using session::Pack;
namespace fs = std::filesystem;

struct MemoryStore : session::ProgressStore {
    std::optional<std::vector<session::Win>> Load() override { return kept; }
    bool Save(const std::vector<session::Win>& wins) override {
        ++saves;
        if (!writable) return false;
        kept = wins;
        return true;
    }
    std::string Where() const override { return "/home/child/progress.json"; }

    std::optional<std::vector<session::Win>> kept = std::vector<session::Win>{};
    bool writable = true;
    int saves = 0;
};

// A shipped pack of three levels, each already spelled on its board, so a check wins it.
class ProgressTest : public testing::Test {
  protected:
    ProgressTest() {
        fs::create_directory(dir_ / "levels");
        for (int i = 0; i < 3; ++i) WriteSpelled(i);
    }

    fs::path Level(int i) const { return dir_ / kNames[i]; }
    void WriteSpelled(int i, const std::string& before = "M") const {
        testing_support::WriteLevel(Level(i), {before, kWords[i]}, kWords[i]);
    }
    // Plays level i and asks for the check; a wrong spelling first swaps its first letter.
    void Play(session::Session& game, const fs::path& level, bool right = true) const {
        ASSERT_EQ(game.Choose(level).kind, session::LoadOutcome::Kind::Loaded);
        if (!right) game.state().SetPicture(21, rules::LetterPicture(26));
        game.CheckSpelling();
        ASSERT_EQ(game.state().banner(), right ? rules::Banner::Right : rules::Banner::Wrong);
    }

    static constexpr const char* kNames[] = {"level1.bdt", "levels/02-dog.bdt",
                                             "levels/03-sun.bdt"};
    static constexpr const char* kWords[] = {"cat", "dog", "sun"};
    testing_support::TempDir dir_;
    rules::SilentCues silence_;
    MemoryStore store_;
};

TEST_F(ProgressTest, AWinCountsInTheNextRunWhileItsLevelIsUnchanged) {
    const struct {
        const char* name;
        std::vector<const char*> spelled;  // paths under the program folder, won in the first run
        std::vector<int> wrong;            // levels spelled wrong in the first run
        int changed;                       // a level rewritten between the runs, or -1
        Offer offer;                       // when the second run starts
        std::optional<int> goesOnAt;       // the level the welcome's step plays
    } cases[] = {
        {"nothing won", {}, {}, -1, Offer::None, {}},
        {"a wrong spelling wins nothing", {}, {0, 1}, -1, Offer::None, {}},
        {"the first level", {kNames[0]}, {}, -1, Offer::WelcomeBack, 1},
        {"the first two", {kNames[0], kNames[1]}, {2}, -1, Offer::WelcomeBack, 2},
        {"the second: level 1 is first not won", {kNames[1]}, {}, -1, Offer::WelcomeBack, 0},
        {"won by another spelling of its path",
         {"levels/../level1.bdt"},
         {},
         -1,
         Offer::WelcomeBack,
         1},
        {"every level", {kNames[0], kNames[1], kNames[2]}, {}, -1, Offer::AllWon, {}},
        {"the level changed since", {kNames[0]}, {}, 0, Offer::None, {}},
        {"another level changed", {kNames[0], kNames[1]}, {}, 1, Offer::WelcomeBack, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_ = {};
        for (int i = 0; i < 3; ++i) WriteSpelled(i);
        {
            session::Session first(silence_, dir_.path(), nullptr, nullptr, &store_);
            first.StartUp(std::nullopt);
            for (const char* level : c.spelled) Play(first, dir_ / level);
            for (int level : c.wrong) Play(first, Level(level), false);
        }
        if (c.changed >= 0) WriteSpelled(c.changed, "-M");

        session::Session second(silence_, dir_.path(), nullptr, nullptr, &store_);
        second.StartUp(std::nullopt);
        // Not before the window is on screen.
        EXPECT_EQ(second.offer(), Offer::None);
        second.Shown();
        ASSERT_EQ(second.offer(), c.offer);
        EXPECT_EQ(second.welcome().has_value(), c.offer != Offer::None);
        if (c.goesOnAt) {
            second.Continue();
            EXPECT_EQ(second.offer(), Offer::None);
            EXPECT_TRUE(level::SameFile(*second.state().levelPath(), Level(*c.goesOnAt)));
        }
        // A level named on the command line is played with nothing in its way.
        session::Session named(silence_, dir_.path(), nullptr, nullptr, &store_);
        named.StartUp(Level(0));
        named.Shown();
        EXPECT_EQ(named.offer(), Offer::None);
    }
}

TEST_F(ProgressTest, AFailingStoreIsReportedOnceAndTheGamePlaysOn) {
    const struct {
        const char* name;
        bool readable, writable;
        const char* said;
    } cases[] = {
        {"cannot be read", false, true, "cannot read /home/child/progress.json"},
        {"cannot be written", true, false, "cannot write /home/child/progress.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_ = {};
        if (!c.readable) store_.kept.reset();
        store_.writable = c.writable;
        testing::internal::CaptureStderr();
        session::Session game(silence_, dir_.path(), nullptr, nullptr, &store_);
        game.StartUp(std::nullopt);
        Play(game, Level(0));
        EXPECT_EQ(game.offer(), Offer::NextLevel);
        Play(game, Level(1));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said,
                  std::string("Plinkard: the levels won are not remembered: ") + c.said + "\n");
        // What cannot be read is never written over.
        EXPECT_EQ(store_.saves, c.readable ? 2 : 0);
        // This run still knows what was won in it.
        EXPECT_EQ(game.Map({}).packs.at(0).wonCount(), 2);
    }
}

TEST_F(ProgressTest, TheMapShowsEveryPackWithItsWinsAndTheNextLevel) {
    const fs::path user = dir_ / "user";
    fs::create_directories(user / "animals");
    fs::create_directories(user / "empty");
    testing_support::WriteLevel(user / "mine.bdt", {"M", "hat"}, "HAT");
    testing_support::WriteLevel(user / "animals" / "b.bdt", {"M", "cow"}, "COW");
    testing_support::WriteLevel(user / "animals" / "a.bdt", {"M", "pig"}, "PIG");
    testing_support::WriteLevel(user / "animals" / "notes.txt", {"M"}, "NOT");
    // A level file cut short: on the map, and in the pack order, but with no board to show.
    std::ofstream(user / "animals" / "c.bdt") << "MMM";

    session::Session game(silence_, dir_.path(), nullptr, nullptr, &store_);
    game.StartUp(std::nullopt);
    session::LevelMap map = game.Map(user);
    ASSERT_EQ(map.packs.size(), 3u);
    EXPECT_EQ(map.packs[0].kind, Pack::Kind::Shipped);
    EXPECT_EQ(map.packs[0].levels.size(), 3u);
    EXPECT_EQ(map.packs[1].kind, Pack::Kind::UserLevels);
    EXPECT_EQ(map.packs[1].levels.size(), 1u);
    EXPECT_EQ(map.packs[2].kind, Pack::Kind::Folder);
    EXPECT_EQ(map.packs[2].folder, user / "animals");
    ASSERT_EQ(map.packs[2].levels.size(), 3u);
    EXPECT_EQ(map.packs[2].levels[0].path, user / "animals" / "a.bdt");
    EXPECT_FALSE(map.packs[2].levels[2].board.has_value());
    // The board as the level starts: the man where the file puts him, the letters under him.
    const session::StartingBoard& board = *map.packs[2].levels[0].board;
    EXPECT_EQ(board[1], rules::Picture::ManStart);
    EXPECT_EQ(board[21], rules::LetterPicture(16));
    EXPECT_EQ(board[2], rules::Picture::Empty);
    EXPECT_EQ(map.next, (session::MapSpot{0, 0}));
    EXPECT_EQ(map.start, (session::MapSpot{0, 0}));

    const struct {
        fs::path won;
        std::optional<session::MapSpot> next;  // the first not won in the pack in play first
        session::MapSpot start;
    } steps[] = {
        {Level(0), session::MapSpot{0, 1}, {0, 1}},
        {user / "animals" / "b.bdt", session::MapSpot{2, 0}, {2, 0}},
        {user / "animals" / "a.bdt", session::MapSpot{2, 2}, {2, 2}},
        {Level(1), session::MapSpot{0, 2}, {0, 2}},
        {Level(2), session::MapSpot{1, 0}, {1, 0}},
        {user / "mine.bdt", session::MapSpot{2, 2}, {2, 2}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.won);
        Play(game, step.won);
        map = game.Map(user);
        EXPECT_EQ(map.next, step.next);
        EXPECT_EQ(map.start, step.start);
    }
    EXPECT_EQ(map.packs[0].wonCount() + map.packs[1].wonCount() + map.packs[2].wonCount(), 6);
    // Only the file that gives no level stays unwon; on it, the choice starts where the game is.
    testing_support::WriteLevel(user / "animals" / "c.bdt", {"M", "owl"}, "OWL");
    Play(game, user / "animals" / "c.bdt");
    map = game.Map(user);
    EXPECT_FALSE(map.next.has_value());
    EXPECT_EQ(map.start, (session::MapSpot{2, 2}));
}

TEST_F(ProgressTest, TheLastLevelOfAPackIsCelebratedUntilPutAside) {
    session::Session game(silence_, dir_.path(), nullptr, nullptr, &store_);
    game.StartUp(std::nullopt);
    Play(game, Level(1));
    EXPECT_EQ(game.offer(), Offer::NextLevel);
    Play(game, Level(2));
    EXPECT_EQ(game.offer(), Offer::PackDone);
    const Pack pack = game.PackInPlay();
    EXPECT_EQ(pack.kind, Pack::Kind::Shipped);
    EXPECT_EQ(pack.levels.size(), 3u);
    EXPECT_EQ(pack.wonCount(), 2);
    EXPECT_EQ(pack.firstUnwon(), 0);

    game.Dismiss();
    EXPECT_EQ(game.offer(), Offer::None);
    game.CheckSpelling();
    EXPECT_EQ(game.offer(), Offer::PackDone);
    game.KeyPressed(rules::Key::Other);
    EXPECT_EQ(game.offer(), Offer::None);

    // A folder of the user's is a pack of its own.
    const fs::path folder = dir_ / "mine";
    fs::create_directory(folder);
    testing_support::WriteLevel(folder / "only.bdt", {"M", "hat"}, "HAT");
    Play(game, folder / "only.bdt");
    EXPECT_EQ(game.offer(), Offer::PackDone);
    EXPECT_EQ(game.PackInPlay().kind, Pack::Kind::Folder);
    EXPECT_EQ(game.PackInPlay().wonCount(), 1);
}

}  // namespace
