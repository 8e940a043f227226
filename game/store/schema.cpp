// Each step takes the database one version up; a new version is a new function at the end.
#include "game/store/schema.h"

#include <array>
#include <string>

#include "game/store/statement.h"

namespace store {

namespace {

// Version 1: children, each try of a level, the levels won, the old files already taken over.
// The first child exists from the start, so that every try has a child to belong to.
bool ToVersion1(sqlite3* db) {
    return Execute(db, R"(
        CREATE TABLE children (
            id INTEGER PRIMARY KEY,
            name TEXT NOT NULL UNIQUE,
            picture TEXT NOT NULL DEFAULT ''
        );
        INSERT INTO children (id, name) VALUES (1, '宝宝');
        CREATE TABLE tries (
            id INTEGER PRIMARY KEY,
            child INTEGER NOT NULL REFERENCES children (id),
            time TEXT NOT NULL,
            pack TEXT NOT NULL,
            level TEXT NOT NULL,
            word TEXT NOT NULL,
            result TEXT NOT NULL CHECK (result IN ('won', 'restarted', 'left')),
            seconds INTEGER NOT NULL,
            moves INTEGER NOT NULL,
            undos INTEGER NOT NULL,
            hints INTEGER NOT NULL,
            wrong_checks INTEGER NOT NULL
        );
        CREATE INDEX tries_by_child ON tries (child, time);
        CREATE TABLE wins (
            child INTEGER NOT NULL REFERENCES children (id),
            level TEXT NOT NULL,
            fingerprint TEXT NOT NULL,
            PRIMARY KEY (child, level)
        );
        CREATE TABLE taken_over (source TEXT PRIMARY KEY);
    )") == SQLITE_OK;
}

// Version 2: the report counts each word's tries, wins, hints and wrong checks from this index
// alone, without reading or sorting the tries themselves.
bool ToVersion2(sqlite3* db) {
    return Execute(db, R"(
        CREATE INDEX tries_by_word ON tries (child, word, result, hints, wrong_checks);
    )") == SQLITE_OK;
}

// Version 3: each child's own choices (the daily limit, reading the word aloud) and the time
// played on each day, which the daily limit adds to from every window.
bool ToVersion3(sqlite3* db) {
    return Execute(db, R"(
        CREATE TABLE child_choices (
            child INTEGER NOT NULL REFERENCES children (id),
            name TEXT NOT NULL,
            value TEXT NOT NULL,
            PRIMARY KEY (child, name)
        );
        CREATE TABLE played (
            child INTEGER NOT NULL REFERENCES children (id),
            day TEXT NOT NULL,
            seconds INTEGER NOT NULL,
            PRIMARY KEY (child, day)
        );
    )") == SQLITE_OK;
}

constexpr std::array kSteps = {&ToVersion1, &ToVersion2, &ToVersion3};

int VersionOf(sqlite3* db) {
    Statement read(db, "PRAGMA user_version");
    return read.Step() == SQLITE_ROW ? static_cast<int>(read.Number(0)) : -1;
}

}  // namespace

int SchemaVersion() { return static_cast<int>(kSteps.size()); }

Migration Migrate(sqlite3* db) {
    for (;;) {
        // Read outside a transaction first: the common case, a database already up to date,
        // takes no write lock at all.
        const int before = VersionOf(db);
        if (before < 0) return Migration::Failed;
        if (before > SchemaVersion()) return Migration::Newer;
        if (before == SchemaVersion()) return Migration::Done;
        if (Execute(db, "BEGIN IMMEDIATE") != SQLITE_OK) return Migration::Failed;
        // Another program may have taken the step while this one waited for the lock.
        const int now = VersionOf(db);
        if (now == before) {
            const std::string setVersion = "PRAGMA user_version = " + std::to_string(now + 1);
            if (!kSteps[static_cast<std::size_t>(now)](db) ||
                Execute(db, setVersion.c_str()) != SQLITE_OK) {
                Execute(db, "ROLLBACK");
                return Migration::Failed;
            }
        }
        if (Execute(db, "COMMIT") != SQLITE_OK) {
            Execute(db, "ROLLBACK");
            return Migration::Failed;
        }
    }
}

}  // namespace store
