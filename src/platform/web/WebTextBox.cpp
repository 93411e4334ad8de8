/*
 * Hands a question to the page and its answer back to the input.
 */
#include "WebTextBox.h"

#include <emscripten.h>

#include <string>

#include "WebBridge.h"
#include "WebPlatform.h"

namespace plat {

void openTextBox(std::string_view question, std::string_view current) {
    // A string_view need not be null-terminated, hence the copies.
    plovrin_ask_text(std::string(question).c_str(), std::string(current).c_str());
}

}  // namespace plat

extern "C" EMSCRIPTEN_KEEPALIVE void plovrin_text_answer(const char* text) {
    if (auto* p = plat::WebPlatform::instance()) p->input().answer(text);
}
