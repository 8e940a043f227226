// The session without a window: choices that give no level, start-up, the offer, the word heard.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/rules/headless.h"
#include "game/session/session.h"
#include "level/level.h"
#include "level/word_meanings.h"
#include "tests/support/level_writer.h"

namespace {

using session::LoadOutcome;
using session::Offer;
using Kind = session::LoadOutcome::Kind;
namespace fs = std::filesystem;

// "say WORD", with the recording's file name when there is one.
struct RecordingVoice : session::WordVoice {
    static std::string Said(const session::Saying& saying) {
        std::string said = "say " + saying.word;
        if (saying.recording) said += " as " + saying.recording->filename().string();
        return said;
    }
    void Say(const session::Saying& saying) override { heard.push_back(Said(saying)); }
    void Answer(session::Answer answer, const session::Saying& saying) override {
        heard.push_back((answer == session::Answer::Right ? "right, then " : "wrong, then ") +
                        Said(saying));
    }
    void Stop() override { heard.push_back("stop"); }
    std::vector<std::string> heard;
};

struct MemorySettings : session::Settings {
    bool Flag(std::string_view name, bool byDefault) const override {
        const auto found = flags.find(std::string(name));
        return found == flags.end() ? byDefault : found->second;
    }
    void SetFlag(std::string_view name, bool on) override { flags[std::string(name)] = on; }
    std::map<std::string, bool> flags;
};

// A program folder: level1.bdt spells CAT as stored, with the man above it; levels/02.bdt after.
class SessionTest : public testing::Test {
  protected:
    SessionTest() {
        testing_support::WriteLevel(First(), {"", "-----M", "-----", "-----", "", "-----cat"},
                                    "CAT");
        fs::create_directory(dir_ / "levels");
        testing_support::WriteLevel(Second(), {"M", "dog"}, "DOG");
    }

    fs::path First() const { return dir_ / "level1.bdt"; }
    fs::path Second() const { return dir_ / "levels" / "02.bdt"; }
    fs::path In(const std::string& name) const { return dir_ / name; }

