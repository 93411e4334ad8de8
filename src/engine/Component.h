#pragma once
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Fields.h"

namespace eng {

class Engine;
class GameObject;
class Collider;

// What the engine and the renderers look for in a component, told by one call rather than a type search.
enum class Role : uint8_t { Other, Collider, Animator, Camera, Sprite, Text, Mask };
// The role a component type stands for, for the types that define one (not their subclasses).
template <class T>
inline constexpr Role kRoleOf = Role::Other;

// Base of everything attached to a game object. Behaviours override the steps they need; the engine calls
// them in the frame order documented in Engine.h.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component& o)
        : owner_(o.owner_),
          required_(o.required_ ? std::make_unique<std::vector<std::string>>(*o.required_) : nullptr),
          enabled_(o.enabled_),
          awoken_(o.awoken_),
          started_(o.started_),
          enableNotified_(o.enableNotified_) {}
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    inline Engine& engine() const;  // defined in GameObject.h

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual std::string_view typeName() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void describe(FieldVisitor&) {}
    // True for game behaviours, which take the per-frame and contact steps.
    virtual bool isBehaviour() const { return false; }
    // False for a behaviour whose type has no per-frame step of its own: the engine then never asks it for
    // one, so effect objects by the dozen cost the frame nothing.
    virtual bool takesUpdates() const { return true; }
    virtual Role role() const { return Role::Other; }

    // References a scene needs wired although the behaviour describes them as optional, because other scenes
    // leave them empty; the scene check holds the scene to them.
    template <class Names>
    void requireRefs(const Names& names) {
        if (!required_) required_ = std::make_unique<std::vector<std::string>>();
        required_->insert(required_->end(), std::begin(names), std::end(names));
    }
    void requireRefs(std::initializer_list<std::string_view> names) { requireRefs<decltype(names)>(names); }
    bool requiresRef(std::string_view name) const {
        return required_ && std::find(required_->begin(), required_->end(), name) != required_->end();
    }

    // Behaviours of a type that steps many of its kind at once: the engine calls this for each run of them
    // that follow one another in creation order with no other behaviour between, the run's enabled and
    // started ones in that order. It must do for each what its update would, in that order, and switch no
    // other behaviour of the run on or off. Null: each takes its update alone.
    using RunStep = void (*)(Component* const* run, size_t count);
    virtual RunStep runStep() const { return nullptr; }

    // Steps. Awake: when the object first becomes active (inside the call that creates it). Start: before the
    // first frame in which the component is enabled. Update: every frame while enabled.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}

    // Calls the operation of that name if this component describes one; false when it has none.
    bool callOperation(std::string_view name);

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    // Held apart: only the scene check reads it, and a component's own fields start close to its first bytes,
    // which a frame reads.
    std::unique_ptr<std::vector<std::string>> required_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable ran and onDisable has not yet
};

// CRTP helper that gives a component its type name and copy.
template <class T>
class ComponentOf : public Component {
public:
    std::string_view typeName() const override { return T::kTypeName; }
    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// Game behaviours: the class name is the behaviour's name as the game knows it.
template <class T>
class Behaviour : public ComponentOf<T> {
public:
    bool isBehaviour() const override { return true; }
    // Where T declares no update, &T::update names Component's own.
    bool takesUpdates() const override { return !std::is_same_v<decltype(&T::update), void (Component::*)()>; }
};

}  // namespace eng
