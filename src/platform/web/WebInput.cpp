#include "WebInput.h"

namespace plat {

namespace {
// The page's pointers are one device; the keys' taps are another.
constexpr int64_t kPointers = 0, kKeys = 1;
}  // namespace

void WebInput::pointer(int pointer, Kind kind, eng::Vec2 position) {
    queue({kPointers, pointer}, kind == Kind::Down ? Edge::Down : kind == Kind::Move ? Edge::Move : Edge::Up, position);
}

void WebInput::tapKey() {
    std::optional<eng::Vec2> at = tapPoint_ ? tapPoint_() : std::nullopt;
    if (!at) return;
    queue({kKeys, 0}, Edge::Down, *at);
    queue({kKeys, 0}, Edge::Up, *at);
}

}  // namespace plat
