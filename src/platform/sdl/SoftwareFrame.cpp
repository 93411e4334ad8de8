/*
 * Stacks three objects, each built on the one before: a surface, a software renderer drawing into
 * it, and a frame renderer using that. If a step fails, error_ is set and frame_ stays null, which
 * makes both draw calls do nothing.
 */
#include "SoftwareFrame.h"

#include <SDL_image.h>

#include "AdOverlay.h"

namespace plat {

SoftwareFrame::SoftwareFrame(int width, int height) {
    if (width <= 0 || height <= 0) {
        error_ = "the frame size must be positive";
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("SDL: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("SDL software renderer: ") + SDL_GetError();
        return;
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_);
}

SoftwareFrame::~SoftwareFrame() {
    // Reset by hand because members are destroyed only after this body, when the renderer frame_
    // was built on would already be gone. The surface goes last, since the renderer draws into its
    // pixels.
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareFrame::draw(eng::Engine& engine) {
    if (!frame_) return;
    frame_->draw(engine, surface_->w, surface_->h);
    // Drawing is batched; the surface holds the frame only once the batch has run.
    SDL_RenderFlush(renderer_);
}

void SoftwareFrame::drawAd(eng::Engine& engine, const LocalAdNetwork::Overlay& ad) {
    if (!frame_) return;
    // Fitted to the same surface size that draw() passes on.
    Letterbox box = Letterbox::fit(engine.screen().size(), static_cast<float>(surface_->w),
                                   static_cast<float>(surface_->h));
    drawAdOverlay(renderer_, *frame_, engine.resources(), ad, box);
    SDL_RenderFlush(renderer_);
}

bool SoftwareFrame::savePng(const std::string& path, std::string* error) const {
    if (!surface_) {
        // Without a surface the constructor stopped at one of its first two checks, so error_
        // holds the reason.
        if (error) *error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "writing " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace plat
