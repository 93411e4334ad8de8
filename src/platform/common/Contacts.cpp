/*
 * Turns input that arrives at any time into a state that holds still for a frame. queue collects
 * edges, beginFrame applies as many as fit and publishes the touches, the pointer queries read the
 * contacts, and endFrame drops the ended ones and ages the rest. A contact takes one press or
 * release a frame, kept by changedEdge, so a quick tap is down in one frame and up in the next. An
 * edge that does not fit holds back all edges behind it, which keeps their order.
 */
#include "Contacts.h"

#include <algorithm>

namespace plat {

void Contacts::queue(Source s, Edge edge, eng::Vec2 position) {
    // Only the last of a run of moves matters.
    if (edge == Edge::Move && !queue_.empty() && queue_.back().edge == Edge::Move && queue_.back().source == s) {
        // Only the newest entry is merged into, so a move never jumps ahead of a press or release
        // queued before it.
        queue_.back().position = position;
        return;
    }
    queue_.push_back({s, edge, position});
}

Contacts::Contact* Contacts::find(Source s) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.source == s; });
    return it == contacts_.end() ? nullptr : &*it;
}

// When touch 0 lifts, fingers still down keep their ids, so there is no primary until a new
// contact takes 0.
const Contacts::Contact* Contacts::primary() const {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.touch.id == 0; });
    return it == contacts_.end() ? nullptr : &*it;
}

int Contacts::freeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.touch.id == id; }))
            return id;
}

bool Contacts::apply(const Pending& p) {
    Contact* c = find(p.source);
    switch (p.edge) {
        case Edge::Down:
            if (c) return !c->changedEdge;  // already down: a repeat, or a new press after this frame's release
            // Marked as changed, so a release queued behind this press waits for the next frame.
            contacts_.push_back({p.source, {freeId(), p.position, eng::TouchPhase::Began}, true});
            return true;
        case Edge::Move:
            if (c && c->touch.phase != eng::TouchPhase::Ended) {
                c->touch.position = p.position;
                // A contact that began this frame stays Began although its position moves, or the
                // press would go unseen.
                if (c->touch.phase == eng::TouchPhase::Stationary) c->touch.phase = eng::TouchPhase::Moved;
            }
            return true;
        case Edge::Up:
            // A release without a contact is used up here, so it cannot block the queue.
            if (!c) return true;
            if (c->changedEdge) return false;
            c->touch.position = p.position;
            c->touch.phase = eng::TouchPhase::Ended;
            c->changedEdge = true;
            return true;
    }
    return true;
}

void Contacts::beginFrame() {
    size_t applied = 0;
    while (applied < queue_.size() && apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

    touches_.clear();
    for (const Contact& c : contacts_) touches_.push_back(c.touch);
    if (const Contact* p = primary()) pointer_ = p->touch.position;

    // Back presses are handed out one a frame, while queued keys and wheel steps are taken over
    // together.
    back_ = backQueued_ > 0;
    if (back_) --backQueued_;
    keys_ = keysQueued_;
    keysQueued_ = 0;
    wheel_ = wheelQueued_;
    wheelQueued_ = {};
}

void Contacts::endFrame() {
    // Ended contacts last until here so that the release is visible for a frame; only now do their
    // ids become free.
    std::erase_if(contacts_, [](const Contact& c) { return c.touch.phase == eng::TouchPhase::Ended; });
    for (Contact& c : contacts_) {
        c.touch.phase = eng::TouchPhase::Stationary;
        c.changedEdge = false;
    }
    back_ = false;
    keys_ = 0;
    wheel_ = {};
}

bool Contacts::pointerDown() const {
    const Contact* p = primary();
    return p && p->touch.phase == eng::TouchPhase::Began;
}

bool Contacts::pointerHeld() const {
    const Contact* p = primary();
    return p && p->touch.phase != eng::TouchPhase::Ended;
}

bool Contacts::pointerUp() const {
    const Contact* p = primary();
    return p && p->touch.phase == eng::TouchPhase::Ended;
}

void Contacts::releaseAll() {
    // Queued like any other release, so the game still sees each contact end.
    for (const Contact& c : contacts_) queue(c.source, Edge::Up, c.touch.position);
}

}  // namespace plat
