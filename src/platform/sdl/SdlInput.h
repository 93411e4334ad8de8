#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Services.h"
#include "platform/common/Contacts.h"

namespace plat {

// Touches, the left mouse button and keys from SDL events, as contacts (platform/common/Contacts.h).
// Positions are design-frame pixels, converted through the letterbox.
class SdlInput : public Contacts {
public:
    explicit SdlInput(const eng::Screen& screen) : screen_(screen) {}

    // The window's size in the units of its mouse events.
    void setWindowSize(int width, int height);
    // Where Space and Enter tap, in design-frame pixels; by default the centre of the screen.
    void setTapPoint(std::function<eng::Vec2()> where) { tapPoint_ = std::move(where); }
    // Takes an event; false when it is not input.
    bool handle(const SDL_Event& e);

private:
    eng::Vec2 toFrame(float windowX, float windowY) const;
    eng::Vec2 tapPoint() const;

    const eng::Screen& screen_;
    std::function<eng::Vec2()> tapPoint_;
    float windowW_ = 1280, windowH_ = 720;
};

}  // namespace plat
