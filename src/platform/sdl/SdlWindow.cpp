#include "SdlWindow.h"

#include "AdOverlay.h"
#include "CopyPriming.h"

#include <algorithm>

namespace plat {

namespace {
// Commands of the densest frames (a run's road full of traffic, an ad over the menu), with room to spare.
constexpr int kQueuedCommands = 2048;
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, bool accelerated, std::string* error) {
    // SDL's own drawing into the window's framebuffer keeps the graphics driver (and its memory) out of the
    // process; a 2D frame at this size costs a few milliseconds either way.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    w->window_ = SDL_CreateWindow("Plovrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMaximumSize(w->window_, kMaxSide, kMaxSide);
    if (accelerated) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        if (error) *error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    w->vsync_ = accelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    w->frame_ = std::make_unique<FrameRenderer>(w->renderer_);
    primeQueue(w->renderer_, kQueuedCommands);
    return w;
}

SdlWindow::~SdlWindow() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::draw(eng::Engine& engine) {
    presentWaited_ = false;
    if (!visible()) return;
    // Without a window manager to honour the maximum size, a resize can still ask for more: shrink back before
    // SDL makes a framebuffer that large.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww > kMaxSide || wh > kMaxSide) {
        SDL_SetWindowSize(window_, std::min(ww, kMaxSide), std::min(wh, kMaxSide));
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A house ad is drawn over the frame; a countdown moving its bar by a whole pixel is a change like any other.
    const Letterbox box = Letterbox::fit(engine.screen().size(), static_cast<float>(w), static_cast<float>(h));
    const uint64_t ad = ads_ ? adOverlayLooks(ads_->overlay(), box) : 0;
    if (!frame_->drawIfChanged(engine, w, h, ad)) return;
    if (ad) drawAdOverlay(renderer_, *frame_, engine.resources(), ads_->overlay(), box);
    SDL_RenderPresent(renderer_);
    ++presented_;
    presentWaited_ = vsync_;
}

void SdlWindow::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::visible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

}  // namespace plat
