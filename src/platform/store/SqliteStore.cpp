#include "SqliteStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr int kBusyMs = 700;  // per attempt; a lock held longer than all attempts is played read-only
constexpr int kAttempts = 3;

// Store news always reaches the player: a player who lost progress must be able to find out why.
void say(eng::Device* log, const std::string& line) {
    if (log) log->notice(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

// A name next to `path` that nothing uses yet.
std::string asideName(const std::string& path) {
    namespace fs = std::filesystem;
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (int n = 0;; ++n) {
        std::string candidate = path + ".unreadable-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// "file:" address of a path, for SQLite's URI parameters.
std::string fileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') out += static_cast<char>(c);
        else out += {'%', hex[c >> 4], hex[c & 15]};
    }
    return out;
}

bool transient(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

// In a few words for the screen: why this launch's progress is not being kept.
std::string reasonFor(int rc, bool fileExists) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "the save is locked by another program";
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return fileExists ? "the save is read-only" : "the save cannot be made";
        default: return "the save cannot be written";
    }
}

int clampedInt(sqlite3_stmt* st, int col) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (sqlite3_column_type(st, col) == SQLITE_FLOAT) {
        double d = sqlite3_column_double(st, col);
        if (std::isnan(d)) return 0;
        return d <= lo ? lo : d >= hi ? hi : static_cast<int>(d);
    }
    sqlite3_int64 v = sqlite3_column_int64(st, col);
    return v < lo ? lo : v > hi ? hi : static_cast<int>(v);
}

float clampedFloat(sqlite3_stmt* st, int col) {
    constexpr double hi = std::numeric_limits<float>::max();
    double d = sqlite3_column_double(st, col);
    if (std::isnan(d)) return 0;
    return static_cast<float>(d < -hi ? -hi : d > hi ? hi : d);
}

// Whether the main file by itself, whatever journal lies beside it, is a store of ours.
bool mainFileIsOurs(const std::string& path) {
    sqlite3* db = nullptr;
    bool ours = false;
    if (sqlite3_open_v2((fileUri(path) + "?mode=ro&immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM store", -1, &st, nullptr) == SQLITE_OK) {
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            ours = rc == SQLITE_DONE;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ours;
}

// The code of what failed: SQLite's own when it has one, else the one given.
int lastError(sqlite3* db, int rc) {
    int own = db ? sqlite3_extended_errcode(db) : SQLITE_OK;
    return own != SQLITE_OK ? own : rc;
}
}  // namespace

SqliteStore::~SqliteStore() {
    if (lost_ || (upsert_ && claim_.goneFrom(path_))) remake();
    // Writes the disk refused get a last try: space may have come back since, with no write to carry them.
    if (upsert_ && !unsaved_.empty() && !writeHeld())
        say(log_, "store: " + std::to_string(unsaved_.size()) + " changes could not be written to " + path_ + " (" +
                      sqlite3_errmsg(db_) + ") and are lost");
    close();
}

void SqliteStore::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteStore::foreignSchema(bool& hasStore) {
    // A database of something else: it has tables, but not ours.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT count(*), sum(name = 'store') FROM sqlite_master WHERE type = 'table'", -1, &st,
                           nullptr) != SQLITE_OK)
        return false;
    bool foreign = false;
    if (sqlite3_step(st) == SQLITE_ROW) {
        hasStore = sqlite3_column_int(st, 1) > 0;
        foreign = sqlite3_column_int(st, 0) > 0 && !hasStore;
    }
    sqlite3_finalize(st);
    return foreign;
}

