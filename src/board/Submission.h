#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "board/Refusal.h"

// The body of POST /runs, read and checked before any of it is believed: a JSON object with the strings "code",
// "name" and "key"; the key 32 lowercase hex characters; the name one that can be shown (already cleaned here).
namespace board {

struct Submission {
    std::string code;
    std::string name;
    std::string key;
};

std::variant<Submission, Refusal> readSubmission(std::string_view body);

// Whether `key` has the form every board key has.
bool wellFormedKey(std::string_view key);

}  // namespace board
