/*
 * Keeps the pointer flags and the single touch in step as the script presses, moves and releases,
 * until endFrame drops what lasts one frame.
 */
#include "HeadlessInput.h"

namespace plat {

void HeadlessInput::syncTouch(eng::TouchPhase phase) {
    touches_.clear();
    touches_.push_back({0, pos_, phase});
}

void HeadlessInput::pointerGoesDown(eng::Vec2 p) {
    pos_ = p;
    down_ = held_ = true;
    up_ = false;
    syncTouch(eng::TouchPhase::Began);
}

void HeadlessInput::pointerMoves(eng::Vec2 p) {
    pos_ = p;
    if (held_) syncTouch(eng::TouchPhase::Moved);
}

void HeadlessInput::pointerGoesUp() {
    if (!held_) return;
    held_ = false;
    down_ = false;
    up_ = true;
    syncTouch(eng::TouchPhase::Ended);
}

void HeadlessInput::endFrame() {
    down_ = false;
    up_ = false;
    back_ = false;
    resumed_ = false;
    // Held keys live on in keysDown_.
    keys_ = 0;
    wheel_ = {};
    text_.clear();
    erased_ = 0;
    done_ = false;
    // A resting finger still reports a touch.
    if (held_) syncTouch(eng::TouchPhase::Stationary);
    else touches_.clear();
}

}  // namespace plat
