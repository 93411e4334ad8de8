#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/BoardLink.h"
#include "platform/common/BoardUrl.h"

namespace httplib {
class Client;
}

namespace plat {

// The desktop's board link: HTTP (or HTTPS) on a thread of its own, one request at a time, so the frame only
// hands requests over and takes finished answers. A request that gets no answer within a few seconds (no
// network, a board that does not answer) comes back with status 0.
class HttpBoardLink : public eng::BoardLink {
public:
    static constexpr int kConnectSeconds = 3, kAnswerSeconds = 8;

    explicit HttpBoardLink(BoardUrl url);
    // Stops the thread; a request in flight is cut off and never answered.
    ~HttpBoardLink() override;
    HttpBoardLink(const HttpBoardLink&) = delete;
    HttpBoardLink& operator=(const HttpBoardLink&) = delete;

    int send(eng::BoardRequest request) override;
    void poll(std::vector<eng::BoardAnswer>& out) override;
    void secret(uint8_t* out, size_t n) override;

private:
    void work();
    eng::BoardAnswer ask(const eng::BoardRequest& r);

    BoardUrl url_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<int, eng::BoardRequest>> todo_;
    std::vector<eng::BoardAnswer> done_;
    std::unique_ptr<httplib::Client> client_;  // used on the thread only; stopped from the destructor
    bool stopping_ = false;
    int next_ = 1;
    std::thread thread_;
};

}  // namespace plat
