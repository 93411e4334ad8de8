#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/BoardLink.h"
#include "platform/common/BoardUrl.h"

namespace plat {

// The browser's board link: each request is a fetch (board_runtime.js), and its answer comes back from the
// page's event loop between frames, into a list the next frame takes. Nothing waits.
class WebBoardLink : public eng::BoardLink {
public:
    // The board this page speaks to: the page's `board` query setting, or its own origin when the board serves
    // it; none when there is neither. A `board` setting that is no board's address is said on the page and in
    // the console, and the game plays without a board.
    static std::unique_ptr<WebBoardLink> forPage(std::string* problem);

    explicit WebBoardLink(BoardUrl url) : url_(std::move(url)) { instance_ = this; }
    ~WebBoardLink() override;

    int send(eng::BoardRequest request) override;
    void poll(std::vector<eng::BoardAnswer>& out) override;
    void secret(uint8_t* out, size_t n) override;

    // From the page: the answer to a request.
    static void answered(int ticket, int status, const char* body, int retryAfter);

private:
    static inline WebBoardLink* instance_ = nullptr;
    BoardUrl url_;
    std::vector<eng::BoardAnswer> done_;
    int next_ = 1;
};

}  // namespace plat
