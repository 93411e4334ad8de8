// The game sent to the background and brought back (the page hidden, the phone locked, another app or window
// in front), as the platform tells it: the frames away never run, and the next frame is the one it came back in.
#include "Session.h"
#include "VerbRows.h"

namespace sim {

namespace {
Outcome runBackground(Session& s, const Args&) {
    s.platform().input.comeBack();
    return Outcome::ok();
}
}  // namespace

std::vector<Verb> backgroundCommands() {
    return {
        {.name = "background",
         .usage = "",
         .help = "the game goes to the background and comes back: the next frame sees it come back (runs no frame)",
         .run = runBackground},
    };
}

}  // namespace sim