SqliteStore::Failure SqliteStore::open(const std::string& path, std::string& why) {
    path_ = path;
    lastRc_ = SQLITE_OK;
    auto fail = [&](int rc) {
        lastRc_ = lastError(db_, rc);
        if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        int primary = lastRc_ & 0xff;
        // Only a file that is not a database, is damaged or holds no store of ours is "not ours"; a store
        // table of another shape fails the first read with a plain error.
        close();
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ? Failure::NotOurs
                                                                                                : Failure::Unavailable;
    };
    why.clear();
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Until the file has proved to be our store, closing it must not fold a journal into it.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db_, kBusyMs);
    // The first read of the schema tells a database from any other file.
    rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    bool ours = false;
    if (foreignSchema(ours)) {
        why = "it holds another program's tables";
        close();
        lastRc_ = SQLITE_NOTADB;
        return Failure::NotOurs;
    }
    // Read everything, and make sure our write fits the table (a key column that is the table's key), before
    // the first write: a store table of another shape is found with the file as it was.
    const char* sql = "INSERT INTO store (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    if (ours && !load(why)) return fail(SQLITE_ERROR);
    if (ours && sqlite3_prepare_v2(db_, sql, -1, &upsert_, nullptr) != SQLITE_OK) return fail(SQLITE_ERROR);
    char* err = nullptr;
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, &err);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        why = err ? err : sqlite3_errmsg(db_);
        sqlite3_free(err);
        // The schema step only writes: whatever stops it is about the disk or the lock, not the file.
        lastRc_ = lastError(db_, rc);
        close();
        return Failure::Unavailable;
    }
    if (!upsert_ && sqlite3_prepare_v2(db_, sql, -1, &upsert_, nullptr) != SQLITE_OK) return fail(SQLITE_ERROR);
    // Our store: a normal close may fold the journal in again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Failure::None;
}

bool SqliteStore::openReadOnly(const std::string& path, std::string& why) {
    path_ = path;
    // First as a reader beside the journal (it holds the latest writes), then, where no -shm can be made or
    // a lock stays in the way, the main file alone as it is on disk.
    // Without a journal beside it the file alone is the save, read without making any file next to it.
    std::error_code ec;
    bool journal = std::filesystem::file_size(path + "-wal", ec) > 0 && !ec;
    for (bool immutable : {false, true}) {
        if (!immutable && !journal) continue;
        std::string name = immutable ? fileUri(path) + "?mode=ro&immutable=1" : path;
        int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db_, immutable ? 0 : 200);
            if (load(why)) {
                close();
                return true;
            }
        } else {
            why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        }
        close();
        cache_ = eng::MemoryStore();
    }
    return false;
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
            case 0: cache_.setInt(key, clampedInt(st, 2)); break;
            case 1: cache_.setFloat(key, clampedFloat(st, 2)); break;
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

bool SqliteStore::write(std::string_view key, const Entry& e) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(e.kind));
    if (e.kind == Kind::Int) sqlite3_bind_int(upsert_, 3, e.i);
    if (e.kind == Kind::Float) sqlite3_bind_double(upsert_, 3, e.f);
    if (e.kind == Kind::String)
        sqlite3_bind_text(upsert_, 3, e.s.data(), static_cast<int>(e.s.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) lastRc_ = sqlite3_extended_errcode(db_);
    return rc == SQLITE_DONE;
}

void SqliteStore::persist(std::string_view key) {
    if (!upsert_) {
        // Read-only, in use elsewhere or in memory: said once when the store opened.
        unsaved_.emplace(key);
        return;
    }
    const Entry* e = cache_.find(key);
    if (!e) return;
    if (!write(key, *e)) {
        unsaved_.emplace(key);
        if (notKept_.empty()) {
            // The value stays in memory and is written again with the next write that gets through.
            notKept_ = reasonFor(lastRc_, true);
            say(log_, "store: cannot write " + path_ + " (" + sqlite3_errmsg(db_) +
                          "); progress is kept in memory until it can be written");
        }
        return;
    }
    if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    if (!unsaved_.empty()) writeHeld();
}

bool SqliteStore::writeHeld() {
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        const Entry* held = cache_.find(*it);
        if (held && !write(*it, *held)) return false;
        it = unsaved_.erase(it);
    }
    notKept_.clear();
    say(log_, "store: " + path_ + " takes writes again; everything held in memory is saved");
    return true;
}

