// Opening the database safely, and reading and writing the record in it.
#include "game/store/store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <system_error>
#include <utility>

#include "game/store/schema.h"
#include "game/store/statement.h"

namespace store {

namespace {

// Damaged means the file itself cannot serve as a database, the only case Open moves it aside;
// Newer is left in place, and Failed covers every other error, such as a lock held too long.
enum class Health { Good, Damaged, Newer, Failed };

struct Attempt {
    sqlite3* db = nullptr;
    Health health = Health::Failed;
    std::string message;
};

// Extended result codes are on, so the low byte gives the primary code: SQLITE_CORRUPT_VTAB masks
// to SQLITE_CORRUPT and counts as damaged, while SQLITE_BUSY falls to Failed.
Health HealthOf(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY: return Health::Damaged;
        default: return Health::Failed;
    }
}

// The returned attempt never holds a connection: the handle's own message replaces the code's
// generic text when there is a handle, and that handle, even one left by a failed open, is closed.
Attempt Fail(sqlite3* db, int code) {
    Attempt failed{nullptr, HealthOf(code), sqlite3_errstr(code)};
    if (db != nullptr) {
        failed.message = sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    return failed;
}

// Opens file and brings it up to this program's tables; a database that answers wrongly at any
// step is closed again.
Attempt TryOpen(const std::filesystem::path& file) {
    // SQLite opens whatever is at the name: it would wait for good on a pipe, and make a database
    // of the file a link points to.
    struct stat status {};
    // lstat does not follow links, so a link, pipe or folder at the name is refused; when nothing
    // is there lstat fails and the open below creates the file.
    if (::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return {nullptr, Health::Damaged, "not a regular file"};
    }
    sqlite3* db = nullptr;
    int code =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) return Fail(db, code);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    {
        // Readers and one writer at a time, from any number of windows, without waiting on
        // each other; a window killed mid-write leaves the write out, never half in.
        Statement wal(db, "PRAGMA journal_mode = WAL");
        code = wal.Step();
        if (code != SQLITE_ROW) return Fail(db, code);
        if (wal.Text(0) != "wal") return Fail(db, SQLITE_READONLY);
    }
    // With the write-ahead log, a commit is whole or absent after any crash of the program; only a
    // power cut may take the last moments back. Waiting for the disk at every level's end would
    // cost more than the 5 ms a try may take.
    if ((code = Execute(db, "PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON")) !=
        SQLITE_OK) {
        return Fail(db, code);
    }
    // A newer database is closed without Fail so that its health stays Newer and Open never moves
    // it aside.
    switch (Migrate(db)) {
        case Migration::Done: break;
        case Migration::Newer:
            sqlite3_close(db);
            return {nullptr, Health::Newer, "made by a later version of the game"};
        case Migration::Failed: return Fail(db, sqlite3_extended_errcode(db));
    }
    {
        // A file cut short or scribbled over may still open: look at every page once.
        Statement check(db, "PRAGMA quick_check");
        code = check.Step();
        if (code != SQLITE_ROW) return Fail(db, code);
        // The check's first row is ok only when it found nothing; any other answer is treated as
        // corruption, which sends the file aside.
        if (check.Text(0) != "ok") return Fail(db, SQLITE_CORRUPT);
    }
    return {db, Health::Good, {}};
}

// The seconds in the date keep names apart between runs, and attempt keeps them apart within one
// second: record.db at attempt 2 becomes record-damaged-<date>-2.db, while attempt 0 adds no
// number.
std::string AsideName(const std::filesystem::path& file, std::time_t now, int attempt) {
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d-%H%M%S", &local);
    char suffix[16] = "";
    if (attempt > 0) std::snprintf(suffix, sizeof suffix, "-%d", attempt);
    return file.stem().string() + "-damaged-" + date + suffix + file.extension().string();
}

// Moves the database and its journal out of the way under the first free dated name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::time_t now) {
    std::error_code error;
    // Up to 100 names are tried; when all are taken, nothing is moved.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path aside = file.parent_path() / AsideName(file, now, attempt);
        // symlink_status does not follow links, so a dangling link counts as taken, as does any
        // entry whose status cannot be read.
        if (std::filesystem::symlink_status(aside, error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        // If the database itself cannot be renamed, it stays where it was and Open reports the
        // failure.
        std::filesystem::rename(file, aside, error);
        if (error) return std::nullopt;
        // A journal left beside a fresh database would be played into it.
        for (const char* companion : {"-wal", "-shm"}) {
            std::filesystem::path from = file, to = aside;
            from += companion;
            to += companion;
            // Failures with the companions are ignored: the database has already moved, so the
            // aside path is returned anyway.
            std::error_code ignored;
            if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
        }
        return aside;
    }
    return std::nullopt;
}

// The order here is the order TryFrom reads and Add binds from 2 to 11.
constexpr char kTryColumns[] =
    "time, pack, level, word, result, seconds, moves, undos, hints, wrong_checks";

// Reads ten columns starting at first, the index of time. Any result text but won or restarted
// becomes Left, and child keeps its default for the caller to set.
Try TryFrom(const Statement& row, int first) {
    Try attempt;
    attempt.time = row.Text(first);
    attempt.pack = row.Text(first + 1);
    attempt.level = row.Text(first + 2);
    attempt.word = row.Text(first + 3);
    const std::string result = row.Text(first + 4);
    attempt.result = result == "won"         ? Result::Won
                     : result == "restarted" ? Result::Restarted
                                             : Result::Left;
    attempt.seconds = static_cast<int>(row.Number(first + 5));
    attempt.moves = static_cast<int>(row.Number(first + 6));
    attempt.undos = static_cast<int>(row.Number(first + 7));
    attempt.hints = static_cast<int>(row.Number(first + 8));
    attempt.wrongChecks = static_cast<int>(row.Number(first + 9));
    return attempt;
}

}  // namespace

