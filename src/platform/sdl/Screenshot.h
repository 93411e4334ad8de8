#pragma once
#include <string>

#include "engine/Engine.h"
#include "platform/common/LocalAdNetwork.h"

namespace plat {

// Draws the engine's current frame exactly as the window would, offscreen with SDL's software renderer
// (no window or video driver needed), letterboxed into `width`×`height`, and writes it as a PNG. False, with
// the reason in `error`, when the image could not be made or written, or when part of the frame could not
// be drawn (the PNG is still written then). With `ad`, the house ad's card is drawn over the frame.
bool saveScreenshot(eng::Engine& engine, const std::string& pngPath, int width, int height, std::string* error,
                    const LocalAdNetwork::Overlay* ad = nullptr);

}  // namespace plat

// The scenario runner calls it unqualified.
using plat::saveScreenshot;
