/*
 * Keeps the object tree consistent: parents and children hold each other's ids and resolve them
 * through the Engine at each use, so a link that no longer resolves counts as absent. Active state
 * is pushed down the tree by refreshActive, while world positions, angles and scales are worked
 * out on demand by walking up it. Changes to the parent or the local transform raise
 * transformVersion_, and worldPosition trusts its kept result only while those versions match.
 */
#include "GameObject.h"

#include <cmath>

#include "Engine.h"

namespace eng {

// The root's flag decides for the whole tree; a flag set on a child has no effect here.
bool GameObject::keptAcrossLoads() const {
    const GameObject* o = this;
    while (o->parent()) o = o->parent();
    return o->keepAcrossLoads_;
}

void GameObject::setName(std::string n) {
    name_ = std::move(n);
    engine_->nameChanged(*this);
}

GameObject* GameObject::parent() const { return engine_->resolve(parent_); }

GameObject* GameObject::root() {
    GameObject* o = this;
    while (GameObject* p = o->parent()) o = p;
    return o;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto id : children_)
        if (auto* c = engine_->resolve(id)) out.push_back(c);
    return out;
}

// For "A/B" the first pass looks for "A" and leaves "B"; the second finds no slash, takes all of
// "B" and leaves the path empty, which ends the loop. An empty path returns this object. Among
// children of the same name the first one not being destroyed is taken, with no return to try the
// others.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto id : at->children_) {
            auto* c = engine_->resolve(id);
            if (c && !c->destroyRequested_ && c->name_ == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    GameObject* p = parent();
    refreshActive(p ? p->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !template_ && built_;
    if (now != activeInHierarchy_) {
        // Stored before the engine is told, so that code run by activeChanged already reads the
        // new state.
        activeInHierarchy_ = now;
        engine_->activeChanged(*this, now);
    }
    for (auto id : children_)
        if (auto* c = engine_->resolve(id)) c->refreshActive(activeInHierarchy_);
}

void GameObject::unpark() { engine_->unparkColliders(*this); }

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (parkScale_ != 0.0f) unpark();
    // World values must be read while the old parent is still linked; setPosition and setAngle
    // below then convert them for the new one. Scale is not carried over.
    Vec3 wp = position();
    float wa = angle();
    if (GameObject* old = parent()) std::erase(old->children_, id_);
    parent_ = newParent ? newParent->id_ : ObjectId{};
    ++transformVersion_;
    if (newParent) {
        newParent->children_.push_back(id_);
        // Must precede refreshActive, which keeps templates inactive. The mark is not cleared on
        // leaving a template parent.
        if (newParent->template_) template_ = true;
    }
    if (keepWorldPosition) {
        setPosition(wp);
        setAngle(wa);
    }
    refreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

namespace {
constexpr Vec3 kUnitScale{1, 1, 1};
}  // namespace

// Each level scales, then turns, then moves. With scale 2, angle 90 and position (5,0,0), the
// point (1,0,0) becomes (2,0,0), then (0,2,0), then (5,2,0).
Vec3 GameObject::transformPoint(Vec3 p) const {
    const GameObject* o = this;
    const ObjectTable& table = engine_->table_;
    while (o) {
        // Most objects are neither turned nor scaled: for them the step is the sum alone.
        if (o->localAngle_ == 0.0f && o->localScale_ == kUnitScale) {
            p = p + o->localPosition_;
        } else {
            float x = p.x * o->localScale_.x, y = p.y * o->localScale_.y;
            if (o->localAngle_ != 0.0f) {
                float rad = o->localAngle_ * kDegToRad;
                float c = std::cos(rad), s = std::sin(rad);
                float rx = x * c - y * s;
                y = x * s + y * c;
                x = rx;
            }
            p = Vec3{x, y, p.z * o->localScale_.z} + o->localPosition_;
        }
        o = table.resolve(o->parent_);
    }
    return p;
}

// Undoes transformPoint in reverse, outermost ancestor first through the recursion: (5,2,0) in the
// example there goes to (0,2,0), (2,0,0) and back to (1,0,0).
Vec3 GameObject::inverseTransformPoint(Vec3 p) const {
    if (GameObject* par = parent()) p = par->inverseTransformPoint(p);
    p = p - localPosition_;
    if (localAngle_ == 0.0f && localScale_ == kUnitScale) return p;
    float rad = -localAngle_ * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    Vec3 r{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    // An axis scaled to 0 cannot be inverted; dividing by 1 keeps the result finite.
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    return {r.x / safe(localScale_.x), r.y / safe(localScale_.y), r.z / safe(localScale_.z)};
}

Vec3 GameObject::worldPosition() const {
    WorldCache& c = world_;
    if (c.depth && c.version == transformVersion_) {
        // This object is checked first: had it left its parent, the ancestors kept might be gone.
        bool same = true;
        for (uint8_t i = 0; i < c.depth && same; ++i) same = c.ancestors[i]->transformVersion_ == c.versions[i];
        if (same) return c.position;
    }
    GameObject* p = parent();
    const Vec3 at = p ? p->transformPoint(localPosition_) : localPosition_;
    c.position = at;
    c.version = transformVersion_;
    // Cleared first, so that the early return below leaves nothing kept. With room for three
    // ancestors, an object with four is worked out on every call.
    c.depth = 0;
    uint8_t depth = 0;
    for (const GameObject* a = p; a; a = a->parent()) {
        // Too deep a hierarchy, or one being taken down: worked out afresh each time.
        if (depth == c.ancestors.size() || a->destroyRequested_) return at;
        c.ancestors[depth] = a;
        c.versions[depth] = a->transformVersion_;
        ++depth;
    }
    c.depth = depth;
    return at;
}

void GameObject::setWorldPosition(Vec3 world) {
    if (parkScale_ != 0.0f) unpark();
    GameObject* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    ++transformVersion_;
}

// A plain sum, not wrapped: 350 under a parent at 20 gives 370.
float GameObject::angle() const {
    float a = localAngle_;
    for (GameObject* p = parent(); p; p = p->parent()) a += p->localAngle_;
    return a;
}

void GameObject::setAngle(float worldDeg) {
    GameObject* p = parent();
    localAngle_ = worldDeg - (p ? p->angle() : 0.0f);
    ++transformVersion_;
}

// Multiplies axis by axis and leaves turns out of account, so under a turned parent it is not the
// exact world scale.
Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (GameObject* p = parent(); p; p = p->parent())
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Component* GameObject::getByName(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

int GameObject::indexOf(const Component* c) const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == c) return static_cast<int>(i);
    return -1;
}

bool GameObject::sendMessage(std::string_view operation) {
    bool any = false;
    // Index loop: an operation may add components.
    for (size_t i = 0; i < components_.size(); ++i) any |= components_[i]->callOperation(operation);
    return any;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner is set before the engine hears of the component, and c is empty after the move,
    // hence back() below.
    c->owner_ = this;
    components_.push_back(std::move(c));
    engine_->componentAttached(*this, *components_.back());
}

}  // namespace eng
