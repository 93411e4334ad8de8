#pragma once
#include <string>
#include <vector>

#include "Atlas.h"

namespace gen {

// Rows of sprites, blown up `zoom` times over a checkered road-grey ground, written as one PNG to look at.
bool writeContactSheet(const Atlas& atlas, const std::vector<std::vector<std::string>>& rows, int zoom,
                       const std::string& path);

}  // namespace gen
