/*
 * Remembers how the device is turned even while the screen is locked, so that going back to
 * auto-rotation or allowing more rotations catches up at once through follow().
 */
#include "DeviceScreen.h"

namespace plat {

using eng::Orientation;

void DeviceScreen::turnDevice(Orientation o) {
    device_ = o;
    follow();
}

void DeviceScreen::setOrientation(Orientation o) {
    if (o == Orientation::AutoRotation) {
        auto_ = true;
        follow();
        return;
    }
    // A lock is taken as given, without asking the allowed rotations.
    auto_ = false;
    screen_ = o;
}

void DeviceScreen::setAllowed(eng::AllowedRotations a) {
    allowed_ = a;
    follow();
}

void DeviceScreen::follow() {
    // Face-up and other flat positions leave the screen as it was.
    if (auto_ && allowed_.allows(device_)) screen_ = device_;
}

eng::Vec2 DeviceScreen::size() const {
    bool tall = screen_ == Orientation::Portrait || screen_ == Orientation::PortraitUpsideDown;
    return tall ? eng::Vec2{720, 1280} : eng::Vec2{1280, 720};
}

}  // namespace plat
