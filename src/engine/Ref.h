#pragma once
#include <cstdint>

#include "GameObject.h"
#include "Handle.h"
#include "ObjectTable.h"

namespace eng {

class GameObject;
class Component;

// A reference held by a behaviour: to an object, or to one component of an object. It resolves through the
// engine each time, so it never dangles; a reference into a template is pointed at the copy's own part when
// the template is instantiated.
class RefBase {
public:
    RefBase() = default;
    RefBase(GameObject* obj);  // NOLINT(google-explicit-constructor)
    GameObject* object() const { return table_ ? table_->resolve(id_) : nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    void setObject(GameObject* obj);
    void retarget(ObjectId id) { id_ = id; }
    explicit operator bool() const { return object() != nullptr; }

protected:
    Component* componentAt() const {
        GameObject* o = object();
        if (!o || slot_ < 0 || static_cast<size_t>(slot_) >= o->components().size()) return nullptr;
        return o->components()[slot_].get();
    }
    void setComponent(Component* c);
    const ObjectTable* table_ = nullptr;
    ObjectId id_{};
    int16_t slot_ = -1;  // index of the component on its object; -1 for an object reference
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* c) { setComponent(c); }  // NOLINT(google-explicit-constructor)
    Ref& operator=(T* c) {
        setComponent(c);
        return *this;
    }
    // The slot was a T when the reference was made, and components never leave their object, so a live object
    // still holds a T there.
    T* get() const { return static_cast<T*>(componentAt()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

template <>
class Ref<GameObject> : public RefBase {
public:
    Ref() = default;
    Ref(GameObject* o) : RefBase(o) {}  // NOLINT(google-explicit-constructor)
    Ref& operator=(GameObject* o) {
        setObject(o);
        return *this;
    }
    GameObject* get() const { return object(); }
    GameObject* operator->() const { return object(); }
    explicit operator bool() const { return object() != nullptr; }
};

using ObjectRef = Ref<GameObject>;

}  // namespace eng
