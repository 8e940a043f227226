// The child's record on this computer: the children, every try at a level and the levels won, in
// one SQLite database that several game windows, the command line and the report share. Standard
// C++ and SQLite only.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace store {

class Statement;

using ChildId = std::int64_t;
// The child every database starts with, who plays until children are set up.
inline constexpr ChildId kFirstChild = 1;

enum class Result { Won, Restarted, Left };
// "won", "restarted" or "left", as the record and the table spell it.
std::string_view ResultName(Result result);

// One level in play from its start until it was won or left.
struct Try {
    ChildId child = kFirstChild;
    std::string time;   // when it ended, local, as LocalTime gives it
    std::string pack;   // the pack's name as the map shows it
    std::string level;  // the level file's path, as bytes
    std::string word;   // in upper case
    Result result = Result::Left;
    int seconds = 0;
    int moves = 0;
    int undos = 0;
    int hints = 0;
    int wrongChecks = 0;
    bool operator==(const Try&) const = default;
};

// A try with the name of its child, as the table and the command line give it.
struct TryRow {
    std::string child;
    Try attempt;
};

struct Child {
    ChildId id = kFirstChild;
    std::string name;
    std::string picture;  // the name of the picture the child chose; empty for none yet
};

// One level won: its path and a fingerprint of what it held then.
struct Win {
    std::string path;
    std::string fingerprint;
    bool operator==(const Win&) const = default;
};

// Each word a child has met, with what came of it.
struct WordRecord {
    std::string word;
    int tries = 0;
    int wins = 0;
    int cleanWins = 0;  // won with no hint and no wrong check: the word is learned
    int hints = 0;
    int wrongChecks = 0;
};

struct DayRecord {
    std::string date;  // YYYY-MM-DD, local
    int seconds = 0;
};

// What the report shows of one child.
struct Summary {
    std::vector<WordRecord> words;  // by word
    std::vector<DayRecord> days;    // the days played since the first asked for, oldest first
};

// "YYYY-MM-DDTHH:MM:SS" in local time: ISO 8601, and in the order of time as text.
std::string LocalTime(std::time_t when);

class Store {
  public:
    struct Opened {
        std::unique_ptr<Store> store;  // null when there is no store to use this run
        // Why not, or what had to be done first; empty when all went well.
        std::string problem;
        // Where a database that could not be used was moved aside to, if it was.
        std::optional<std::filesystem::path> movedAside;
    };
    // Opens the database at file, making it and its folder when missing. A damaged or unreadable
    // file is never deleted: it is moved aside under a name with now's date, with its journal,
    // and a fresh database takes its place. A later program's database is left as it is and not
    // used. Waits up to a few seconds for another program writing.
    static Opened Open(const std::filesystem::path& file, std::time_t now = std::time(nullptr));
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // One try, and with a win the level it won, kept together or not at all.
    bool Add(const Try& attempt, const std::optional<Win>& won = std::nullopt);
    // The child's wins as they are now: another window may have added some since.
    std::optional<std::vector<Win>> Wins(ChildId child);

    std::vector<Child> Children();
    std::optional<Child> ChildNamed(std::string_view name);

    // Every try, or the one child's, oldest first.
    std::optional<std::vector<TryRow>> Tries(std::optional<ChildId> child = std::nullopt);
    // The child's words, and the time played on each day from firstDay (YYYY-MM-DD) on.
    std::optional<Summary> Summarise(ChildId child, std::string_view firstDay);

    // Wins kept elsewhere before this store, taken over once per source: false when that
    // failed. Whether source has been taken over already.
    bool TakeOver(std::string_view source, ChildId child, const std::vector<Win>& wins);
    bool TookOver(std::string_view source);

  private:
    Store(sqlite3* db, std::filesystem::path file);
    // Runs body in one write transaction, committed when it returns true.
    template <typename Body>
    bool Write(Body body);

    sqlite3* db_;
    std::filesystem::path file_;
    // Prepared once: a try is added at the end of every level.
    std::unique_ptr<Statement> addTry_;
    std::unique_ptr<Statement> addWin_;
};

}  // namespace store
