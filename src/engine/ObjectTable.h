#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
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
        uint32_t nameHash = 0;  // of the object's name: a search by name looks only at objects it matches
    };
    static uint32_t hashName(std::string_view name) {
        return static_cast<uint32_t>(std::hash<std::string_view>{}(name));
    }
    GameObject* resolve(ObjectId id) const {
        if (!id.valid() || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.obj.get() : nullptr;
    }
    std::vector<Slot> slots;
};

}  // namespace eng
