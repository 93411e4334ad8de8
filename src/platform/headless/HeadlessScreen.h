#pragma once
#include "platform/common/DeviceScreen.h"

namespace plat {

// A device whose orientation the script turns; the screen follows as the allowed rotations let it.
class HeadlessScreen : public DeviceScreen {
public:
    using DeviceScreen::turnDevice;
};

}  // namespace plat
