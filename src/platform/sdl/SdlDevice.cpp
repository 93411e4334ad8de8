#include "SdlDevice.h"

#include <SDL.h>

#include <string>

namespace plat {

void SdlDevice::openUrl(std::string_view url) {
    std::string s(url);
    if (SDL_OpenURL(s.c_str()) != 0) log("could not open " + s + ": " + SDL_GetError());
}

void SdlDevice::log(std::string_view line) {
    if (verbose_) SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace plat
