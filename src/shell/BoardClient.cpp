/*
 * Carries finished runs to the online board and brings back the player's rank and the friends'
 * scores. Submit only puts a run in the queue in the save; update later sends the queue's front,
 * one run at a time, and takes it off once the board has accepted or finally refused it. Requests
 * are matched to answers by ticket, and a ticket of 0 means none is awaited. Failures set
 * nextTry_, which holds back sending but not asking. Pending mirrors the queue's length, so code
 * that changes the queue must refresh it.
 */
#include "BoardClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Engine.h"
#include "shell/ChallengeOpener.h"
#include "state/BoardSave.h"
#include "state/RunBoard.h"
#include "state/SaveKeys.h"
#include "state/SharedVariables.h"

namespace {

using Json = nlohmann::json;
using Method = eng::BoardRequest::Method;

// Parsing without exceptions turns a broken body into a discarded value. That, like an array or a
// bare number, becomes an empty object, so callers can look fields up without checking.
Json parsed(const std::string& body) {
    Json j = Json::parse(body, nullptr, false);
    return j.is_object() ? j : Json::object();
}

// A missing field and one of another type both read as empty, so an odd answer can't throw here.
std::string word(const Json& j, const char* name) {
    const auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only whole JSON numbers count: 3 reads as 3, while 3.0, "3" and a missing field read as 0.
int number(const Json& j, const char* name) {
    const auto it = j.find(name);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// What the board said, fit for one line of the log: printable, and short.
std::string sayable(std::string text) {
    // The cast matters where char is signed: bytes from 0x80 up, as in accented letters, would be
    // negative and be erased as control characters.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (text.size() > 160) text.resize(160);
    return text;
}

}  // namespace

void BoardClient::describe(eng::FieldVisitor& v) {
    v.field("Pending", Pending);
    v.field("Delivered", Delivered);
    v.field("Dropped", Dropped);
    v.field("Answered", Answered);
    v.field("Answers", Answers);
    v.op("AskStanding", [this] { AskStanding(); });
}

// Null where the platform has no board or the client's object isn't there, so callers must check.
BoardClient* BoardClient::Find(eng::Engine& e) {
    eng::GameObject* o = e.board() ? e.find("Board") : nullptr;
    return o ? o->get<BoardClient>() : nullptr;
}

// A replay in the game plays on a save of its own: the queue and the answers belong to the player's.
eng::Store& BoardClient::store() {
    eng::Store* real = shared().RunTape.RealStore;
    return real ? *real : engine().store();
}

void BoardClient::Submit(eng::Engine& e, const RecordedRun& run) {
    BoardClient* c = Find(e);
    // Runs on the Free road are not for the board and never enter the queue.
    if (!c || run.road == RecordedRun::Road::Free) return;
    BoardSave::Enqueue(c->store(), run);
    c->Pending = static_cast<int>(BoardSave::Queue(c->store()).size());
}

void BoardClient::start() {
    engine().keepAcrossLoads(gameObject());
    // The board knows a player by the id their runs carry: every run it is sent must carry one of its own,
    // not the 0 of a device that has never shared a run.
    eng::BoardLink* link = engine().board();
    if (link && keys::PlayerId.get(store()) == 0) {
        uint8_t b[4];
        link->secret(b, sizeof b);
        // Joins the four random bytes lowest first: 1, 2, 0, 0 gives 1 + 2 * 256 = 513. The casts
        // keep the shift by 24 out of signed int.
        RunBoard::PlayerId(store(), uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    // The queue may still hold runs from an earlier session; without this count update would never
    // send them.
    Pending = static_cast<int>(BoardSave::Queue(store()).size());
}

// Only notes the wish; update does the asking. Answered stays false until a rank answer has been
// stored.
void BoardClient::AskStanding() {
    Answered = false;
    askWanted_ = true;
    // Opening the board is a good moment to try again, unless the board asked to be left alone for a while.
    if (!rateLimited_) nextTry_ = 0;
}

void BoardClient::update() {
    // Answers come first, so a run delivered this frame makes room for the next one at once.
    for (const eng::BoardAnswer& a : engine().boardAnswers()) take(a);
    // Pending follows every change to the queue, so a frame with nothing to send reads nothing from the save.
    if (!sending_ && Pending > 0 && engine().time() >= nextTry_) sendNext();
    // Waiting runs go out first, so the rank can take them in. If the queue is held back by a
    // wait, the question doesn't wait with it.
    if (askWanted_ && !sending_ && (Pending == 0 || engine().time() < nextTry_)) ask();
}

void BoardClient::sendNext() {
    eng::BoardLink* link = engine().board();
    const std::vector<std::string> queue = BoardSave::Queue(store());
    Pending = static_cast<int>(queue.size());
    if (!link || queue.empty()) return;
    // The nameless retry belongs to one run; the next run tries the player's name again.
    if (queue.front() != sendingCode_) underNoName_ = false;
    sendingCode_ = queue.front();
    std::string name = RunBoard::PlayerName(store());
    if (name.empty() || underNoName_) name = kNoName;
    const Json body{{"code", sendingCode_}, {"name", name}, {"key", BoardSave::Key(store(), *link)}};
    // The replace handler swaps invalid UTF-8 in the name for a substitute character, where the
    // default would throw.
    sending_ = link->send({Method::Post, "/runs", body.dump(-1, ' ', false, Json::error_handler_t::replace), {}});
}

void BoardClient::ask() {
    eng::BoardLink* link = engine().board();
    askWanted_ = false;
    if (!link) return;
    // Kept for the answers, which may arrive after the day has changed and must be stored under
    // the day asked about.
    askedDay_ = ChallengeOpener::Today(engine());
    const std::string day = "/days/" + std::to_string(askedDay_);
    const auto me = static_cast<uint32_t>(keys::PlayerId.get(store()));
    if (me != 0) rankTicket_ = link->send({Method::Get, day + "/rank?player=" + std::to_string(me), {}, {}});
    std::vector<uint32_t> friends;
    // Each friend is asked for once, without the player: challenges from 7, 9 and 7 again give
    // "7,9".
    for (const RunBoard::Challenge& c : RunBoard::Challenges(store()))
        if (c.theirs.player != 0 && c.theirs.player != me &&
            std::find(friends.begin(), friends.end(), c.theirs.player) == friends.end())
            friends.push_back(c.theirs.player);
    if (friends.empty()) return;
    std::string ids;
    for (uint32_t id : friends) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    friendsTicket_ = link->send({Method::Get, day + "/friends?players=" + ids, {}, {}});
}

void BoardClient::take(const eng::BoardAnswer& a) {
    // Tickets that await nothing are 0, so an answer numbered 0 would match one of them.
    if (a.ticket == 0) return;
    const Json body = parsed(a.body);
    if (a.ticket == sending_) {
        sending_ = 0;
        // Order matters, as later cases are wider. 201 and 409 both end the run as delivered. A
        // 400 over the name gets one more try under kNoName. No answer (0), 429, 5xx and other
        // codes under 400 keep the run and wait. What is left, such as 403 or a second refusal
        // over the name, drops it, so one bad run can't block the queue.
        if (a.status == 201 || a.status == 409) {
            delivered();
        } else if (a.status == 400 && word(body, "reason") == "name" && !underNoName_) {
            underNoName_ = true;
            nextTry_ = 0;
        } else if (a.status == 0 || a.status == 429 || a.status >= 500 || a.status < 400) {
            rateLimited_ = a.status == 429;
            later(a.retryAfter);
        } else {
            engine().device().log("board: a run was refused for good (" + std::to_string(a.status) + " " +
                                  sayable(word(body, "reason")) + "): " + sayable(word(body, "error")));
            BoardSave::Dequeue(store(), sendingCode_);
            ++Dropped;
            Pending = static_cast<int>(BoardSave::Queue(store()).size());
        }
    } else if (a.ticket == rankTicket_) {
        rankTicket_ = 0;
        // Any other status leaves the stored standing as it was and Answered false.
        if (a.status != 200 && a.status != 404) return;
        // 404: the board has no run of the player's that day.
        BoardSave::KeepStanding(store(), {askedDay_, a.status == 200 ? number(body, "rank") : 0, number(body, "of")});
        Answered = true;
        ++Answers;
    } else if (a.ticket == friendsTicket_) {
        friendsTicket_ = 0;
        const auto runs = body.find("runs");
        if (a.status != 200 || runs == body.end() || !runs->is_array()) return;
        std::vector<BoardSave::Row> rows;
        for (const Json& r : *runs)
            if (r.is_object() && number(r, "rank") > 0)
                rows.push_back({number(r, "rank"), 0, cleanName(word(r, "name")), number(r, "score")});
        // Reached only with a proper list. An empty one is stored as well and replaces nothing but
        // what KeepFriends decides, while a failed answer returns before this.
        BoardSave::KeepFriends(store(), askedDay_, rows);
        ++Answers;
    }
}

void BoardClient::delivered() {
    RecordedRun run;
    // A run on the day's road can change the standing, so the rank is asked for again. The code
    // must be decoded before it is cleared below.
    if (decodeRun(sendingCode_, run) == CodeError::Ok && run.road == RecordedRun::Road::Day) askWanted_ = true;
    BoardSave::Dequeue(store(), sendingCode_);
    sendingCode_.clear();
    ++Delivered;
    Pending = static_cast<int>(BoardSave::Queue(store()).size());
    // One success ends the backoff: the next run may go at once, and a later failure starts from
    // the shortest wait.
    wait_ = kFirstWait;
    nextTry_ = 0;
    rateLimited_ = false;
}

// Waits the longer of the own backoff and what the board asked for, then doubles only the backoff,
// up to kLongestWait. With wait_ at 10 and retryAfter at 60, the next try is 60 away and wait_
// becomes 20, if the cap allows. The cap doesn't shorten a wait the board asked for.
void BoardClient::later(int retryAfter) {
    const double wait = std::max(wait_, static_cast<double>(retryAfter));
    nextTry_ = engine().time() + wait;
    wait_ = std::min(wait_ * 2, kLongestWait);
}
