/*
 * Turns SDL events into the contacts, keys, text and wheel turns that the Contacts base queues for
 * the game. handle sorts each event by type and brings pointer positions from window units to the
 * design frame through toFrame, so setWindowSize has to follow each resize. Key presses take one
 * of two paths, depending on whether the game is asking for text.
 */
#include "SdlInput.h"

#include <algorithm>
#include <limits>

#include "platform/common/Letterbox.h"

namespace plat {

namespace {
// Contacts are told apart by a device and finger pair; these two extreme values keep the mouse and
// the tap keys apart from each other and from touch devices.
constexpr int64_t kMouseDevice = std::numeric_limits<int64_t>::min();
constexpr int64_t kKeysDevice = kMouseDevice + 1;

bool isTapKey(const SDL_Keysym& k) { return k.sym == SDLK_SPACE || k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER; }

// The arrow keys the game reads, or none.
std::optional<eng::Key> arrow(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LEFT: return eng::Key::Left;
        case SDLK_RIGHT: return eng::Key::Right;
        default: return std::nullopt;
    }
}
}  // namespace

// The scancode is checked as well, so a Back key is still known when the layout gives it another
// keycode.
bool SdlInput::isBackKey(const SDL_Keysym& k) {
    return k.sym == SDLK_ESCAPE || k.sym == SDLK_AC_BACK || k.scancode == SDL_SCANCODE_AC_BACK;
}

void SdlInput::setWindowSize(int width, int height) {
    // At least 1 each way, so the letterbox is never fitted to an empty window.
    windowW_ = static_cast<float>(std::max(1, width));
    windowH_ = static_cast<float>(std::max(1, height));
}

eng::Vec2 SdlInput::toFrame(float windowX, float windowY) const {
    return Letterbox::fit(screen_.size(), windowW_, windowH_).toFrame({windowX, windowY});
}

void SdlInput::startTextEntry(std::string_view question, std::string_view current) {
    Contacts::startTextEntry(question, current);
    SDL_StartTextInput();
}

void SdlInput::stopTextEntry() {
    Contacts::stopTextEntry();
    SDL_StopTextInput();
}

std::optional<eng::Vec2> SdlInput::tapPoint() const {
    // An empty answer from the callback means no tap at all; the centre is used only when no
    // callback was set.
    if (tapPoint_) return tapPoint_();
    return screen_.size() * 0.5f;
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        // Mouse events SDL makes up from touches, and touches it makes up from the mouse, would count twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Ignored buttons still count as input, so the answer is true.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            queue({kMouseDevice, 0}, e.type == SDL_MOUSEBUTTONDOWN ? Edge::Down : Edge::Up,
                  toFrame(float(e.button.x), float(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            queue({kMouseDevice, 0}, Edge::Move, toFrame(float(e.motion.x), float(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            Edge edge = e.type == SDL_FINGERDOWN ? Edge::Down : e.type == SDL_FINGERUP ? Edge::Up : Edge::Move;
            // Finger positions come as fractions of the window: x 0.5 in a window 1280 wide is
            // 640.
            queue({e.tfinger.touchId, e.tfinger.fingerId}, edge,
                  toFrame(e.tfinger.x * windowW_, e.tfinger.y * windowH_));
            return true;
        }
        case SDL_TEXTINPUT: queueText(e.text.text); return true;
        case SDL_KEYDOWN:
            // While the game asks for text, Space arrives as text, Enter finishes and a held Backspace repeats.
            if (typing() && !isBackKey(e.key.keysym)) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) queueErase();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    if (!e.key.repeat) queueDone();
                } else if (!e.key.repeat && !isTapKey(e.key.keysym)) {
                    if (std::optional<eng::Key> k = arrow(e.key.keysym.sym)) queueKey(*k);
                }
                return true;
            }
            if (e.key.repeat) return true;
            if (isBackKey(e.key.keysym)) queueBack();
            if (std::optional<eng::Key> k = arrow(e.key.keysym.sym)) queueKey(*k);
            if (isTapKey(e.key.keysym))
                if (std::optional<eng::Vec2> at = tapPoint()) {
                    // Both edges are queued on the press and at the same point, so holding the key
                    // down is still one short tap and never a drag.
                    queue({kKeysDevice, 0}, Edge::Down, *at);
                    queue({kKeysDevice, 0}, Edge::Up, *at);
                }
            return true;
        case SDL_KEYUP:
            if (std::optional<eng::Key> k = arrow(e.key.keysym.sym)) queueKeyUp(*k);
            return true;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its amounts with the sign reversed; y of -1 is turned back
            // into 1 here.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            queueWheel({float(e.wheel.x) * flip, float(e.wheel.y) * flip});
            return true;
        }
        default: return false;
    }
}

}  // namespace plat
