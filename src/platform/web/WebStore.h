#pragma once
#include <chrono>
#include <string>

#include "engine/Services.h"
#include "platform/common/CachedStore.h"

namespace plat {

// The save in the browser's own storage (localStorage): every entry in one value under one key, rewritten
// at every set, at once, since that storage is synchronous and outlives a closed tab. Reads come from a copy
// in memory.
class WebStore : public CachedStore {
public:
    static constexpr const char* kKey = "plovrin-save";

    // Reads the save, entry by entry. A value that is not a save of ours, or a save with entries that do not
    // read, is first copied exactly under a new key of its own (never deleted); then the entries that read
    // play on (none, for a value that is no save) and one notice says so. While no copy can be made (no room)
    // the value stays as it was and nothing is written over it.
    explicit WebStore(eng::Device& log);

    std::string notKept() const override;
    int unsavedWrites() const override { return unsaved_; }
    void keepUp(std::chrono::steady_clock::time_point now) override;

private:
    void persist(std::string_view) override { write(); }
    void write();
    // Copies the value under kKey aside and says what became of it; false while there is no room for the copy.
    bool keepAside();

    eng::Device& log_;
    std::string unreadable_;  // what could not be read, while it still waits for its copy
    bool writeFailed_ = false;
    int unsaved_ = 0;  // writes since the browser last took the save
    std::chrono::steady_clock::time_point nextTry_{};
};

}  // namespace plat
