// Typing into the box the game opens when it asks for text (a name), as a keyboard or a phone's box would.
#include "Session.h"
#include "VerbRows.h"

namespace sim {

namespace {
Outcome runType(Session& s, const Args& a) {
    auto& input = s.platform().input;
    // Text typed with no box open goes nowhere on a device; in a script it is a mistake worth naming.
    if (!input.typing()) return Outcome::error("the game is not asking for text now");
    input.type(a[0]);
    return s.frames(1);
}
}  // namespace

std::vector<Verb> typingCommands() {
    return {
        {.name = "type",
         .min = 1,
         .max = 1,
         .usage = "TEXT",
         .help = "the player types TEXT (quoted, it may hold blanks) into the box the game opened; one frame. "
                 "\"key backspace\" takes a character back and \"key enter\" finishes",
         .run = runType},
    };
}

}  // namespace sim
