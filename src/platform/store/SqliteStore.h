#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/common/CachedStore.h"
#include "SaveClaim.h"
#include "engine/Services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// The save store in one SQLite table, one row per key. Every set is its own statement, written at once; the
// WAL journal with synchronous=NORMAL keeps every finished write when the process is killed. Reads come from
// a copy in memory that every write updates.
//
// What the store promises the player:
// - a file is moved aside (never deleted, with its -wal and -shm, as they were) only when it is not a
//   database, is corrupt, or is another program's database; a save that is locked, on a full disk or in a
//   read-only folder is played without writing and left untouched;
// - only one launch writes a save at a time (SaveClaim); a second one plays without saving and says so;
// - a save deleted while the game runs (the file or its folder) is made again with everything in memory;
// - a write the file cannot take is kept in memory and written again once the file takes writes: with the
//   next write, every few seconds from the frame loop (keepUp) and at close;
// - values out of range in the file are read clamped to the kind's range;
// - whenever progress is not being kept, notKept() says why and the log says so once.
class SqliteStore : public CachedStore {
public:
    ~SqliteStore() override;
    std::string notKept() const override { return notKept_; }
    int unsavedWrites() const override { return static_cast<int>(unsaved_.size()); }

    const std::string& path() const { return path_; }
    // Every few seconds: makes the save again when it was deleted, and tries held writes again; the session's
    // close does both once more.
    void keepUp(std::chrono::steady_clock::time_point now) override;
    static constexpr std::chrono::seconds kRetryEvery{3};

private:
    friend std::unique_ptr<eng::Store> openSqliteStore(const std::string&, eng::Device*);
    // How an open failed: whether the file itself is unusable (the only reason to move it aside).
    enum class Failure { None, NotOurs, Unavailable };

    // What the opening's tries came to: the failure, SQLite's code for it and why, in words.
    struct Attempt {
        Failure failure;
        int rc;
        std::string why;
    };

    SqliteStore() = default;
    static std::unique_ptr<SqliteStore> make(const std::string& path, eng::Device* log);
    // The steps of openSqliteStore, in the order it takes them.
    void playInUse();           // another launch holds the save: read it, write nothing
    Attempt openWithRetries();  // open for writing, again while a lock or the disk is in the way
    bool setForeignJournalAside(const std::string& why);      // a journal of another database beside our save
    void playWithoutWriting(bool created, const Attempt& a);  // read-only, or in memory
    static std::unique_ptr<SqliteStore> moveAsideAndStartAfresh(std::unique_ptr<SqliteStore> store,
                                                                const std::string& why);  // not a store of ours
    Failure open(const std::string& path, std::string& why);
    bool openReadOnly(const std::string& path, std::string& why);
    bool foreignSchema(bool& hasStore);
    bool load(std::string& why);
    bool write(std::string_view key, const Entry& e);
    void persist(std::string_view key) override;
    bool writeHeld();
    void remake();
    void close();
    void keepNothing(const std::string& reason, const std::string& logLine);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    eng::Device* log_ = nullptr;
    SaveClaim claim_;
    int lastRc_ = 0;  // SQLite's code for the last failure
    std::chrono::steady_clock::time_point lastTry_{};
    bool lost_ = false;                           // the save was deleted and could not be made again yet
    std::string notKept_;                         // shown while progress is not kept
    std::set<std::string, std::less<>> unsaved_;  // keys whose last value did not reach the file
};

// Opens (or makes) the store at `path` and claims it for this launch. A file that is not a usable store is
// moved aside under a new name, never deleted, and a fresh store takes its place; one log line says so. A save
// that cannot be written now is played read-only; when not even that works the game plays on a store in
// memory. Each of these says so in the log, without --verbose, and through notKept().
std::unique_ptr<eng::Store> openSqliteStore(const std::string& path, eng::Device* log);

// Why `path` cannot be a save, or empty when it can: a save is a regular file, or nothing yet. Anything else
// (a device, a folder, a pipe, a link to one) is never opened, since SQLite would make its journals beside it.
std::string notASaveFile(const std::string& path);

}  // namespace plat
