#include "SaveText.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace plat {

using json = nlohmann::json;

namespace {
constexpr const char* kMark = "plovrin-save";
constexpr int kVersion = 1;

// JSON has no NaN nor infinities; those floats go as words.
json floatValue(float f) {
    // The JSON library writes a non-finite number as null, which readFloat refuses, so one such
    // float would make the whole save unreadable.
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

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The \uXXXX at s[at] (at the backslash), or -1.
long escapedUnit(const std::string& s, size_t at) {
    if (at + 6 > s.size() || s[at] != '\\' || s[at + 1] != 'u') return -1;
    long u = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        int d = hexDigit(s[i]);
        if (d < 0) return -1;
        u = u * 16 + d;
    }
    return u;
}

// Length of the well-formed UTF-8 character at s[at], or 0 (surrogates and overlong forms are not).
size_t utf8Length(const std::string& s, size_t at) {
    const auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned c = b(at);
    const auto cont = [&](size_t i) { return (b(i) & 0xC0) == 0x80; };
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(at + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return b(at + 1) >= lo && b(at + 1) <= hi && cont(at + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return b(at + 1) >= lo && b(at + 1) <= hi && cont(at + 2) && cont(at + 3) ? 4 : 0;
    }
    return 0;
}

// The text with every string that holds a broken character (a lone surrogate, written raw or escaped,
// bytes that are not UTF-8, a raw control character) turned into null. The JSON reader would refuse the
// whole text for one of them; as null, only the entry that holds it fails to read.
std::string nullBrokenStrings(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        size_t j = i + 1;
        bool broken = false, closed = false;
        while (j < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[j]);
            if (c == '"') {
                closed = true;
                break;
            }
            if (c < 0x20) {
                broken = true;
                ++j;
            } else if (c == '\\') {
                long u = escapedUnit(text, j);
                if (u < 0) {
                    j += 2;  // any other escape: the reader judges it
                } else if (u >= 0xD800 && u <= 0xDBFF) {
                    long low = escapedUnit(text, j + 6);
                    if (low >= 0xDC00 && low <= 0xDFFF) j += 12;
                    else broken = true, j += 6;
                } else {
                    broken = broken || (u >= 0xDC00 && u <= 0xDFFF);
                    j += 6;
                }
            } else if (size_t n = utf8Length(text, j)) {
                j += n;
            } else {
                broken = true;
                ++j;
            }
        }
        if (!closed) {  // the text ends inside a string: the reader refuses it as it is
            out.append(text, i, std::string::npos);
            break;
        }
        if (broken) out += "null";
        else out.append(text, i, j + 1 - i);
        i = j + 1;
    }
    return out;
}

// Reads one entry into `into`; false and why when it does not read.
bool readEntry(const json& e, eng::MemoryStore& into, std::string& why) {
    if (!e.is_array() || e.size() != 3 || !e[0].is_string() || !e[1].is_string())
        return why = "an entry is damaged", false;
    const std::string& key = e[0].get_ref<const std::string&>();
    const std::string& kind = e[1].get_ref<const std::string&>();
    const json& v = e[2];
    float f = 0;
    if (kind == "i" && v.is_number_integer()) {
        // A number beyond 64 bits reads as a float, and is out of range as well.
        if (v.is_number_unsigned() ? v.get<std::uint64_t>() > INT32_MAX
                                   : v.get<std::int64_t>() < INT32_MIN || v.get<std::int64_t>() > INT32_MAX)
            return why = "the value of " + key + " is out of range", false;
        into.setInt(key, static_cast<int>(v.get<std::int64_t>()));
    } else if (kind == "i" && v.is_number_float() && std::fabs(v.get<double>()) > INT32_MAX) {
        return why = "the value of " + key + " is out of range", false;
    } else if (kind == "f" && readFloat(v, f)) {
        into.setFloat(key, f);
    } else if (kind == "s" && v.is_string()) {
        into.setString(key, v.get<std::string>());
    } else if (kind != "i" && kind != "f" && kind != "s") {
        return why = key + " is of a kind this game does not know", false;
    } else {
        return why = "the value of " + key + " is damaged", false;
    }
    return true;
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

SaveReading saveFromText(const std::string& text, eng::MemoryStore& into) {
    SaveReading r;
    json doc = json::parse(nullBrokenStrings(text), nullptr, false);
    if (doc.is_discarded()) return r.why = "it is not JSON", r;
    if (!doc.is_object() || !doc.contains(kMark) || !doc.contains("entries") || !doc["entries"].is_array())
        return r.why = "it is not a save of this game", r;
    if (!doc[kMark].is_number_integer() || doc[kMark].get<std::int64_t>() != kVersion)
        return r.why = "it is a save of another version", r;
    eng::MemoryStore read;
    for (const json& e : doc["entries"]) {
        std::string why;
        if (!readEntry(e, read, why)) r.damaged.push_back(why);
    }
    into = std::move(read);
    r.isSave = true;
    return r;
}

}  // namespace plat
