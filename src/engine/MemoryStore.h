#pragma once
#include <map>
#include <string>

#include "engine/Services.h"

namespace eng {

// The store in memory: empty at start, gone with the process.
class MemoryStore : public Store {
public:
    int getInt(std::string_view key, int def = 0) override;
    float getFloat(std::string_view key, float def = 0) override;
    std::string getString(std::string_view key, std::string_view def = {}) override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) override { return values_.find(key) != values_.end(); }
    std::vector<Entry> entries() override;
    // The value under `key` as stored, or null.
    const Entry* find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Entry, std::less<>> values_;
};

}  // namespace eng
