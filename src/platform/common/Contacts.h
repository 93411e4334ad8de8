#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace plat {

// The touches of a device that hears pointers as events: each finger and the mouse is a contact, and the
// contact numbered 0 is the primary pointer. Events are queued as they come and applied a frame at a time;
// a contact changes edge at most once a frame, so a press and a release that arrive together show as a down
// frame followed by an up frame. Positions are design-frame pixels. Back, the arrow keys, the wheel and typed
// text are taken a frame at a time too.
class Contacts : public eng::Input {
public:
    // Before the engine steps: what arrived since the last frame becomes this frame's input.
    void beginFrame();
    // After the engine stepped: what went down or moved is now held, what went up is gone.
    void endFrame();
    // Lets go of every contact, as when the page is hidden with a finger down.
    void releaseAll();
    // The game is back from the background; the next frame says so.
    void cameBack() { resumedQueued_ = true; }

    const std::vector<eng::Touch>& touches() const override { return touches_; }
    bool pointerDown() const override;
    bool pointerHeld() const override;
    bool pointerUp() const override;
    eng::Vec2 pointerPosition() const override { return pointer_; }
    bool backPressed() const override { return back_; }
    bool keyPressed(eng::Key k) const override { return (keys_ & bit(k)) != 0; }
    bool keyHeld(eng::Key k) const override { return (keysHeld_ & bit(k)) != 0; }
    eng::Vec2 wheel() const override { return wheel_; }
    bool resumedFromBackground() const override { return resumed_; }
    void startTextEntry(std::string_view question, std::string_view current) override;
    void stopTextEntry() override;
    eng::Typed typed() const override { return {text_, erased_, done_}; }
    bool typing() const { return typing_; }

protected:
    // Fingers are told apart by device and finger; the mouse and the keys have devices of their own.
    struct Source {
        int64_t device = 0, finger = 0;
        bool operator==(const Source&) const = default;
    };
    enum class Edge : uint8_t { Down, Move, Up };
    void queue(Source s, Edge edge, eng::Vec2 position);
    void queueBack() { ++backQueued_; }
    void queueKey(eng::Key k) {
        keysQueued_ |= bit(k);
        keysDown_ |= bit(k);
    }
    void queueKeyUp(eng::Key k) { keysDown_ &= ~bit(k); }
    void queueWheel(eng::Vec2 steps) { wheelQueued_ = wheelQueued_ + steps; }
    // Typing counts only while text entry is on. A Backspace takes back text still waiting for its frame.
    void queueText(std::string_view text);
    void queueErase();
    void queueDone();

private:
    static unsigned bit(eng::Key k) { return 1u << static_cast<unsigned>(k); }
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
    // False when the event has to wait for the next frame.
    bool apply(const Pending& p);
    Contact* find(Source s);
    const Contact* primary() const;
    int freeId() const;

    std::vector<Pending> queue_;
    std::vector<Contact> contacts_;
    std::vector<eng::Touch> touches_;
    eng::Vec2 pointer_;
    int backQueued_ = 0;
    bool back_ = false;
    // Keys that went down since the last frame, and the wheel turned since then.
    unsigned keysQueued_ = 0, keys_ = 0;
    // Keys down now, and those held in this frame: a key pressed and let go between two frames is held for one.
    unsigned keysDown_ = 0, keysHeld_ = 0;
    eng::Vec2 wheelQueued_, wheel_;
    bool resumedQueued_ = false, resumed_ = false;
    bool typing_ = false;
    std::string textQueued_, text_;
    int erasedQueued_ = 0, erased_ = 0;
    bool doneQueued_ = false, done_ = false;
};

}  // namespace plat