    testing_support::TempDir dir_;
    rules::SilentCues silence_;
    RecordingVoice voice_;
    MemorySettings settings_;
    session::Session game_{silence_, dir_.path(), &voice_, &settings_};
};

TEST_F(SessionTest, AChoiceThatGivesNoLevelKeepsTheLevelInPlay) {
    fs::create_directory(In("folder.bdt"));
    std::ofstream(In("empty.bdt"));
    std::ofstream(In("picture.png"), std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n", 8) << std::string(900, 'x');
    // The stored length runs past the end: a level cut short while it was written.
    std::ofstream(In("cut.bdt"), std::ios::binary)
        << testing_support::LevelBytes("M", "CAT").substr(0, 302);
    ASSERT_EQ(mkfifo(In("pipe.bdt").c_str(), 0600), 0);
    const struct {
        const char* name;  // nullptr: the dialog was cancelled
        Kind kind;
        level::ReadProblem problem;
    } cases[] = {
        {nullptr, Kind::Cancelled, {}},
        {"missing.bdt", Kind::Refused, level::ReadProblem::CannotOpen},
        {"folder.bdt", Kind::Refused, level::ReadProblem::NotAFile},
        {"pipe.bdt", Kind::Refused, level::ReadProblem::NotAFile},
        {"empty.bdt", Kind::Refused, level::ReadProblem::WrongSize},
        {"picture.png", Kind::Refused, level::ReadProblem::WrongSize},
        {"cut.bdt", Kind::Refused, level::ReadProblem::WordPastTheEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "cancel");
        ASSERT_EQ(game_.Start(First()).kind, Kind::Loaded);
        const rules::GameState& state = game_.state();
        game_.KeyPressed(rules::Key::Left);
        game_.CheckSpelling();
        ASSERT_EQ(state.banner(), rules::Banner::Right);
        const rules::GameState::Snapshot played = state.snapshot();
        game_.state().Restore({played.board, played.manCell, true, played.currentManPicture});
        voice_.heard.clear();

        const LoadOutcome outcome = game_.Choose(c.name ? std::optional(In(c.name)) : std::nullopt);
        EXPECT_EQ(outcome.kind, c.kind);
        if (c.kind == Kind::Refused) {
            EXPECT_EQ(outcome.problem, c.problem);
            EXPECT_EQ(outcome.path, In(c.name));
        }
        // The man is alive again, and nothing else changed: board, word, banner, file, next.
        EXPECT_FALSE(state.isDead());
        EXPECT_EQ(state.snapshot().board, played.board);
        EXPECT_EQ(state.word(), "CAT");
        EXPECT_EQ(state.banner(), rules::Banner::Right);
        EXPECT_EQ(game_.levelPath(), First());
        EXPECT_EQ(game_.offer(), Offer::NextLevel);
        EXPECT_TRUE(voice_.heard.empty());
        game_.CheckSpelling();
        EXPECT_EQ(state.banner(), rules::Banner::Right);
        ASSERT_EQ(game_.Restart().kind, Kind::Loaded);
        EXPECT_EQ(state.manCell(), 26);
        ASSERT_EQ(game_.Next().kind, Kind::Loaded);
        EXPECT_EQ(state.word(), "DOG");
    }
}

TEST_F(SessionTest, StartUpFallsBackToTheFirstLevel) {
    testing_support::WriteLevel(In("mine.bdt"), {"M"}, "SUN");
    const struct {
        const char* named;  // nullptr: nothing on the command line
        bool firstLevelThere;
        std::vector<fs::path> refused;
        std::optional<fs::path> playing;
    } cases[] = {
        {nullptr, true, {}, First()},
        {"mine.bdt", true, {}, In("mine.bdt")},
        {"none.bdt", true, {In("none.bdt")}, First()},
        {"levels", true, {In("levels")}, First()},
        {nullptr, false, {First()}, std::nullopt},
        {"none.bdt", false, {In("none.bdt"), First()}, std::nullopt},
    };
    const std::string firstBytes = testing_support::ReadBytes(First());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named ? c.named : "nothing named");
        if (c.firstLevelThere) {
            std::ofstream(First(), std::ios::binary) << firstBytes;
        } else {
            fs::remove(First());
        }
        session::Session game(silence_, dir_.path());
        const std::vector<LoadOutcome> refused =
            game.StartUp(c.named ? std::optional(In(c.named)) : std::nullopt);
        std::vector<fs::path> refusedPaths;
        for (const LoadOutcome& outcome : refused) refusedPaths.push_back(outcome.path);
        EXPECT_EQ(refusedPaths, c.refused);
        EXPECT_EQ(game.levelPath(), c.playing);
        EXPECT_EQ(game.canRestart(), c.playing.has_value());
        // The game reads levels and never makes one.
        EXPECT_EQ(fs::exists(First()), c.firstLevelThere);
        EXPECT_FALSE(fs::exists(In("none.bdt")));
    }
}

TEST_F(SessionTest, AFileNameOfAnyBytesPlays) {
    const fs::path odd = In("\xFF\xFE.bdt");
    testing_support::WriteLevel(odd, {"M", "sun"}, "SUN");
    ASSERT_EQ(game_.Start(odd).kind, Kind::Loaded);
    EXPECT_EQ(game_.state().word(), "SUN");
    game_.CheckSpelling();
    EXPECT_EQ(game_.state().banner(), rules::Banner::Right);
}

