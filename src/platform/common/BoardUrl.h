#pragma once
#include <string>
#include <string_view>

namespace plat {

// A board's address as the player gives it: http or https, a host (a name, an IPv4 address or a bracketed
// IPv6 one), an optional port and an optional path the board's own paths go under; no user, query or
// fragment.
struct BoardUrl {
    std::string origin;  // "http://127.0.0.1:8089"
    std::string base;    // "" or "/board", never ending in "/"
};

// Reads `text` into `out`; the sentence that says what is wrong with it, or empty when it is a board's address.
std::string parseBoardUrl(std::string_view text, BoardUrl& out);

}  // namespace plat
