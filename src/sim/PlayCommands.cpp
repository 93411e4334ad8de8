// Commands that play: launching, scenes, frames and waits, touches, keys and calls of operations.
#include <optional>

#include "ArgChecks.h"
#include "Session.h"
#include "VerbRows.h"
#include "engine/Collider.h"
#include "scenes/Scenes.h"

namespace sim {

namespace {
// Marks the session launched, so that a later ensureLaunched does not start the game a second
// time. No frame runs here; the commands after it run them.
Outcome runLaunch(Session& s, const Args&) {
    launchGame(s.engine());
    s.markLaunched();
    return Outcome::ok();
}

// The name is tested before ensureLaunched, so a misspelt scene neither starts the game nor uses a
// frame.
Outcome runScene(Session& s, const Args& a) {
    if (!s.engine().hasScene(a[0])) return Outcome::error("unknown scene \"" + a[0] + "\"");
    s.ensureLaunched();
    s.engine().loadScene(a[0]);
    return s.frames(1);
}

// runLine calls this without the row's check, so the sign is tested again here. boundedWait
// divides by dt and would let a negative one pass: 1 s at -0.1 comes to -10 frames, under its
// limit, and runSeconds would then wait on a clock that does not move forward.
Outcome runDt(Session& s, const Args& a) {
    double v = num(a[0]);
    if (v <= 0) return Outcome::error("dt must be above 0");
    s.setDt(static_cast<float>(v));
    return Outcome::ok();
}

// A fraction is cut off by the cast, and 0 succeeds without running a frame.
Outcome runFrames(Session& s, const Args& a) {
    int n = static_cast<int>(num(a[0]));
    if (n < 0) return Outcome::error("frames must not be negative");
    return s.frames(n);
}

// Waits on the engine's clock instead of working out a frame count. boundedWait first refuses a
// wait that would take too many frames at the present dt.
Outcome runSeconds(Session& s, const Args& a) {
    if (auto r = s.boundedWait(num(a[0])); r.code) return r;
    // The 1e-9 absorbs rounding: a clock that lands a hair below the end would otherwise cost one
    // more frame. When each frame adds 0.5, a wait of 1 takes two frames and one of 1.2 takes
    // three, ending past the mark. A wait of 0 runs none.
    double until = s.engine().time() + num(a[0]) - 1e-9;
    while (s.engine().time() < until)
        if (auto r = s.frames(1); r.code) return r;
    return Outcome::ok();
}

// Takes the world point at z 0 and converts it when the command runs, so the same X and Y can give
// another screen point once the view has changed.
eng::Vec2 screenAt(Session& s, const Args& a) {
    return s.engine().worldToScreen({static_cast<float>(num(a[0])), static_cast<float>(num(a[1])), 0});
}

// A touch goes down for one frame and up for the next; an ad on screen takes it, as on a phone.
Outcome tapAt(Session& s, eng::Vec2 screen) {
    auto& input = s.platform().input;
    // The frame between the down and the up lets the game see them apart. The ad is asked about
    // again for the release, as that frame may have opened or closed one.
    if (!s.adCovers()) input.pointerGoesDown(screen);
    if (auto r = s.frames(1); r.code) return r;
    if (!s.adCovers()) input.pointerGoesUp();
    return s.frames(1);
}

Outcome runTap(Session& s, const Args& a) { return tapAt(s, screenAt(s, a)); }

// Ends in tapAt, so it costs two frames and follows the same ad rule as tap.
Outcome runTouch(Session& s, const Args& a) {
    eng::GameObject* obj = nullptr;
    if (auto r = s.object(a, 0, obj); r.code) return r;
    eng::Vec3 at = obj->position();
    // The collider's centre is preferred because a collider can sit away from its object's
    // position. Its z is set to 0, as in screenAt; without a collider the position keeps its own
    // z.
    if (auto* col = obj->get<eng::Collider>()) at = {col->worldCenter().x, col->worldCenter().y, 0};
    return tapAt(s, s.engine().worldToScreen(at));
}

// The touch stays down after this frame until an up command ends it, with drags between. Under an
// ad nothing is sent, but the frame still runs, so a script's frame count does not depend on ads.
Outcome runDown(Session& s, const Args& a) {
    if (!s.adCovers()) s.platform().input.pointerGoesDown(screenAt(s, a));
    return s.frames(1);
}

Outcome runDrag(Session& s, const Args& a) {
    if (!s.adCovers()) s.platform().input.pointerMoves(screenAt(s, a));
    return s.frames(1);
}

Outcome runUp(Session& s, const Args&) {
    if (!s.adCovers()) s.platform().input.pointerGoesUp();
    return s.frames(1);
}

// Exactly one of the two hears the key, and the frame after it lets the effect show before the
// next command.
Outcome runBack(Session& s, const Args&) {
    // On a phone the Back key closes the ad on screen; otherwise the game hears it.
    if (s.adCovers()) s.platform().ads.close();
    else s.platform().input.pressBack();
    return s.frames(1);
}

// Tries the cases in order: text entry, then Backspace, then the keys that tap, then the arrows.
// Space and Enter take two frames when they tap, while the other cases take one.
Outcome runKey(Session& s, const Args& a) {
    auto& input = s.platform().input;
    // While the game asks for text the keys type, as in the window.
    if (input.typing() && !s.adCovers()) {
        // The arrows are still sent as keys during text entry. The last branch takes any other
        // word for right, which holds because the row's check admits five words only.
        if (a[0] == "space") input.type(" ");
        else if (a[0] == "backspace") input.eraseTyped();
        else if (a[0] == "enter") input.finishTyped();
        else input.pressKey(a[0] == "left" ? eng::Key::Left : eng::Key::Right);
        return s.frames(1);
    }
    // Outside text entry Backspace has nothing to erase, but it uses its frame like the other
    // keys.
    if (a[0] == "backspace") return s.frames(1);
    if (a[0] == "space" || a[0] == "enter") {
        // Space taps as in the window: the road, unless the game refuses keys now.
        std::optional<eng::Vec2> at = s.adCovers() ? std::nullopt : keyTapPoint(s.engine());
        // An empty point stands for an ad on screen or for keyTapPoint giving none. It is worked
        // out once, so the release below is sent exactly when the press was, and two frames pass
        // either way.
        if (at) s.platform().input.pointerGoesDown(*at);
        if (auto r = s.frames(1); r.code) return r;
        if (at) s.platform().input.pointerGoesUp();
        return s.frames(1);
    }
    if (!s.adCovers()) s.platform().input.pressKey(a[0] == "left" ? eng::Key::Left : eng::Key::Right);
    return s.frames(1);
}

Outcome runWheel(Session& s, const Args& a) {
    if (!s.adCovers()) s.platform().input.turnWheel({static_cast<float>(num(a[0])), static_cast<float>(num(a[1]))});
    return s.frames(1);
}

Outcome runInvoke(Session& s, const Args& a) {
    eng::GameObject* obj = nullptr;
    if (auto r = s.object(a, 0, obj); r.code) return r;
    // A false from sendMessage becomes an error, so a mistyped operation stops the script instead
    // of passing unnoticed.
    if (!obj->sendMessage(a[1])) return Outcome::error("no operation " + a[1] + " on \"" + obj->name() + "\"");
    // No frame runs here, so frames() cannot pick up an error of the random source. Without this
    // call it would surface at a later command and be blamed on that line.
    return s.randomError();
}

// Shared by the commands that take a pair of coordinates or amounts; the range covers each
// argument given.
std::string checkPoint(const Args& a) { return needNumbers(a, 0, a.size()); }
}  // namespace

// A check sees the arguments alone, without a session, so what depends on the running game, such
// as whether a scene or an object exists, is left to the run functions.
std::vector<Verb> playCommands() {
    return {
        {.name = "launch",
         .usage = "",
         .help = "start the game as a fresh process would (the splash scene)",
         .run = runLaunch},
        {.name = "scene",
         .min = 1,
         .max = 1,
         .usage = "NAME",
         .help = "load scene NAME at the end of the next frame and run that frame",
         .run = runScene},
        {.name = "dt",
         .min = 1,
         .max = 1,
         .usage = "SECONDS",
         .help = "frame time of the following frames (default 1/60)",
         .check = [](const Args& a) { return needInRange(a[0], kMinDt, kMaxDt, "dt"); },
         .run = runDt},
        {.name = "frames",
         .min = 1,
         .max = 1,
         .usage = "N",
         .help = "run N frames",
         .check = [](const Args& a) { return needInRange(a[0], 0, kMaxFrames, "frames", true); },
         .run = runFrames},
        {.name = "seconds",
         .min = 1,
         .max = 1,
         .usage = "S",
         .help = "run frames until S seconds of frame time have passed",
         .check = [](const Args& a) { return needInRange(a[0], 0, kMaxSeconds, "seconds"); },
         .run = runSeconds},
        {.name = "tap",
         .min = 2,
         .max = 2,
         .usage = "X Y",
         .help = "a touch down and up at the screen point showing world (X, Y); two frames",
         .check = checkPoint,
         .run = runTap},
        {.name = "touch",
         .min = 1,
         .max = 1,
         .usage = "OBJECT",
         .help = "tap at the centre of OBJECT's collider (or its position)",
         .objects = 1,
         .run = runTouch},
        {.name = "down",
         .min = 2,
         .max = 2,
         .usage = "X Y",
         .help = "a touch goes down; one frame",
         .check = checkPoint,
         .run = runDown},
        {.name = "drag",
         .min = 2,
         .max = 2,
         .usage = "X Y",
         .help = "the touch moves; one frame",
         .check = checkPoint,
         .run = runDrag},
        {.name = "up", .usage = "", .help = "the touch goes up; one frame", .run = runUp},
        {.name = "back",
         .usage = "",
         .help = "the Back key goes down (it closes an ad on screen); one frame",
         .run = runBack},
        {.name = "key",
         .min = 1,
         .max = 1,
         .usage = "left|right|space|enter|backspace",
         .help = "a desktop key: an arrow, or Space or Enter as the window turns them into a tap; while the game "
                 "asks for text, Space types a blank, Backspace takes a character back and Enter finishes",
         .check =
             [](const Args& a) {
                 // runKey relies on this list: a word let through beyond these would be pressed as
                 // the right arrow.
                 return oneOf(a[0], {"left", "right", "space", "enter", "backspace"}, "key");
             },
         .run = runKey},
        {.name = "wheel",
         .min = 2,
         .max = 2,
         .usage = "DX DY",
         .help = "the mouse wheel turns (y away from the user); one frame",
         .check = checkPoint,
         .run = runWheel},
        {.name = "invoke",
         .min = 2,
         .max = 2,
         .usage = "OBJECT OPERATION",
         .help = "call an operation by name on OBJECT, as a delayed call with no delay would",
         .objects = 1,
         .run = runInvoke},
    };
}

}  // namespace sim
