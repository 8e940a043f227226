// Each change is one write transaction: two windows adding time, or a parent removing a child
// while a sibling plays, leave the database whole.
#include "game/store/child_book.h"

#include <sqlite3.h>

#include "game/store/statement.h"

namespace store {

// Opens the file read-write without create, so a missing file gives nullptr. The handle is closed
// on any failure, since open may hand one back even when it fails. Foreign keys must be switched
// on for each connection.
std::unique_ptr<ChildBook> ChildBook::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        Execute(db, "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL") != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // Another connection holding the lock makes statements wait up to kBusyMilliseconds before
    // they fail busy.
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    return std::unique_ptr<ChildBook>(new ChildBook(db));
}

ChildBook::~ChildBook() { sqlite3_close(db_); }

// BEGIN IMMEDIATE takes the write lock before the body reads anything, so two writers cannot both
// read and then clash on writing. A false body or a failed COMMIT rolls everything back and
// returns false.
template <typename Body>
bool ChildBook::Write(Body body) {
    if (Execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    if (body() && Execute(db_, "COMMIT") == SQLITE_OK) return true;
    Execute(db_, "ROLLBACK");
    return false;
}

std::vector<family::Child> ChildBook::Children() {
    Statement read(db_, "SELECT id, name, picture FROM children ORDER BY id");
    std::vector<family::Child> children;
    while (read.Step() == SQLITE_ROW) {
        children.push_back({read.Number(0), read.Text(1), read.Text(2)});
    }
    return children;
}

// last_insert_rowid is read on this connection inside the transaction, so another window's insert
// cannot change it. The optional stays empty when the insert fails.
std::optional<family::Child> ChildBook::Add(const std::string& name, const std::string& picture) {
    std::optional<family::Child> added;
    Write([&] {
        Statement add(db_, "INSERT INTO children (name, picture) VALUES (?1, ?2)");
        add.Bind(1, name).Bind(2, picture);
        if (add.Step() != SQLITE_DONE) return false;
        added = family::Child{sqlite3_last_insert_rowid(db_), name, picture};
        return true;
    });
    return added;
}

// sqlite3_changes must be exactly 1, so an unknown id gives false and the transaction rolls back.
bool ChildBook::Rename(std::int64_t id, const std::string& name) {
    return Write([&] {
        Statement rename(db_, "UPDATE children SET name = ?2 WHERE id = ?1");
        rename.Bind(1, id).Bind(2, name);
        return rename.Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
    });
}

bool ChildBook::SetPicture(std::int64_t id, const std::string& picture) {
    return Write([&] {
        Statement change(db_, "UPDATE children SET picture = ?2 WHERE id = ?1");
        change.Bind(1, id).Bind(2, picture);
        return change.Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
    });
}

// The closing sqlite3_changes counts only the last delete, from children. An unknown id therefore
// returns false and undoes the deletes before it.
bool ChildBook::Remove(std::int64_t id) {
    return Write([&] {
        // The child's own rows first; a table added later that still names the child makes the
        // last delete fail, and the child stays whole rather than half removed.
        for (const char* sql :
             {"DELETE FROM tries WHERE child = ?1", "DELETE FROM wins WHERE child = ?1",
              "DELETE FROM child_choices WHERE child = ?1", "DELETE FROM played WHERE child = ?1",
              "DELETE FROM children WHERE id = ?1"}) {
            Statement remove(db_, sql);
            remove.Bind(1, id);
            if (remove.Step() != SQLITE_DONE) return false;
        }
        return sqlite3_changes(db_) == 1;
    });
}

// Both counts come from subqueries, so an unknown child still gives one row, with zero wins and
// zero tries.
family::Earned ChildBook::EarnedBy(std::int64_t id) {
    Statement read(db_,
                   "SELECT (SELECT count(*) FROM wins WHERE child = ?1),"
                   " (SELECT count(*) FROM tries WHERE child = ?1)");
    read.Bind(1, id);
    if (read.Step() != SQLITE_ROW) return {};
    return {static_cast<int>(read.Number(0)), static_cast<int>(read.Number(1))};
}

// A choice never set and a choice set to the empty string both come back empty.
std::string ChildBook::Choice(std::int64_t id, std::string_view name) {
    Statement read(db_, "SELECT value FROM child_choices WHERE child = ?1 AND name = ?2");
    read.Bind(1, id).Bind(2, name);
    return read.Step() == SQLITE_ROW ? read.Text(0) : std::string();
}

bool ChildBook::SetChoice(std::int64_t id, std::string_view name, std::string_view value) {
    return Write([&] {
        Statement set(db_,
                      "INSERT OR REPLACE INTO child_choices (child, name, value)"
                      " VALUES (?1, ?2, ?3)");
        set.Bind(1, id).Bind(2, name).Bind(3, value);
        return set.Step() == SQLITE_DONE;
    });
}

// The upsert adds to the day's row, or makes it. The read inside the same transaction returns the
// new total, including time added by other windows. For example, 600 stored plus 60 gives 660.
std::int64_t ChildBook::AddPlayed(std::int64_t id, const std::string& day, std::int64_t seconds) {
    std::int64_t total = 0;
    auto read = [&] {
        Statement sum(db_, "SELECT seconds FROM played WHERE child = ?1 AND day = ?2");
        sum.Bind(1, id).Bind(2, day);
        total = sum.Step() == SQLITE_ROW ? sum.Number(0) : 0;
        return true;
    };
    // Only reading needs no write lock: the limit is asked far more often than time is added.
    if (seconds == 0) {
        // A day with no row reads as 0.
        read();
        return total;
    }
    Write([&] {
        Statement add(db_,
                      "INSERT INTO played (child, day, seconds) VALUES (?1, ?2, ?3)"
                      " ON CONFLICT (child, day) DO UPDATE SET seconds = seconds + ?3");
        add.Bind(1, id).Bind(2, day).Bind(3, seconds);
        return add.Step() == SQLITE_DONE && read();
    });
    return total;
}

}  // namespace store
