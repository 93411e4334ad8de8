/*
 * Parses numbers from request text strictly: the whole text must be one number in range, and a
 * list fails as a whole on its first bad entry.
 */
#include "Numbers.h"

#include <charconv>

namespace board {

std::optional<int64_t> wholeNumber(std::string_view s, int64_t lo, int64_t hi) {
    if (s.empty() || s.front() == '+') return std::nullopt;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses "12a"; a value too large for int64_t shows up in ec.
    if (ec != std::errc{} || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<std::vector<uint32_t>> playerList(std::string_view s) {
    std::vector<uint32_t> ids;
    while (!s.empty()) {
        const size_t comma = s.find(',');
        const auto id = wholeNumber(s.substr(0, comma), 0, UINT32_MAX);
        if (!id) return std::nullopt;
        ids.push_back(static_cast<uint32_t>(*id));
        s = comma == std::string_view::npos ? std::string_view{} : s.substr(comma + 1);
        // "1,2," would otherwise pass as two ids.
        if (comma != std::string_view::npos && s.empty()) return std::nullopt;
    }
    return ids;
}

}  // namespace board
