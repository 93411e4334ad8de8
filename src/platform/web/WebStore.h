#pragma once
#include <chrono>
#include <string>

#include "engine/Services.h"
#include "platform/common/CachedStore.h"

namespace plat {

// The save in the browser (web_store.js): every entry in one value, rewritten whole at every set. The page reads
// it before the game starts, from the browser's database, where each write is a transaction that is on the disk
// when it completes, or from localStorage where the database is missing or refuses. Reads come from a copy in
// memory; writes reach the page at once and the database in order, and the page says how each went.
class WebStore : public CachedStore {
public:
    static constexpr const char* kKey = "plovrin-save";

    // How a write went, as the page tells it.
    enum Outcome { kDurable = 0, kLocalOnly = 1, kRefused = 2 };

    // Reads the save, entry by entry. A value that is not a save of ours, or a save with entries that do not
    // read, is first copied exactly under a new key of its own (never deleted); then the entries that read
    // play on (none, for a value that is no save) and one notice says so once the copy is kept. While no copy
    // can be made (no room) the value stays as it was and nothing is written over it. A save found only in
    // localStorage is written on into the database at once.
    explicit WebStore(eng::Device& log);
    ~WebStore() override;

    std::string notKept() const override;
    int unsavedWrites() const override { return unsaved_; }
    void keepUp(std::chrono::steady_clock::time_point now) override;

    // The page's word on a write that waited for its turn.
    void settled(int outcome);
    static WebStore* instance() { return instance_; }

private:
    void persist(std::string_view) override;
    void write();
    // Asks for the value under kKey to be copied aside before the next write, and notes what to say once it is.
    void keepAside();

    eng::Device& log_;
    std::string unreadable_;  // what could not be read, while its copy is not yet kept
    std::string keptNews_;    // what to say once it is
    bool writeFailed_ = false;
    bool saidLocalOnly_ = false;
    int unsaved_ = 0;  // writes since the browser last took the save
    std::chrono::steady_clock::time_point nextTry_{};
    static inline WebStore* instance_ = nullptr;
};

}  // namespace plat
