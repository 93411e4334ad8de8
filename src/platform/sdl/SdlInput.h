#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Services.h"
#include "platform/common/Contacts.h"

namespace plat {

// Touches, the left mouse button, keys and the wheel from SDL events, as contacts (platform/common/Contacts.h).
// Positions are design-frame pixels, converted through the letterbox.
class SdlInput : public Contacts {
public:
    explicit SdlInput(const eng::Screen& screen) : screen_(screen) {}

    // The window's size in the units of its mouse events.
    void setWindowSize(int width, int height);
    // Where Space and Enter tap, in design-frame pixels, or none when they do nothing now; by default the
    // centre of the screen.
    void setTapPoint(std::function<std::optional<eng::Vec2>()> where) { tapPoint_ = std::move(where); }
    // Escape, and a phone's Back key.
    static bool isBackKey(const SDL_Keysym& k);
    // Takes an event; false when it is not input.
    bool handle(const SDL_Event& e);
    // SDL's own text input follows the game's: off until the game asks for text.
    void startTextEntry(std::string_view question, std::string_view current) override;
    void stopTextEntry() override;

private:
    eng::Vec2 toFrame(float windowX, float windowY) const;
    std::optional<eng::Vec2> tapPoint() const;

    const eng::Screen& screen_;
    std::function<std::optional<eng::Vec2>()> tapPoint_;
    float windowW_ = 1280, windowH_ = 720;
};

}  // namespace plat
