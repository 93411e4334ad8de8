#pragma once
#include "engine/Services.h"
#include "platform/common/MemoryStore.h"

namespace plat {

// The save in the browser's own storage (localStorage): every entry in one value under one key, rewritten
// at every set, at once, since that storage is synchronous and outlives a closed tab. Reads come from a copy
// in memory.
class WebStore : public eng::Store {
public:
    static constexpr const char* kKey = "plovrin-save";

    // Reads the save. A value that is not a save of ours is kept under a new key, never deleted, a fresh
    // save takes its place and one log line says so.
    explicit WebStore(eng::Device& log);

    int getInt(std::string_view key, int def = 0) override { return cache_.getInt(key, def); }
    float getFloat(std::string_view key, float def = 0) override { return cache_.getFloat(key, def); }
    std::string getString(std::string_view key, std::string_view def = {}) override { return cache_.getString(key, def); }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) override { return cache_.has(key); }
    std::vector<Entry> entries() override { return cache_.entries(); }
    std::string notKept() const override { return writeFailed_ ? "the browser will not keep the save" : ""; }
    int unsavedWrites() const override { return unsaved_; }

private:
    void write();

    eng::Device& log_;
    MemoryStore cache_;
    bool writeFailed_ = false;
    int unsaved_ = 0;  // writes since the browser last took the save
};

}  // namespace plat
