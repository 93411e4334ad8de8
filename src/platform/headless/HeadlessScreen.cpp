/*
 * Works out the screen's orientation from the device's turn, the allowed rotations and the
 * auto-rotation flag. A fixed orientation ignores the first two; going back to auto-rotation takes
 * up the device's present turn at once if it is allowed.
 */
#include "HeadlessScreen.h"

namespace plat {

using eng::Orientation;

void HeadlessScreen::turnDevice(Orientation o) {
    device_ = o;
    follow();
}

void HeadlessScreen::setOrientation(Orientation o) {
    if (o == Orientation::AutoRotation) {
        auto_ = true;
        follow();
        return;
    }
    auto_ = false;
    screen_ = o;
}

void HeadlessScreen::setAllowed(eng::AllowedRotations a) {
    allowed_ = a;
    follow();
}

void HeadlessScreen::follow() {
    // Face-up and other flat positions leave the screen as it was.
    if (auto_ && allowed_.allows(device_)) screen_ = device_;
}

eng::Vec2 HeadlessScreen::size() const {
    bool tall = screen_ == Orientation::Portrait || screen_ == Orientation::PortraitUpsideDown;
    return tall ? eng::Vec2{720, 1280} : eng::Vec2{1280, 720};
}

}  // namespace plat
