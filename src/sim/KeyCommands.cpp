// Desktop keys held down: an arrow goes down and stays down until it is let go, as a finger on the screen does.
#include "ArgChecks.h"
#include "Session.h"
#include "VerbRows.h"

namespace sim {

namespace {

std::string checkArrow(const Args& a) { return oneOf(a[0], {"left", "right"}, "arrow key"); }

eng::Key arrowOf(const Args& a) { return a[0] == "left" ? eng::Key::Left : eng::Key::Right; }

Outcome runKeyDown(Session& s, const Args& a) {
    // An ad on screen takes no key, as in the window.
    if (!s.adCovers()) s.platform().input.holdKey(arrowOf(a));
    return s.frames(1);
}

Outcome runKeyUp(Session& s, const Args& a) {
    // Let go whatever covers the game, so a key pressed before an ad does not stay down.
    s.platform().input.releaseKey(arrowOf(a));
    return s.frames(1);
}

}  // namespace

std::vector<Verb> keyCommands() {
    return {
        {.name = "keydown",
         .min = 1,
         .max = 1,
         .usage = "left|right",
         .help = "an arrow key goes down and stays down until keyup; one frame",
         .check = checkArrow,
         .run = runKeyDown},
        {.name = "keyup",
         .min = 1,
         .max = 1,
         .usage = "left|right",
         .help = "the arrow key is let go; one frame",
         .check = checkArrow,
         .run = runKeyUp},
    };
}

}  // namespace sim
