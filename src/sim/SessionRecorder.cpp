#include "SessionRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Verbs.h"

namespace sim {

namespace {
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s(buf);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

SessionRecorder::~SessionRecorder() { finish(); }

bool SessionRecorder::open(const std::string& path, std::string* error) {
    out_ = std::fopen(path.c_str(), "w");
    if (!out_ && error) *error = "cannot write " + path;
    return out_ != nullptr;
}

void SessionRecorder::comment(const std::string& s) {
    if (!out_) return;
    std::fputs(("# " + s + "\n").c_str(), out_);
    // Someone may be waiting for the mark of a scene while nothing else is written.
    std::fflush(out_);
}

void SessionRecorder::line(std::string_view verb, const std::vector<std::string>& args) {
    if (!out_) return;
    std::string text = scriptLine(verb, args);
    // A line the runner would refuse is a fault of the recorder; the script says so instead of breaking.
    if (text.empty()) text = "# not recorded: " + std::string(verb);
    std::fputs(text.c_str(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);  // a session that ends badly still leaves its script
}

void SessionRecorder::start(uint32_t seed, const eng::DateTime& c, eng::Orientation device, bool interstitialFill,
                            bool rewardedFill) {
    char day[16], time[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", c.year, c.month, c.day);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", c.hour, c.minute, c.second);
    comment("A session recorded in the window; replay it with plovrin-sim.");
    line("seed", {std::to_string(seed)});
    line("runseeds", {std::to_string(seed)});
    line("clock", {day, time});
    device_ = device == eng::Orientation::AutoRotation ? eng::Orientation::LandscapeLeft : device;
    line("orientation", {std::string(eng::orientationName(device_))});
    line("ads", {"interstitial", interstitialFill ? "fill" : "nofill"});
    line("ads", {"rewarded", rewardedFill ? "fill" : "nofill"});
    line("launch");
}

void SessionRecorder::flushFrames() {
    // A long idle stretch is several lines: one line runs at most a million frames.
    constexpr long kMostFramesALine = 1000000;
    for (; pendingFrames_ > kMostFramesALine; pendingFrames_ -= kMostFramesALine)
        line("frames", {std::to_string(kMostFramesALine)});
    if (pendingFrames_ > 0) line("frames", {std::to_string(pendingFrames_)});
    pendingFrames_ = 0;
}

void SessionRecorder::frame(eng::Engine& engine, float dt, bool adEarned, bool adClosed) {
    if (!out_) return;
    // The runner plays frames of a microsecond at the least; a window frame of no measurable time is one.
    dt = std::max(dt, 1e-6f);
    if (std::fabs(dt - dt_) > 1e-7f) {
        flushFrames();
        line("dt", {num(dt)});
        dt_ = dt;
    }
    if (adEarned) {
        flushFrames();
        line("ads", {"earn"});
    }
    if (adClosed) {
        flushFrames();
        line("ads", {"close"});
    }
    // A comment at each new scene tells whoever watches the recording where the game is; a replay skips it.
    if (engine.activeScene() != scene_) {
        flushFrames();
        scene_ = engine.activeScene();
        comment("scene " + scene_);
    }
    eng::Orientation device = engine.screen().deviceOrientation();
    if (device != device_) {
        flushFrames();
        device_ = device;
        line("orientation", {std::string(eng::orientationName(device))});
    }
    eng::Input& in = engine.input();
    // Back from the background: it runs no frame of its own, so the line that follows runs this one.
    if (in.resumedFromBackground()) {
        flushFrames();
        line("background");
    }
    auto at = [&]() -> std::vector<std::string> {
        eng::Vec3 w = engine.screenToWorld(in.pointerPosition());
        return {num(w.x), num(w.y)};
    };
    // Each of these commands runs the frame it stands for.
    if (in.pointerDown()) {
        flushFrames();
        line("down", at());
    } else if (in.pointerUp()) {
        flushFrames();
        line("up");
    } else if (in.backPressed()) {
        flushFrames();
        line("back");
    } else if (in.pointerHeld() && !in.touches().empty() && in.touches()[0].phase == eng::TouchPhase::Moved) {
        flushFrames();
        line("drag", at());
    } else if (eng::Typed t = in.typed(); !t.text.empty() || t.erased > 0 || t.done) {
        // Typing that came in one frame takes a line, and a frame, for each part of it.
        flushFrames();
        for (int i = 0; i < t.erased; ++i) line("key", {"backspace"});
        if (!t.text.empty()) line("type", {std::string(t.text)});
        if (t.done) line("key", {"enter"});
    } else if (in.keyHeld(eng::Key::Left) != leftHeld_) {
        flushFrames();
        leftHeld_ = !leftHeld_;
        line(leftHeld_ ? "keydown" : "keyup", {"left"});
    } else if (in.keyHeld(eng::Key::Right) != rightHeld_) {
        flushFrames();
        rightHeld_ = !rightHeld_;
        line(rightHeld_ ? "keydown" : "keyup", {"right"});
    } else {
        ++pendingFrames_;
    }
}

void SessionRecorder::finish() {
    if (!out_) return;
    flushFrames();
    std::fclose(out_);
    out_ = nullptr;
}

}  // namespace sim
