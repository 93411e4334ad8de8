// Conditions and commands on recorded runs: the runs the save keeps, the proof of a code by replay, and a
// replay started as the leaderboard starts one.
#include "ArgChecks.h"
#include "Session.h"
#include "Values.h"
#include "VerbRows.h"
#include "replay/RunReplay.h"
#include "state/RunBoard.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

namespace sim {

namespace {
constexpr auto C = Verb::Kind::Condition;

// The upper end is the board's row count, not how many runs the save holds now; codeOf and
// testBestRun deal with a rank beyond those.
std::string checkRank(const std::string& rank) { return needInRange(rank, 1, RunBoard::kRows, "a rank", true); }

// The code that "best:N" names (the Nth best run kept), or the argument itself.
Outcome codeOf(Session& s, const std::string& what, std::string& code) {
    // Matches the prefix at the start only, so "best:3" leaves "3" as the rank. Anything else is
    // passed on unread, for prove or decodeRun to judge.
    if (what.rfind("best:", 0) != 0) {
        code = what;
        return Outcome::ok();
    }
    const int rank = static_cast<int>(num(what.substr(5)));
    // The save may keep fewer runs than the board has rows, so a rank that passed checkRank can
    // still be missing here.
    std::vector<RecordedRun> runs = RunBoard::BestRuns(s.store());
    if (rank < 1 || rank > static_cast<int>(runs.size()))
        return Outcome::failed("no run ranked " + std::to_string(rank) + " (the save keeps " +
                               std::to_string(runs.size()) + ")");
    // Ranks start at 1 and the list at 0. The run is encoded so that callers handle both forms of
    // argument alike, as a code.
    code = encodeRun(runs[static_cast<size_t>(rank - 1)]);
    return Outcome::ok();
}

// Only the rank form is checked ahead. A bad code must get through, as a proof line may expect
// exactly that, for example with the word damaged.
std::string checkWhat(const std::string& what) {
    return what.rfind("best:", 0) == 0 ? checkRank(what.substr(5)) : std::string();
}

// Needs a rank of at least 1, which checkRank ensures, since the list is read at rank - 1.
Outcome testBestRun(Session& s, const Args& a, Check& out) {
    std::vector<RecordedRun> runs = RunBoard::BestRuns(s.store());
    const size_t rank = static_cast<size_t>(num(a[0]));
    out.expected = "run ranked " + a[0] + " scores " + a[1];
    out.got = rank <= runs.size() ? std::to_string(runs[rank - 1].score) : "none";
    // Scores are compared as text, which lets "none" serve as an answer: with two runs kept,
    // "bestrun 3 none" holds. It also means "0100" does not match a score of 100.
    out.holds = out.got == a[1];
    // The name counts only when there is a run of that rank; otherwise the comparison above
    // decides alone.
    if (a.has(2) && rank <= runs.size()) {
        out.expected += " under the name \"" + a[2] + "\"";
        out.got += " under the name \"" + runs[rank - 1].name + "\"";
        out.holds = out.holds && runs[rank - 1].name == a[2];
    }
    return Outcome::ok();
}

// The word for what a proof came to.
std::string proofWord(const replay::Proof& p) {
    if (p.proven) return "proven";
    // Order matters: a code that could not be read has no run worth judging, so its error is named
    // before the run is looked at.
    if (p.error != CodeError::Ok) {
        // Indexed by the value of CodeError, so the words must keep the order of that enum, and a
        // new error needs its word at the same place.
        static constexpr std::string_view kWords[] = {"ok",       "empty",   "toolong",      "notacode",
                                                      "cutshort", "damaged", "otherversion", "badfield"};
        return std::string(kWords[static_cast<size_t>(p.error)]);
    }
    return p.run.unseeded ? "unseeded" : "edited";
}

// The scores are added to the message only when replayed is not negative. The comparison uses the
// bare word, so these extra figures cannot spoil a match.
Outcome testProof(Session& s, const Args& a, Check& out) {
    std::string code;
    if (Outcome r = codeOf(s, a[0], code); r.code) return r;
    const replay::Proof p = replay::prove(code);
    out.expected = "the code comes to " + a[1];
    out.got = proofWord(p) + (p.replayed >= 0 ? " (replayed " + std::to_string(p.replayed) + ", claimed " +
                                                    std::to_string(p.run.score) + ")"
                                              : "");
    out.holds = proofWord(p) == a[1];
    return Outcome::ok();
}

Outcome runReplay(Session& s, const Args& a) {
    std::string code;
    // codeOf answers a missing rank with failed, which suits a condition; for a command it is
    // turned into an error.
    if (Outcome r = codeOf(s, a[0], code); r.code) return Outcome::error(r.message);
    RecordedRun run;
    // Decoding comes before the launch, so a code that cannot be read leaves the game and the
    // shared state untouched.
    if (CodeError e = decodeRun(code, run); e != CodeError::Ok) return Outcome::error(std::string(codeErrorText(e)));
    s.ensureLaunched();
    // The tape is filled before the frame below brings in the Run scene, so the scene finds the
    // replay already set.
    shared().RunTape.Replaying = true;
    shared().RunTape.Replay = run;
    s.engine().loadScene(scene::Run);
    return s.frames(1);
}
}  // namespace

std::vector<Verb> runVerbs() {
    return {
        {.name = "replay",
         .min = 1,
         .max = 1,
         .usage = "best:N|CODE",
         .help = "replay a recorded run in the game, as a row of the leaderboard does: the Nth best run kept, or a "
                 "run's code",
         .check = [](const Args& a) { return checkWhat(a[0]); },
         .run = runReplay},
        {.name = "bestrun",
         .kind = C,
         .min = 2,
         .max = 3,
         .usage = "RANK SCORE|none [NAME]",
         .help = "the run ranked RANK (1 the best) among those the save keeps has that score (and carries the "
                 "player's name NAME, \"\" for none)",
         .check = [](const Args& a) { return checkRank(a[0]); },
         .test = testBestRun},
        {.name = "proof",
         .kind = C,
         .min = 2,
         .max = 2,
         .usage = "best:N|CODE proven|edited|unseeded|empty|toolong|notacode|cutshort|damaged|otherversion|badfield",
         .help = "replayed headless, the run comes to its score (proven), or the code is refused for that reason",
         .check = [](const Args& a) { return checkWhat(a[0]); },
         .test = testProof},
    };
}

}  // namespace sim
