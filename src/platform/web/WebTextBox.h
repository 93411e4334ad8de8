#pragma once
#include <string_view>

namespace plat {

// Opens the page's own box asking for text, once the frame that asked is over; the answer goes to the
// platform's input (WebInput::answer), a cancel as the Back key.
void openTextBox(std::string_view question, std::string_view current);

}  // namespace plat
