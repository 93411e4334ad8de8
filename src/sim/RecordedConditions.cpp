// Conditions on what the platform recorded since the last clear: sounds, vibrations, links, the quit, log
// lines, ads shown and the clipboard.
#include <algorithm>

#include "ArgChecks.h"
#include "Session.h"
#include "VerbRows.h"

namespace sim {

namespace {
// Rows of this kind fill test where commands fill run, and runLine, which looks up commands only,
// does not find them.
constexpr auto C = Verb::Kind::Condition;

// Whether `want` is among the recorded lines, and the last of them for the message.
void among(const std::vector<std::string>& seen, const std::string& want, const std::string& what, const char* none,
           const char* last, Check& out) {
    out.expected = what + " \"" + want + "\"";
    // Compares whole lines, so a wanted "Coin" is not met by a recorded "Coin 5".
    out.holds = std::find(seen.begin(), seen.end(), want) != seen.end();
    // Shows the newest entry whether or not it is the one that matched: with "a" then "b"
    // recorded, wanting "a" holds while this says "b".
    out.got = seen.empty() ? none : std::string(last) + " \"" + seen.back() + "\"";
}

// Without N one play or more is enough; with N the count must be exact. After three plays "played
// CLIP" holds and "played CLIP 2" does not, and N 0 asserts silence. A condition that does not
// hold is still an ok Outcome, with holds carrying the answer, as in the other tests here.
Outcome testPlayed(Session& s, const Args& a, Check& out) {
    int n = s.platform().recorder.timesPlayed(a[0]);
    out.got = "played " + std::to_string(n) + " times";
    out.expected = a.has(1) ? a[0] + " played " + a[1] + " times" : a[0] + " played";
    out.holds = a.has(1) ? n == static_cast<int>(num(a[1])) : n > 0;
    return Outcome::ok();
}

// The count must match exactly, so 0 asserts that there was no vibration.
Outcome testVibrated(Session& s, const Args& a, Check& out) {
    int n = s.platform().recorder.vibrations;
    out.expected = a[0] + " vibrations";
    out.got = std::to_string(n);
    out.holds = n == static_cast<int>(num(a[0]));
    return Outcome::ok();
}

// Looks through everything opened for the exact address, while the message names only the latest
// one.
Outcome testOpened(Session& s, const Args& a, Check& out) {
    auto& v = s.platform().recorder.opened;
    out.expected = "opened " + a[0];
    out.holds = std::find(v.begin(), v.end(), a[0]) != v.end();
    out.got = v.empty() ? "nothing opened" : "opened " + v.back();
    return Outcome::ok();
}

// Takes no arguments; the expected and the found text are worded alike so that a message can set
// them side by side.
Outcome testQuit(Session& s, const Args&, Check& out) {
    out.expected = "a quit";
    out.holds = s.platform().recorder.quitRequested;
    out.got = out.holds ? "a quit" : "no quit";
    return Outcome::ok();
}

// Passes if the line was written at any point among those recorded, not only as the last one.
Outcome testLog(Session& s, const Args& a, Check& out) {
    among(s.platform().recorder.logLines, a[0], "log line", "no log lines", "last log line", out);
    return Outcome::ok();
}

Outcome testCopied(Session& s, const Args& a, Check& out) {
    among(s.platform().recorder.copied, a[0], "copied", "nothing copied", "last copied", out);
    return Outcome::ok();
}

// Any word but interstitial counts as rewarded, which is sound only because checkShown has limited
// the word to these two. The number must match exactly.
Outcome testShown(Session& s, const Args& a, Check& out) {
    auto kind = a[0] == "interstitial" ? eng::AdKind::Interstitial : eng::AdKind::Rewarded;
    int n = s.platform().ads.shown(kind);
    out.expected = a[1] + " " + a[0] + " ads shown";
    out.got = std::to_string(n);
    out.holds = n == static_cast<int>(num(a[1]));
    return Outcome::ok();
}

// The word is tested first, so a wrong kind is reported ahead of a bad number. The range 1 to 2
// covers index 1 alone.
std::string checkShown(const Args& a) {
    if (auto e = oneOf(a[0], {"interstitial", "rewarded"}, "ad kind"); !e.empty()) return e;
    return needNumbers(a, 1, 2, true);
}
}  // namespace

// The checks here concern only numbers and the ad kind; a clip, an address or a text is free, so a
// misspelt one shows up as a condition that does not hold.
std::vector<Verb> recordedConditions() {
    return {
        {.name = "played",
         .kind = C,
         .min = 1,
         .max = 2,
         .usage = "CLIP [N]",
         .help = "CLIP was played (N times)",
         .check = [](const Args& a) { return needNumbers(a, 1, 2, true); },
         .test = testPlayed},
        {.name = "vibrated",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "N",
         .help = "N vibrations",
         .check = [](const Args& a) { return needNumbers(a, 0, 1, true); },
         .test = testVibrated},
        {.name = "opened", .kind = C, .min = 1, .max = 1, .usage = "URL", .help = "URL was opened", .test = testOpened},
        {.name = "quit", .kind = C, .usage = "", .help = "the game asked to quit", .test = testQuit},
        {.name = "log",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "TEXT",
         .help = "a debug log line equal to TEXT was written",
         .test = testLog},
        {.name = "shown",
         .kind = C,
         .min = 2,
         .max = 2,
         .usage = "interstitial|rewarded N",
         .help = "N full-screen / rewarded ads were shown",
         .check = checkShown,
         .test = testShown},
        {.name = "copied",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "TEXT",
         .help = "TEXT was put on the clipboard",
         .test = testCopied},
    };
}

}  // namespace sim
