#pragma once
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Handle.h"
#include "Math.h"

namespace eng {

class Engine;

// A named object of a scene: physics layer, tag, active flag, place in the hierarchy, transform and
// components. Made and destroyed only through the Engine.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId id() const { return id_; }
    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string n);
    int layer() const { return layer_; }
    void setLayer(int l) {
        if (parkScale_ != 0.0f && l != layer_) unpark();
        layer_ = l;
    }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    // Own flag, and active in the hierarchy (own flag and every parent's; never for templates or
    // destroyed objects).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool isTemplate() const { return template_; }
    bool isDestroyed() const { return destroyRequested_; }
    bool keptAcrossLoads() const;

    // Hierarchy.
    GameObject* parent() const;
    // No parent is set: the local transform is the world one.
    bool isRoot() const { return !parent_.valid(); }
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    const std::vector<ObjectId>& childIds() const { return children_; }
    std::vector<GameObject*> children() const;
    // Direct child by name (a path "A/B" goes down several levels).
    GameObject* findChild(std::string_view path) const;
    GameObject* root();

    // Transform: local values relative to the parent; world values follow the parent chain.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (parkScale_ != 0.0f && p.x != localPosition_.x) unpark();
        localPosition_ = p;
        ++transformVersion_;
    }
    float localAngle() const { return localAngle_; }  // degrees about z
    void setLocalAngle(float deg) {
        if (parkScale_ != 0.0f && deg != 0.0f) unpark();
        localAngle_ = deg;
        ++transformVersion_;
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (parkScale_ != 0.0f && !(std::fabs(s.x) <= parkScale_)) unpark();
        localScale_ = s;
        ++transformVersion_;
    }
    Vec3 position() const {
        if (!parent_.valid()) return localPosition_;
        // The common case kept inline: one parent, neither changed since the position was worked out.
        if (world_.depth == 1 && world_.version == transformVersion_ &&
            world_.ancestors[0]->transformVersion_ == world_.versions[0])
            return world_.position;
        return worldPosition();
    }
    void setPosition(Vec3 world) {
        if (parent_.valid()) {
            setWorldPosition(world);
        } else {
            setLocalPosition(world);
        }
    }
    float angle() const;
    void setAngle(float worldDeg);
    Vec3 lossyScale() const;
    void translate(Vec3 d) { setPosition(position() + d); }
    // World point of a local point.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = as<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = as<T>(c.get())) out.push_back(t);
        return out;
    }
    // The component as a T, or null: by its role where T has one, else by a type search.
    template <class T>
    static T* as(Component* c) {
        if constexpr (kRoleOf<T> != Role::Other) return c->role() == kRoleOf<T> ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }
    // First component whose type name is `typeName`.
    Component* getByName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    int indexOf(const Component* c) const;

    // Calls the named operation on every component that has it; false when none has.
    bool sendMessage(std::string_view operation);

private:
    friend class Engine;
    friend class Component;
    friend class Animator;  // binds its tracks to the transform values they set
    GameObject() = default;
    void attach(std::unique_ptr<Component> c);
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);
    void refreshActive(bool parentActive);
    // The contacts leave the colliders of an object that stays put across the road out of their walk (see
    // Engine::runContacts): while parked, a change of what places them across, x, the width's scale past
    // parkScale_, a turn, the layer, hands them back.
    void unpark();
    // After a write straight into the transform (the animator's): the same checks on the values now there.
    void transformWritten(bool movedAcross) {
        ++transformVersion_;
        if (parkScale_ != 0.0f && (movedAcross || localAngle_ != 0.0f || !(std::fabs(localScale_.x) <= parkScale_)))
            unpark();
    }

    // What a frame reads and writes of every object comes first, in 64 bytes: the engine, the parent, the
    // transform and its version, the layer and the flags. The rest comes after, the names last. (Starting the
    // object on a cache line as well was measured: the aligned allocations cost a new lane more than the
    // frames gained.)
    Engine* engine_ = nullptr;
    ObjectId parent_{};
    Vec3 localPosition_{};
    float localAngle_ = 0;
    Vec3 localScale_{1, 1, 1};
    int layer_ = 0;
    // Changes with the local transform and the parent.
    uint32_t transformVersion_ = 0;
    // Its colliders are parked (not 0): the largest width scale their parked place allows for.
    float parkScale_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool keepAcrossLoads_ = false;
    bool destroyRequested_ = false;
    bool built_ = false;  // the scene build or instantiate call that made it has finished
    ObjectId id_{};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<ObjectId> children_;
    uint64_t serial_ = 0;  // creation order
    std::string name_;
    std::string tag_ = "Untagged";
    // The world position of an object under a parent, kept with the versions of it and of each ancestor it was
    // worked out from: while none has changed, asking again costs no walk up the hierarchy.
    struct WorldCache {
        Vec3 position;
        uint32_t version = ~0u;
        uint8_t depth = 0;  // ancestors recorded; 0: nothing kept
        std::array<const GameObject*, 3> ancestors{};
        std::array<uint32_t, 3> versions{};
    };
    mutable WorldCache world_;
};

inline Engine& Component::engine() const { return owner_->engine(); }

inline bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

}  // namespace eng
