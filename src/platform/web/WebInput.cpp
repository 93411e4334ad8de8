#include "WebInput.h"

#include <algorithm>

namespace plat {

void WebInput::pointer(int pointer, Edge edge, eng::Vec2 position) {
    // Only the last of a run of moves matters.
    if (edge == Edge::Move && !queue_.empty() && queue_.back().edge == Edge::Move && queue_.back().pointer == pointer) {
        queue_.back().position = position;
        return;
    }
    queue_.push_back({pointer, edge, position});
}

void WebInput::tapKey() {
    eng::Vec2 at = tapPoint_ ? tapPoint_() : eng::Vec2{};
    pointer(kKeyPointer, Edge::Down, at);
    pointer(kKeyPointer, Edge::Up, at);
}

void WebInput::releaseAll() {
    for (const Contact& c : contacts_) pointer(c.pointer, Edge::Up, c.touch.position);
}

WebInput::Contact* WebInput::find(int pointer) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.pointer == pointer; });
    return it == contacts_.end() ? nullptr : &*it;
}

const WebInput::Contact* WebInput::primary() const {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.touch.id == 0; });
    return it == contacts_.end() ? nullptr : &*it;
}

int WebInput::freeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.touch.id == id; })) return id;
}

bool WebInput::apply(const Pending& p) {
    Contact* c = find(p.pointer);
    switch (p.edge) {
        case Edge::Down:
            if (c) return !c->changedEdge;
            contacts_.push_back({p.pointer, {freeId(), p.position, eng::TouchPhase::Began}, true});
            return true;
        case Edge::Move:
            if (c && c->touch.phase != eng::TouchPhase::Ended) {
                c->touch.position = p.position;
                if (c->touch.phase == eng::TouchPhase::Stationary) c->touch.phase = eng::TouchPhase::Moved;
            }
            return true;
        case Edge::Up:
            if (!c) return true;
            if (c->changedEdge) return false;  // went down this frame: up the next
            c->touch.position = p.position;
            c->touch.phase = eng::TouchPhase::Ended;
            c->changedEdge = true;
            return true;
    }
    return true;
}

void WebInput::beginFrame() {
    size_t applied = 0;
    while (applied < queue_.size() && apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
    touches_.clear();
    for (const Contact& c : contacts_) touches_.push_back(c.touch);
    if (const Contact* p = primary()) position_ = p->touch.position;
    back_ = backQueued_ > 0;
    if (back_) --backQueued_;
}

void WebInput::endFrame() {
    std::erase_if(contacts_, [](const Contact& c) { return c.touch.phase == eng::TouchPhase::Ended; });
    for (Contact& c : contacts_) {
        c.touch.phase = eng::TouchPhase::Stationary;
        c.changedEdge = false;
    }
    back_ = false;
}

bool WebInput::pointerDown() const {
    const Contact* p = primary();
    return p && p->touch.phase == eng::TouchPhase::Began;
}

bool WebInput::pointerHeld() const {
    const Contact* p = primary();
    return p && p->touch.phase != eng::TouchPhase::Ended;
}

bool WebInput::pointerUp() const {
    const Contact* p = primary();
    return p && p->touch.phase == eng::TouchPhase::Ended;
}

}  // namespace plat
