/*
 * Runs the board's statements on one sqlite3 handle. prepare compiles a statement and keeps it
 * under its name, run finds it there, and step binds the values and gathers the rows; insertMany
 * sends a short-lived statement of its own through the same step. The handle is opened without
 * SQLite's mutex, so only one thread at a time may use a connection.
 */
#include "SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace board {

namespace {
constexpr int kBusyMs = 5000;
}

SqliteConnection::SqliteConnection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and has to be closed.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(db_, kBusyMs);
    script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    prepare("begin read", "BEGIN");
    // Taking the write lock at the start means a transaction cannot find, after its first reads,
    // that another writer has gone ahead.
    prepare("begin write", "BEGIN IMMEDIATE");
    prepare("commit", "COMMIT");
    prepare("rollback", "ROLLBACK");
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses while statements remain, so they go first.
    for (auto& [name, st] : statements_) sqlite3_finalize(st);
    sqlite3_close(db_);
}

void SqliteConnection::fail(const std::string& doing) {
    throw std::runtime_error("SQLite, " + doing + ": " + sqlite3_errmsg(db_));
}

void SqliteConnection::script(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "failed";
        sqlite3_free(error);
        throw std::runtime_error("SQLite: " + why);
    }
}

sqlite3_stmt* SqliteConnection::compile(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
        fail("preparing " + sql);
    return st;
}

void SqliteConnection::prepare(const std::string& name, const std::string& sql) {
    sqlite3_stmt*& st = statements_[name];
    // A new name starts as null, which finalize ignores; a known one is replaced.
    sqlite3_finalize(st);
    st = compile(sql);
}

Rows SqliteConnection::step(sqlite3_stmt* st, const std::vector<Value>& values) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers named parameters by first appearance, so the index is looked up. In
        // "update best" $3 comes first and has index 1; binding by position would put the day into
        // run.
        const int at = sqlite3_bind_parameter_index(st, ("$" + std::to_string(i + 1)).c_str());
        if (at == 0) continue;
        // A monostate matches neither branch and stays NULL after the clearing above.
        const Value& v = values[i];
        if (const auto* n = std::get_if<int64_t>(&v)) sqlite3_bind_int64(st, at, *n);
        else if (const auto* s = std::get_if<std::string>(&v))
            sqlite3_bind_text(st, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    }
    Rows rows;
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            sqlite3_reset(st);
            fail("running " + std::string(sqlite3_sql(st)));
        }
        std::vector<Value>& row = rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL: row.emplace_back(); break;
                case SQLITE_INTEGER: row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(st, c))); break;
                default:
                    row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                 static_cast<size_t>(sqlite3_column_bytes(st, c))));
            }
        }
    }
    sqlite3_reset(st);
    return rows;
}

Rows SqliteConnection::run(const std::string& name, const std::vector<Value>& values) {
    const auto it = statements_.find(name);
    if (it == statements_.end()) throw std::logic_error("no statement " + name);
    return step(it->second, values);
}

void SqliteConnection::begin(bool write) { run(write ? "begin write" : "begin read", {}); }
void SqliteConnection::commit() { run("commit", {}); }

void SqliteConnection::rollback() {
    // SQLite may have ended the transaction itself after an error, and ROLLBACK would then fail.
    // The result is ignored, so a catch block can call this and still rethrow its own exception.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::insertMany(const std::string& table, const std::vector<Column>& columns, const Rows& rows) {
    std::string names, marks;
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + std::string(columns[i].first);
        marks += (i ? ", $" : "$") + std::to_string(i + 1);
    }
    // Compiled once for all rows and not kept in statements_, so it is finalized here on both ways
    // out. The column types go unused.
    sqlite3_stmt* st = compile("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
    try {
        for (const auto& row : rows) step(st, row);
    } catch (...) {
        sqlite3_finalize(st);
        throw;
    }
    sqlite3_finalize(st);
}

}  // namespace board
