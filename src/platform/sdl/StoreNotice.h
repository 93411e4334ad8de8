#pragma once
#include <SDL.h>

#include <string>

#include "platform/common/Letterbox.h"
#include "platform/common/ProgressNotice.h"
#include "TextCache.h"

namespace plat {

// A small strip along the top of the design frame that says progress is not being saved, and why.
// Nothing is drawn for an empty text.
void drawStoreNotice(SDL_Renderer* renderer, TextCache& texts, const std::string& text, const Letterbox& box);

}  // namespace plat
