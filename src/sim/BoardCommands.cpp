// The online board as a script plays it: a scripted board (platform/headless/ScriptedBoard.h) that is up,
// down or refusing runs, with the standing and friends it answers; and what the game sent it and still keeps
// in its queue. The first board line configures a board, so it comes before the game starts.
#include "ArgChecks.h"
#include "Session.h"
#include "VerbRows.h"
#include "state/BoardSave.h"

namespace sim {

namespace {
// Two rows below share the name "board"; the kind tells the condition from the command.
constexpr auto C = Verb::Kind::Condition;
using plat::ScriptedBoard;

std::string checkBoard(const Args& a) {
    if (auto e = oneOf(a[0], {"up", "down", "refuse", "standing", "friend"}, "board state"); !e.empty()) return e;
    // The count includes the state word itself: friend wants 5, the word plus ID, NAME, SCORE and
    // RANK, and the message then speaks of 4 arguments. Settling it here makes the fixed indexes
    // below, and those in runBoard, valid.
    const size_t want = a[0] == "refuse" ? 2 : a[0] == "standing" ? 3 : a[0] == "friend" ? 5 : 1;
    if (a.size() != want) return "board " + a[0] + " takes " + std::to_string(want - 1) + " argument(s)";
    if (a[0] == "refuse" && ScriptedBoard::refusalStatus(a[1]) == 0)
        return "unknown refusal \"" + a[1] +
               "\" (json, name, size, code, version, unseeded, road, score, day, "
               "duplicate, key, rate, busy)";
    if (a[0] == "standing") return needNumbers(a, 1, 3, true);
    if (a[0] == "friend") {
        // The upper bound is the largest uint32_t, so runBoard's cast of the id loses nothing; 0
        // is refused.
        if (auto e = needInRange(a[1], 1, 4294967295.0, "a player id", true); !e.empty()) return e;
        // The end is exclusive: this checks SCORE in a[3] and RANK in a[4], and leaves the name in
        // a[2] free.
        return needNumbers(a, 3, 5, true);
    }
    return {};
}

Outcome runBoard(Session& s, const Args& a) {
    auto& p = s.platform();
    // Only the first board line passes through here. Later ones skip the launch test, so a script
    // can take the board down or bring it back in the middle of a game.
    if (!p.boardConfigured) {
        if (s.launched())
            return Outcome::error(
                "the first board line must come before the game starts (before launch or the first scene)");
        p.boardConfigured = true;
        // The services get the address of the platform's own board, so the mode, standing and
        // friends set below act on the very object the engine holds.
        s.engine().services().board = &p.board;
    }
    if (a[0] == "up") p.board.setMode(ScriptedBoard::Mode::Up);
    else if (a[0] == "down") p.board.setMode(ScriptedBoard::Mode::Down);
    else if (a[0] == "refuse") p.board.setMode(ScriptedBoard::Mode::Refuse, a[1]);
    else if (a[0] == "standing") p.board.setStanding(static_cast<int>(num(a[1])), static_cast<int>(num(a[2])));
    else
        p.board.addFriend(static_cast<uint32_t>(num(a[1])), a[2], static_cast<int>(num(a[3])),
                          static_cast<int>(num(a[4])));
    return Outcome::ok();
}

// A name may be any text, while the three counts must be integers from 0 to 1000000.
std::string checkBoardCondition(const Args& a) {
    if (auto e = oneOf(a[0], {"pending", "sent", "refused", "name"}, "board condition"); !e.empty()) return e;
    if (a.size() != 2) return "expect board " + a[0] + " takes one argument";
    return a[0] == "name" ? std::string() : needInRange(a[1], 0, 1e6, "a count", true);
}

// Reads the counts from two places: pending from a queue built afresh on the session's store, the
// others from the scripted board. The outcome is ok even when the condition does not hold; the
// answer travels in out.holds, which the caller may still turn round for "not".
Outcome testBoard(Session& s, const Args& a, Check& out) {
    const ScriptedBoard& b = s.platform().board;
    std::string got;
    if (a[0] == "pending") got = std::to_string(BoardSave::Queue(s.store()).size());
    else if (a[0] == "sent") got = std::to_string(b.taken());
    else if (a[0] == "refused") got = std::to_string(b.refused());
    else got = b.lastName();
    out.expected = "board " + a[0] + " " + a[1];
    out.got = "board " + a[0] + " " + got;
    // Counts are compared as text, so names and numbers share one path: after two runs taken,
    // "sent 2" compares "2" with "2".
    out.holds = got == a[1];
    return Outcome::ok();
}
}  // namespace

std::vector<Verb> boardCommands() {
    return {
        {.name = "board",
         .min = 1,
         .max = 5,
         .usage = "up|down|refuse REASON|standing RANK OF|friend ID NAME SCORE RANK",
         .help = "the scripted board: takes every run (up, the default), is out of reach (down), refuses every run for "
                 "REASON with the board's status for it; answers the player's rank of the day as RANK of OF once a "
                 "run of theirs was taken; answers a friends' list that names ID with that friend's best of the day. "
                 "The first board line configures a board, so it comes before the game starts",
         .check = checkBoard,
         .run = runBoard},
        {.name = "board",
         .kind = C,
         .min = 2,
         .max = 2,
         .usage = "pending|sent|refused N | name NAME",
         .help = "N runs wait in the save's queue for the board / the scripted board took N runs / refused N; the "
                 "last run it took went under NAME",
         .check = checkBoardCondition,
         .test = testBoard},
    };
}

}  // namespace sim
