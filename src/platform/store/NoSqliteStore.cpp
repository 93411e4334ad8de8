// Builds without SQLite (the browser's) keep the runner's store in memory and say so.
#include "SqliteStore.h"

namespace plat {

std::unique_ptr<eng::Store> openSqliteStore(const std::string& path, eng::Device* log) {
    if (log)
        log->log("store: this build keeps no store files; " + path +
                 " is not used and the game plays on a store in memory");
    return std::make_unique<eng::MemoryStore>();
}

std::string notASaveFile(const std::string&) { return {}; }

}  // namespace plat
