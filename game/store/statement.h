// A prepared SQLite statement that finalises itself, with the few binds and reads the store uses.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace store {

class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    // Binds count from 1, as SQLite's do. Text is copied, so a temporary may be passed.
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t number);
    // SQLITE_ROW, SQLITE_DONE or an error code: the preparing's, when that failed.
    int Step();
    // Ready to run again with new binds.
    void Reset();

    std::string Text(int column) const;
    std::int64_t Number(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
    int prepared_ = SQLITE_OK;
};

// How long a connection waits for another's write: long enough for another window's write, which
// takes milliseconds, and short enough that a program holding the database for good is noticed.
inline constexpr int kBusyMilliseconds = 5000;

// Runs SQL without results; the SQLite result code.
int Execute(sqlite3* db, const char* sql);

}  // namespace store
