#pragma once
#include <nlohmann/json.hpp>

#include "board/Refusal.h"

// What the board answers a request with, before HTTP: a status, a JSON body and, for a refusal that asks the
// client to wait, how many seconds.
namespace board {

struct Reply {
    int status = 200;
    nlohmann::json body;
    int retryAfter = 0;

    Reply() = default;
    Reply(int s, nlohmann::json b) : status(s), body(std::move(b)) {}
    Reply(const Refusal& r)
        : status(r.status), body{{"error", r.error}, {"reason", r.reason}} {}  // NOLINT: a refusal is a reply
};

}  // namespace board