// Left, and any value outside the enum, fall through to left.
std::string_view ResultName(Result result) {
    switch (result) {
        case Result::Won: return "won";
        case Result::Restarted: return "restarted";
        case Result::Left: break;
    }
    return "left";
}

std::string LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// Errors making the folder are ignored: the open then fails and says why. A damaged result is
// moved aside only when something is at the name, and the open is retried just once, so an
// unwritable folder with nothing in it is reported, not moved. A second failure's message follows
// the first after a semicolon.
Store::Opened Store::Open(const std::filesystem::path& file, std::time_t now) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    Attempt attempt = TryOpen(file);
    Opened opened;
    if (attempt.health == Health::Damaged && std::filesystem::symlink_status(file, error).type() !=
                                                 std::filesystem::file_type::not_found) {
        opened.movedAside = MoveAside(file, now);
        if (!opened.movedAside) {
            opened.problem = "cannot be used, nor moved aside: " + attempt.message;
            return opened;
        }
        opened.problem = "could not be used (" + attempt.message + ") and was moved aside to " +
                         opened.movedAside->string();
        attempt = TryOpen(file);
    }
    if (attempt.health != Health::Good) {
        opened.problem =
            opened.problem.empty() ? attempt.message : opened.problem + "; " + attempt.message;
        return opened;
    }
    opened.store.reset(new Store(attempt.db, file));
    return opened;
}

