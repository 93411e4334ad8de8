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

void WebInput::startTextEntry(std::string_view question, std::string_view current) {
    Contacts::startTextEntry(question, current);
    current_ = current;
    if (textBox_) textBox_(question, current);
}

void WebInput::answer(std::string_view text) {
    // Every character of what the box started with is taken back: the answer is the whole text.
    for (size_t i = 0; i < current_.size(); ++i)
        if ((static_cast<unsigned char>(current_[i]) & 0xC0) != 0x80) queueErase();
    queueText(text);
    queueDone();
}

}  // namespace plat
