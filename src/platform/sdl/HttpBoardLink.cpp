/*
 * Carries board requests from the caller's thread to a worker and brings their answers back.
 * send() queues a request under a ticket; work() takes the oldest, makes the HTTP call through
 * ask() and leaves the answer, marked with that ticket, for the next poll(). One mutex guards both
 * queues, the ticket counter and the stop flag.
 */
#include "HttpBoardLink.h"

#include <httplib.h>

#include <cstdlib>
#include <random>

namespace plat {

HttpBoardLink::HttpBoardLink(BoardUrl url) : url_(std::move(url)) {
    client_ = std::make_unique<httplib::Client>(url_.origin);
    client_->set_connection_timeout(kConnectSeconds, 0);
    client_->set_read_timeout(kAnswerSeconds, 0);
    client_->set_write_timeout(kAnswerSeconds, 0);
    client_->set_keep_alive(true);
    thread_ = std::thread([this] { work(); });
}

HttpBoardLink::~HttpBoardLink() {
    {
        // The flag changes under the lock, or the worker could test it, miss the wake-up and then
        // sleep for good, leaving join() hanging.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        client_->stop();
    }
    wake_.notify_all();
    thread_.join();
}

int HttpBoardLink::send(eng::BoardRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int ticket = next_++;
    todo_.emplace_back(ticket, std::move(request));
    wake_.notify_one();
    return ticket;
}

void HttpBoardLink::poll(std::vector<eng::BoardAnswer>& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& a : done_) out.push_back(std::move(a));
    done_.clear();
}

void HttpBoardLink::secret(uint8_t* out, size_t n) {
    std::random_device device;  // the system's random source, not a seeded generator
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(device());
}

void HttpBoardLink::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !todo_.empty(); });
        if (stopping_) return;
        auto [ticket, request] = std::move(todo_.front());
        todo_.pop_front();
        // The lock is off during the call, so send() and poll() don't wait on the network.
        lock.unlock();
        eng::BoardAnswer answer = ask(request);
        answer.ticket = ticket;
        lock.lock();
        // The destructor may have begun during the call; the answer is then dropped.
        if (stopping_) return;
        done_.push_back(std::move(answer));
    }
}

eng::BoardAnswer HttpBoardLink::ask(const eng::BoardRequest& r) {
    httplib::Headers headers;
    if (!r.bearer.empty()) headers.emplace("Authorization", "Bearer " + r.bearer);
    const std::string path = url_.base + r.path;
    httplib::Result res = [&] {
        switch (r.method) {
            case eng::BoardRequest::Method::Post: return client_->Post(path, headers, r.body, "application/json");
            case eng::BoardRequest::Method::Delete: return client_->Delete(path, headers);
            case eng::BoardRequest::Method::Get: break;
        }
        return client_->Get(path, headers);
    }();
    eng::BoardAnswer a;
    if (!res) return a;  // status 0: never reached, or no answer in time
    a.status = res->status;
    a.body = res->body;
    // Retry-After in seconds; the date form counts as none.
    const std::string wait = res->get_header_value("Retry-After");
    // At most six digits pass, so atoi can't overflow: "120" gives 120, while "1000000" or "-5"
    // leaves retryAfter as it was.
    if (!wait.empty() && wait.find_first_not_of("0123456789") == std::string::npos && wait.size() < 7)
        a.retryAfter = std::atoi(wait.c_str());
    return a;
}

}  // namespace plat
