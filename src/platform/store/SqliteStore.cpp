#include "SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace plat {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

void say(eng::Device* log, const std::string& line) {
    if (log)
        log->log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

// A name next to `path` that nothing uses yet.
std::string asideName(const std::string& path) {
    namespace fs = std::filesystem;
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (int n = 0;; ++n) {
        std::string candidate = path + ".unreadable-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}
}  // namespace

SqliteStore::~SqliteStore() { close(); }

void SqliteStore::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteStore::openReadOnly(const std::string& path, std::string& why) {
    path_ = path;
    readOnly_ = true;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "cannot open";
        close();
        return false;
    }
    if (!load(why)) {
        close();
        return false;
    }
    return true;
}

bool SqliteStore::foreignSchema() {
    // A database of something else: it has tables, but not ours.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT count(*), sum(name = 'store') FROM sqlite_master WHERE type = 'table'", -1, &st,
                           nullptr) != SQLITE_OK)
        return false;
    bool foreign = false;
    if (sqlite3_step(st) == SQLITE_ROW) foreign = sqlite3_column_int(st, 0) > 0 && sqlite3_column_int(st, 1) == 0;
    sqlite3_finalize(st);
    return foreign;
}

bool SqliteStore::open(const std::string& path, std::string& why) {
    path_ = path;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "cannot open";
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    char* err = nullptr;
    if (foreignSchema()) {
        why = "it holds another program's tables";
        close();
        return false;
    }
    // Reading the schema is what tells a database from any other file.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, &err) != SQLITE_OK ||
        sqlite3_exec(db_, kSchema, nullptr, nullptr, &err) != SQLITE_OK) {
        why = err ? err : sqlite3_errmsg(db_);
        sqlite3_free(err);
        close();
        return false;
    }
    if (!load(why)) {
        close();
        return false;
    }
    const char* sql =
        "INSERT INTO store (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    if (sqlite3_prepare_v2(db_, sql, -1, &upsert_, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        close();
        return false;
    }
    return true;
}

bool SqliteStore::load(std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM store", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!k) continue;
        std::string key(k, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case 0: cache_.setInt(key, sqlite3_column_int(st, 2)); break;
            case 1: cache_.setFloat(key, static_cast<float>(sqlite3_column_double(st, 2))); break;
            case 2: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                cache_.setString(key, v ? std::string_view(v, static_cast<size_t>(sqlite3_column_bytes(st, 2))) : "");
                break;
            }
            default: break;  // a kind this game never writes: the key reads as absent
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

void SqliteStore::write(std::string_view key, Kind kind, int i, float f, std::string_view s) {
    if (!upsert_) {
        if (readOnly_ && !writeFailed_) {
            writeFailed_ = true;
            say(log_, "store: " + path_ + " is read-only; progress of this launch will not be kept");
        }
        return;
    }
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
    if (kind == Kind::Int) sqlite3_bind_int(upsert_, 3, i);
    if (kind == Kind::Float) sqlite3_bind_double(upsert_, 3, f);
    if (kind == Kind::String) sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE && !writeFailed_) {
        // The value stays in memory for this launch; say once that it may not reach the next one.
        writeFailed_ = true;
        say(log_, "store: cannot write " + path_ + " (" + sqlite3_errmsg(db_) + "); progress of this launch may not be kept");
    }
}

void SqliteStore::setInt(std::string_view key, int value) {
    cache_.setInt(key, value);
    write(key, Kind::Int, value, 0, {});
}

void SqliteStore::setFloat(std::string_view key, float value) {
    cache_.setFloat(key, value);
    write(key, Kind::Float, 0, value, {});
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    cache_.setString(key, value);
    write(key, Kind::String, 0, 0, value);
}

std::unique_ptr<eng::Store> openSqliteStore(const std::string& path, eng::Device* log) {
    namespace fs = std::filesystem;
    std::unique_ptr<SqliteStore> store(new SqliteStore());
    store->log_ = log;
    std::string why;
    std::error_code fsErr;
    // A save the game may read but not write is still the player's: play on it, keeping nothing new.
    if (fs::exists(path, fsErr) && ::access(path.c_str(), W_OK) != 0 && ::access(path.c_str(), R_OK) == 0) {
        if (store->openReadOnly(path, why)) return store;
        store.reset(new SqliteStore());
        store->log_ = log;
    }
    if (store->open(path, why)) return store;
    // A folder we cannot write in (no journal can be made there) with a readable save in it.
    if (fs::exists(path, fsErr)) {
        std::unique_ptr<SqliteStore> ro(new SqliteStore());
        ro->log_ = log;
        std::string whyRo;
        std::string folder = fs::path(path).parent_path().string();
        if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0 && ro->openReadOnly(path, whyRo)) return ro;
    }

    std::error_code ec;
    if (fs::exists(path, ec) && fs::is_regular_file(path, ec)) {
        std::string aside = asideName(path);
        fs::rename(path, aside, ec);
        if (!ec) {
            // A journal beside a file that is not a database belongs to it; keep them together.
            for (const char* suffix : {"-wal", "-shm"})
                if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
            store.reset(new SqliteStore());
            store->log_ = log;
            std::string why2;
            if (store->open(path, why2)) {
                say(log, "store: " + path + " could not be read (" + why + "); kept it as " + aside + " and started a fresh store");
                return store;
            }
            why = why2;
        }
    }
    say(log, "store: cannot use " + path + " (" + why + "); playing on a store in memory, nothing will be kept");
    return std::make_unique<MemoryStore>();
}

}  // namespace plat
