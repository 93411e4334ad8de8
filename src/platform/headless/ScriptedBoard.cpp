/*
 * Answers the game's board requests from values a script has set. send only files a request under
 * a new ticket; endFrame runs each through answer, puts the ticket on the result and moves it to
 * the ready list, which poll empties. Runs go through postRun, which checks the shape, then the
 * mode, then the name, then whether the code is new. Reads are answered from the standing and the
 * friends list.
 */
#include "ScriptedBoard.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace plat {

namespace {

using Json = nlohmann::json;

// The ticket is left at 0 here, as only endFrame knows it. A retryAfter of -1 means no wait is
// named.
eng::BoardAnswer reply(int status, const Json& body, int retryAfter = -1) {
    return {0, status, body.dump(), retryAfter};
}

// Only "rate" names a wait, of 5.
eng::BoardAnswer refusal(int status, std::string_view reason) {
    return reply(status, {{"error", "The scripted board refuses this run."}, {"reason", reason}},
                 reason == "rate" ? 5 : -1);
}

// A key is exactly 32 lowercase hex digits; capitals are refused.
bool isKey(const Json& key) {
    if (!key.is_string()) return false;
    const auto& s = key.get_ref<const std::string&>();
    return s.size() == 32 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The day a "/days/D/…" path names, or -1.
int dayOf(std::string_view path) {
    // In "/days/12/rank?player=7" the prefix is cut and atoi stops at the next slash, giving 12. A
    // day that is no number reads as 0, not -1.
    constexpr std::string_view kDays = "/days/";
    if (path.substr(0, kDays.size()) != kDays) return -1;
    return std::atoi(std::string(path.substr(kDays.size())).c_str());
}

}  // namespace

int ScriptedBoard::refusalStatus(std::string_view reason) {
    static const std::pair<std::string_view, int> kReasons[] = {
        {"json", 400},     {"name", 400}, {"size", 413},  {"code", 422}, {"version", 422},
        {"unseeded", 422}, {"road", 422}, {"score", 422}, {"day", 422},  {"duplicate", 409},
        {"key", 403},      {"rate", 429}, {"busy", 503},
    };
    for (const auto& [word, status] : kReasons)
        if (word == reason) return status;
    return 0;
}

void ScriptedBoard::addFriend(uint32_t player, std::string name, int score, int rank) {
    // Adding a player again replaces the earlier entry, and sorting here lets friends() list the
    // runs by rank without sorting again.
    std::erase_if(friends_, [&](const Friend& f) { return f.player == player; });
    friends_.push_back({player, std::move(name), score, rank});
    std::sort(friends_.begin(), friends_.end(), [](const Friend& a, const Friend& b) { return a.rank < b.rank; });
}

int ScriptedBoard::send(eng::BoardRequest request) {
    const int ticket = next_++;
    sent_.emplace_back(ticket, std::move(request));
    return ticket;
}

void ScriptedBoard::endFrame() {
    for (auto& [ticket, request] : sent_) {
        // The mode that counts is the one set when the frame ends, not when the request was sent.
        eng::BoardAnswer a = answer(request);
        a.ticket = ticket;
        ready_.push_back(std::move(a));
    }
    sent_.clear();
}

void ScriptedBoard::poll(std::vector<eng::BoardAnswer>& out) {
    for (auto& a : ready_) out.push_back(std::move(a));
    ready_.clear();
}

void ScriptedBoard::secret(uint8_t* out, size_t n) {
    // The count runs on between calls and wraps to 0 after 255: two first calls for 16 bytes give
    // 0 to 15, then 16 to 31.
    for (size_t i = 0; i < n; ++i) out[i] = counter_++;
}

eng::BoardAnswer ScriptedBoard::answer(const eng::BoardRequest& r) {
    // Counted before the mode is looked at, so requests made while the board is down count too.
    ++requests_;
    if (mode_ == Mode::Down) return {};
    using M = eng::BoardRequest::Method;
    if (r.method == M::Post && r.path == "/runs") return postRun(r);
    const int day = dayOf(r.path);
    if (r.method == M::Get && day >= 0 && r.path.find("/rank?player=") != std::string::npos) {
        if (taken_ == 0) return reply(404, {{"error", "That player has no run that day."}, {"reason", "none"}});
        return reply(200, {{"day", day}, {"rank", rank_}, {"of", of_}, {"score", 0}, {"around", Json::array()}});
    }
    if (r.method == M::Get && day >= 0 && r.path.find("/friends?players=") != std::string::npos)
        return {0, 200, friends(r.path, day), -1};
    if (r.method == M::Get && r.path == "/health") return reply(200, {{"ok", true}});
    return reply(404, {{"error", "No such thing on this board."}, {"reason", "path"}});
}

eng::BoardAnswer ScriptedBoard::postRun(const eng::BoardRequest& r) {
    // With exceptions off, a body that is not JSON comes back as a discarded value, which the next
    // check catches.
    const Json body = Json::parse(r.body, nullptr, false);
    if (body.is_discarded() || !body.is_object() || !body.contains("code") || !body["code"].is_string() ||
        !body.contains("name") || !body["name"].is_string() || !body.contains("key") || !isKey(body["key"])) {
        ++refused_;
        return refusal(400, "json");
    }
    if (mode_ == Mode::Refuse) {
        ++refused_;
        return refusal(refusalStatus(reason_), reason_);
    }
    if (body["name"].get_ref<const std::string&>().empty()) {
        ++refused_;
        return refusal(400, "name");
    }
    // A code is remembered only once the run has passed every other check, so a run refused
    // earlier can be sent again unchanged.
    if (!codes_.insert(body["code"].get<std::string>()).second) return refusal(409, "duplicate");
    ++taken_;
    lastName_ = body["name"].get<std::string>();
    lastKey_ = body["key"].get<std::string>();
    return reply(201, {{"run", taken_}, {"day", 0}, {"score", 0}, {"rank", rank_}, {"of", of_}});
}

std::string ScriptedBoard::friends(std::string_view path, int day) const {
    const std::string asked(path.substr(path.find('=') + 1));
    std::set<uint32_t> ids;
    // "12,7,12" gives the set {7, 12}. The last number has no comma after it, so the end of the
    // text stands in for one, and the step past it ends the loop.
    for (size_t at = 0; at < asked.size();) {
        size_t comma = asked.find(',', at);
        if (comma == std::string::npos) comma = asked.size();
        ids.insert(static_cast<uint32_t>(std::strtoul(asked.substr(at, comma - at).c_str(), nullptr, 10)));
        at = comma + 1;
    }
    Json runs = Json::array();
    for (const Friend& f : friends_)
        if (ids.count(f.player))
            runs.push_back(
                {{"rank", f.rank}, {"player", f.player}, {"name", f.name}, {"score", f.score}, {"code", ""}});
    return Json{{"day", day}, {"runs", runs}}.dump();
}

}  // namespace plat
