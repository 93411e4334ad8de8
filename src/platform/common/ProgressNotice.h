#pragma once
#include <string>

#include "engine/Services.h"

namespace plat {

// The line the window shows while progress is not reaching the save (empty while it is). It stays on
// screen until the cause goes away, so a player never plays on believing their coins are kept.
inline std::string progressNotice(const eng::Store& store) {
    std::string why = store.notKept();
    return why.empty() ? std::string() : "Progress is not being saved: " + why;
}

}  // namespace plat
