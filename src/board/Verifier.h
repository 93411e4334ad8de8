#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "replay/RunReplay.h"

// Proves runs by replay on a pool of worker threads, each replay on shared variables of its own. The queue in
// front of the pool is bounded: a run that finds it full is not taken, so a flood of submissions costs the
// board no more than the pool and the queue, and never the threads that answer the reads.
namespace board {

class Verifier {
public:
    Verifier(unsigned workers, size_t queue);
    ~Verifier();
    Verifier(const Verifier&) = delete;
    Verifier& operator=(const Verifier&) = delete;

    // The proof to come, or nothing when the queue is full.
    std::optional<std::future<replay::Proof>> prove(std::string code);

private:
    struct Job {
        std::string code;
        std::promise<replay::Proof> done;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Job> jobs_;
    size_t limit_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace board