void SqliteStore::keepUp(std::chrono::steady_clock::time_point now) {
    if ((!upsert_ && !lost_) || now - lastTry_ < kRetryEvery) return;
    lastTry_ = now;
    if (lost_ || claim_.goneFrom(path_)) {
        remake();
        return;
    }
    if (unsaved_.empty()) return;
    // The frame loop never waits on a lock here: a busy save is simply tried again next time.
    sqlite3_busy_timeout(db_, 0);
    writeHeld();
    sqlite3_busy_timeout(db_, kBusyMs);
}

void SqliteStore::remake() {
    namespace fs = std::filesystem;
    close();
    claim_.release();
    std::error_code ec;
    fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    std::string why;
    // Only a place left empty is made again: a file someone put there since is theirs to judge at next launch.
    bool made = claim_.take(path_) == SaveClaim::Result::Held && claim_.created();
    if (made && open(path_, why) == Failure::None) {
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        unsaved_.clear();
        for (const Entry& e : cache_.entries())
            if (!write(e.key, e)) unsaved_.insert(e.key);
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            for (const Entry& e : cache_.entries()) unsaved_.insert(e.key);
        }
        if (unsaved_.empty()) {
            lost_ = false;
            notKept_.clear();
            say(log_, "store: " + path_ + " was deleted while the game ran; made it again with all progress");
            return;
        }
        notKept_ = reasonFor(lastRc_, true);
        lost_ = false;
        say(log_, "store: " + path_ + " was deleted while the game ran; made it again, but it takes no writes yet (" +
                      sqlite3_errmsg(db_) + "); progress is kept in memory until it can be written");
        return;
    }
    if (made)
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix, ec);
    claim_.release();
    close();
    for (const Entry& e : cache_.entries()) unsaved_.insert(e.key);
    if (!lost_)
        say(log_, "store: " + path_ + " was deleted while the game ran and cannot be made again (" +
                      (why.empty() ? ec.message() : why) + "); progress is kept in memory until it can");
    lost_ = true;
    notKept_ = "the save was deleted";
}

void SqliteStore::keepNothing(const std::string& reason, const std::string& logLine) {
    close();
    notKept_ = reason;
    say(log_, logLine);
}

std::string notASaveFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return path + " is not a regular file";
}

std::unique_ptr<SqliteStore> SqliteStore::make(const std::string& path, eng::Device* log) {
    std::unique_ptr<SqliteStore> store(new SqliteStore());
    store->log_ = log;
    store->path_ = path;
    return store;
}

void SqliteStore::playInUse() {
    std::string why;
    if (!openReadOnly(path_, why)) cache_ = eng::MemoryStore();
    keepNothing("the save is open in another window",
                "store: " + path_ + " is in use by another window of the game; this one plays without saving");
}

SqliteStore::Attempt SqliteStore::openWithRetries() {
    namespace fs = std::filesystem;
    // A save the game may read but not write, or in a folder where no journal can be made, is still the
    // player's: it is read as it is and nothing is written.
    std::error_code ec;
    const std::string folder = fs::path(path_).parent_path().string();
    const bool writable = ::access(path_.c_str(), W_OK) == 0 &&
                          ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    Attempt a{Failure::Unavailable, SQLITE_READONLY, {}};
    if (!writable && fs::exists(path_, ec)) return a;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        a.failure = open(path_, a.why);
        a.rc = lastRc_;
        if (a.failure != Failure::Unavailable || !transient(a.rc)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * (attempt + 1)));
    }
    return a;
}

