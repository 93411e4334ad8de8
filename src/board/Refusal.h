#pragma once
#include <string>

// Why the board says no: the HTTP status, one word for programs and one sentence for people. Every refusal
// goes out as {"error": sentence, "reason": word}.
namespace board {

struct Refusal {
    int status = 400;
    std::string reason;
    std::string error;

    std::string body() const;
};

}  // namespace board
