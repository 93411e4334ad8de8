#pragma once
#include <optional>
#include <string>
#include <string_view>

// The name a submission asks to be shown under: cleaned as the game cleans a name, then refused when nothing
// is left or when it holds a character that could turn the row around it (the bidirectional marks, embeddings,
// overrides and isolates) or a control character. Letters of right-to-left scripts are names like any other.
namespace board {

std::optional<std::string> shownName(std::string_view asked);

}  // namespace board
