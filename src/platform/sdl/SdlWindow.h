#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "FrameRenderer.h"
#include "platform/common/LocalAdNetwork.h"
#include "engine/Engine.h"

namespace plat {

// The game's resizable window and its renderer; draws each engine frame letterboxed into it, and only when
// it would look different from what the window already shows.
class SdlWindow : public eng::FrameDrawer {
public:
    // No side of the window grows past this: SDL cannot draw into a frame of tens of thousands of pixels.
    static constexpr int kMaxSide = 8192;
    // `accelerated`: draw through the graphics driver instead of SDL's own software renderer.
    static std::unique_ptr<SdlWindow> open(int width, int height, bool accelerated, std::string* error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void draw(eng::Engine& engine) override;
    // The window lost what it showed (uncovered, resized, restored): the next frame is drawn whatever it shows.
    void invalidate() { frame_->invalidate(); }
    // Whether the last frame was presented by a renderer that waits for the display; if not, the main loop
    // paces itself. SDL's software renderer says it waits and never does.
    bool presentWaited() const { return presentWaited_; }
    // Frames drawn and presented so far.
    uint64_t framesPresented() const { return presented_; }
    // Sprites baked and texts rendered so far; a frame that makes one allocates for it.
    uint64_t texturesMade() const { return frame_->texturesMade(); }
    void toggleFullscreen();
    // Hidden or minimised windows are not drawn; the main loop waits for events instead.
    bool visible() const;
    // In the units of mouse events, which may differ from drawn pixels on high-density screens.
    void size(int* width, int* height) const { SDL_GetWindowSize(window_, width, height); }
    const std::string& drawError() const { return frame_->error(); }
    // House ads are drawn over the frame while they are on screen.
    void showAdsFrom(const LocalAdNetwork* ads) { ads_ = ads; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    const LocalAdNetwork* ads_ = nullptr;
    bool vsync_ = false;
    bool presentWaited_ = false;
    uint64_t presented_ = 0;
};

}  // namespace plat
