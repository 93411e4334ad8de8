#pragma once
#include <string>

#include "engine/Services.h"
#include "engine/MemoryStore.h"

namespace plat {

// The save as one text, for storages that keep a value under a key: JSON with a mark of its own and every
// entry with its kind, so that a value someone else left under the key is told from a save.
std::string saveToText(eng::Store& store);
// Fills `into` from the text; false (and why) when the text is not such a save, leaving `into` as it was.
bool saveFromText(const std::string& text, eng::MemoryStore& into, std::string& why);

}  // namespace plat
