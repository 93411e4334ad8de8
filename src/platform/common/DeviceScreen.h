#pragma once
#include "engine/Services.h"

namespace plat {

// A device's screen: it follows the device's orientation as far as the allowed rotations let it, or stays
// where the game locked it. Who turns the device is the platform's: a script, or the window's shape.
class DeviceScreen : public eng::Screen {
public:
    eng::Orientation deviceOrientation() const override { return device_; }
    eng::Orientation orientation() const override { return screen_; }
    void setOrientation(eng::Orientation o) override;
    bool autoRotating() const override { return auto_; }
    eng::AllowedRotations allowed() const override { return allowed_; }
    void setAllowed(eng::AllowedRotations a) override;
    eng::Vec2 size() const override;

protected:
    void turnDevice(eng::Orientation o);

private:
    void follow();
    eng::Orientation device_ = eng::Orientation::LandscapeLeft;
    eng::Orientation screen_ = eng::Orientation::LandscapeLeft;
    bool auto_ = true;
    eng::AllowedRotations allowed_{};
};

}  // namespace plat
