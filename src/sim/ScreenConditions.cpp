// Conditions on the screen: its orientation, the rotations the game allows, and the layout of the frame.
#include "AdCard.h"
#include "ArgChecks.h"
#include "LayoutCheck.h"
#include "Session.h"
#include "VerbRows.h"

namespace sim {

namespace {
constexpr auto C = Verb::Kind::Condition;

// Compares the engine's own name for the orientation with the argument, letter for letter.
Outcome testOrientation(Session& s, const Args& a, Check& out) {
    out.expected = "orientation " + a[0];
    out.got = std::string(eng::orientationName(s.engine().screen().orientation()));
    out.holds = out.got == a[0];
    return Outcome::ok();
}

// Only the exact texts pass, not "01" or "true", because testAllowed compares text.
std::string checkAllowed(const Args& a) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != "0" && a[i] != "1") return "allowed rotations are 0 or 1, got '" + a[i] + "'";
    return {};
}

// The order is portrait, upside down, landscape left, landscape right. Both sides are spelt the
// same way, so one comparison settles all four: "allowed 1 0 1 1" fails if any single rotation
// differs.
Outcome testAllowed(Session& s, const Args& a, Check& out) {
    eng::AllowedRotations r = s.engine().screen().allowed();
    out.expected = "allowed " + a[0] + " " + a[1] + " " + a[2] + " " + a[3];
    auto bit = [](bool v) { return v ? std::string("1") : std::string("0"); };
    out.got = "allowed " + bit(r.portrait) + " " + bit(r.portraitUpsideDown) + " " + bit(r.landscapeLeft) + " " +
              bit(r.landscapeRight);
    out.holds = out.got == out.expected;
    return Outcome::ok();
}

// The row's limits of 0 to 2 would let a lone width through, so one argument is refused here.
std::string checkLayout(const Args& a) {
    if (a.size() == 1) return a.said + " takes no size, or a width and a height";
    return needNumbers(a, 0, a.size(), true);
}

Outcome testLayout(Session& s, const Args& a, Check& out) {
    eng::Vec2 frame = s.engine().screen().size();
    // A second argument means both sizes were given. Otherwise the engine's present screen size is
    // used, cut to whole numbers.
    int w = a.has(1) ? static_cast<int>(num(a[0])) : static_cast<int>(frame.x);
    int h = a.has(1) ? static_cast<int>(num(a[1])) : static_cast<int>(frame.y);
    std::vector<std::string> faults;
    std::string why;
#ifdef PLOVRIN_HAVE_SDL
    // Kept in a local because layoutFaults gets a pointer to what it holds, which must live
    // through the call. With no card showing the pointer is null.
    std::optional<plat::LocalAdNetwork::Overlay> card = adCardOnScreen(s.platform().ads);
    // A false return means the layout could not be examined, and is an error. Faults that were
    // found are a normal result and only make the condition not hold.
    if (!layoutFaults(s.engine(), w, h, faults, &why, card ? &*card : nullptr)) return Outcome::error("layout: " + why);
#else
    if (!layoutFaults(s.engine(), w, h, faults, &why)) return Outcome::error("layout: " + why);
#endif
    out.expected = "a clean layout at " + std::to_string(w) + "x" + std::to_string(h);
    out.holds = faults.empty();
    out.got = std::to_string(faults.size()) + (faults.size() == 1 ? " fault" : " faults");
    // Each fault goes on an indented line of its own below the count.
    for (auto& f : faults) out.got += "\n  " + f;
    return Outcome::ok();
}
}  // namespace

// Only the layout row has optional arguments, so checkLayout has to tell the two valid counts
// apart, where the others can rely on min and max.
std::vector<Verb> screenConditions() {
    return {
        {.name = "orientation",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "NAME",
         .help = "the screen's orientation is NAME",
         .check = [](const Args& a) { return needOrientation(a[0]); },
         .test = testOrientation},
        {.name = "allowed",
         .kind = C,
         .min = 4,
         .max = 4,
         .usage = "P PU LL LR",
         .help = "the four allowed rotations, as four 0 or 1",
         .check = checkAllowed,
         .test = testAllowed},
        {.name = "layout",
         .kind = C,
         .min = 0,
         .max = 2,
         .usage = "[WIDTH HEIGHT]",
         .help =
             "every touch area is on the visible frame, no two visible texts run into each other, no text is cut (by "
             "the frame's edge or by a sprite drawn over part of it) and no list's mask leaves the frame (default: "
             "the design frame)",
         .check = checkLayout,
         .test = testLayout},
    };
}

}  // namespace sim
