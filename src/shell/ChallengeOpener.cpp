/*
 * Turns a received code into the settings of the next run, and a run into a link. Open() has
 * Check() decode and replay the code, then keeps the run and hands the slot it was given to
 * Race(). Race() and RaceDay() both write road, seed, slot and rival into the shared RunTape, so
 * the later call replaces the earlier.
 */
#include "shell/ChallengeOpener.h"

#include "engine/Engine.h"
#include "state/RunBoard.h"
#include "state/SharedVariables.h"

namespace ChallengeOpener {

std::string Check(std::string_view text, RecordedRun& run) {
    if (CodeError e = decodeRun(text, run); e != CodeError::Ok) return std::string(codeErrorText(e));
    if (run.unseeded) return "That run has no road seed, so it cannot be raced.";
    // ReplayScore may be unset, so it is tested before the call that replays the run.
    if (!shared().ReplayScore) return "This game cannot check challenges.";
    if (shared().ReplayScore(run, nullptr) != run.score)
        return "The run in that code does not give its score: it was edited.";
    return {};
}

std::string Open(eng::Store& store, std::string_view text) {
    RecordedRun run;
    if (std::string refused = Check(text, run); !refused.empty()) return refused;
    Race(run, RunBoard::AddChallenge(store, run));
    return {};
}

void Race(const RecordedRun& theirs, int slot) {
    auto& t = shared().RunTape;
    t.Road = RecordedRun::Road::Challenge;
    t.Seed = theirs.seed;
    t.ChallengeSlot = slot;
    t.Raced = theirs;
}

void RaceDay(eng::Store& store, int32_t day) {
    auto& t = shared().RunTape;
    t.Road = RecordedRun::Road::Day;
    t.Seed = daySeed(day);
    // -1 clears a slot left by Race(); with no best kept for the day, the rival is an empty run.
    t.ChallengeSlot = -1;
    t.Raced = RunBoard::DayBest(store, day).value_or(RecordedRun{});
}

int32_t Today(eng::Engine& e) {
    const eng::DateTime d = e.clock().utcNow();
    return daysFromCivil(d.year, d.month, d.day);
}

std::string Link(const RecordedRun& run) { return std::string(PLOVRIN_SITE_URL) + "#c=" + encodeRun(run); }

std::string Link(eng::Engine& e, RecordedRun run) {
    // The moment of the first share, to the millisecond, is as good as any draw and takes none from the road.
    const eng::DateTime now = e.clock().utcNow();
    // Unsigned arithmetic lets the milliseconds wrap at 32 bits: day 50 gives 4,320,000,000, held
    // as 25,032,704. The value therefore comes round again after about 49.7 days.
    const uint32_t moment = static_cast<uint32_t>(daysFromCivil(now.year, now.month, now.day)) * 86400000u +
                            static_cast<uint32_t>(now.secondOfDay()) * 1000u +
                            static_cast<uint32_t>(now.fraction * 1000);
    // During a replay the engine's save is the replay's own; the id belongs in the player's.
    eng::Store& save = shared().RunTape.RealStore ? *shared().RunTape.RealStore : e.store();
    // `run` is this function's own copy, so the caller's run does not get the id.
    run.player = RunBoard::PlayerId(save, daySeed(static_cast<int32_t>(moment)));
    return Link(run);
}

std::string Name(const RecordedRun& run) { return cleanName(run.name); }

}  // namespace ChallengeOpener
