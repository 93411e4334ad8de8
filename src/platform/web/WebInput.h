#pragma once
#include <functional>
#include <optional>

#include "platform/common/Contacts.h"

namespace plat {

// Pointers (each finger, the mouse) and keys from the page, as contacts (platform/common/Contacts.h).
class WebInput : public Contacts {
public:
    enum class Kind : uint8_t { Down, Move, Up };

    // A pointer event at a design-frame point; `pointer` is the page's pointer id.
    void pointer(int pointer, Kind kind, eng::Vec2 position);
    void back() { queueBack(); }
    void key(eng::Key k) { queueKey(k); }
    void wheel(eng::Vec2 steps) { queueWheel(steps); }
    using Contacts::wheel;
    // Space and Enter: a tap where `tapPoint` says, if anywhere now.
    void tapKey();
    void setTapPoint(std::function<std::optional<eng::Vec2>()> where) { tapPoint_ = std::move(where); }

private:
    std::function<std::optional<eng::Vec2>()> tapPoint_;
};

}  // namespace plat
