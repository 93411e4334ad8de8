#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// A checked handle to a game object: the slot it lives in and the generation of that slot. A handle to a
// destroyed object simply stops resolving, so references may outlive their object safely.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool valid() const { return generation != 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool operator<(const ObjectId& o) const {
        return index != o.index ? index < o.index : generation < o.generation;
    }
};

}  // namespace eng

template <>
struct std::hash<eng::ObjectId> {
    size_t operator()(const eng::ObjectId& id) const noexcept {
        // Both halves in 64 bits, then the library's own hash folds them to size_t, which is 32 bits on wasm32.
        return std::hash<uint64_t>{}((static_cast<uint64_t>(id.index) << 32) | id.generation);
    }
};
