/*
 * Keeps the board's data in the store that callers pass in, with no state of its own. Queued runs
 * sit one code to a slot, while the standing and the friends' rows are small JSON texts. What is
 * read back is checked first, and damaged data turns into defaults or is left out. Queue changes
 * read the whole list, alter it and write it back from the first slot, which also closes gaps.
 */
#include "state/BoardSave.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "state/SaveKeys.h"

namespace BoardSave {

namespace {

using Json = nlohmann::json;

// A code that does not decode gives -1, which Queue takes as the sign to pass it over.
int scoreOf(const std::string& code) {
    RecordedRun run;
    return decodeRun(code, run) == CodeError::Ok ? run.score : -1;
}

// Slots past the end of the list are blanked, and a slot that already holds the right text is not
// set again. Taking a from a, b, c leaves b, c and an empty slot.
void writeQueue(eng::Store& store, const std::vector<std::string>& codes) {
    for (size_t i = 0; i < keys::BoardQueue.size(); ++i) {
        const std::string& want = i < codes.size() ? codes[i] : std::string();
        if (keys::BoardQueue[i].get(store) != want) keys::BoardQueue[i].set(store, want);
    }
}

int intOf(const Json& j, const char* name, int absent) {
    const auto it = j.find(name);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : absent;
}

// A negative number, or one past 32 bits such as 4294967296, gives 0 instead of being cut down to
// some other player's id.
uint32_t idOf(const Json& j, const char* name) {
    const auto it = j.find(name);
    return it != j.end() && it->is_number_unsigned() && it->get<uint64_t>() <= UINT32_MAX ? it->get<uint32_t>() : 0;
}

// A name that came from elsewhere may hold anything: what cannot be written as UTF-8 is replaced.
std::string text(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// With exceptions turned off, text that does not parse gives a discarded value, not an object, so
// callers get an empty object and their defaults.
Json parsed(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    return j.is_object() ? j : Json::object();
}

}  // namespace

std::vector<std::string> Queue(eng::Store& store) {
    std::vector<std::string> codes;
    for (const auto& key : keys::BoardQueue) {
        std::string code = key.get(store);
        if (scoreOf(code) >= 0) codes.push_back(std::move(code));
    }
    return codes;
}

// A run already queued counts as success and writes nothing. If three slots held scores 40, 10,
// 10, a new 25 would push out the first 10 and leave 40, 10, 25; a new 5 would be dropped and the
// slots left as they were.
bool Enqueue(eng::Store& store, const RecordedRun& run) {
    std::vector<std::string> codes = Queue(store);
    std::string code = encodeRun(run);
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) return true;
    codes.push_back(std::move(code));
    if (codes.size() > keys::BoardQueue.size()) {
        // min_element finds the first of equal lows: the oldest of them goes.
        auto lowest = std::min_element(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
            return scoreOf(a) < scoreOf(b);
        });
        // Worked out before the erase, which makes the iterator invalid.
        const bool newest = lowest + 1 == codes.end();
        codes.erase(lowest);
        if (newest) return false;
    }
    writeQueue(store, codes);
    return true;
}

void Dequeue(eng::Store& store, std::string_view code) {
    std::vector<std::string> codes = Queue(store);
    std::erase(codes, code);
    writeQueue(store, codes);
}

// A kept key must be 32 lowercase hex digits, the form written here from 16 bytes; anything else
// is replaced. The byte 167 becomes "a7": 167 >> 4 is 10 and 167 & 15 is 7.
std::string Key(eng::Store& store, eng::BoardLink& link) {
    std::string key = keys::BoardKey.get(store);
    const bool good = key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
    if (good) return key;
    uint8_t bytes[16];
    link.secret(bytes, sizeof bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    key.clear();
    for (uint8_t b : bytes) {
        key += kHex[b >> 4];
        key += kHex[b & 15];
    }
    keys::BoardKey.set(store, key);
    return key;
}

Standing KeptStanding(eng::Store& store) {
    const Json j = parsed(keys::BoardStanding.get(store));
    return {intOf(j, "day", -1), intOf(j, "rank", 0), intOf(j, "of", 0)};
}

void KeepStanding(eng::Store& store, const Standing& s) {
    keys::BoardStanding.set(store, text(Json{{"day", s.day}, {"rank", s.rank}, {"of", s.of}}));
}

std::vector<Row> KeptFriends(eng::Store& store, int32_t day) {
    const Json j = parsed(keys::BoardFriends.get(store));
    std::vector<Row> rows;
    const auto runs = j.find("runs");
    if (intOf(j, "day", -1) != day || runs == j.end() || !runs->is_array()) return rows;
    for (const Json& r : *runs) {
        // A damaged entry is skipped without losing those after it, and rows past the limit are
        // ignored.
        if (!r.is_object() || rows.size() == kFriendRows) continue;
        const auto name = r.find("name");
        rows.push_back({intOf(r, "rank", 0), idOf(r, "player"),
                        name != r.end() && name->is_string() ? cleanName(name->get<std::string>()) : std::string(),
                        intOf(r, "score", 0)});
    }
    return rows;
}

// One day is kept at a time, so this replaces the rows of any other day. Names go in as given;
// KeptFriends cleans them on the way out.
void KeepFriends(eng::Store& store, int32_t day, const std::vector<Row>& rows) {
    Json runs = Json::array();
    for (const Row& r : rows) {
        if (runs.size() == kFriendRows) break;
        runs.push_back({{"rank", r.rank}, {"player", r.player}, {"name", r.name}, {"score", r.score}});
    }
    keys::BoardFriends.set(store, text(Json{{"day", day}, {"runs", runs}}));
}

}  // namespace BoardSave
