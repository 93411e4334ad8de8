#pragma once
#include <functional>
#include <vector>

#include "engine/Services.h"

namespace plat {

// Pointers (each finger, the mouse) and keys from the page. Contact 0 is the primary pointer; positions are
// design-frame pixels. Events are applied a frame at a time and a contact changes edge at most once a frame,
// so a press and a release that arrive together show as a down frame followed by an up frame.
class WebInput : public eng::Input {
public:
    enum class Edge : uint8_t { Down, Move, Up };

    // A pointer event at a design-frame point; `pointer` is the page's pointer id.
    void pointer(int pointer, Edge edge, eng::Vec2 position);
    void back() { ++backQueued_; }
    // Space and Enter: a tap where `tapPoint` says.
    void tapKey();
    void setTapPoint(std::function<eng::Vec2()> where) { tapPoint_ = std::move(where); }
    // Lets go of every contact, as when the page is hidden with a finger down.
    void releaseAll();

    void beginFrame();
    void endFrame();

    const std::vector<eng::Touch>& touches() const override { return touches_; }
    bool pointerDown() const override;
    bool pointerHeld() const override;
    bool pointerUp() const override;
    eng::Vec2 pointerPosition() const override { return position_; }
    bool backPressed() const override { return back_; }

private:
    static constexpr int kKeyPointer = -1;
    struct Pending {
        int pointer;
        Edge edge;
        eng::Vec2 position;
    };
    struct Contact {
        int pointer;
        eng::Touch touch;
        bool changedEdge = false;
    };
    bool apply(const Pending& p);
    Contact* find(int pointer);
    const Contact* primary() const;
    int freeId() const;

    std::function<eng::Vec2()> tapPoint_;
    std::vector<Pending> queue_;
    std::vector<Contact> contacts_;
    std::vector<eng::Touch> touches_;
    eng::Vec2 position_;
    int backQueued_ = 0;
    bool back_ = false;
};

}  // namespace plat
