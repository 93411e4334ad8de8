#pragma once
#include <memory>
#include <string>

#include "MemoryStore.h"
#include "engine/Services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// The save store in one SQLite table, one row per key. Every set is its own statement, written at once; the
// WAL journal with synchronous=NORMAL keeps every finished write when the process is killed. Reads come from
// a copy in memory that every write updates.
class SqliteStore : public eng::Store {
public:
    ~SqliteStore() override;
    int getInt(std::string_view key, int def = 0) override { return cache_.getInt(key, def); }
    float getFloat(std::string_view key, float def = 0) override { return cache_.getFloat(key, def); }
    std::string getString(std::string_view key, std::string_view def = {}) override { return cache_.getString(key, def); }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) override { return cache_.has(key); }
    std::vector<Entry> entries() override { return cache_.entries(); }

    const std::string& path() const { return path_; }

private:
    friend std::unique_ptr<eng::Store> openSqliteStore(const std::string&, eng::Device*);
    SqliteStore() = default;
    bool open(const std::string& path, std::string& why);
    bool openReadOnly(const std::string& path, std::string& why);
    bool foreignSchema();
    bool load(std::string& why);
    void write(std::string_view key, Kind kind, int i, float f, std::string_view s);
    void close();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    eng::Device* log_ = nullptr;
    bool writeFailed_ = false;
    bool readOnly_ = false;
    MemoryStore cache_;
};

// Opens (or makes) the store at `path`. A file that cannot be used as the store is moved aside under a new
// name, never deleted, and a fresh store takes its place; one log line says so. When not even a fresh file
// can be made there, the game plays on a store in memory and says that too.
std::unique_ptr<eng::Store> openSqliteStore(const std::string& path, eng::Device* log);

}  // namespace plat
