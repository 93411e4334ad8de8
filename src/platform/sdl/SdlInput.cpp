#include "SdlInput.h"

#include <algorithm>
#include <limits>

#include "Letterbox.h"

namespace plat {

namespace {
constexpr int64_t kMouseDevice = std::numeric_limits<int64_t>::min();
constexpr int64_t kKeysDevice = kMouseDevice + 1;

bool isTapKey(const SDL_Keysym& k) { return k.sym == SDLK_SPACE || k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER; }

// The arrow keys, or none.
int arrowBit(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LEFT: return 1 << static_cast<int>(eng::Key::Left);
        case SDLK_RIGHT: return 1 << static_cast<int>(eng::Key::Right);
        default: return 0;
    }
}
}  // namespace

bool SdlInput::isBackKey(const SDL_Keysym& k) {
    return k.sym == SDLK_ESCAPE || k.sym == SDLK_AC_BACK || k.scancode == SDL_SCANCODE_AC_BACK;
}

void SdlInput::setWindowSize(int width, int height) {
    windowW_ = static_cast<float>(std::max(1, width));
    windowH_ = static_cast<float>(std::max(1, height));
}

eng::Vec2 SdlInput::toFrame(float windowX, float windowY) const {
    return Letterbox::fit(screen_.size(), windowW_, windowH_).toFrame({windowX, windowY});
}

std::optional<eng::Vec2> SdlInput::tapPoint() const {
    if (tapPoint_) return tapPoint_();
    return screen_.size() * 0.5f;
}

void SdlInput::queue(Source s, Edge edge, eng::Vec2 position) {
    // Only the last of a run of moves matters.
    if (edge == Edge::Move && !queue_.empty() && queue_.back().edge == Edge::Move && queue_.back().source == s) {
        queue_.back().position = position;
        return;
    }
    queue_.push_back({s, edge, position});
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        // Mouse events SDL makes up from touches, and touches it makes up from the mouse, would count twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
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
            queue({e.tfinger.touchId, e.tfinger.fingerId}, edge, toFrame(e.tfinger.x * windowW_, e.tfinger.y * windowH_));
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) return true;
            if (isBackKey(e.key.keysym)) ++backQueued_;
            keysQueued_ |= static_cast<unsigned>(arrowBit(e.key.keysym.sym));
            if (isTapKey(e.key.keysym))
                if (std::optional<eng::Vec2> at = tapPoint()) {
                    queue({kKeysDevice, 0}, Edge::Down, *at);
                    queue({kKeysDevice, 0}, Edge::Up, *at);
                }
            return true;
        case SDL_KEYUP:
            return true;
        case SDL_MOUSEWHEEL: {
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            wheelQueued_ = wheelQueued_ + eng::Vec2{float(e.wheel.x) * flip, float(e.wheel.y) * flip};
            return true;
        }
        default:
            return false;
    }
}

SdlInput::Contact* SdlInput::find(Source s) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.source == s; });
    return it == contacts_.end() ? nullptr : &*it;
}

const SdlInput::Contact* SdlInput::primary() const {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.touch.id == 0; });
    return it == contacts_.end() ? nullptr : &*it;
}

int SdlInput::freeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.touch.id == id; }))
            return id;
}

bool SdlInput::apply(const Pending& p) {
    Contact* c = find(p.source);
    switch (p.edge) {
        case Edge::Down:
            if (c) return !c->changedEdge;  // already down: a repeat, or a new press after this frame's release
            contacts_.push_back({p.source, {freeId(), p.position, eng::TouchPhase::Began}, true});
            return true;
        case Edge::Move:
            if (c && c->touch.phase != eng::TouchPhase::Ended) {
                c->touch.position = p.position;
                if (c->touch.phase == eng::TouchPhase::Stationary) c->touch.phase = eng::TouchPhase::Moved;
            }
            return true;
        case Edge::Up:
            if (!c) return true;
            if (c->changedEdge) return false;
            c->touch.position = p.position;
            c->touch.phase = eng::TouchPhase::Ended;
            c->changedEdge = true;
            return true;
    }
    return true;
}

void SdlInput::beginFrame() {
    size_t applied = 0;
    while (applied < queue_.size() && apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

    touches_.clear();
    for (const Contact& c : contacts_) touches_.push_back(c.touch);
    if (const Contact* p = primary()) pointer_ = p->touch.position;

    back_ = backQueued_ > 0;
    if (back_) --backQueued_;
    keys_ = keysQueued_;
    keysQueued_ = 0;
    wheel_ = wheelQueued_;
    wheelQueued_ = {};
}

void SdlInput::endFrame() {
    std::erase_if(contacts_, [](const Contact& c) { return c.touch.phase == eng::TouchPhase::Ended; });
    for (Contact& c : contacts_) {
        c.touch.phase = eng::TouchPhase::Stationary;
        c.changedEdge = false;
    }
    back_ = false;
    keys_ = 0;
    wheel_ = {};
}

bool SdlInput::pointerDown() const {
    const Contact* p = primary();
    return p && p->touch.phase == eng::TouchPhase::Began;
}

bool SdlInput::pointerHeld() const {
    const Contact* p = primary();
    return p && p->touch.phase != eng::TouchPhase::Ended;
}

bool SdlInput::pointerUp() const {
    const Contact* p = primary();
    return p && p->touch.phase == eng::TouchPhase::Ended;
}

}  // namespace plat