TEST_F(SessionTest, EachCheckReadsTheWordFromTheOpenFileAgain) {
    testing_support::WriteLevel(In("l.bdt"), {"dog"}, "CAT");
    ASSERT_EQ(game_.Start(In("l.bdt")).kind, Kind::Loaded);
    game_.CheckSpelling();
    EXPECT_EQ(game_.state().banner(), rules::Banner::Wrong);
    // Saved over: the new word is asked for, while the board and the word on show stay.
    testing_support::WriteLevel(In("l.bdt"), {"---"}, "DOG");
    game_.CheckSpelling();
    EXPECT_EQ(game_.state().banner(), rules::Banner::Right);
    EXPECT_EQ(game_.state().word(), "CAT");
    EXPECT_EQ(game_.state().boardWord(), "dog");
    // No longer a level: the word on show is asked for again.
    fs::remove(In("l.bdt"));
    game_.CheckSpelling();
    EXPECT_EQ(game_.state().banner(), rules::Banner::Wrong);
}

TEST_F(SessionTest, TheOfferFollowsTheGame) {
    ASSERT_TRUE(game_.StartUp(std::nullopt).empty());
    EXPECT_EQ(game_.offer(), Offer::None);
    game_.state().SetPicture(106, rules::LetterPicture(20));
    game_.CheckSpelling();
    EXPECT_EQ(game_.offer(), Offer::None);  // "tat", a wrong spelling: play on
    game_.state().SetPicture(106, rules::LetterPicture(3));
    game_.CheckSpelling();
    EXPECT_EQ(game_.offer(), Offer::NextLevel);

    rules::GameState::Snapshot crushed = game_.state().snapshot();
    crushed.isDead = true;
    game_.state().Restore(crushed);
    EXPECT_EQ(game_.offer(), Offer::PlayAgain);

    // The last level of the pack has no level after it: it ends the pack.
    ASSERT_EQ(game_.Next().kind, Kind::Loaded);
    game_.CheckSpelling();
    EXPECT_EQ(game_.state().banner(), rules::Banner::Right);
    EXPECT_EQ(game_.offer(), Offer::PackDone);

    // Crushed with no level file to play again: another level is the way on.
    session::Session lost(silence_, dir_.path() / "nowhere");
    lost.StartUp(std::nullopt);
    crushed = lost.state().snapshot();
    crushed.isDead = true;
    lost.state().Restore(crushed);
    EXPECT_EQ(lost.offer(), Offer::ChooseAnother);
}

