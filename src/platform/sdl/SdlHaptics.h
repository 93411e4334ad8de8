#pragma once
#include <SDL.h>

#include "engine/Services.h"

namespace plat {

// A short rumble on the first haptic device that can rumble; nothing on machines without one.
class SdlHaptics : public eng::Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    void vibrate() override;
    bool available() const { return haptic_ != nullptr; }

private:
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace plat
