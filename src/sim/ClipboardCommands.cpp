// The device's clipboard as a paste reads it: a script puts a line there, or spoils the code already there in
// the ways a code gets spoilt on its way between friends.
#include "ArgChecks.h"
#include "Session.h"
#include "VerbRows.h"
#include "state/RunCode.h"

namespace sim {

namespace {

std::string checkClipboard(const Args& a) {
    if (a.size() == 1) return {};
    if (auto e = oneOf(a[0], {"cut", "flip", "raise"}, "clipboard edit"); !e.empty()) return e;
    return needInRange(a[1], 1, RecordedRun::kMaxCodeLength, "a count", true);
}

Outcome runClipboard(Session& s, const Args& a) {
    std::string& text = s.platform().recorder.clipboard;
    if (a.size() == 1) {
        text = a[0];
        return Outcome::ok();
    }
    const auto n = static_cast<size_t>(num(a[1]));
    if (a[0] == "cut") {
        text.resize(text.size() > n ? text.size() - n : 0);
    } else if (a[0] == "flip") {
        if (n > text.size())
            return Outcome::error("the clipboard holds " + std::to_string(text.size()) + " characters");
        char& c = text[text.size() - n];
        c = c == 'A' ? 'B' : 'A';
    } else {
        // The run as it was, claiming more points than it made: the code itself stays whole.
        RecordedRun run;
        if (CodeError e = decodeRun(text, run); e != CodeError::Ok)
            return Outcome::error("the clipboard holds no run's code: " + std::string(codeErrorText(e)));
        run.score += static_cast<int32_t>(n);
        const size_t fragment = text.rfind("#c=");
        text = (fragment == std::string::npos ? std::string() : text.substr(0, fragment + 3)) + encodeRun(run);
    }
    return Outcome::ok();
}

}  // namespace

std::vector<Verb> clipboardCommands() {
    return {
        {.name = "clipboard",
         .min = 1,
         .max = 2,
         .usage = "TEXT | cut|flip|raise N",
         .help = "put TEXT on the device's clipboard, where a paste reads it (a copy puts its line there too); or "
                 "spoil what is there: cut its last N characters, change its Nth character from the end, or raise "
                 "the score the run in its code claims by N",
         .check = checkClipboard,
         .run = runClipboard},
    };
}

}  // namespace sim