TEST_F(SessionTest, WhatCanBeTakenBackBelongsToTheLevelInPlay) {
    const struct {
        const char* name;
        std::function<void()> command;
        bool keeps;
    } cases[] = {
        {"a cancelled choice", [this] { game_.Choose(std::nullopt); }, true},
        {"a refused choice", [this] { game_.Choose(In("none.bdt")); }, true},
        {"restart", [this] { game_.Restart(); }, false},
        {"next level", [this] { game_.Next(); }, false},
        {"a loaded choice", [this] { game_.Choose(First()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game_.StartUp(std::nullopt).empty());
        EXPECT_FALSE(game_.canUndo());  // nothing to take back at a level's start
        game_.KeyPressed(rules::Key::Right);
        ASSERT_TRUE(game_.canUndo());
        const rules::GameState::Snapshot moved = game_.state().snapshot();
        c.command();
        EXPECT_EQ(game_.canUndo(), c.keeps);
        if (!c.keeps) continue;
        EXPECT_EQ(game_.state().snapshot(), moved);
        game_.Undo();
        EXPECT_EQ(game_.state().manCell(), 26);
        EXPECT_FALSE(game_.canUndo());
    }
}

TEST_F(SessionTest, AHintShowsOnlyWhileItStillFits) {
    ASSERT_TRUE(game_.StartUp(std::nullopt).empty());
    // Spelled as stored: the hint points at the check, and the check puts it away.
    EXPECT_EQ(game_.HintNow(), solver::Hint::Check);
    EXPECT_EQ(game_.offer(), Offer::None);
    game_.CheckSpelling();
    EXPECT_FALSE(game_.hint());

    // An answer that comes back after the child has moved is dropped.
    const session::HintQuestion asked = game_.AskHint();
    EXPECT_TRUE(game_.hintPending());
    game_.KeyPressed(rules::Key::Right);
    EXPECT_FALSE(game_.hintPending());
    game_.HintFound(asked, game_.SearchHint(asked, nullptr));
    EXPECT_FALSE(game_.hint());

    // No way on from here, but from the move before: the card takes it back, as one undo.
    game_.state().SetPicture(107, rules::Picture::Boulder);
    EXPECT_EQ(game_.HintNow(), solver::Hint::Undo);
    EXPECT_EQ(game_.hintUndoSteps(), 1u);
    EXPECT_EQ(game_.offer(), Offer::TakeBack);
    game_.TakeBackAsHinted();
    EXPECT_FALSE(game_.canUndo());
    EXPECT_EQ(game_.state().manCell(), 26);
    EXPECT_EQ(game_.offer(), Offer::None);

    // No way on, with nothing to take back, and a search that runs out, each bring their card
    // until put away.
    game_.state().SetPicture(107, rules::Picture::Boulder);
    EXPECT_EQ(game_.HintNow(), solver::Hint::None);
    EXPECT_EQ(game_.offer(), Offer::NoWayOn);
    game_.PutHintAway();
    EXPECT_EQ(game_.offer(), Offer::None);

    // Walled in at the top left, the man must dig down and push the t under the a: more than two
    // positions away.
    testing_support::WriteLevel(
        In("pit.bdt"), {".", "MBB", "---", ".t", ".-", "", "", "", "", "", "", ".a"}, "AT");
    session::Session hurried(silence_, dir_.path(), nullptr, nullptr, nullptr, 2);
    ASSERT_EQ(hurried.Start(In("pit.bdt")).kind, Kind::Loaded);
    EXPECT_EQ(hurried.HintNow(), solver::Hint::Unknown);
    EXPECT_EQ(hurried.offer(), Offer::HintUndecided);
    hurried.Undo();  // nothing to take back: the card stays
    EXPECT_EQ(hurried.offer(), Offer::HintUndecided);
    ASSERT_EQ(hurried.Restart().kind, Kind::Loaded);
    EXPECT_EQ(hurried.offer(), Offer::None);
}

TEST_F(SessionTest, TheWordIsHeardWhenALevelComesAndWhenAsked) {
    ASSERT_TRUE(game_.StartUp(std::nullopt).empty());
    EXPECT_TRUE(voice_.heard.empty());  // not before the window is on screen
    game_.Shown();
    game_.SayWord();
    game_.Restart();
    game_.Choose(In("missing.bdt"));
    game_.Next();
    EXPECT_EQ(voice_.heard, (std::vector<std::string>{"say CAT", "say CAT", "say CAT", "say DOG"}));

    voice_.heard.clear();
    game_.SetAutoSay(false);
    EXPECT_FALSE(session::Session(silence_, dir_.path(), &voice_, &settings_).autoSay());
    game_.Choose(First());
    game_.SayWord();
    EXPECT_EQ(voice_.heard, (std::vector<std::string>{"stop", "say CAT"}));
}

TEST_F(SessionTest, EveryCheckIsAnsweredAndTheWordSaidAgain) {
    testing_support::WriteLevel(In("god.bdt"), {"M", "god"}, "DOG");
    ASSERT_EQ(game_.Start(In("god.bdt")).kind, Kind::Loaded);
    game_.CheckSpelling();
    ASSERT_EQ(game_.Start(First()).kind, Kind::Loaded);
    game_.CheckSpelling();
    // Without reading by itself, the answer alone: the child asks for the word when wanted.
    game_.SetAutoSay(false);
    game_.CheckSpelling();
    EXPECT_EQ(voice_.heard, (std::vector<std::string>{"wrong, then say DOG", "right, then say CAT",
                                                      "right, then say "}));
}

TEST_F(SessionTest, TheTeachersRecordingGoesWithTheWord) {
    ASSERT_TRUE(game_.StartUp(std::nullopt).empty());
    game_.Shown();
    // Made while the level is in play, as the editor may: heard from the next time on.
    std::ofstream(In("level1.ogg")) << "recorded";
    game_.SayWord();
    game_.CheckSpelling();
    game_.Next();
    EXPECT_EQ(voice_.heard,
              (std::vector<std::string>{"say CAT", "say CAT as level1.ogg",
                                        "right, then say CAT as level1.ogg", "say DOG"}));
}

TEST_F(SessionTest, TheCaptionShowsTheMeaningTheListBeforeTheTable) {
    testing_support::WriteLevel(In("xq.bdt"), {"M", "xq"}, "XQ");
    ASSERT_EQ(game_.Start(First()).kind, Kind::Loaded);
    EXPECT_EQ(game_.wordOnShow(), (session::WordOnShow{"CAT 猫", "猫", "🐱"}));
    // A word with neither meaning nor picture shows as it always has.
    ASSERT_EQ(game_.Start(In("xq.bdt")).kind, Kind::Loaded);
    EXPECT_EQ(game_.wordOnShow().text, "本次目标单词：XQ");

    // The teacher's list in the level's folder wins; its picture still comes from the table.
    std::ofstream(In("words.txt")) << "# week 3\r\n1. Cat：小猫咪\r\ndog\r\n";
    ASSERT_EQ(game_.Start(First()).kind, Kind::Loaded);
    EXPECT_EQ(game_.wordOnShow(), (session::WordOnShow{"CAT 小猫咪", "小猫咪", "🐱"}));
    // A word the list gives no meaning keeps the table's.
    ASSERT_EQ(game_.Start(Second()).kind, Kind::Loaded);
    EXPECT_EQ(game_.wordOnShow().text, "DOG 狗");
}

TEST_F(SessionTest, DictationHidesTheLettersUntilTheWordIsSpelled) {
    testing_support::WriteLevel(In("tac.bdt"), {"M", "tac"}, "CAT");
    game_.SetAutoSay(false);
    game_.SetDictation(true);
    ASSERT_EQ(game_.Choose(In("tac.bdt")).kind, Kind::Loaded);
    EXPECT_EQ(game_.wordOnShow(), (session::WordOnShow{"听写：猫", "猫", "🐱"}));
    game_.CheckSpelling();
    EXPECT_EQ(game_.wordOnShow().text, "听写：猫");
    ASSERT_EQ(game_.Choose(First()).kind, Kind::Loaded);
    game_.CheckSpelling();
    EXPECT_EQ(game_.wordOnShow().text, "CAT 猫");
    // Heard at each start and after each check though words are not read out by themselves.
    EXPECT_EQ(voice_.heard, (std::vector<std::string>{"say CAT", "wrong, then say CAT", "say CAT",
                                                      "right, then say CAT"}));

    // The next level hides its letters again.
    game_.Next();
    EXPECT_EQ(game_.wordOnShow().text, "听写：狗");
}

TEST(WordMeanings, EveryShippedWordAndEnoughOthersHaveAMeaning) {
    std::set<std::string_view> words;
    for (const level::WordMeaning& entry : level::WordMeanings()) {
        EXPECT_TRUE(words.insert(entry.word).second) << entry.word << " twice";
        EXPECT_FALSE(entry.meaning.empty()) << entry.word;
        for (const char c : entry.word) EXPECT_TRUE(c >= 'A' && c <= 'Z') << entry.word;
    }
    EXPECT_GE(words.size(), 300u);
    std::vector<fs::path> shipped{fs::path(PLINKARD_CONTENT) / "level1.bdt"};
    for (const auto& file : fs::directory_iterator(fs::path(PLINKARD_CONTENT) / "levels")) {
        shipped.push_back(file.path());
    }
    for (const fs::path& file : shipped) {
        const auto read = level::ReadLevel(file);
        ASSERT_TRUE(std::holds_alternative<level::Level>(read)) << file;
        const std::string& word = std::get<level::Level>(read).word;
        const auto found = level::FindWordMeaning(word);
        ASSERT_TRUE(found) << word;
        EXPECT_FALSE(found->picture.empty()) << word;
    }
}

}  // namespace
