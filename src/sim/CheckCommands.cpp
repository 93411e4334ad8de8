// Commands that look: expect and until (which test a condition of the table, or its opposite after "not"),
// pictures of the frame, forgetting what was recorded, and the state as JSON.
#include <iostream>
#include <optional>

#include "ArgChecks.h"
#include "Session.h"
#include "VerbRows.h"
#ifdef PLOVRIN_HAVE_SDL
#include "AdCard.h"
#include "platform/sdl/Screenshot.h"
#endif

namespace sim {

namespace {
// "until CONDITION [max SECONDS]": where the condition ends.
size_t untilEnd(const Args& a) { return a.size() >= 2 && a[a.size() - 2] == "max" ? a.end - 2 : a.end; }

// Shared by expect and until: finds the condition between a.at and end, runs its test, then
// applies "not". A code in the returned outcome means that the test could not be made; whether the
// condition holds is in out.
Outcome test(Session& s, const Args& a, size_t end, const char* verb, Check& out) {
    ConditionAt c = conditionAt(a.line, a.at, end, verb);
    if (!c.verb) return Outcome::error(c.error);
    // until passes the same Check in on every frame, so the last frame's answer is wiped first.
    out = {};
    // An error leaves before the negation, so "not" cannot turn a test that went wrong into one
    // that holds.
    if (auto r = c.verb->test(s, Args{a.line, c.at, end, verb}, out); r.code) return r;
    if (c.negated) {
        out.holds = !out.holds;
        out.expected = "not " + out.expected;
    }
    return Outcome::ok();
}

std::string checkExpect(const Args& a) { return checkCondition(a.line, a.at, a.end, "expect"); }

Outcome runExpect(Session& s, const Args& a) {
    Check check;
    if (auto r = test(s, a, a.end, "expect", check); r.code) return r;
    if (!check.holds) return Outcome::failed("expected " + check.expected + ", got " + check.got);
    return Outcome::ok();
}

std::string checkUntil(const Args& a) {
    size_t end = untilEnd(a);
    // With "max 5" at the end, the condition stops two arguments early, and the last argument is
    // the 5 checked here.
    if (end != a.end) {
        const std::string& max = a[a.size() - 1];
        if (!isNumber(max)) return "'" + max + "' is not a number of seconds";
        if (auto e = needInRange(max, 0, kMaxSeconds, "seconds"); !e.empty()) return e;
    }
    return checkCondition(a.line, a.at, end, "until");
}

Outcome runUntil(Session& s, const Args& a) {
    size_t end = untilEnd(a);
    double maxSeconds = end != a.end ? num(a[a.size() - 1]) : 60;
    if (auto r = s.boundedWait(maxSeconds); r.code) return r;
    // The tiny slack forgives rounding in summed frame times: ten steps of 0.1 add up to just
    // under 1, and still count as one second.
    double deadline = s.engine().time() + maxSeconds - 1e-9;
    Check check;
    // The test comes before the deadline, so a condition that already holds runs no frame, and the
    // state after the last frame is still judged. With "max 0" the condition is tested once and no
    // frame runs.
    while (true) {
        if (auto r = test(s, a, end, "until", check); r.code) return r;
        if (check.holds) return Outcome::ok();
        if (s.engine().time() >= deadline)
            return Outcome::failed("expected " + check.expected + " within " + fmt(maxSeconds) + " s, got " +
                                   check.got);
        if (auto r = s.frames(1); r.code) return r;
    }
}

std::string checkScreenshot(const Args& a) {
    // A width without a height is refused here, so runScreenshot can take both or neither.
    if (a.size() == 2) return "screenshot takes a file, or a file and a width and a height";
    for (size_t i = 1; i < a.size(); ++i)
        if (auto e = needInRange(a[i], 1, kMaxPicture, "a picture side", true); !e.empty()) return e;
    return {};
}

// The parameters are marked because a build without the window platform uses neither.
Outcome runScreenshot([[maybe_unused]] Session& s, [[maybe_unused]] const Args& a) {
#ifdef PLOVRIN_HAVE_SDL
    int w = a.has(2) ? static_cast<int>(num(a[1])) : 1280;
    int h = a.has(2) ? static_cast<int>(num(a[2])) : 720;
    std::string why;
    // An ad on screen is drawn over the game as the window draws it.
    std::optional<plat::LocalAdNetwork::Overlay> card = adCardOnScreen(s.platform().ads);
    // The pointer refers to the local card, which lives until the call returns; null means that no
    // ad is drawn.
    if (!saveScreenshot(s.engine(), a[0], w, h, &why, card ? &*card : nullptr))
        return Outcome::error("screenshot failed: " + why);
    return Outcome::ok();
#else
    return Outcome::error("this runner was built without the window platform, so it cannot draw");
#endif
}

Outcome runClear(Session& s, const Args&) {
    s.platform().recorder.clear();
    // The ads shown are kept apart from the recorder, so they need a call of their own.
    s.platform().ads.clearShown();
    return Outcome::ok();
}

Outcome runDump(Session& s, const Args&) {
    s.dump(std::cout);
    return Outcome::ok();
}
}  // namespace

// expect and until accept 0 to 1000 arguments because the length depends on the condition named;
// their check functions hand the words to checkCondition. The other rows state their real limits,
// and screenshot's check narrows 1 to 3 down to 1 or 3.
std::vector<Verb> checkCommands() {
    return {
        {.name = "expect",
         .min = 0,
         .max = 1000,
         .usage = "[not] CONDITION",
         .help = "the condition holds (after \"not\": it does not); else the scenario fails with exit 1",
         .takesCondition = true,
         .check = checkExpect,
         .run = runExpect},
        {.name = "until",
         .min = 0,
         .max = 1000,
         .usage = "[not] CONDITION [max SECONDS]",
         .help = "run frames until the condition holds; fails after SECONDS (default 60)",
         .takesCondition = true,
         .check = checkUntil,
         .run = runUntil},
        {.name = "screenshot",
         .min = 1,
         .max = 3,
         .usage = "FILE [W H]",
         .help = "draw the current frame as the desktop game would into the PNG FILE (default 1280x720)",
         .check = checkScreenshot,
         .run = runScreenshot},
        {.name = "clear",
         .usage = "",
         .help = "forget what was recorded for played, vibrated, opened, quit, log and shown",
         .run = runClear},
        {.name = "dump", .usage = "", .help = "print the state as JSON", .run = runDump},
    };
}

}  // namespace sim
