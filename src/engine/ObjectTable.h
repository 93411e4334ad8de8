#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Handle.h"

namespace eng {

class GameObject;

// The engine's objects by handle: each slot holds an object and the generation that names it, and a handle
// resolves only while its generation is the slot's. Small and inline, since references resolve through it on
// every use.
class ObjectTable {
public:
    struct Slot {
        std::unique_ptr<GameObject> obj;
        uint32_t generation = 1;
    };
    GameObject* resolve(ObjectId id) const {
        if (!id.valid() || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.obj.get() : nullptr;
    }
    std::vector<Slot> slots;
};

}  // namespace eng