// If either insert fails to prepare, its Step returns that error and Add returns false. The win
// insert replaces an older fingerprint for the same child and level, the pair that is the key.
Store::Store(sqlite3* db, std::filesystem::path file)
    : db_(db),
      file_(std::move(file)),
      addTry_(std::make_unique<Statement>(
          db, std::string("INSERT INTO tries (child, ") + kTryColumns +
                  ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")),
      addWin_(std::make_unique<Statement>(
          db, "INSERT OR REPLACE INTO wins (child, level, fingerprint) VALUES (?1, ?2, ?3)")) {}

Store::~Store() {
    // The statements go before the connection they belong to.
    addTry_.reset();
    addWin_.reset();
    sqlite3_close(db_);
}

// BEGIN IMMEDIATE takes the write lock at the start, waiting up to kBusyMilliseconds, so the body
// never fails on upgrading a read lock midway. A failed body or commit is rolled back; a failed
// BEGIN has nothing to roll back.
template <typename Body>
bool Store::Write(Body body) {
    if (Execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    if (body() && Execute(db_, "COMMIT") == SQLITE_OK) return true;
    Execute(db_, "ROLLBACK");
    return false;
}

bool Store::Add(const Try& attempt, const std::optional<Win>& won) {
    return Write([&] {
        Statement& add = *addTry_;
        // Reset clears the last run's state and bindings first; the child binds to 1 and the rest
        // follow kTryColumns.
        add.Reset();
        add.Bind(1, attempt.child)
            .Bind(2, attempt.time)
            .Bind(3, attempt.pack)
            .Bind(4, attempt.level)
            .Bind(5, attempt.word)
            .Bind(6, ResultName(attempt.result))
            .Bind(7, std::int64_t{attempt.seconds})
            .Bind(8, std::int64_t{attempt.moves})
            .Bind(9, std::int64_t{attempt.undos})
            .Bind(10, std::int64_t{attempt.hints})
            .Bind(11, std::int64_t{attempt.wrongChecks});
        if (add.Step() != SQLITE_DONE) return false;
        if (!won) return true;
        Statement& win = *addWin_;
        win.Reset();
        win.Bind(1, attempt.child).Bind(2, won->path).Bind(3, won->fingerprint);
        return win.Step() == SQLITE_DONE;
    });
}

// Prepared on each call, unlike the inserts. A step that ends in anything but SQLITE_DONE drops
// the rows read so far and gives nullopt.
std::optional<std::vector<Win>> Store::Wins(ChildId child) {
    Statement read(db_, "SELECT level, fingerprint FROM wins WHERE child = ?1");
    read.Bind(1, child);
    std::vector<Win> wins;
    int code;
    while ((code = read.Step()) == SQLITE_ROW) wins.push_back({read.Text(0), read.Text(1)});
    if (code != SQLITE_DONE) return std::nullopt;
    return wins;
}

std::vector<Child> Store::Children() {
    Statement read(db_, "SELECT id, name, picture FROM children ORDER BY id");
    std::vector<Child> children;
    while (read.Step() == SQLITE_ROW) {
        children.push_back({read.Number(0), read.Text(1), read.Text(2)});
    }
    return children;
}

// An exact byte match over Children; names are unique in the table, so at most one matches.
std::optional<Child> Store::ChildNamed(std::string_view name) {
    for (Child& child : Children()) {
        if (child.name == name) return std::move(child);
    }
    return std::nullopt;
}

std::optional<std::vector<TryRow>> Store::Tries(std::optional<ChildId> child) {
    // With child unset, ?1 stays NULL and every child's tries match. Tries with the same time keep
    // the order they were added in, by tries.id.
    Statement read(db_, std::string("SELECT children.name, ") + kTryColumns +
                            " FROM tries JOIN children ON children.id = tries.child"
                            " WHERE ?1 IS NULL OR tries.child = ?1 ORDER BY time, tries.id");
    if (child) read.Bind(1, *child);
    std::vector<TryRow> rows;
    int code;
    while ((code = read.Step()) == SQLITE_ROW) {
        TryRow row{read.Text(0), TryFrom(read, 1)};
        // The child's id is not selected: each row gets the id asked for, or 0 when all children
        // were read.
        row.attempt.child = child.value_or(0);
        rows.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) return std::nullopt;
    return rows;
}

std::optional<Summary> Store::Summarise(ChildId child, std::string_view firstDay) {
    Summary summary;
    // Each comparison counts 1 when true, so these sums give the wins and clean wins of each word.
    Statement words(db_,
                    "SELECT word, count(*), sum(result = 'won'),"
                    " sum(result = 'won' AND hints = 0 AND wrong_checks = 0),"
                    " sum(hints), sum(wrong_checks)"
                    " FROM tries WHERE child = ?1 GROUP BY word ORDER BY word");
    words.Bind(1, child);
    int code;
    while ((code = words.Step()) == SQLITE_ROW) {
        summary.words.push_back(
            {words.Text(0), static_cast<int>(words.Number(1)), static_cast<int>(words.Number(2)),
             static_cast<int>(words.Number(3)), static_cast<int>(words.Number(4)),
             static_cast<int>(words.Number(5))});
    }
    if (code != SQLITE_DONE) return std::nullopt;
    // time is compared as text with whole timestamps: firstDay, YYYY-MM-DD, is a prefix of its own
    // day's timestamps and sorts before them, so that day is included. substr takes the first ten
    // characters, the day.
    Statement days(db_,
                   "SELECT substr(time, 1, 10) AS day, sum(seconds) FROM tries"
                   " WHERE child = ?1 AND time >= ?2 GROUP BY day ORDER BY day");
    days.Bind(1, child).Bind(2, firstDay);
    while ((code = days.Step()) == SQLITE_ROW) {
        summary.days.push_back({days.Text(0), static_cast<int>(days.Number(1))});
    }
    if (code != SQLITE_DONE) return std::nullopt;
    return summary;
}

bool Store::TookOver(std::string_view source) {
    Statement read(db_, "SELECT 1 FROM taken_over WHERE source = ?1");
    read.Bind(1, source);
    return read.Step() == SQLITE_ROW;
}

bool Store::TakeOver(std::string_view source, ChildId child, const std::vector<Win>& wins) {
    return Write([&] {
        // The mark and the wins go in one transaction, so a failure leaves neither.
        Statement mark(db_, "INSERT OR IGNORE INTO taken_over (source) VALUES (?1)");
        mark.Bind(1, source);
        if (mark.Step() != SQLITE_DONE) return false;
        // Another window took it over first: its wins are in already.
        if (sqlite3_changes(db_) == 0) return true;
        // A win already in the store is newer than the file's.
        Statement add(db_,
                      "INSERT OR IGNORE INTO wins (child, level, fingerprint) VALUES (?1, ?2, ?3)");
        for (const Win& win : wins) {
            add.Reset();
            add.Bind(1, child).Bind(2, win.path).Bind(3, win.fingerprint);
            // One failed insert rolls back the mark as well, so the source can be taken over again
            // later.
            if (add.Step() != SQLITE_DONE) return false;
        }
        return true;
    });
}

}  // namespace store
