#pragma once
#include <string_view>
#include <vector>

#include "Synth.h"

namespace gen {

// Every looping track by name: eight bars of an original tune, rendered so that its end runs into its start.
struct TrackAudio {
    std::string_view name;
    std::vector<int16_t> pcm;
};
std::vector<TrackAudio> renderMusic();

}  // namespace gen
