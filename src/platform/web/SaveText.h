#pragma once
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/MemoryStore.h"

namespace plat {

// The save as one text, for storages that keep a value under a key: JSON with a mark of its own and every
// entry with its kind, so that a value someone else left under the key is told from a save.
std::string saveToText(eng::Store& store);

struct SaveReading {
    bool isSave = false;  // false: the text is no save of ours at all, and `why` says why
    std::string why;
    std::vector<std::string> damaged;  // why, for each entry of a save that could not be read
};
// Fills `into` with every entry of the text that reads; an entry that does not is left out and named in
// `damaged`, so one bad value never costs the rest. A text that is not such a save leaves `into` as it was.
SaveReading saveFromText(const std::string& text, eng::MemoryStore& into);

}  // namespace plat
