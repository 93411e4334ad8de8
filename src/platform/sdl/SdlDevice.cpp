#include "SdlDevice.h"

#include <SDL.h>

#include <cstdio>

#include <string>

namespace plat {

void SdlDevice::openUrl(std::string_view url) {
    std::string s(url);
    if (SDL_OpenURL(s.c_str()) != 0) log("could not open " + s + ": " + SDL_GetError());
}

bool SdlDevice::copyText(std::string_view text) {
    std::string s(text);
    if (SDL_SetClipboardText(s.c_str()) == 0) return true;
    log("could not copy to the clipboard: " + std::string(SDL_GetError()));
    return false;
}

std::string SdlDevice::pasteText() {
    // The copy is ours to free; with no text on the clipboard it is empty.
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string s(text);
    SDL_free(text);
    return s;
}

void SdlDevice::notice(std::string_view line) {
    // Straight to the terminal, with or without --verbose, and only there: the log would say it twice.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SdlDevice::log(std::string_view line) {
    if (verbose_) SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace plat
