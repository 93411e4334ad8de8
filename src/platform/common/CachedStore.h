#pragma once
#include <chrono>
#include <string_view>

#include "engine/Services.h"
#include "engine/MemoryStore.h"

namespace plat {

// A store whose reads come from a copy in memory: every set updates the copy, then `persist` takes that key's
// new value to where the save is kept, at once.
class CachedStore : public eng::Store {
public:
    int getInt(std::string_view key, int def = 0) override { return cache_.getInt(key, def); }
    float getFloat(std::string_view key, float def = 0) override { return cache_.getFloat(key, def); }
    std::string getString(std::string_view key, std::string_view def = {}) override {
        return cache_.getString(key, def);
    }
    void setInt(std::string_view key, int value) override {
        cache_.setInt(key, value);
        persist(key);
    }
    void setFloat(std::string_view key, float value) override {
        cache_.setFloat(key, value);
        persist(key);
    }
    void setString(std::string_view key, std::string_view value) override {
        cache_.setString(key, value);
        persist(key);
    }
    bool has(std::string_view key) override { return cache_.has(key); }
    std::vector<Entry> entries() override { return cache_.entries(); }

    // Called from the frame loop, every frame: a store that holds writes its medium refused tries them again
    // now and then on its own, so a session is kept once the medium takes writes, whether or not the player
    // makes another. It must return at once when there is nothing to do.
    virtual void keepUp(std::chrono::steady_clock::time_point) {}

protected:
    virtual void persist(std::string_view key) = 0;

    eng::MemoryStore cache_;
};

}  // namespace plat
