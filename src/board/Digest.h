#pragma once
#include <string>
#include <string_view>

// SHA-256 of some bytes, as 64 lowercase hex characters: how the board keeps a device's key (never the key
// itself) and tells one run from another.
namespace board {

std::string sha256Hex(std::string_view bytes);

}  // namespace board
