#pragma once
#include "engine/Services.h"

namespace plat {

// Links open in the desktop's browser; quitting raises a flag the main loop watches (closing the window
// raises the same flag); the log goes through SDL_Log, and only when asked for.
class SdlDevice : public eng::Device {
public:
    explicit SdlDevice(bool verbose) : verbose_(verbose) {}
    void openUrl(std::string_view url) override;
    void quit() override { quit_ = true; }
    void log(std::string_view line) override;
    void notice(std::string_view line) override;
    bool copyText(std::string_view text) override;
    std::string pasteText() override;
    bool quitRequested() const { return quit_; }

private:
    bool verbose_;
    bool quit_ = false;
};

}  // namespace plat
