// The pack maker: lists read and refused; packs made, written and played through in order to a
// win at every difficulty; the same seed giving the same bytes; folders written whole or not at
// all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game/packmaker/pack_maker.h"
#include "game/packmaker/pack_writer.h"
#include "game/packmaker/word_list.h"
#include "level/level_pack.h"
#include "support/level_writer.h"
#include "tests/game/solver/win_replay.h"

namespace {

using packmaker::Difficulty;
using packmaker::PackLevel;
using packmaker::RefusedWord;
using Words = std::vector<std::string>;

struct ListCase {
    const char* text;
    Words words;  // the words read, when none is refused
    const char* refusedWord = nullptr;
    RefusedWord::Reason reason = RefusedWord::Reason::BadCharacter;
    const char* character = "";
};

TEST(WordList, ReadsWordsAtEverySeparatorInUpperCaseAndNamesTheFirstRefused) {
    const ListCase cases[] = {
        {"cat\ndog\r\nfish\n", {"CAT", "DOG", "FISH"}},
        {"  Cat,dOG ,, fish\tfrog ", {"CAT", "DOG", "FISH", "FROG"}},
        // A Chinese keyboard's comma, enumeration comma and wide blank; a leading byte order mark.
        {"\xEF\xBB\xBF"
         "cat\xEF\xBC\x8C"
         "dog\xE3\x80\x81"
         "fish\xE3\x80\x80"
         "frog",
         {"CAT", "DOG", "FISH", "FROG"}},
        {"a zz abcdefghijkl", {"A", "ZZ", "ABCDEFGHIJKL"}},
        {" \n,\n", {}},
        {"cat d0g c@t", {}, "d0g", RefusedWord::Reason::BadCharacter, "0"},
        {"ok caf\xC3\xA9 x", {}, "caf\xC3\xA9", RefusedWord::Reason::BadCharacter, "\xC3\xA9"},
        {"\xE7\x8C\xAB", {}, "\xE7\x8C\xAB", RefusedWord::Reason::BadCharacter, "\xE7\x8C\xAB"},
        {"cat o'clock", {}, "o'clock", RefusedWord::Reason::BadCharacter, "'"},
        {"abcdefghijklm", {}, "abcdefghijklm", RefusedWord::Reason::TooLong},
        // Both faults: the character is named, as the more useful of the two.
        {"abcdefghijklm1", {}, "abcdefghijklm1", RefusedWord::Reason::BadCharacter, "1"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = packmaker::ReadWordList(c.text);
        if (c.refusedWord == nullptr) {
            ASSERT_TRUE(std::holds_alternative<Words>(read));
            EXPECT_EQ(std::get<Words>(read), c.words);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<RefusedWord>(read));
        const auto& refused = std::get<RefusedWord>(read);
        EXPECT_EQ(refused.word, c.refusedWord);
        EXPECT_EQ(refused.reason, c.reason);
        EXPECT_EQ(refused.character, c.character);
    }
}

std::vector<PackLevel> Make(const Words& words, Difficulty difficulty, std::uint64_t seed = 1) {
    auto made = packmaker::MakePack(words, difficulty, seed);
    if (const auto* failure = std::get_if<packmaker::PackFailure>(&made)) {
        ADD_FAILURE() << "no pack: failure " << static_cast<int>(failure->kind) << " for "
                      << failure->word;
        return {};
    }
    return std::get<std::vector<PackLevel>>(made);
}

bool OneLetterRepeated(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [&](char c) { return c == word.front(); });
}

std::string Lower(std::string word) {
    for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
    return word;
}

struct PackCase {
    const char* name;
    const char* list;
    Difficulty difficulty;
};

// Each pack is written, then played as the game plays a folder: from its first file on through
// the next one each time. Every level starts unspelled, unless its word is one letter repeated,
// and is won in exactly the moves it was made for, which lie in the difficulty's band.
TEST(Pack, EveryLevelIsWonInOrderInTheMovesOfItsDifficulty) {
    const PackCase cases[] = {
        {"double letters", "book apple KITTEN sheep", Difficulty::Hard},
        {"q and z", "quiz zoo jazz QUEEN", Difficulty::Medium},
        {"mixed case", "Cat dOG fIsH", Difficulty::Easy},
        {"one letter", "a I", Difficulty::Medium},
        {"one letter repeated", "zz aaa", Difficulty::Hard},
        {"eight letters", "elephant", Difficulty::Hard},
        {"twelve letters and a word twice", "abcdefghijkl frog frog", Difficulty::Easy},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Words words = std::get<Words>(packmaker::ReadWordList(c.list));
        const std::vector<PackLevel> pack = Make(words, c.difficulty);
        ASSERT_EQ(pack.size(), words.size());
        testing_support::TempDir dir;
        ASSERT_FALSE(packmaker::WritePack(dir / "pack", pack));

        const packmaker::MoveBand band = packmaker::BandOf(c.difficulty);
        std::multiset<std::string> wordsMade;
        std::set<std::string> boards;
        std::optional<std::filesystem::path> file = dir / "pack" / pack.front().fileName;
        for (std::size_t place = 0; place < pack.size();
             ++place, file = level::NextLevel(*file, {})) {
            const PackLevel& made = pack[place];
            SCOPED_TRACE(made.fileName);
            ASSERT_TRUE(file.has_value());
            ASSERT_EQ(file->filename(), made.fileName);
            const std::string& word = made.level.word;
            wordsMade.insert(word);
            EXPECT_EQ(made.fileName, (place < 9 ? "0" : "") + std::to_string(place + 1) + "-" +
                                         Lower(word) + ".bdt");
            if (place > 0) {
                EXPECT_LE(pack[place - 1].moves, made.moves) << "easy to hard";
            }
            boards.insert(std::string(made.level.codes.begin(), made.level.codes.end()));

            const solver::Result win = solver::Solve(made.level, {.shortest = true});
            ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
            EXPECT_EQ(static_cast<int>(win.moves.size()), made.moves);
            EXPECT_TRUE(solver_test::ReplaysAsWin(*file, win.moves));
            if (OneLetterRepeated(word)) {
                EXPECT_EQ(made.moves, 0);
                continue;
            }
            EXPECT_FALSE(solver_test::ReplaysAsWin(*file, {})) << "spelled before the first move";
            EXPECT_GE(made.moves, band.fewest);
            EXPECT_LE(made.moves, band.most);
        }
        EXPECT_FALSE(file.has_value()) << "the folder holds more than the pack";
        EXPECT_EQ(wordsMade, std::multiset<std::string>(words.begin(), words.end()));
        EXPECT_EQ(boards.size(), pack.size()) << "two boards alike";
    }
}

std::vector<std::string> Bytes(const std::vector<PackLevel>& pack) {
    std::vector<std::string> bytes;
    for (const PackLevel& made : pack) bytes.push_back(made.fileName + level::Encode(made.level));
    return bytes;
}

TEST(Pack, TheSameSeedGivesTheSameBytesAndAnotherSeedOtherBoards) {
    const Words words{"SUN", "MOON", "STAR"};
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        const auto first = Bytes(Make(words, difficulty, 7));
        EXPECT_EQ(Bytes(Make(words, difficulty, 7)), first);
        EXPECT_NE(Bytes(Make(words, difficulty, 8)), first);
    }
}

