#pragma once
#include <functional>
#include <optional>
#include <string>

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
    void keyUp(eng::Key k) { queueKeyUp(k); }
    void wheel(eng::Vec2 steps) { queueWheel(steps); }
    using Contacts::wheel;
    // Space and Enter: a tap where `tapPoint` says, if anywhere now.
    void tapKey();
    void setTapPoint(std::function<std::optional<eng::Vec2>()> where) { tapPoint_ = std::move(where); }

    // Text is asked for in the page's own box, which a phone types into with its own keyboard; `open` shows
    // it (WebTextBox.h). Its answer replaces the text whole and finishes; a cancel arrives as Back.
    using TextBox = void (*)(std::string_view question, std::string_view current);
    void setTextBox(TextBox open) { textBox_ = open; }
    void startTextEntry(std::string_view question, std::string_view current) override;
    void answer(std::string_view text);

private:
    std::function<std::optional<eng::Vec2>()> tapPoint_;
    TextBox textBox_ = nullptr;
    std::string current_;
};

}  // namespace plat
