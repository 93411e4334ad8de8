#pragma once
#include "platform/common/DeviceScreen.h"

namespace plat {

// The window's shape (the page's, in a browser) is the device orientation: taller than wide is portrait,
// anything else landscape-left. Following the device within the allowed rotations, and locks, work as on any
// device, so this is the device's screen turned by the window instead of a script.
class WindowScreen : public DeviceScreen {
public:
    void fitWindow(int width, int height) {
        turnDevice(height > width ? eng::Orientation::Portrait : eng::Orientation::LandscapeLeft);
    }
};

}  // namespace plat
