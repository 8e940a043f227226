// Prepared statements: the store prepares each once and runs it many times.
#include "game/store/statement.h"

namespace store {

// Prepared as persistent, a hint that the statement is kept and reused. On failure the code stays
// in prepared_ and statement_ becomes null, so ok() is false and every Step returns that code.
Statement::Statement(sqlite3* db, std::string_view sql) {
    prepared_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                   SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (prepared_ != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::string_view text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
    sqlite3_bind_int64(statement_, index, number);
    return *this;
}

int Statement::Step() { return statement_ == nullptr ? prepared_ : sqlite3_step(statement_); }

// Clearing the bindings as well means a parameter not bound again runs as NULL, not as the last
// run's value.
void Statement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// The text is read before its length, so the byte count is that of the UTF-8 text; a NULL column
// gives an empty string.
std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text == nullptr
               ? std::string()
               : std::string(text,
                             static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::int64_t Statement::Number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

int Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace store
