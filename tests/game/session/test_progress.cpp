// Levels won, across runs: recorded on a right check, forgotten when the level changes, a store
// that fails, and the packs the map and the cards show.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/rules/headless.h"
#include "game/session/session.h"
#include "tests/support/level_writer.h"

namespace {

using session::Offer;
using session::Pack;
namespace fs = std::filesystem;

// An evening in March, so that a try dated by any other clock shows.
struct EveningClock : store::Clock {
    std::time_t Now() const override { return 1'772'388'000; }
};
const EveningClock kSomeEvening{};

// The store as the game uses it, in memory, and able to fail.
struct MemoryStore : session::ProgressStore {
    std::optional<std::vector<session::Win>> Wins(store::ChildId child) override {
        if (!readable) return std::nullopt;
        std::vector<session::Win> wins;
        for (const auto& [who, win] : kept) {
            if (who == child) wins.push_back(win);
        }
        return wins;
    }
    bool Keep(const store::Try& attempt, const std::optional<session::Win>& won) override {
        ++saves;
        if (!writable) return false;
        tries.push_back(attempt);
        if (won) kept.emplace_back(attempt.child, *won);
        return true;
    }
    std::string Where() const override { return "/home/child/record.db"; }

    std::vector<std::pair<store::ChildId, session::Win>> kept;
    std::vector<store::Try> tries;
    bool readable = true;
    bool writable = true;
    int saves = 0;
};

// The words read out, in order; "stop" when the reading stops.
struct WordsHeard : session::WordVoice {
    void Say(const session::Saying& saying) override { heard.push_back(saying.word); }
    void Answer(session::Answer, const session::Saying& saying) override { Say(saying); }
    void Stop() override { heard.push_back("stop"); }
    std::vector<std::string> heard;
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
            EXPECT_TRUE(level::SameFile(*second.levelPath(), Level(*c.goesOnAt)));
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
        {"cannot be read", false, true, "cannot read /home/child/record.db"},
        {"cannot be written", true, false, "cannot write /home/child/record.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_ = {};
        store_.readable = c.readable;
        store_.writable = c.writable;
        testing::internal::CaptureStderr();
        session::Session game(silence_, dir_.path(), nullptr, nullptr, &store_);
        game.StartUp(std::nullopt);
        Play(game, Level(0));
        EXPECT_EQ(game.offer(), Offer::NextLevel);
        Play(game, Level(1));
        // This run still knows what was won in it.
        EXPECT_EQ(game.Map({}).packs.at(0).wonCount(), 2);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said,
                  std::string("Plinkard: the levels won are not remembered: ") + c.said + "\n");
        EXPECT_EQ(store_.saves, 2);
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
    // A pack half made when its maker was killed, and any other hidden folder: never a pack.
    fs::create_directories(user / ".birds.4242.x1Yz9Q");
    testing_support::WriteLevel(user / ".birds.4242.x1Yz9Q" / "a.bdt", {"M", "owl"}, "OWL");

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
    // Level 1 is still to win: the end of the pack sends the child back there, uncelebrated.
    Play(game, Level(2));
    EXPECT_EQ(game.offer(), Offer::LevelsLeft);
    ASSERT_TRUE(game.endOfPack().has_value());
    const Pack& pack = *game.endOfPack();
    EXPECT_EQ(pack.kind, Pack::Kind::Shipped);
    EXPECT_EQ(pack.levels.size(), 3u);
    EXPECT_EQ(pack.wonCount(), 2);
    EXPECT_EQ(pack.firstUnwon(), 0);
    ASSERT_EQ(game.PlayFirstLeft().kind, session::LoadOutcome::Kind::Loaded);
    EXPECT_TRUE(level::SameFile(*game.levelPath(), Level(0)));
    EXPECT_FALSE(game.endOfPack().has_value());

