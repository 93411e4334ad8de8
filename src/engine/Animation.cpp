/*
 * Plays clips on a game object, choosing the state to play from integer parameters. A full step
 * looks at transitions, resolves the state's clip, moves the time on, fires the events passed,
 * then writes the sampled tracks. Binding finds once where each track writes, and also decides
 * whether later frames may take the short inline path of the header. Anything that changes the
 * state or an override drops the resolved clip, so the next step must take the full path and look
 * it up again.
 */
#include "Animation.h"

#include <algorithm>

#include "Engine.h"
#include "GameObject.h"
#include "Renderers.h"

namespace eng {

namespace {
// Clamped before the half is added, so the cast stays in range: 300 becomes 255.5 and ends as 255,
// while 99.6 rounds to 100.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
}  // namespace

// The value at `t`, keys linear between them, when the kept pair no longer holds it: the pair is looked for and
// kept for the next.
float Animator::sampleAfresh(const std::vector<AnimKey>& keys, float t, KeySpan& span) {
    const size_t n = keys.size();
    if (n == 0) return 0;
    // Outside the keys the end values hold. These two returns also guarantee a key on each side of
    // `t` for the search below.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The first key later than `t`. With keys (0, 0), (1, 10) and (3, 20), t = 2 falls between the
    // last two and gives 10 + 10 * (1 / 2) = 15. Of two inner keys sharing a time, the second
    // starts the pair, so the value steps there.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
    const AnimKey& a = *(it - 1);
    const AnimKey& b = *it;
    // Here a.time <= t < b.time, so the keys are apart.
    span = {a.time, b.time, a.value, b.value - a.value, b.time - a.time};
    return span.value + span.rise * ((t - span.from) / span.length);
}

// A value set on this animator wins over the controller's start value; a parameter known to
// neither reads as 0.
int Animator::getInteger(const std::string& param) const {
    auto it = params_.find(param);
    if (it != params_.end()) return it->second;
    if (controller) {
        auto p = controller->parameters.find(param);
        if (p != controller->parameters.end()) return p->second;
    }
    return 0;
}

void Animator::overrideClip(const std::string& original, const std::string& replacement) {
    if (replacement.empty() || replacement == original) overrides_.erase(original);
    else overrides_[original] = replacement;
    // Forces the clip to be looked up again on the next step. The state and its time stay, so the
    // replacement carries on from the same moment.
    resolvedFor_.reset();
}

void Animator::resolveState() {
    // Recorded before the lookups, so a state or clip that isn't found isn't searched for again
    // every frame. Holding the controller also keeps alive the state that stateDef_ points into.
    resolvedFor_ = controller;
    stateDef_ = nullptr;
    clip_.reset();
    if (!controller) return;
    for (auto& s : controller->states)
        if (s.name == state_) stateDef_ = &s;
    if (stateDef_) clip_ = engine().resources().sharedClip(clipFor(stateDef_->clip));
}

const std::string& Animator::clipFor(const std::string& original) const {
    auto it = overrides_.find(original);
    return it == overrides_.end() ? original : it->second;
}

std::string Animator::currentClip() const {
    if (!controller) return {};
    for (auto& s : controller->states)
        if (s.name == state_) return clipFor(s.clip);
    return {};
}

void Animator::awake() {
    // A state played before awake is kept.
    if (state_.empty()) enterDefault();
}

void Animator::enterDefault() {
    if (controller && !controller->states.empty()) play(controller->states.front().name);
}

// Shows the new state's pose at once rather than on the next step; a normalizedTime of 0.5 in a 2
// second clip starts at 1 second. No events fire here: one at time 0 fires on the first step that
// moves on from 0. An empty name leaves the animator un-entered, so the next step enters the
// default state.
void Animator::play(const std::string& state, float normalizedTime) {
    state_ = state;
    entered_ = !state_.empty();
    playedThrough_ = false;
    transitionsDue_ = true;
    resolvedFor_.reset();
    time_ = 0;
    if (!controller) return;
    for (auto& s : controller->states)
        if (s.name == state) {
            if (const AnimationClip* clip = engine().resources().clip(clipFor(s.clip))) {
                time_ = normalizedTime * clip->length;
                apply(*clip, time_);
            }
            return;
        }
}

void Animator::advanceFully(float dt) {
    if (!controller) return;
    if (!entered_) enterDefault();
    // At most one transition a frame, the first whose condition holds.
    if (transitionsDue_) {
        // Cleared before the scan, so later frames skip the transitions until a parameter or the
        // state changes, or while one still waits for its exit time.
        transitionsDue_ = false;
        for (auto& tr : controller->transitions) {
            if (!tr.from.empty() && tr.from != state_) continue;
            // Without this, a transition from any state would restart its own target again and
            // again.
            if (tr.to == state_) continue;
            if (getInteger(tr.parameter) != tr.equals) continue;
            if (tr.hasExitTime && !playedThrough_) {
                transitionsDue_ = true;  // look again once the clip has played through
                continue;
            }
            // play marks transitions due again, so a chain of them advances one state per frame.
            play(tr.to);
            return;
        }
    }
    if (resolvedFor_ != controller) resolveState();
    const AnimState* st = stateDef_;
    if (!st || !clip_) return;
    const AnimationClip* clip = clip_.get();
    float from = time_;
    float to = time_ + dt * speed * st->speed;
    // The floor keeps a clip of zero length from dividing by zero in fmod.
    float len = std::max(clip->length, 1e-6f);
    if (plain_ && bound_.clip == clip) return stepPlain(*clip, to, len, nullptr);
    if (clip->loop) {
        if (to >= len) {
            // A lap is split in two. For a looping clip of length 1 going from 0.9 to 1.1, events
            // after 0.9 up to 1 fire here, then those from 0 to 0.1 fire below.
            fireEvents(*clip, from, len);
            playedThrough_ = true;
            // One loop at most in a frame, as a rule: a subtraction, which is exact there, spares the division.
            to = to < 2 * len ? to - len : std::fmod(to, len);
            from = 0;
            // An event's receiver may have disabled or destroyed the object, so nothing more is
            // written to it.
            if (!isActiveAndEnabled() || gameObject().isDestroyed()) return;
        }
    } else if (to >= len) {
        // A clip that doesn't loop holds its last pose. From then on `from` equals the end, so its
        // last events don't fire again.
        to = len;
        playedThrough_ = true;
    }
    if (!clip->events.empty()) {
        fireEvents(*clip, from, to);
        if (!isActiveAndEnabled()) return;
    }
    time_ = to;
    apply(*clip, time_);
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to) {
    for (auto& e : clip.events) {
        // The start is excluded and the end included, so an event on the border of two frames
        // fires once. An event at time 0 is never after `from` and needs its own case.
        bool hit = (e.time > from && e.time <= to) || (from == 0 && e.time == 0 && to > 0);
        if (hit) gameObject().sendMessage(e.operation);
    }
}

void Animator::bind(const AnimationClip& clip) {
    bound_.clip = &clip;
    GameObject& self = gameObject();
    Color* colour = nullptr;
    if (auto* sr = self.get<SpriteRenderer>()) colour = &sr->color;
    else if (auto* tm = self.get<TextMesh>()) colour = &tm->color;
    // The kept key pairs belong to the previous clip and would give its values if they stayed.
    bound_.spans = {};
    bound_.values = {};
    bound_.channels = {};
    plain_ = clip.loop && clip.events.empty() && clip.sprites.empty() && !clip.tracks.empty() &&
             clip.tracks.size() <= kBoundTracks;
    for (size_t i = 0; i < kBoundTracks && i < clip.tracks.size(); ++i) {
        float*& value = bound_.values[i];
        uint8_t*& channel = bound_.channels[i];
        if (!clip.tracks[i].child.empty()) {
            plain_ = false;
            continue;
        }
        switch (clip.tracks[i].property) {
            case AnimProperty::PosX: value = &self.localPosition_.x; break;
            case AnimProperty::PosY: value = &self.localPosition_.y; break;
            case AnimProperty::PosZ: value = &self.localPosition_.z; break;
            case AnimProperty::ScaleX: value = &self.localScale_.x; break;
            case AnimProperty::ScaleY: value = &self.localScale_.y; break;
            case AnimProperty::Angle: value = &self.localAngle_; break;
            case AnimProperty::ColorR: channel = colour ? &colour->r : nullptr; break;
            case AnimProperty::ColorG: channel = colour ? &colour->g : nullptr; break;
            case AnimProperty::ColorB: channel = colour ? &colour->b : nullptr; break;
            case AnimProperty::ColorA: channel = colour ? &colour->a : nullptr; break;
        }
        // Colour tracks have no transform value, so they too rule out the short path, which writes
        // through every value pointer unchecked.
        if (!value) plain_ = false;
    }
    bound_.movesAcross = std::find(bound_.values.begin(), bound_.values.end(), &self.localPosition_.x) !=
                         bound_.values.end();
}

void Animator::apply(const AnimationClip& clip, float t) {
    GameObject& self = gameObject();
    // Also true for a fresh copy, whose binding starts empty.
    if (bound_.clip != &clip) bind(clip);
    if (!clip.sprites.empty()) {
        const SpriteKey* key = &clip.sprites.front();
        // The last key at or before `t` wins, which relies on the keys being in time order; before
        // the first key, the first sprite shows.
        for (auto& k : clip.sprites)
            if (k.time <= t) key = &k;
        if (auto* sr = self.get<SpriteRenderer>()) sr->sprite = key->sprite;
    }
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimTrack& tr = clip.tracks[i];
        const bool bound = i < kBoundTracks;
        // Tracks past the bound ones get an empty pair each time, so their keys are searched every
        // frame.
        KeySpan unbound;
        const float v = sample(tr.keys, t, bound ? bound_.spans[i] : unbound);
        if (bound && bound_.values[i]) {
            *bound_.values[i] = v;
            // The write bypasses the object's setters, so the object has to be told, and whether
            // it was x that changed.
            self.transformWritten(bound_.values[i] == &self.localPosition_.x);
        } else if (bound && bound_.channels[i]) *bound_.channels[i] = toByte(v);
        else applyTrack(tr, v);
    }
}

