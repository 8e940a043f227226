// The pack maker: lists read and refused, and meanings put into them; packs made, written and
// played through in order to a win at every difficulty; the same seed giving the same bytes;
// folders written whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game/packmaker/list_file.h"
#include "game/packmaker/pack_folder.h"
#include "game/packmaker/pack_maker.h"
#include "game/packmaker/pack_writer.h"
#include "game/packmaker/word_list.h"
#include "level/level_pack.h"
#include "support/level_writer.h"
#include "tests/game/solver/win_replay.h"

namespace {

using packmaker::Difficulty;
using packmaker::LevelOrder;
using packmaker::ListedWord;
using packmaker::PackLevel;
using packmaker::RefusedWord;
using Words = std::vector<std::string>;

// What a list read gives, written short: "CAT=猫 DOG" for words and meanings, or for a refusal
// "!word reason character @line".
std::string Shown(const std::variant<std::vector<ListedWord>, RefusedWord>& read) {
    std::string shown;
    if (const auto* refused = std::get_if<RefusedWord>(&read)) {
        const char* reasons[] = {"character", "long", "one", "text", "many", "large"};
        return "!" + refused->word + " " + reasons[static_cast<int>(refused->reason)] + " " +
               refused->character + " @" + std::to_string(refused->line);
    }
    for (const ListedWord& listed : std::get<std::vector<ListedWord>>(read)) {
        if (!shown.empty()) shown += " ";
        shown += listed.word + (listed.meaning.empty() ? "" : "=" + listed.meaning);
    }
    return shown;
}

std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(WordList, ReadsWordsAndMeaningsInOrderAndNamesTheFirstRefusedWithItsLine) {
    const struct {
        std::string text;
        const char* read;
    } cases[] = {
        {"cat\ndog\r\nfish\n", "CAT DOG FISH"},
        {"  Cat,dOG ,, fish\tfrog ", "CAT DOG FISH FROG"},
        // A Chinese keyboard's comma, enumeration comma and wide blank; a leading byte order mark.
        {"\xEF\xBB\xBF"
         "cat，dog、fish　frog",
         "CAT DOG FISH FROG"},
        {"zz abcdefghijkl", "ZZ ABCDEFGHIJKL"},
        {" \n,\n# 第三周\n", ""},
        // Numbered lines, meanings after blanks, colons, a part of speech, and between commas.
        {"1. cat 猫\n2) dog：小狗 \n3、apple: 苹果，一种水果\n10 bee",
         "CAT=猫 DOG=小狗 APPLE=苹果，一种水果 BEE"},
        {"book n. 书\nsun - 太阳\ncat 猫, dog 狗", "BOOK=n. 书 SUN=太阳 CAT=猫 DOG=狗"},
        // Given again: one level, the first meaning written for it, the first place.
        {"cat\ndog\nCat 猫\ncat 小猫", "CAT=猫 DOG"},
        // UTF-16 either way round, a character beyond the first plane in a meaning included.
        {Utf16(u"1. cat 猫\r\ndog 🐶", false), "CAT=猫 DOG=🐶"},
        {Utf16(u"sun\nmoon 月亮", true), "SUN MOON=月亮"},
        // Refused: the word, why, and the line.
        {"cat\nd0g c@t", "!d0g character 0 @2"},
        {"ok caf\xC3\xA9 x", "!caf\xC3\xA9 character \xC3\xA9 @1"},
        {"猫", "!猫 character 猫 @1"},
        {"cat o'clock", "!o'clock character ' @1"},
        {"cat\n\nabcdefghijklm", "!abcdefghijklm long  @3"},
        {"abcdefghijklm1", "!abcdefghijklm1 character 1 @1"},  // the character, as more useful
        {"cat\n2. a 一个", "!a one  @2"},
        // No text: another encoding (GB 18030's 苹果), a stray byte, UTF-16 without its mark, a
        // lone surrogate, an odd byte.
        {"cat\ndog \xC3\xA8\napple \xC6\xBB\xB9\xFB\n", "! text  @3"},
        {"cat \xA8\xE8\n", "! text  @1"},
        {std::string("c\0a\0t\0", 6), "! text  @1"},
        {Utf16(u"cat\ndog\n", false) + std::string("\x00\xD8x", 3), "! text  @3"},
        {Utf16(u"cat", false) + "x", "! text  @1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Shown(packmaker::ReadWordList(c.text)), c.read);
    }
}

TEST(WordList, TheListFileGivesBackItsWordsAndTheGameFindsMeaningsPastABadLine) {
    const std::vector<ListedWord> words{{"CAT", "Cat", "猫"}, {"MONDAY", "Monday", ""}};
    const std::string file = packmaker::ListFileText(words);
    EXPECT_EQ(std::get<std::vector<ListedWord>>(packmaker::ReadWordList(file)), words);

    const std::string list = "cats 猫们\ncat dog\n# cat 注释\nd0g 狗\ncat 猫\n\xC3\n";
    EXPECT_EQ(packmaker::MeaningInList(list, "cat"), "猫");
    EXPECT_EQ(packmaker::MeaningInList(list, "CATS"), "猫们");
    EXPECT_EQ(packmaker::MeaningInList(list, "DOG"), "");
    EXPECT_EQ(Shown(packmaker::ReadableWords(list)), "CATS=猫们 CAT=猫 DOG");
}

// A list with a meaning put in, or "!text" and "!back" for the two refusals.
std::string WithMeaning(const std::string& list, const std::string& word,
                        const std::string& meaning) {
    const auto made = packmaker::ListWithMeaning(list, word, meaning);
    if (const auto* refused = std::get_if<packmaker::MeaningRefused>(&made)) {
        return *refused == packmaker::MeaningRefused::ListNotText ? "!text" : "!back";
    }
    return std::get<std::string>(made);
}

TEST(WordList, AMeaningGoesInWhereTheWordIsAndTheRestStaysAsWritten) {
    const struct {
        std::string list;
        const char* word;
        const char* meaning;
        std::string written;
    } cases[] = {
        // In place, the number, the notes, the other words and the line ends kept.
        {"1. cat 猫\ndog 狗\n", "CAT", "小猫", "1. cat 小猫\ndog 狗\n"},
        {"# 第三周\r\ncat\r\n\r\ndog 狗", "cat", "猫", "# 第三周\r\ncat 猫\r\n\r\ndog 狗\r\n"},
        {"apple：苹果", "APPLE", "青苹果", "apple：青苹果\n"},
        {"sun - 太阳", "SUN", "sunny day", "sun - sunny day\n"},
        // Among other words of its line: the next word stays a word.
        {"cat dog fish", "DOG", "狗", "cat dog 狗, fish\n"},
        {"cat , dog", "CAT", "猫", "cat 猫 , dog\n"},
        {"cat 猫, dog 狗", "CAT", "", "cat, dog 狗\n"},
        {"book n. 书", "BOOK", "", "book\n"},
        // A meaning starting with a letter follows a colon, or it would be read as a word.
        {"sun", "SUN", "a star", "sun：a star\n"},
        // Every line that gives the word, so no older meaning stands in for the new one.
        {"cat\nCat 猫", "CAT", "小猫", "cat 小猫\nCat 小猫\n"},
        // Not there: a line at the end; a byte order mark stays, and blanks go.
        {"\xEF\xBB\xBF"
         "cat",
         "DOG", " 狗　",
         "\xEF\xBB\xBF"
         "cat\ndog 狗\n"},
        {"", "DOG", "", "dog\n"},
        // A refused line is left as written; the word read past it goes at the end.
        {"cat d0g\nfish", "CAT", "猫", "cat d0g\nfish\ncat 猫\n"},
        // UTF-16 comes back as UTF-8.
        {Utf16(u"cat 猫\n", false), "CAT", "小猫", "cat 小猫\n"},
        // A word no list holds has no line, and no meaning either.
        {"cat\n", "CAF\xC9", "", "cat\n"},
        {"cat\n", "CAF\xC9", "咖啡", "!back"},
        // Never written over: a line of no text; nor a meaning the list would not give back.
        {"cat\n\xC3\n", "CAT", "猫", "!text"},
        {"cat", "CAT", "猫, kitten", "!back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list + " / " + c.word + " / " + c.meaning);
        EXPECT_EQ(WithMeaning(c.list, c.word, c.meaning), c.written);
    }
}

TEST(ListFile, TheMeaningGoesBesideTheLevelAndStartsAListOnlyWhenThereIsOne) {
    testing_support::TempDir dir;
    const std::filesystem::path sun = dir / "03-sun.bdt";
    const std::filesystem::path list = dir / packmaker::kListFileName;
    EXPECT_FALSE(packmaker::KeepMeaning(sun, "SUN", " "));
    EXPECT_FALSE(std::filesystem::exists(list));
    EXPECT_FALSE(packmaker::KeepMeaning(sun, "SUN", "太阳"));
    EXPECT_EQ(packmaker::ListMeaning(sun, "sun"), "太阳");
    EXPECT_TRUE(testing_support::ReadBytes(list).starts_with("# "));

    // Once there, the list names every level's word, with a meaning or not; unchanged, it is not
    // written again.
    EXPECT_FALSE(packmaker::KeepMeaning(dir / "04-moon.bdt", "MOON", ""));
    EXPECT_TRUE(testing_support::ReadBytes(list).ends_with("\nsun 太阳\nmoon\n"));
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(list, written);
    EXPECT_FALSE(packmaker::KeepMeaning(sun, "SUN", "太阳"));
    EXPECT_EQ(std::filesystem::last_write_time(list), written);

    // A list of no text, or one that cannot be read, stays as it is.
    std::ofstream(list, std::ios::binary | std::ios::trunc) << "sun\n\xC3\n";
    const auto notText = packmaker::KeepMeaning(sun, "SUN", "太阳");
    ASSERT_TRUE(notText);
    EXPECT_EQ(notText->refused, packmaker::MeaningRefused::ListNotText);
    EXPECT_EQ(testing_support::ReadBytes(list), "sun\n\xC3\n");
    std::filesystem::remove(list);
    std::filesystem::create_directory(list);
    const auto unreadable = packmaker::KeepMeaning(sun, "SUN", "太阳");
    ASSERT_TRUE(unreadable);
    EXPECT_FALSE(unreadable->refused);
    EXPECT_TRUE(unreadable->error);
    EXPECT_TRUE(std::filesystem::is_directory(list));
}

// The n-th of 26³ different three-letter words, "aaa" first.
std::string NthWord(std::size_t n) {
    return {static_cast<char>('a' + n / 676), static_cast<char>('a' + n / 26 % 26),
            static_cast<char>('a' + n % 26)};
}

// Lists at and past the limits, each read once; one read in quadratic time would not finish.
TEST(WordList, KeepsToItsLimitsOfSizeAndWords) {
    std::string tenThousand;
    for (std::size_t n = 0; n < packmaker::kMaxListWords; ++n) tenThousand += NthWord(n) + "\n";
    // The same ten thousand words again and again, to the last byte allowed.
    std::string repeated;
    while (repeated.size() < packmaker::kMaxListBytes) {
        repeated += NthWord(repeated.size() / 4 % packmaker::kMaxListWords) + "\n";
    }
    // One line: a word, its meaning, then commas and blanks to the end.
    std::string commas = "cat 猫";
    while (commas.size() + 2 <= packmaker::kMaxListBytes) commas += ", ";
    const std::string oneTooMany = tenThousand + "Zzz\n";
    const std::string tooLarge(packmaker::kMaxListBytes + 1, ' ');

    const struct {
        const char* name;
        const std::string& text;
        std::string read;  // the number of words, or the refusal as Shown gives it
    } cases[] = {
        {"ten thousand words", tenThousand, "10000"},
        {"the same again to a megabyte", repeated, "10000"},
        {"a megabyte of commas after a meaning", commas, "1"},
        {"one word more", oneTooMany, "!Zzz many  @10001"},
        {"a byte past a megabyte", tooLarge, "! large  @0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = packmaker::ReadWordList(c.text);
        const auto* words = std::get_if<std::vector<ListedWord>>(&read);
        EXPECT_EQ(words ? std::to_string(words->size()) : Shown(read), c.read);
    }
    EXPECT_EQ(packmaker::MeaningInList(commas, "CAT"), "猫");
    EXPECT_EQ(packmaker::MeaningInList(repeated, "zzz"), "");
}

TEST(WordList, ARefusedWordIsShownWithItsControlsEscapedAndCut) {
    const std::string forty(40, 'a');
    std::string fortyCats;
    for (int i = 0; i < 50; ++i) fortyCats += "猫";
    const struct {
        std::string word;
        std::string shown;
    } cases[] = {
        {"d0g", "d0g"},
        {"\x1B[2J\x1B]0;owned\x07", "\\x1B[2J\\x1B]0;owned\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"del\x7F c1\xC2\x85", "del\\x7F c1\\x85"},
        // Marks that reorder or hide what follows; a stray byte of no text.
        {"abc\xE2\x80\xAEgpj.exe\xE2\x80\x8B", "abc\\u{202E}gpj.exe\\u{200B}"},
        {"\xEF\xBB\xBF"
         "cat \xFF",
         "\\u{FEFF}cat \\xFF"},
        {"caf\xC3\xA9 猫", "caf\xC3\xA9 猫"},
        {forty, forty},
        {forty + "b", forty + "…"},
        {fortyCats, fortyCats.substr(0, 40 * 3) + "…"},
        {std::string(10 << 20, 'x'), std::string(40, 'x') + "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(packmaker::ShownWord(c.word), c.shown);
    }
}

std::vector<PackLevel> Make(const Words& words, Difficulty difficulty, std::uint64_t seed = 1,
                            LevelOrder order = LevelOrder::AsListed) {
    auto made = packmaker::MakePack(words, difficulty, seed, order);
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
    LevelOrder order = LevelOrder::AsListed;
};

// Each pack is written, then played as the game plays a folder: from its first file on through
// the next one each time, in the list's order or from the easiest. Every level starts unspelled,
// unless its word is one letter repeated, and is won in exactly the moves it was made for, which
// lie in the difficulty's band.
TEST(Pack, EveryLevelIsWonInOrderInTheMovesOfItsDifficulty) {
    const PackCase cases[] = {
        {"double letters", "book apple KITTEN sheep", Difficulty::Hard},
        {"q and z", "quiz zoo jazz QUEEN", Difficulty::Medium, LevelOrder::EasyFirst},
        {"mixed case", "Cat dOG fIsH", Difficulty::Easy},
        {"two letters", "at go", Difficulty::Medium},
        {"one letter repeated", "zz aaa", Difficulty::Hard, LevelOrder::EasyFirst},
        {"eight letters", "elephant", Difficulty::Hard},
        {"twelve letters and a word twice", "abcdefghijkl frog frog", Difficulty::Easy},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto listed = std::get<std::vector<ListedWord>>(packmaker::ReadWordList(c.list));
        const Words words = packmaker::WordsOf(listed);
        const std::vector<PackLevel> pack = Make(words, c.difficulty, 1, c.order);
        ASSERT_EQ(pack.size(), words.size());
        testing_support::TempDir dir;
        ASSERT_FALSE(packmaker::WritePack(dir / "pack", pack, packmaker::ListFileText(listed)));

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
            if (c.order == LevelOrder::AsListed) {
                EXPECT_EQ(word, words[place]) << "the list's order";
            } else if (place > 0) {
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

// What is left in a folder besides the names given.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A pack opened again: reordered, a word gone and one new, its recordings and the teacher's own
// file kept; then one level remade; then another difficulty, which keeps none.
TEST(Pack, MadeAgainTheWordsLeftKeepTheirLevelsByteForByte) {
    testing_support::TempDir dir;
    const std::filesystem::path sky = dir / "sky";
    const std::vector<ListedWord> first{
        {"SUN", "sun", "太阳"}, {"MOON", "moon", ""}, {"STAR", "star", ""}};
    const auto made = Make(packmaker::WordsOf(first), Difficulty::Easy);
    ASSERT_FALSE(packmaker::WritePack(
        sky, made, packmaker::PackListText(first, Difficulty::Easy, LevelOrder::EasyFirst)));
    std::map<std::string, std::string> before;  // each word's level bytes
    for (const PackLevel& level : made) before[level.level.word] = level::Encode(level.level);
    std::ofstream(sky / "01-sun.wav") << "sun said";
    std::ofstream(sky / "02-moon.wav") << "moon said";
    std::ofstream(sky / "notes.txt") << "for Friday";

    auto read = packmaker::ReadPackFolder(sky);
    ASSERT_TRUE(std::holds_alternative<packmaker::PackOnDisk>(read));
    const packmaker::PackOnDisk pack = std::get<packmaker::PackOnDisk>(read);
    EXPECT_EQ(pack.words, first);
    EXPECT_EQ(pack.difficulty, Difficulty::Easy);
    EXPECT_EQ(pack.order, LevelOrder::EasyFirst);

    const std::vector<ListedWord> second{
        {"STAR", "star", ""}, {"SUN", "sun", "太阳"}, {"COMET", "comet", ""}};
    const Words words = packmaker::WordsOf(second);
    const auto kept = packmaker::KeptLevels(pack, words, Difficulty::Easy, {});
    EXPECT_EQ(kept.size(), 2u);
    auto again =
        packmaker::MakePack(words, Difficulty::Easy, 1, LevelOrder::AsListed, {}, nullptr, kept);
    ASSERT_TRUE(std::holds_alternative<std::vector<PackLevel>>(again));
    ASSERT_FALSE(packmaker::RewritePack(
        sky, std::get<std::vector<PackLevel>>(again),
        packmaker::PackListText(second, Difficulty::Easy, LevelOrder::AsListed), pack.levelFiles));
    EXPECT_EQ(Names(sky), (std::vector<std::string>{"01-star.bdt", "02-sun.bdt", "02-sun.wav",
                                                    "03-comet.bdt", "notes.txt", "words.txt"}));
    EXPECT_EQ(testing_support::ReadBytes(sky / "01-star.bdt"), before["STAR"]);
    EXPECT_EQ(testing_support::ReadBytes(sky / "02-sun.bdt"), before["SUN"]);
    EXPECT_EQ(testing_support::ReadBytes(sky / "02-sun.wav"), "sun said");
    EXPECT_EQ(testing_support::ReadBytes(sky / "notes.txt"), "for Friday");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"sky"}) << "nothing left beside it";

    // One level remade: the others still as they were.
    const auto reread = std::get<packmaker::PackOnDisk>(packmaker::ReadPackFolder(sky));
    const auto allButSun = packmaker::KeptLevels(reread, words, Difficulty::Easy, {"SUN"});
    EXPECT_EQ(allButSun.size(), 2u);
    EXPECT_FALSE(allButSun.contains("SUN"));
    const auto remade = std::get<std::vector<PackLevel>>(packmaker::MakePack(
        words, Difficulty::Easy, 99, LevelOrder::AsListed, {}, nullptr, allButSun));
    EXPECT_EQ(level::Encode(remade[0].level), before["STAR"]);
    EXPECT_NE(level::Encode(remade[1].level), before["SUN"]);
    EXPECT_TRUE(packmaker::KeptLevels(reread, words, Difficulty::Hard, {}).empty());
}

TEST(Pack, NoWordsAndACancelGiveNoPack) {
    const auto none = packmaker::MakePack({}, Difficulty::Easy, 1, LevelOrder::AsListed);
    ASSERT_TRUE(std::holds_alternative<packmaker::PackFailure>(none));
    EXPECT_EQ(std::get<packmaker::PackFailure>(none).kind, packmaker::PackFailure::Kind::NoWords);

    const std::atomic<bool> cancel{true};
    const auto cancelled =
        packmaker::MakePack({"CAT"}, Difficulty::Hard, 1, LevelOrder::AsListed, {}, &cancel);
    ASSERT_TRUE(std::holds_alternative<packmaker::PackFailure>(cancelled));
    EXPECT_EQ(std::get<packmaker::PackFailure>(cancelled).kind,
              packmaker::PackFailure::Kind::Cancelled);
}

TEST(Pack, ProgressCountsEveryLevelMade) {
    std::vector<std::pair<int, int>> seen;
    packmaker::MakePack({"AT", "BE", "SEA"}, Difficulty::Easy, 1, LevelOrder::AsListed,
                        [&](int made, int total) { seen.emplace_back(made, total); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST(WritePack, WritesEveryLevelAndTheListIntoANewFolderOrNothingAtAll) {
    const std::vector<PackLevel> pack = Make({"CAT", "DOG"}, Difficulty::Easy);
    ASSERT_EQ(pack.size(), 2u);
    const std::vector<ListedWord> words{{"CAT", "cat", "猫"}, {"DOG", "dog", ""}};
    testing_support::TempDir dir;

    // The folders above the pack's are made as needed.
    const std::string list = packmaker::ListFileText(words);
    ASSERT_FALSE(packmaker::WritePack(dir / "levels" / "week" / "pack", pack, list));
    const std::filesystem::path written = dir / "levels" / "week" / "pack";
    EXPECT_EQ(Names(written), (std::vector<std::string>{pack[0].fileName, pack[1].fileName,
                                                        packmaker::kListFileName}));
    for (const PackLevel& made : pack) {
        EXPECT_EQ(testing_support::ReadBytes(written / made.fileName), level::Encode(made.level));
    }
    EXPECT_EQ(testing_support::ReadBytes(written / packmaker::kListFileName), list);

    // A folder that is there already, even an empty one, is never written into or replaced.
    EXPECT_EQ(packmaker::WritePack(written, pack, list), std::errc::file_exists);
    std::filesystem::create_directory(dir / "empty");
    EXPECT_EQ(packmaker::WritePack(dir / "empty", pack, list), std::errc::file_exists);
    EXPECT_TRUE(Names(dir / "empty").empty());

    // A level that cannot be written, after one that was: nothing of the pack is left.
    std::vector<PackLevel> broken = pack;
    broken.back().level.word = std::string(level::kMaxWordLength + 1, 'A');
    EXPECT_TRUE(packmaker::WritePack(dir / "broken", broken, list));
    // So is a folder that cannot be made, under a file.
    std::ofstream(dir / "file") << "x";
    EXPECT_TRUE(packmaker::WritePack(dir / "file" / "pack", pack, list));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"empty", "file", "levels"}));
}

}  // namespace
