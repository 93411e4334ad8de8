#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "FrameRenderer.h"
#include "platform/common/LocalAdNetwork.h"
#include "engine/Engine.h"

namespace plat {

// A frame drawn offscreen by SDL's software renderer into a surface: no window and no video driver needed,
// so screenshots, tests and benchmarks draw exactly what the window would.
class SoftwareFrame : public eng::FrameDrawer {
public:
    SoftwareFrame(int width, int height);
    ~SoftwareFrame() override;
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    // False when the surface or renderer could not be made; error() says why.
    bool ok() const { return frame_ != nullptr; }
    void draw(eng::Engine& engine) override;
    // The house ad's card over what was drawn, as the window draws it.
    void drawAd(eng::Engine& engine, const LocalAdNetwork::Overlay& ad);
    bool savePng(const std::string& path, std::string* error) const;

    SDL_Surface* surface() const { return surface_; }
    void recordCopies(std::vector<FrameRenderer::Copy>* out) {
        if (frame_) frame_->recordCopies(out);
    }
    uint64_t texturesMade() const { return frame_ ? frame_->texturesMade() : 0; }
    SDL_Renderer* renderer() const { return renderer_; }
    FrameRenderer* frameRenderer() const { return frame_.get(); }
    // What went wrong making the frame, else the first thing that could not be drawn.
    const std::string& error() const { return frame_ ? frame_->error() : error_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    std::string error_;
};

}  // namespace plat
