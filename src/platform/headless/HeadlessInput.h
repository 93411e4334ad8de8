#pragma once
#include <vector>

#include "engine/Services.h"

namespace plat {

// Input that a script sets for each frame: one primary pointer and the Back key.
class HeadlessInput : public eng::Input {
public:
    void pointerGoesDown(eng::Vec2 p);
    void pointerMoves(eng::Vec2 p);
    void pointerGoesUp();
    void pressBack() { back_ = true; }
    // After a frame: what went down or up is now just held or gone.
    void endFrame();

    const std::vector<eng::Touch>& touches() const override { return touches_; }
    bool pointerDown() const override { return down_; }
    bool pointerHeld() const override { return held_; }
    bool pointerUp() const override { return up_; }
    eng::Vec2 pointerPosition() const override { return pos_; }
    bool backPressed() const override { return back_; }

private:
    void syncTouch(eng::TouchPhase phase);
    std::vector<eng::Touch> touches_;
    eng::Vec2 pos_;
    bool down_ = false, held_ = false, up_ = false, back_ = false;
};

}  // namespace plat