TEST(Pack, NoWordsAndACancelGiveNoPack) {
    const auto none = packmaker::MakePack({}, Difficulty::Easy, 1);
    ASSERT_TRUE(std::holds_alternative<packmaker::PackFailure>(none));
    EXPECT_EQ(std::get<packmaker::PackFailure>(none).kind, packmaker::PackFailure::Kind::NoWords);

    const std::atomic<bool> cancel{true};
    const auto cancelled = packmaker::MakePack({"CAT"}, Difficulty::Hard, 1, {}, &cancel);
    ASSERT_TRUE(std::holds_alternative<packmaker::PackFailure>(cancelled));
    EXPECT_EQ(std::get<packmaker::PackFailure>(cancelled).kind,
              packmaker::PackFailure::Kind::Cancelled);
}

TEST(Pack, ProgressCountsEveryLevelMade) {
    std::vector<std::pair<int, int>> seen;
    packmaker::MakePack({"A", "BE", "SEA"}, Difficulty::Easy, 1,
                        [&](int made, int total) { seen.emplace_back(made, total); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

// What is left in a folder besides the names given.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WritePack, WritesEveryLevelIntoANewFolderOrNothingAtAll) {
    const std::vector<PackLevel> pack = Make({"CAT", "DOG"}, Difficulty::Easy);
    ASSERT_EQ(pack.size(), 2u);
    testing_support::TempDir dir;

    ASSERT_FALSE(packmaker::WritePack(dir / "pack", pack));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"pack"});
    for (const PackLevel& made : pack) {
        EXPECT_EQ(testing_support::ReadBytes(dir / "pack" / made.fileName),
                  level::Encode(made.level));
    }

    // A folder that is there already, even an empty one, is never written into or replaced.
    EXPECT_EQ(packmaker::WritePack(dir / "pack", pack), std::errc::file_exists);
    std::filesystem::create_directory(dir / "empty");
    EXPECT_EQ(packmaker::WritePack(dir / "empty", pack), std::errc::file_exists);
    EXPECT_TRUE(Names(dir / "empty").empty());

    // A level that cannot be written, after one that was: nothing of the pack is left.
    std::vector<PackLevel> broken = pack;
    broken.back().level.word = std::string(level::kMaxWordLength + 1, 'A');
    EXPECT_TRUE(packmaker::WritePack(dir / "broken", broken));
    // So is a folder that cannot be written into.
    EXPECT_TRUE(packmaker::WritePack(dir / "no-such-folder" / "pack", pack));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"empty", "pack"}));
}

}  // namespace
