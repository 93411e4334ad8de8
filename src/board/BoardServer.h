#pragma once
#include <memory>

#include "board/BoardOptions.h"
#include "board/BoardStore.h"
#include "board/Verifier.h"

// The board over HTTP: the routes, their JSON, the limits every request meets (body size, timeouts, a bounded
// pool of connection threads, a token bucket per address for the writes), CORS for the reads and submissions,
// and the browser game's site beside them when one is given.
namespace board {

class BoardServer {
public:
    BoardServer(BoardStore& store, Verifier& verifier, const BoardOptions& options);
    ~BoardServer();

    // The port listened on, or -1 when it cannot be had.
    int bind();
    // Answers until stop(); false when it could not.
    bool serve();
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace board
