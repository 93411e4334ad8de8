#include "Component.h"

#include "Engine.h"
#include "GameObject.h"
#include "Ref.h"

namespace eng {

Engine& Component::engine() const { return owner_->engine(); }


void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->engine().componentEnabledChanged(*this, on);
}

bool Component::callOperation(std::string_view name) {
    struct Finder : FieldVisitor {
        std::string_view want;
        bool found = false;
        void op(std::string_view n, FunctionRef<void()> fn) override {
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
    engine_ = obj ? &obj->engine() : nullptr;
    id_ = obj ? obj->id() : ObjectId{};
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

GameObject* RefBase::object() const { return engine_ ? engine_->resolve(id_) : nullptr; }

Component* RefBase::componentAt() const {
    GameObject* o = object();
    if (!o || slot_ < 0 || static_cast<size_t>(slot_) >= o->components().size()) return nullptr;
    return o->components()[slot_].get();
}

}  // namespace eng
