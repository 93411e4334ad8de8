#include "SaveText.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace plat {

using json = nlohmann::json;

namespace {
constexpr const char* kMark = "plovrin-save";
constexpr int kVersion = 1;

// JSON has no NaN nor infinities; those floats go as words.
json floatValue(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return f;
}

bool readFloat(const json& v, float& out) {
    if (v.is_number()) return out = v.get<float>(), true;
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s == "nan") return out = std::nanf(""), true;
    if (s == "inf") return out = INFINITY, true;
    if (s == "-inf") return out = -INFINITY, true;
    return false;
}
}  // namespace

std::string saveToText(eng::Store& store) {
    json entries = json::array();
    for (const eng::Store::Entry& e : store.entries()) {
        switch (e.kind) {
            case eng::Store::Kind::Int: entries.push_back({e.key, "i", e.i}); break;
            case eng::Store::Kind::Float: entries.push_back({e.key, "f", floatValue(e.f)}); break;
            case eng::Store::Kind::String: entries.push_back({e.key, "s", e.s}); break;
        }
    }
    // Bytes that are not UTF-8 (a string the game stored as it came) are written as replacement characters
    // rather than failing the whole save.
    return json{{kMark, kVersion}, {"entries", entries}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool saveFromText(const std::string& text, eng::MemoryStore& into, std::string& why) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return why = "it is not JSON", false;
    if (!doc.is_object() || !doc.contains(kMark) || !doc.contains("entries") || !doc["entries"].is_array())
        return why = "it is not a save of this game", false;
    if (!doc[kMark].is_number_integer() || doc[kMark].get<int>() != kVersion)
        return why = "it is a save of another version", false;
    eng::MemoryStore read;
    for (const json& e : doc["entries"]) {
        if (!e.is_array() || e.size() != 3 || !e[0].is_string() || !e[1].is_string()) return why = "an entry is damaged", false;
        const std::string key = e[0].get<std::string>(), kind = e[1].get<std::string>();
        const json& v = e[2];
        float f = 0;
        if (kind == "i" && v.is_number_integer()) {
            long long i = v.get<long long>();
            if (i < INT32_MIN || i > INT32_MAX) return why = "the value of " + key + " is out of range", false;
            read.setInt(key, static_cast<int>(i));
        } else if (kind == "f" && readFloat(v, f))
            read.setFloat(key, f);
        else if (kind == "s" && v.is_string())
            read.setString(key, v.get<std::string>());
        else
            return why = "the value of " + key + " is damaged", false;
    }
    into = std::move(read);
    return true;
}

}  // namespace plat
