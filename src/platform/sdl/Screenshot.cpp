#include "Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "FrameRenderer.h"

namespace plat {

bool saveScreenshot(eng::Engine& engine, const std::string& pngPath, int width, int height, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (width <= 0 || height <= 0) return fail("screenshot size must be positive");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return fail(std::string("SDL: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return fail(std::string("SDL software renderer: ") + SDL_GetError());
    }
    std::string drawError;
    {
        FrameRenderer frame(renderer);
        frame.draw(engine, width, height);
        SDL_RenderFlush(renderer);
        drawError = frame.error();
    }
    SDL_DestroyRenderer(renderer);
    bool saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) return fail("writing " + pngPath + ": " + IMG_GetError());
    if (!drawError.empty()) return fail(drawError);
    return true;
}

}  // namespace plat
