#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Component.h"
#include "GameObject.h"
#include "Math.h"

namespace eng {

// What a clip animates besides the sprite.
enum class AnimProperty : uint8_t { PosX, PosY, PosZ, ScaleX, ScaleY, Angle, ColorR, ColorG, ColorB, ColorA };

struct AnimKey {
    float time;
    float value;
};

struct AnimTrack {
    AnimProperty property;
    std::string child;          // path below the animated object; empty: the object itself
    std::vector<AnimKey> keys;  // sorted by time; values between keys are interpolated linearly
};

struct SpriteKey {
    float time;
    std::string sprite;
};

struct AnimEvent {
    float time;
    std::string operation;  // called by name on the animated object's components
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<SpriteKey> sprites;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

struct AnimTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string parameter;
    int equals = 0;
    // With exit time, the transition waits for the source clip to play through once.
    bool hasExitTime = false;
};

struct AnimState {
    std::string name;
    std::string clip;
    float speed = 1.0f;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimState> states;  // the first is the default state
    std::vector<AnimTransition> transitions;
    std::map<std::string, int> parameters;  // with their start values
};

// Plays a controller's states on its object. Clip overrides replace a clip by name with another clip, as
// characters swap the clips of a shared controller.
class Animator : public ComponentOf<Animator> {
public:
    static constexpr std::string_view kTypeName = "Animator";
    Role role() const override { return Role::Animator; }
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;

private:
    // What every frame reads, together with the fields above in the first 128 bytes, so a frame touches few
    // cache lines of it.
    float time_ = 0;
    const AnimState* stateDef_ = nullptr;
    std::shared_ptr<const AnimatorController> resolvedFor_;
    std::shared_ptr<const AnimationClip> clip_;
    bool entered_ = false;  // a state has been entered
    bool playedThrough_ = false;
    bool transitionsDue_ = true;  // a parameter, the state or its play-through changed since the last look
    // The bound clip loops and every track of it sets a transform value of the object, and no more. Holds
    // only while that clip is bound (bound_.clip), which a copy of the animator never is.
    bool plain_ = false;

public:
    // Where each track of the clip being applied writes, found once when the clip starts applying: tracks on
    // the object itself point straight at the value they set (the object and its components never move while
    // it lives). Tracks on children, past the first few, or on a colour the object does not have yet, take the
    // general path each frame. A copy of the animator is on another object: it binds anew.
    static constexpr size_t kBoundTracks = 8;
    // Two neighbouring keys of a track, as a sample between them reads them: time mostly moves on within the
    // same pair, so the pair is kept rather than looked for again. Empty (from > to) until a sample falls
    // between two keys.
    struct KeySpan {
        float from = 1, to = 0;                 // the keys' times
        float value = 0, rise = 0, length = 0;  // the first key's value; the second's less it; to less from
    };
    // The values of the plain clip an animator last stepped, at the time it stepped them to. A lane's
    // vehicles, made in the same frame, play the same clip at the same time: the next of them takes these
    // values rather than sampling the same keys at the same time again.
    struct LastSample {
        const AnimationClip* clip = nullptr;
        uint32_t timeBits = 0;
        std::array<float, kBoundTracks> values{};
    };

private:
    struct Bindings {
        const AnimationClip* clip = nullptr;
        std::array<float*, kBoundTracks> values{};      // a transform value of the object
        std::array<uint8_t*, kBoundTracks> channels{};  // a colour channel of the object's renderer or text
        std::array<KeySpan, kBoundTracks> spans{};      // the pair of keys each track's last sample fell between
        bool movesAcross = false;                       // a track sets the object's x
        Bindings() = default;
        Bindings(const Bindings&) {}
        Bindings& operator=(const Bindings&) {
            clip = nullptr;
            return *this;
        }
    };
    Bindings bound_;

public:
    void setInteger(const std::string& param, int value) {
        auto it = params_.find(param);
        if (it != params_.end() && it->second == value) return;
        params_[param] = value;
        transitionsDue_ = true;
    }
    int getInteger(const std::string& param) const;
    // Replace `original` wherever a state plays it; an empty replacement restores the original.
    void overrideClip(const std::string& original, const std::string& replacement);
    // The clip played for `original`: the override, or `original` itself.
    const std::string& clipFor(const std::string& original) const;
    const std::map<std::string, std::string>& overrides() const { return overrides_; }
    // Jump to a state now.
    void play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    std::string currentClip() const;

