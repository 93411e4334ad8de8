#pragma once
#include "platform/headless/HeadlessScreen.h"

namespace plat {

// On a desktop the window's shape is the device orientation: taller than wide is portrait, anything else
// landscape-left. Following the device within the allowed rotations, and locks, work as on any device, so
// this is the scripted screen turned by the window instead of a script.
class WindowScreen : public HeadlessScreen {
public:
    void fitWindow(int width, int height) {
        turnDevice(height > width ? eng::Orientation::Portrait : eng::Orientation::LandscapeLeft);
    }
};

}  // namespace plat