bool SqliteStore::setForeignJournalAside(const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!(fs::file_size(path_ + "-wal", ec) > 0 && !ec && mainFileIsOurs(path_))) return false;
    const std::string walApart = asideName(path_ + "-wal"), shmApart = asideName(path_ + "-shm");
    fs::rename(path_ + "-wal", walApart, ec);
    if (!ec && fs::exists(path_ + "-shm", ec)) fs::rename(path_ + "-shm", shmApart, ec);
    std::string whyAgain;
    if (ec || open(path_, whyAgain) != Failure::None) return false;
    say(log_, "store: the journal beside " + path_ + " is not its own (" + why + "); kept it as " + walApart +
                  " and played the save without it");
    return true;
}

void SqliteStore::playWithoutWriting(bool created, const Attempt& a) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (created) {
        // Nothing of the player's was here: take away the empty file this attempt made.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix, ec);
        claim_.release();
    }
    std::string whyRo;
    if (!created && fs::exists(path_, ec) && openReadOnly(path_, whyRo)) {
        keepNothing(reasonFor(a.rc, true), "store: cannot write " + path_ + " (" + a.why +
                                               "); playing it read-only, progress of this launch will not be kept");
        return;
    }
    keepNothing(reasonFor(a.rc, fs::exists(path_, ec)),
                "store: cannot use " + path_ + " (" + a.why + "); playing on a store in memory, nothing will be kept");
}

std::unique_ptr<SqliteStore> SqliteStore::moveAsideAndStartAfresh(std::unique_ptr<SqliteStore> store,
                                                                  const std::string& why) {
    namespace fs = std::filesystem;
    const std::string path = store->path_;
    std::error_code ec;
    // The file and its journal move aside together, exactly as they were.
    store->claim_.release();
    const std::string aside = asideName(path);
    fs::rename(path, aside, ec);
    if (ec) {
        store->keepNothing("the save cannot be read", "store: " + path + " could not be read (" + why +
                                                          ") nor moved aside (" + ec.message() +
                                                          "); playing on a store in memory, nothing will be kept");
        return store;
    }
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
    std::unique_ptr<SqliteStore> fresh = make(path, store->log_);
    std::string why2;
    const bool madeFresh = fresh->claim_.take(path) == SaveClaim::Result::Held && fresh->claim_.created();
    if (madeFresh && fresh->open(path, why2) == Failure::None) {
        say(fresh->log_,
            "store: " + path + " could not be read (" + why + "); kept it as " + aside + " and started a fresh store");
        return fresh;
    }
    if (madeFresh)
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix, ec);
    fresh->claim_.release();
    fresh->keepNothing(reasonFor(fresh->lastRc_, false), "store: " + path + " could not be read (" + why +
                                                             "); kept it as " + aside +
                                                             "; no fresh store can be made there (" + why2 +
                                                             "); playing on a store in memory, nothing will be kept");
    return fresh;
}

std::unique_ptr<eng::Store> openSqliteStore(const std::string& path, eng::Device* log) {
    std::unique_ptr<SqliteStore> store = SqliteStore::make(path, log);
    if (std::string why = notASaveFile(path); !why.empty()) {
        store->keepNothing("the save is not a file", "store: " + why + "; it is left alone and nothing will be kept");
        return store;
    }
    if (store->claim_.take(path) == SaveClaim::Result::InUse) {
        store->playInUse();
        return store;
    }
    const bool created = store->claim_.created();
    const SqliteStore::Attempt attempt = store->openWithRetries();
    if (attempt.failure == SqliteStore::Failure::None) return store;
    // A good save with a journal that makes it look like another program's (a stray -wal of another database
    // copied or left beside it): the journal is not the save's, so it alone is kept apart and the save plays.
    if (attempt.failure == SqliteStore::Failure::NotOurs && store->setForeignJournalAside(attempt.why)) return store;
    if (attempt.failure == SqliteStore::Failure::Unavailable) {
        store->playWithoutWriting(created, attempt);
        return store;
    }
    return SqliteStore::moveAsideAndStartAfresh(std::move(store), attempt.why);
}

}  // namespace plat
