#pragma once
#include "engine/Services.h"
#include "platform/common/CachedStore.h"

namespace plat {

// The save in the browser's own storage (localStorage): every entry in one value under one key, rewritten
// at every set, at once, since that storage is synchronous and outlives a closed tab. Reads come from a copy
// in memory.
class WebStore : public CachedStore {
public:
    static constexpr const char* kKey = "plovrin-save";

    // Reads the save. A value that is not a save of ours is kept under a new key, never deleted, a fresh
    // save takes its place and one log line says so.
    explicit WebStore(eng::Device& log);

    std::string notKept() const override { return writeFailed_ ? "the browser will not keep the save" : ""; }
    int unsavedWrites() const override { return unsaved_; }

private:
    void persist(std::string_view) override { write(); }
    void write();

    eng::Device& log_;
    bool writeFailed_ = false;
    int unsaved_ = 0;  // writes since the browser last took the save
};

}  // namespace plat
