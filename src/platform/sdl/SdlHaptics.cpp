/*
 * Looks through the haptic devices at construction, keeps the first that can rumble open until
 * destruction, and plays one fixed rumble on it per call.
 */
#include "SdlHaptics.h"

namespace plat {

namespace {
constexpr float kStrength = 0.75f;
constexpr Uint32 kMilliseconds = 250;
}  // namespace

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        // Setting haptic_ also ends the loop; a device that fails either check is closed before
        // the next is tried.
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) haptic_ = h;
        else if (h) SDL_HapticClose(h);
    }
}

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::vibrate() {
    if (haptic_) SDL_HapticRumblePlay(haptic_, kStrength, kMilliseconds);
}

}  // namespace plat
