#pragma once
#include "engine/Services.h"

namespace plat {

// A device whose orientation the script turns; the screen follows as the allowed rotations let it.
class HeadlessScreen : public eng::Screen {
public:
    void turnDevice(eng::Orientation o);
    eng::Orientation deviceOrientation() const override { return device_; }
    eng::Orientation orientation() const override { return screen_; }
    void setOrientation(eng::Orientation o) override;
    bool autoRotating() const override { return auto_; }
    eng::AllowedRotations allowed() const override { return allowed_; }
    void setAllowed(eng::AllowedRotations a) override;
    eng::Vec2 size() const override;

private:
    void follow();
    eng::Orientation device_ = eng::Orientation::LandscapeLeft;
    eng::Orientation screen_ = eng::Orientation::LandscapeLeft;
    bool auto_ = true;
    eng::AllowedRotations allowed_{};
};

}  // namespace plat