// The general path: the track's target looked up by name, its colour by component.
void Animator::applyTrack(const AnimTrack& tr, float v) {
    GameObject& self = gameObject();
    GameObject* target = tr.child.empty() ? &self : self.findChild(tr.child);
    if (!target) return;
    // Read afresh for each track, so a y track keeps the x that an earlier track has just set.
    Vec3 p = target->localPosition();
    Vec3 s = target->localScale();
    switch (tr.property) {
        case AnimProperty::PosX: target->setLocalPosition({v, p.y, p.z}); break;
        case AnimProperty::PosY: target->setLocalPosition({p.x, v, p.z}); break;
        case AnimProperty::PosZ: target->setLocalPosition({p.x, p.y, v}); break;
        case AnimProperty::ScaleX: target->setLocalScale({v, s.y, s.z}); break;
        case AnimProperty::ScaleY: target->setLocalScale({s.x, v, s.z}); break;
        case AnimProperty::Angle: target->setLocalAngle(v); break;
        default: {
            Color* col = nullptr;
            if (auto* sr = target->get<SpriteRenderer>()) col = &sr->color;
            else if (auto* tm = target->get<TextMesh>()) col = &tm->color;
            if (!col) break;
            if (tr.property == AnimProperty::ColorR) col->r = toByte(v);
            if (tr.property == AnimProperty::ColorG) col->g = toByte(v);
            if (tr.property == AnimProperty::ColorB) col->b = toByte(v);
            if (tr.property == AnimProperty::ColorA) col->a = toByte(v);
        }
    }
}

}  // namespace eng
