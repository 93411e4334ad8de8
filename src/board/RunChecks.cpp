/*
 * Decides from a run's code alone whether it deserves a replay, and names runs by content.
 * checkRun fills `run` as it goes, and the caller may rely on it only when no refusal comes back.
 */
#include "RunChecks.h"

#include <chrono>

#include "board/Digest.h"

namespace board {

std::optional<Refusal> checkRun(std::string_view code, DayWindow window, RecordedRun& run) {
    const CodeError e = decodeRun(code, run);
    if (e == CodeError::OtherVersion) return Refusal{422, "version", std::string(codeErrorText(e))};
    if (e != CodeError::Ok) return Refusal{422, "code", std::string(codeErrorText(e))};
    if (run.unseeded)
        return Refusal{422, "unseeded", "That run was played without a road seed, so it cannot be replayed."};
    if (run.road == RecordedRun::Road::Free)
        return Refusal{422, "road", "Only runs of the road of the day and challenge results are taken, not free runs."};
    // A challenge result skips the seed check but still meets the day limits below.
    if (run.road == RecordedRun::Road::Day && run.seed != daySeed(run.day))
        return Refusal{422, "day", "That run's road is not the road of the day it was played on."};
    // With today at 100 and 7 days back, days 93 to 101 are taken.
    if (run.day > window.today + 1) return Refusal{422, "day", "That run's day is still to come."};
    if (run.day < window.today - window.days)
        return Refusal{422, "day",
                       "That run is older than the " + std::to_string(window.days) + " days the board takes."};
    return std::nullopt;
}

std::string runIdentity(const RecordedRun& run) {
    // Works on a copy, and hashes the run encoded anew rather than the text that was sent.
    RecordedRun anyone = run;
    anyone.player = 0;
    anyone.name.clear();
    return sha256Hex(encodeRun(anyone));
}

int32_t todayUtc() {
    using namespace std::chrono;
    return static_cast<int32_t>(floor<days>(system_clock::now()).time_since_epoch().count());
}

}  // namespace board
