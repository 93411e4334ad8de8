#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Services.h"

namespace plat {

// Touches, the left mouse button and keys from SDL events. Fingers and the mouse are contacts; the contact
// numbered 0 is the primary pointer. Positions are design-frame pixels, converted through the letterbox.
// Events are applied a frame at a time and a contact changes edge at most once a frame, so a press and
// release that arrive together show as a down frame followed by an up frame.
class SdlInput : public eng::Input {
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
    // Before the engine steps: what arrived since the last frame becomes this frame's input.
    void beginFrame();
    // After the engine stepped: what went down or moved is now held, what went up is gone.
    void endFrame();

    const std::vector<eng::Touch>& touches() const override { return touches_; }
    bool pointerDown() const override;
    bool pointerHeld() const override;
    bool pointerUp() const override;
    eng::Vec2 pointerPosition() const override { return pointer_; }
    bool backPressed() const override { return back_; }
    bool keyPressed(eng::Key k) const override { return (keys_ & bit(k)) != 0; }
    eng::Vec2 wheel() const override { return wheel_; }

private:
    static unsigned bit(eng::Key k) { return 1u << static_cast<unsigned>(k); }
    // Fingers are told apart by device and finger; the mouse and the keys have devices of their own.
    struct Source {
        int64_t device = 0, finger = 0;
        bool operator==(const Source&) const = default;
    };
    enum class Edge : uint8_t { Down, Move, Up };
    struct Pending {
        Source source;
        Edge edge;
        eng::Vec2 position;
    };
    struct Contact {
        Source source;
        eng::Touch touch;
        bool changedEdge = false;  // went down or up this frame
    };
    void queue(Source s, Edge edge, eng::Vec2 position);
    // False when the event has to wait for the next frame.
    bool apply(const Pending& p);
    Contact* find(Source s);
    const Contact* primary() const;
    int freeId() const;
    eng::Vec2 toFrame(float windowX, float windowY) const;
    std::optional<eng::Vec2> tapPoint() const;

    const eng::Screen& screen_;
    std::function<std::optional<eng::Vec2>()> tapPoint_;
    float windowW_ = 1280, windowH_ = 720;
    std::vector<Pending> queue_;
    std::vector<Contact> contacts_;
    std::vector<eng::Touch> touches_;
    eng::Vec2 pointer_;
    int backQueued_ = 0;
    bool back_ = false;
    // Keys that went down since the last frame, and the wheel turned since then.
    unsigned keysQueued_ = 0, keys_ = 0;
    eng::Vec2 wheelQueued_, wheel_;
};

}  // namespace plat
