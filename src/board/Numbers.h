#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Whole numbers as they come in addresses and queries: plain decimal digits (a minus sign where allowed),
// nothing before or after, within range; anything else is not a number.
namespace board {

std::optional<int64_t> wholeNumber(std::string_view s, int64_t lo, int64_t hi);
// "ID,ID,..." of player ids; nothing when one is not an id.
std::optional<std::vector<uint32_t>> playerList(std::string_view s);

}  // namespace board
