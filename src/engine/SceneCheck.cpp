/*
 * Gathers wiring and naming faults as lines of text in one list. checkScene shows Walker the
 * fields of each component through describe, and Walker tests the references, sprites and sounds
 * among them; an object with an Animator then has its states, clips and events tested by
 * checkAnimator. Both append to the same list, so the lines follow the engine's object order, and
 * an empty list means nothing was found.
 */
#include "SceneCheck.h"

#include <set>

#include "Animation.h"
#include "Engine.h"
#include "Resources.h"

namespace eng {
namespace {

class Walker : public FieldVisitor {
public:
    Walker(const Resources& r, bool names, std::vector<std::string>& out) : r_(r), names_(names), out_(out) {}

    // Must run before each describe: the messages start with where_, and optionalRef reads
    // component_, which is null until then.
    void at(const GameObject& obj, const Component& c) {
        where_ = obj.name() + ": " + std::string(c.typeName()) + ".";
        component_ = &c;
    }

    void ref(std::string_view name, RefBase& ref) override {
        // Tests the object alone, so a component reference whose object resolves passes whatever
        // its slot holds.
        if (!ref.object()) out_.push_back(where_ + std::string(name) + " is not wired");
    }
    void optionalRef(std::string_view name, RefBase& ref) override {
        if (component_->requiresRef(name)) FieldVisitor::optionalRef(name, ref);
    }
    void sprite(std::string_view name, std::string& value) override {
        if (names_ && !value.empty() && !r_.sprite(value))
            out_.push_back(where_ + std::string(name) + ": no sprite \"" + value + "\"");
    }
    void sound(std::string_view name, std::string& value) override {
        if (names_ && !value.empty() && !r_.audioClip(value))
            out_.push_back(where_ + std::string(name) + ": no sound \"" + value + "\"");
    }

private:
    const Resources& r_;
    bool names_;
    std::vector<std::string>& out_;
    std::string where_;
    const Component* component_ = nullptr;
};

// The operations the components of one object answer to.
class Operations : public FieldVisitor {
public:
    void op(std::string_view name, FunctionRef<void()>) override { names.emplace(name); }
    std::set<std::string, std::less<>> names;
};

void checkAnimator(const GameObject& obj, Animator& a, const Resources& r, bool names, std::vector<std::string>& out) {
    const std::string where = obj.name() + ": Animator";
    if (!a.controller) {
        out.push_back(where + " has no controller");
        return;
    }
    // One set for the whole object, so an event may be answered by a component other than the
    // Animator; op records the name and never runs the function.
    Operations ops;
    for (const auto& c : obj.components()) c->describe(ops);
    for (const AnimState& s : a.controller->states) {
        const std::string name = a.clipFor(s.clip);
        const AnimationClip* clip = r.clip(name);
        // A missing clip is reported even without art, unlike a missing sprite, and leaves no
        // frames or events to check for this state.
        if (!clip) {
            out.push_back(where + " state " + s.name + ": no clip \"" + name + "\"");
            continue;
        }
        for (const SpriteKey& key : clip->sprites)
            if (names && !r.sprite(key.sprite))
                out.push_back(where + " clip " + name + ": no sprite \"" + key.sprite + "\"");
        for (const AnimEvent& ev : clip->events)
            if (!ops.names.count(ev.operation))
                out.push_back(where + " clip " + name + ": nothing answers \"" + ev.operation + "\"");
    }
}

}  // namespace

std::vector<std::string> checkScene(Engine& engine) {
    const Resources& r = engine.resources();
    const bool names = !r.sprites().empty();  // a build without art has no names to check
    std::vector<std::string> out;
    Walker walk(r, names, out);
    for (GameObject* obj : engine.objects()) {
        for (const auto& c : obj->components()) {
            walk.at(*obj, *c);
            c->describe(walk);
        }
        if (auto* a = obj->get<Animator>()) checkAnimator(*obj, *a, r, names, out);
    }
    return out;
}

}  // namespace eng
