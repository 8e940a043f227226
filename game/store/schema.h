// The tables of the store and the steps that bring an older database up to them.
#pragma once

#include <sqlite3.h>

namespace store {

// The version this program writes; PRAGMA user_version holds a database's own.
int SchemaVersion();

enum class Migration {
    Done,    // the database is at SchemaVersion()
    Newer,   // a later program's database: left as it is
    Failed,  // an SQLite error, code in the database handle
};

// Takes the database from its version to SchemaVersion(), one step a transaction, so that two
// programs starting at once neither repeat nor interleave a step.
Migration Migrate(sqlite3* db);

}  // namespace store
