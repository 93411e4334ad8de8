#include "BoardUrl.h"

#include <algorithm>
#include <cctype>

namespace plat {

namespace {
bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }
bool ipv6Char(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }
bool pathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("-._~/%!$&'()*+,;=:@").find(c) != std::string_view::npos;
}
}  // namespace

std::string parseBoardUrl(std::string_view text, BoardUrl& out) {
    // Quotes at most 200 bytes, so a huge input cannot swell the message.
    const std::string shown = "\"" + std::string(text.substr(0, 200)) + "\"";
    std::string_view rest = text;
    std::string scheme;
    for (const char* s : {"http://", "https://"})
        if (rest.substr(0, std::string_view(s).size()) == s) scheme = s;
    if (scheme.empty()) return "the board's address " + shown + " must start with http:// or https://";
    rest.remove_prefix(scheme.size());
    // Without a slash, find gives npos; the minimum turns that into the full length and leaves the
    // path empty.
    const size_t slash = std::min(rest.find('/'), rest.size());
    std::string_view authority = rest.substr(0, slash), path = rest.substr(slash);
    if (authority.find('@') != std::string_view::npos)
        return "the board's address " + shown + " may not hold a user name";
    std::string_view host = authority, port;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        // A closing bracket at position 1 means "[]", an empty address.
        if (close == std::string_view::npos || close == 1 ||
            !std::all_of(authority.begin() + 1, authority.begin() + close, ipv6Char))
            return "the board's address " + shown + " has a broken IPv6 host";
        host = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return "the board's address " + shown + " has a broken host";
        if (!after.empty()) port = after.substr(1);
    } else {
        // The first colon ends the host, so an IPv6 address without brackets fails: "fe80::1"
        // leaves ":1" as its port.
        const size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar) || host.front() == '-' ||
            host.front() == '.')
            return "the board's address " + shown + " has no host, or a host that is not a name or an address";
    }
    // Anything beyond the host starts with a colon, so "host:" gets here with an empty port and is
    // refused.
    if (authority.size() > host.size()) {
        // The length and digit checks must come before stoi, which would throw on an empty or
        // oversized number; five digits reach 99999 at most.
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(std::string(port)) < 1 || std::stoi(std::string(port)) > 65535)
            return "the board's address " + shown + " has a port that is not a number from 1 to 65535";
    }
    if (!std::all_of(path.begin(), path.end(), pathChar))
        return "the board's address " + shown + " may hold only a path after its host (no query, fragment or blanks)";
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    out.origin = scheme + std::string(authority);
    out.base = std::string(path);
    return {};
}

}  // namespace plat
