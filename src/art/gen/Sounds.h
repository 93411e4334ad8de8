#pragma once
#include <string>

namespace gen {

// Synthesises every sound and music track into one file of 16-bit samples; returns the JSON index of the
// clips (name, offset, count, rate, channels), or empty on failure.
std::string writeSounds(const std::string& path);

}  // namespace gen
