/*
 * Numbers each board request, hands it to the page's fetch, and queues the answers until poll()
 * moves them out. The page answers through a plain C function, which finds the link by the static
 * instance_, so the link made last receives the answers.
 */
#include "WebBoardLink.h"

#include <emscripten.h>

#include <cstdlib>
#include <random>

#include "WebBridge.h"

namespace plat {

// Null with *problem untouched means the page names no board; null with *problem filled means its
// address did not parse.
std::unique_ptr<WebBoardLink> WebBoardLink::forPage(std::string* problem) {
    char* address = plovrin_board_address();
    if (!address) return nullptr;
    const std::string text(address);
    std::free(address);
    BoardUrl url;
    if (std::string why = parseBoardUrl(text, url); !why.empty()) {
        if (problem) *problem = "No board: " + why + ".";
        return nullptr;
    }
    return std::make_unique<WebBoardLink>(std::move(url));
}

WebBoardLink::~WebBoardLink() {
    // A newer link may have taken instance_ over, so only the current one clears it; answered()
    // then drops answers that come late.
    if (instance_ == this) instance_ = nullptr;
}

int WebBoardLink::send(eng::BoardRequest r) {
    const int ticket = next_++;
    const std::string url = url_.origin + url_.base + r.path;
    const char* method = r.method == eng::BoardRequest::Method::Post     ? "POST"
                         : r.method == eng::BoardRequest::Method::Delete ? "DELETE"
                                                                         : "GET";
    plovrin_board_fetch(ticket, method, url.c_str(), r.body.c_str(), r.bearer.c_str());
    return ticket;
}

void WebBoardLink::poll(std::vector<eng::BoardAnswer>& out) {
    for (auto& a : done_) out.push_back(std::move(a));
    done_.clear();
}

void WebBoardLink::secret(uint8_t* out, size_t n) {
    std::random_device device;  // the browser's crypto.getRandomValues, not a seeded generator
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(device());
}

void WebBoardLink::answered(int ticket, int status, const char* body, int retryAfter) {
    // A null body becomes an empty string, since std::string cannot be built from null.
    if (instance_) instance_->done_.push_back({ticket, status, body ? body : "", retryAfter});
}

}  // namespace plat

extern "C" EMSCRIPTEN_KEEPALIVE void plovrin_board_answer(int ticket, int status, const char* body, int retryAfter) {
    plat::WebBoardLink::answered(ticket, status, body, retryAfter);
}