    // Advances by dt: transitions, sprite and tracks, events. Called by the engine in the animation phase.
    void advance(float dt) {
        LastSample none;
        advance(dt, none);
    }
    // The same, handed what the last animator stepped in this phase.
    void advance(float dt, LastSample& last) {
        if (!advancePlain(dt, last)) advanceFully(dt);
    }
    void awake() override;

    void describe(FieldVisitor& v) override { v.field("speed", speed); }

    // The value of a track at `t`, from the pair of keys it last fell between when it still holds `t`;
    // worked out from the pair exactly as from the keys themselves.
    static float sample(const std::vector<AnimKey>& keys, float t, KeySpan& span) {
        if (span.from <= t && t < span.to) return span.value + span.rise * ((t - span.from) / span.length);
        return sampleAfresh(keys, t, span);
    }

private:
    static float sampleAfresh(const std::vector<AnimKey>& keys, float t, KeySpan& span);
    // Most animators on a road loop a clip of their own object's transform and nothing more, with no
    // transition to look at and the state and clip as last resolved: that frame is stepped here, inline.
    bool advancePlain(float dt, LastSample& last) {
        if (!plain_ || !entered_ || transitionsDue_ || !controller || resolvedFor_ != controller) return false;
        const AnimationClip* clip = clip_.get();
        if (bound_.clip != clip || !stateDef_) return false;
        stepPlain(*clip, time_ + dt * speed * stateDef_->speed, std::max(clip->length, 1e-6f), &last);
        return true;
    }
    // A looping clip of the object's own transform, nothing else, moved on to `to`: its lap and its tracks.
    // What a track gives at a time is the same whoever samples it, so `last` may stand for the sampling.
    void stepPlain(const AnimationClip& clip, float to, float len, LastSample* last) {
        if (to >= len) {
            playedThrough_ = true;
            // One loop at most in a frame, as a rule: a subtraction, which is exact there, spares the division.
            to = to < 2 * len ? to - len : std::fmod(to, len);
        }
        time_ = to;
        const size_t count = clip.tracks.size();
        uint32_t bits;  // the time's own bits: two times that compare equal may still be two (0 and -0)
        std::memcpy(&bits, &to, sizeof bits);
        if (last && last->clip == &clip && last->timeBits == bits) {
            for (size_t i = 0; i < count; ++i) *bound_.values[i] = last->values[i];
        } else {
            const AnimTrack* tracks = clip.tracks.data();
            for (size_t i = 0; i < count; ++i) {
                const float v = sample(tracks[i].keys, to, bound_.spans[i]);
                *bound_.values[i] = v;
                if (last) last->values[i] = v;
            }
            if (last) {
                last->clip = &clip;
                last->timeBits = bits;
            }
        }
        gameObject().transformWritten(bound_.movesAcross);
    }
    void advanceFully(float dt);
    void enterDefault();
    void apply(const AnimationClip& clip, float t);
    void fireEvents(const AnimationClip& clip, float from, float to);
    // The state being played and its clip, looked up once per state change rather than every frame.
    void resolveState();
    void bind(const AnimationClip& clip);
    void applyTrack(const AnimTrack& track, float v);
    std::map<std::string, int> params_;
    std::map<std::string, std::string> overrides_;
    std::string state_;
};

template <>
inline constexpr Role kRoleOf<Animator> = Role::Animator;

}  // namespace eng
