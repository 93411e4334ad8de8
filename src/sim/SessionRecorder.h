#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace sim {

// Writes a window session as a scenario script: the seed and clock it started with, then every frame's time,
// touch, Back key, device turn and ad close, so the scenario runner replays it to the same state. Every line
// goes through the verb table (Verbs.h), so the recorder cannot write a line the runner refuses.
class SessionRecorder {
public:
    SessionRecorder() = default;
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    bool open(const std::string& path, std::string* error);
    bool active() const { return out_ != nullptr; }
    // Before the launch: how the session starts.
    void start(uint32_t seed, const eng::DateTime& clock, eng::Orientation device, bool interstitialFill,
               bool rewardedFill);
    // Once per frame, after the frame's input is in and before the engine steps; `adClosed`/`adEarned` say the
    // player closed an ad or earned its reward since the last frame.
    void frame(eng::Engine& engine, float dt, bool adEarned, bool adClosed);
    void finish();

private:
    void comment(const std::string& s);
    void line(std::string_view verb, const std::vector<std::string>& args = {});
    void flushFrames();
    std::FILE* out_ = nullptr;
    float dt_ = -1;
    long pendingFrames_ = 0;
    std::string scene_;
    eng::Orientation device_ = eng::Orientation::LandscapeLeft;
    // The arrows as the script has them held; a change the frame had no line for goes into the next.
    bool leftHeld_ = false, rightHeld_ = false;
};

}  // namespace sim
