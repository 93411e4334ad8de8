#pragma once
#include <string>
#include <vector>

#include "engine/Services.h"

namespace plat {

// Input that a script sets for each frame: one primary pointer, the Back key, the arrow keys, the wheel and,
// while the game asks for text, what is typed.
class HeadlessInput : public eng::Input {
public:
    void pointerGoesDown(eng::Vec2 p);
    void pointerMoves(eng::Vec2 p);
    void pointerGoesUp();
    void pressBack() { back_ = true; }
    void pressKey(eng::Key k) { keys_ |= bit(k); }
    // A key that stays down until let go; it goes down in the next frame.
    void holdKey(eng::Key k) {
        keys_ |= bit(k);
        keysDown_ |= bit(k);
    }
    void releaseKey(eng::Key k) { keysDown_ &= ~bit(k); }
    void turnWheel(eng::Vec2 steps) { wheel_ = wheel_ + steps; }
    void type(std::string_view text) { text_ += text; }
    void eraseTyped() { ++erased_; }
    void finishTyped() { done_ = true; }
    bool typing() const { return typing_; }
    // Back from the background in the next frame.
    void comeBack() { resumed_ = true; }
    // After a frame: what went down or up is now just held or gone.
    void endFrame();

    const std::vector<eng::Touch>& touches() const override { return touches_; }
    bool pointerDown() const override { return down_; }
    bool pointerHeld() const override { return held_; }
    bool pointerUp() const override { return up_; }
    eng::Vec2 pointerPosition() const override { return pos_; }
    bool backPressed() const override { return back_; }
    bool keyPressed(eng::Key k) const override { return (keys_ & bit(k)) != 0; }
    bool keyHeld(eng::Key k) const override { return ((keys_ | keysDown_) & bit(k)) != 0; }
    eng::Vec2 wheel() const override { return wheel_; }
    bool resumedFromBackground() const override { return resumed_; }
    void startTextEntry(std::string_view, std::string_view) override { typing_ = true; }
    void stopTextEntry() override { typing_ = false; }
    eng::Typed typed() const override { return {text_, erased_, done_}; }

private:
    static unsigned bit(eng::Key k) { return 1u << static_cast<unsigned>(k); }
    void syncTouch(eng::TouchPhase phase);
    std::vector<eng::Touch> touches_;
    eng::Vec2 pos_;
    bool down_ = false, held_ = false, up_ = false, back_ = false, resumed_ = false;
    unsigned keys_ = 0, keysDown_ = 0;
    eng::Vec2 wheel_;
    bool typing_ = false, done_ = false;
    std::string text_;
    int erased_ = 0;
};

}  // namespace plat