    Play(game, Level(0));
    Play(game, Level(2));
    EXPECT_EQ(game.offer(), Offer::PackDone);
    EXPECT_EQ(game.endOfPack()->wonCount(), 3);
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

// The welcome chooses the level the child goes to: only then is its word read out.
TEST_F(ProgressTest, TheWelcomeReadsOutTheWordOfTheLevelChosen) {
    {
        session::Session first(silence_, dir_.path(), nullptr, nullptr, &store_);
        first.StartUp(std::nullopt);
        Play(first, Level(0));
    }
    const fs::path third = Level(2);
    const struct {
        const char* name;
        std::function<void(session::Session&)> answer;
        std::vector<std::string> heard;
    } answers[] = {
        {"继续", [](session::Session& game) { game.Continue(); }, {"dog"}},
        {"从第一关开始", [](session::Session& game) { game.Dismiss(); }, {"cat"}},
        {"a level of the map",
         [&](session::Session& game) {
             game.DismissForMap();
             game.Choose(third);
         },
         {"sun"}},
        {"the map closed",
         [](session::Session& game) {
             game.DismissForMap();
             game.Dismiss();
         },
         {"cat"}},
        {"the word asked for first",
         [](session::Session& game) {
             game.SayWord();
             game.Dismiss();
         },
         {"cat"}},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        WordsHeard voice;
        session::Session game(silence_, dir_.path(), &voice, nullptr, &store_);
        game.StartUp(std::nullopt);
        game.Shown();
        ASSERT_EQ(game.offer(), Offer::WelcomeBack);
        EXPECT_TRUE(voice.heard.empty());
        a.answer(game);
        EXPECT_EQ(voice.heard, a.heard);
    }
}

// After the last level of a pack, 下一关 goes on to the next pack with a level still to win, in the
// map's order.
TEST_F(ProgressTest, AfterThePacksLastLevelComesTheNextPackLeftToWin) {
    const fs::path user = dir_ / "user";
    fs::create_directories(user / "animals");
    fs::create_directories(user / "birds");
    testing_support::WriteLevel(user / "animals" / "a.bdt", {"M", "pig"}, "PIG");
    testing_support::WriteLevel(user / "birds" / "a.bdt", {"M", "owl"}, "OWL");
    testing_support::WriteLevel(user / "birds" / "b.bdt", {"M", "hen"}, "HEN");
    session::Session game(silence_, dir_.path(), nullptr, nullptr, &store_);
    game.StartUp(std::nullopt);
    // Without the user's folder, the shipped pack has nothing after it.
    ASSERT_EQ(game.Choose(Level(2)).kind, session::LoadOutcome::Kind::Loaded);
    EXPECT_FALSE(game.nextLevel().has_value());

    game.SetUserLevels(user);
    const struct {
        fs::path playing;
        std::optional<fs::path> next;
    } steps[] = {
        {Level(1), Level(2)},
        {Level(2), user / "animals" / "a.bdt"},
        {user / "animals" / "a.bdt", user / "birds" / "a.bdt"},
        // The birds' first level won: the pack is taken up where it was left.
        {user / "birds" / "a.bdt", user / "birds" / "b.bdt"},
        {Level(2), user / "birds" / "b.bdt"},
        {user / "birds" / "b.bdt", std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.playing);
        Play(game, step.playing);
        EXPECT_EQ(game.nextLevel(), step.next);
    }
}

// Every way a level in play can end gives one try, with what the child did on the way.
TEST_F(ProgressTest, EachWayOfLeavingALevelIsOneTryWithItsCounts) {
    using store::Result;
    const struct {
        const char* name;
        void (*play)(session::Session& game, const fs::path& other);
        std::optional<Result> result;  // nothing: no try at all
        int moves, undos, hints, wrongChecks;
    } cases[] = {
        {"won after a hint, a wrong check and an undo",
         [](session::Session& game, const fs::path&) {
             game.KeyPressed(rules::Key::Right);
             game.KeyPressed(rules::Key::Left);
             game.Undo();
             game.HintNow();
             const rules::Picture letter = game.state().picture(21);
             game.state().SetPicture(21, rules::LetterPicture(26));
             game.CheckSpelling();
             game.state().SetPicture(21, letter);
             game.CheckSpelling();
             // Checked again, or played on after the win: the try is over.
             game.CheckSpelling();
             game.KeyPressed(rules::Key::Right);
         },
         Result::Won, 2, 1, 1, 1},
        {"restarted",
         [](session::Session& game, const fs::path&) {
             game.KeyPressed(rules::Key::Right), game.Restart();
         },
         Result::Restarted, 1, 0, 0, 0},
        {"another level chosen",
         [](session::Session& game, const fs::path& other) {
             game.KeyPressed(rules::Key::Right);
             game.Choose(other);
         },
         Result::Left, 1, 0, 0, 0},
        {"the window closed",
         [](session::Session& game, const fs::path&) {
             game.HintNow();
             game.Leave();
         },
         Result::Left, 0, 0, 1, 0},
        {"another child takes over",
         [](session::Session& game, const fs::path&) {
             game.KeyPressed(rules::Key::Right);
             game.SetChild(7);
         },
         Result::Left, 1, 0, 0, 0},
        {"only looked at",
         [](session::Session& game, const fs::path& other) {
             game.Choose(other);
             game.Leave();
         },
         std::nullopt, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_ = {};
        session::Session game(silence_, dir_.path(), nullptr, nullptr, &store_);
        game.UseClock(kSomeEvening);
        game.StartUp(Level(1));
        c.play(game, Level(2));
        if (!c.result) {
            EXPECT_TRUE(store_.tries.empty());
            continue;
        }
        ASSERT_EQ(store_.tries.size(), 1u);
        const store::Try& kept = store_.tries[0];
        EXPECT_EQ(kept.result, *c.result);
        EXPECT_EQ(kept.child, store::kFirstChild);
        EXPECT_EQ(kept.word, "DOG");
        EXPECT_EQ(kept.pack, "游戏自带的关卡");
        EXPECT_EQ(kept.level, session::ProgressKey(Level(1)));
        // Dated by the session's clock, which the schedule of words due reads too.
        EXPECT_EQ(kept.time, store::LocalTime(kSomeEvening.Now()));
        EXPECT_EQ(std::tie(kept.moves, kept.undos, kept.hints, kept.wrongChecks),
                  std::tie(c.moves, c.undos, c.hints, c.wrongChecks));
        EXPECT_EQ(store_.kept.size(), *c.result == Result::Won ? 1u : 0u);
    }
}

// Each child sees their own wins: a level won by one is still to play for another.
TEST_F(ProgressTest, WinsBelongToTheChildWhoWonThem) {
    session::Session game(silence_, dir_.path(), nullptr, nullptr, &store_);
    game.StartUp(std::nullopt);
    Play(game, Level(1));
    game.SetChild(2);
    Play(game, Level(2));
    EXPECT_EQ(game.Map({}).packs.at(0).levels.at(1).won, false);
    EXPECT_EQ(game.Map({}).packs.at(0).levels.at(2).won, true);
    EXPECT_EQ(game.Map({}, store::kFirstChild).packs.at(0).levels.at(1).won, true);
    EXPECT_EQ(game.Map({}, store::kFirstChild).packs.at(0).levels.at(2).won, false);
    ASSERT_EQ(store_.tries.size(), 2u);
    EXPECT_EQ(store_.tries[1].child, 2);
}

}  // namespace
