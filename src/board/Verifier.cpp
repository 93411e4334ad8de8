#include "Verifier.h"

namespace board {

Verifier::Verifier(unsigned workers, size_t queue) : limit_(queue) {
    for (unsigned i = 0; i < std::max(1u, workers); ++i) threads_.emplace_back([this] { work(); });
}

Verifier::~Verifier() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::optional<std::future<replay::Proof>> Verifier::prove(std::string code) {
    std::future<replay::Proof> proof;
    {
        std::lock_guard lock(mutex_);
        if (jobs_.size() >= limit_) return std::nullopt;
        jobs_.push_back({std::move(code), {}});
        proof = jobs_.back().done.get_future();
    }
    ready_.notify_one();
    return proof;
}

void Verifier::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.done.set_value(replay::prove(job.code));
    }
}

}  // namespace board
