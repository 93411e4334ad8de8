/*
 * Answers the reads of a day and the deletion of a player's runs. Each function checks its text
 * values first and returns a 400 or 403 without asking the store when one is wrong; otherwise it
 * makes one store call and shapes the result as JSON. Nothing is kept between calls, and what the
 * store throws passes through to the caller.
 */
#include "DayReads.h"

#include "board/Digest.h"
#include "board/Numbers.h"
#include "board/Submission.h"

namespace board {

namespace {

nlohmann::json rowsJson(const std::vector<Row>& rows) {
    // Made an array from the start, so that no rows come out as [] and not as null.
    nlohmann::json out = nlohmann::json::array();
    for (const Row& r : rows)
        out.push_back({{"rank", r.rank}, {"player", r.player}, {"name", r.name}, {"score", r.score}, {"code", r.code}});
    return out;
}

Refusal badQuery(const std::string& what) { return {400, "query", what}; }

// A query value within [lo, hi], `fallback` when absent; above hi it is hi.
std::optional<int64_t> bounded(const Param& p, int64_t lo, int64_t hi, int64_t fallback) {
    if (!p) return fallback;
    // Parsed against INT32_MAX and not hi, so that too large a value is lowered instead of
    // refused: with n from 1 to 100, 500 becomes 100, while 0, "abc" and 3000000000 yield nothing.
    auto v = wholeNumber(*p, lo, INT32_MAX);
    if (v && *v > hi) v = hi;
    return v;
}

}  // namespace

Reply dayTop(BoardStore& store, int32_t day, const Param& n) {
    const auto count = bounded(n, 1, kMaxTop, kMaxTop);
    if (!count) return badQuery("n is a whole number from 1 to 100.");
    const Top t = store.top(day, static_cast<int>(*count));
    return {200, {{"day", day}, {"of", t.of}, {"runs", rowsJson(t.rows)}}};
}

Reply dayRank(BoardStore& store, int32_t day, const Param& player, const Param& around) {
    // A missing player and a malformed one both end as nothing and share the refusal below.
    const auto id = player ? wholeNumber(*player, 0, UINT32_MAX) : std::nullopt;
    if (!id) return badQuery("player is a player id, a whole number.");
    const auto k = bounded(around, 0, kMaxAround, 2);
    if (!k) return badQuery("around is a whole number from 0 to 10.");
    const auto s = store.standing(day, static_cast<uint32_t>(*id), static_cast<int>(*k));
    if (!s) return Refusal{404, "none", "That player has no run of that day's road."};
    return {
        200,
        {{"day", day}, {"rank", s->row.rank}, {"of", s->of}, {"score", s->row.score}, {"around", rowsJson(s->around)}}};
}

Reply dayFriends(BoardStore& store, int32_t day, const Param& players) {
    // A missing list counts as an empty one, which is valid.
    const auto ids = playerList(players.value_or(""));
    if (!ids) return badQuery("players is a list of player ids separated by commas.");
    // Counts the ids as sent, repeated ones included.
    if (ids->size() > kMaxFriends) return badQuery("players lists at most 100 ids.");
    return {200, {{"day", day}, {"runs", rowsJson(store.bests(day, *ids))}}};
}

Reply eraseRuns(BoardStore& store, uint32_t player, const std::string& authorization) {
    // One refusal for a missing header, a malformed key and another player's key, so the answer
    // does not tell which it was.
    const Refusal wrong{403, "key", "That key is not the one this player's runs were sent with."};
    constexpr std::string_view kBearer = "Bearer ";
    if (authorization.rfind(kBearer, 0) != 0) return wrong;
    const std::string key = authorization.substr(kBearer.size());
    if (!wellFormedKey(key)) return wrong;
    const auto deleted = store.erase(player, sha256Hex(key));
    // Only an empty optional means the wrong key; a count of 0 is a success.
    if (!deleted) return wrong;
    return {200, {{"deleted", *deleted}}};
}

}  // namespace board
