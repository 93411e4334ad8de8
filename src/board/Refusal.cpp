/*
 * Writes a refusal as JSON text, for answers made without a Reply.
 */
#include "Refusal.h"

#include <nlohmann/json.hpp>

namespace board {

std::string Refusal::body() const { return nlohmann::json{{"error", error}, {"reason", reason}}.dump(); }

}  // namespace board
