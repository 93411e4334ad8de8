#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A request to the game's online board, by its path under the board's address ("/runs", "/days/3/rank?…").
struct BoardRequest {
    enum class Method : uint8_t { Get, Post, Delete };
    Method method = Method::Get;
    std::string path;
    std::string body;    // JSON, for a post
    std::string bearer;  // an Authorization: Bearer secret, or empty
};

// What came back. Status 0: the board was never reached (no network, no answer in time, refused connection).
struct BoardAnswer {
    int ticket = 0;  // as send gave it
    int status = 0;
    std::string body;
    int retryAfter = -1;  // seconds the board asked the client to wait (Retry-After), or -1
};

// A link to the board: requests are handed over and answered later, never while the frame waits. The engine
// takes the finished answers at the start of a frame (Engine::boardAnswers), on the main thread. A platform
// with no board configured lends none.
class BoardLink {
public:
    virtual ~BoardLink() = default;
    // Hands a request over and returns its ticket at once.
    virtual int send(BoardRequest request) = 0;
    // Moves the answers finished since the last call into `out`.
    virtual void poll(std::vector<BoardAnswer>& out) = 0;
    // Bytes from the device's good random source, for secrets (never the game's seeded draws).
    virtual void secret(uint8_t* out, size_t n) = 0;
};

}  // namespace eng
