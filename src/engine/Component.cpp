/*
 * Tells the engine when a component is switched on or off, runs described operations by name, and
 * points references at objects or components through the object table and an id.
 */
#include "Component.h"

#include "Engine.h"
#include "GameObject.h"
#include "Ref.h"

namespace eng {


void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // A component not yet on an object has no engine to tell.
    if (owner_) owner_->engine().componentEnabledChanged(*this, on);
}

bool Component::callOperation(std::string_view name) {
    struct Finder : FieldVisitor {
        std::string_view want;
        bool found = false;
        void op(std::string_view n, FunctionRef<void()> fn) override {
            // Only the first operation of that name runs.
            if (!found && n == want) {
                found = true;
                fn();
            }
        }
    } finder;
    finder.want = name;
    describe(finder);
    return finder.found;
}

RefBase::RefBase(GameObject* obj) { setObject(obj); }

void RefBase::setObject(GameObject* obj) {
    table_ = obj ? &obj->engine().objectTable() : nullptr;
    id_ = obj ? obj->id() : ObjectId{};
    // No component slot: the reference means the object itself.
    slot_ = -1;
}

void RefBase::setComponent(Component* c) {
    if (!c) {
        setObject(nullptr);
        return;
    }
    setObject(&c->gameObject());
    slot_ = static_cast<int16_t>(c->gameObject().indexOf(c));
}


}  // namespace eng
