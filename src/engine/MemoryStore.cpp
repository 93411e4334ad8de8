/*
 * Keeps typed values in memory by key, where a setter replaces the whole entry, kind included, and
 * a getter returns the caller's default when the key is absent or holds another kind.
 */
#include "MemoryStore.h"

namespace eng {

using Kind = eng::Store::Kind;

// Kinds are not converted: after setFloat("a", 2), getInt("a", 7) gives 7. Looking up a missing
// key does not create it.
int MemoryStore::getInt(std::string_view key, int def) {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::Int ? it->second.i : def;
}

float MemoryStore::getFloat(std::string_view key, float def) {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::Float ? it->second.f : def;
}

std::string MemoryStore::getString(std::string_view key, std::string_view def) {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::String ? it->second.s : std::string(def);
}

void MemoryStore::setInt(std::string_view key, int value) {
    auto& e = values_[std::string(key)];
    e = {std::string(key), Kind::Int, value, 0, {}};
}

void MemoryStore::setFloat(std::string_view key, float value) {
    auto& e = values_[std::string(key)];
    e = {std::string(key), Kind::Float, 0, value, {}};
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    auto& e = values_[std::string(key)];
    e = {std::string(key), Kind::String, 0, 0, std::string(value)};
}

// Returns copies, so changing them leaves the store as it was.
std::vector<eng::Store::Entry> MemoryStore::entries() {
    std::vector<Entry> out;
    for (auto& [k, e] : values_) out.push_back(e);
    return out;
}

}  // namespace eng
