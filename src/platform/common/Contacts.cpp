/*
 * Turns queued pointer, key, wheel and text events into input that holds still for one frame.
 * Device code queues at any time; beginFrame moves what is waiting into the state the getters
 * read, and endFrame settles that state once the engine has used it. The two must alternate, since
 * endFrame is what lets a contact change edge again and frees the numbers of lifted ones.
 */
#include "Contacts.h"

#include <algorithm>

namespace plat {

void Contacts::queue(Source s, Edge edge, eng::Vec2 position) {
    // Only the last of a run of moves matters.
    if (edge == Edge::Move && !queue_.empty() && queue_.back().edge == Edge::Move && queue_.back().source == s) {
        queue_.back().position = position;
        return;
    }
    queue_.push_back({s, edge, position});
}

Contacts::Contact* Contacts::find(Source s) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.source == s; });
    return it == contacts_.end() ? nullptr : &*it;
}

const Contacts::Contact* Contacts::primary() const {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.touch.id == 0; });
    return it == contacts_.end() ? nullptr : &*it;
}

// The lowest free number is reused: with 0 and 1 down, lifting 0 leaves 1 as it is, and a later
// press becomes the new primary pointer.
int Contacts::freeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.touch.id == id; }))
            return id;
}

// Down, Up, Down from one source in a single batch take three frames: the press shows first, the
// release next, and the second press once endFrame has removed the ended contact.
bool Contacts::apply(const Pending& p) {
    Contact* c = find(p.source);
    switch (p.edge) {
        case Edge::Down:
            if (c) return !c->changedEdge;  // already down: a repeat, or a new press after this frame's release
            contacts_.push_back({p.source, {freeId(), p.position, eng::TouchPhase::Began}, true});
            return true;
        case Edge::Move:
            if (c && c->touch.phase != eng::TouchPhase::Ended) {
                c->touch.position = p.position;
                // A contact that began this frame keeps Began while it moves, or the press would
                // go unseen.
                if (c->touch.phase == eng::TouchPhase::Stationary) c->touch.phase = eng::TouchPhase::Moved;
            }
            return true;
        case Edge::Up:
            // A release without a contact is dropped, so a device's own Up after releaseAll has
            // taken effect does no harm.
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
    // The first event that has to wait holds back those behind it, from other sources too, which
    // keeps the order of arrival.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

    touches_.clear();
    for (const Contact& c : contacts_) touches_.push_back(c.touch);
    // Without a primary contact the pointer stays where it last was.
    if (const Contact* p = primary()) pointer_ = p->touch.position;

    // One Back press is given per frame, so two that arrive together are seen in two frames,
    // whereas repeated presses of an arrow key merge into one bit.
    back_ = backQueued_ > 0;
    if (back_) --backQueued_;
    keys_ = keysQueued_;
    keysQueued_ = 0;
    keysHeld_ = keysDown_ | keys_;
    wheel_ = wheelQueued_;
    wheelQueued_ = {};
    // Swapped, not copied: a frame without typing allocates nothing.
    text_.swap(textQueued_);
    textQueued_.clear();
    erased_ = erasedQueued_;
    erasedQueued_ = 0;
    done_ = doneQueued_;
    doneQueued_ = false;
    resumed_ = resumedQueued_;
    resumedQueued_ = false;
}

void Contacts::endFrame() {
    // Ended contacts must go before the loop below, which would turn them back into held ones.
    std::erase_if(contacts_, [](const Contact& c) { return c.touch.phase == eng::TouchPhase::Ended; });
    for (Contact& c : contacts_) {
        c.touch.phase = eng::TouchPhase::Stationary;
        c.changedEdge = false;
    }
    back_ = false;
    keys_ = 0;
    wheel_ = {};
    text_.clear();
    erased_ = 0;
    done_ = false;
    resumed_ = false;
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

void Contacts::startTextEntry(std::string_view, std::string_view) { typing_ = true; }

// Text still waiting is discarded, so it cannot leak into the next entry.
void Contacts::stopTextEntry() {
    typing_ = false;
    textQueued_.clear();
    erasedQueued_ = 0;
    doneQueued_ = false;
}

void Contacts::queueText(std::string_view text) {
    // However much arrives at once (a paste, a long answer), a frame carries a few names' worth.
    constexpr size_t kMostAFrame = 256;
    if (!typing_) return;
    // The limit counts bytes across all calls since the last frame: with 250 waiting, 6 more fit
    // and the rest is dropped.
    textQueued_.append(text.substr(0, kMostAFrame - std::min(kMostAFrame, textQueued_.size())));
}

// Erasures are counted only while no text waits, because a frame's erasures apply before its text.
// Backspace then "b" gives one erasure and "b"; "b" then Backspace cancels out.
void Contacts::queueErase() {
    if (!typing_) return;
    if (textQueued_.empty()) {
        ++erasedQueued_;
        return;
    }
    // One character, however many bytes of UTF-8 it took.
    while (textQueued_.size() > 1 && (static_cast<unsigned char>(textQueued_.back()) & 0xC0) == 0x80)
        textQueued_.pop_back();
    textQueued_.pop_back();
}

void Contacts::queueDone() {
    if (typing_) doneQueued_ = true;
}

// Releases go through the queue, so the game sees each as an ordinary up frame at the contact's
// last position.
void Contacts::releaseAll() {
    keysDown_ = 0;
    for (const Contact& c : contacts_) queue(c.source, Edge::Up, c.touch.position);
}

}  // namespace plat
