/*
 * Plays runs in a headless game session by writing a script and running it. Each script has three
 * parts: the device's clock and stored values, the way to the road, and the taps. played() then
 * reads the finished recording from the game's shared state, so a run comes from the game's own
 * tape.
 */
#include "PlayedRuns.h"

#include "../support/RunScript.h"
#include "board/RunChecks.h"
#include "state/SharedVariables.h"

namespace boardtest {

namespace {

// Day 0 gives "1970-01-01 12:00:00".
std::string date(int32_t day) {
    int y = 0, m = 0, d = 0;
    civilFromDays(day, y, m, d);
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d 12:00:00", y, m, d);
    return out;
}

std::string device(const Play& p) {
    return "clock " + date(p.day) + "\nrunseeds " + std::to_string(p.player) +
           "\nstore int baby_steps 1\nstore int Tutorial2 1\nstore int Tutorial3 1\nstore int PlayerId " +
           std::to_string(p.player) + "\nstore string PlayerName \"" + p.name +
           "\"\nads interstitial nofill\nads rewarded nofill\n";
}

std::string taps(const Play& p) {
    std::string s = "frames 20\n";
    // The first tap follows the opening 20 frames at once, so taps[0] adds a tap but its gap is
    // not used: {28, 28, 28} waits 20, 28 and 28 frames before its three taps.
    for (size_t i = 0; i < p.taps.size(); ++i)
        s += (i ? "frames " + std::to_string(p.taps[i]) + "\n" : "") + "tap 0 0\n";
    // A standing run is left by going to the main menu; otherwise the script waits for the game
    // itself to leave the scene.
    if (p.standFrames > 0) return s + "frames " + std::to_string(p.standFrames) + "\nscene \"Main Menu\"\nframes 2\n";
    return s + "until not scene Plovrin max 1200\n";
}

RecordedRun played(sim::Session& s, const std::string& script) {
    runScript(s, script, "played run");
    return shared().RunTape.Recording;
}

}  // namespace

RecordedRun playDayRoad(const Play& p) {
    sim::Session s;
    return played(s,
                  device(p) + "scene Multiplayer\nframes 2\ntouch RoadOfTheDay\nuntil scene Plovrin max 2\n" + taps(p));
}

RecordedRun playFreeRun(const Play& p) {
    sim::Session s;
    return played(s, device(p) + "scene Plovrin\n" + taps(p));
}

RecordedRun playChallenge(const RecordedRun& theirs, const Play& p) {
    sim::Session s;
    // The friend's run arrives as a code on the clipboard, while `p` describes the device and taps
    // of the one who races it.
    return played(s, device(p) + "clipboard \"" + encodeRun(theirs) +
                         "\"\nscene Multiplayer\nframes 2\ntouch ChallengeAFriend\nuntil scene Plovrin max 2\n" +
                         taps(p));
}

std::vector<int> evenTaps(int count, int gap) { return std::vector<int>(static_cast<size_t>(count), gap); }

int32_t today() { return board::todayUtc(); }

}  // namespace boardtest
