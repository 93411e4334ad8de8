#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/common/ClockSeededRandom.h"
#include "platform/common/FixedStep.h"
#include "platform/common/FrameSteps.h"
#include "platform/common/LocalClock.h"
#include "SdlAudio.h"
#include "SdlDevice.h"
#include "SdlHaptics.h"
#include "SdlInput.h"
#include "SdlWindow.h"
#include "platform/common/WindowScreen.h"
#include "engine/Engine.h"
#include "platform/common/LocalAdNetwork.h"

namespace plat {

struct SdlOptions {
    int width = 1280, height = 720;
    bool verbose = false;          // the game's log goes to SDL_Log
    bool accelerated = false;      // draw through the graphics driver rather than SDL's software renderer
    LocalAdNetwork::Settings ads;  // fill rate and load delay of the house ads
};

// Every desktop backend in one place: the window and its input, screen, audio, haptics, clock, random and
// device. The main loop is pumpEvents then runFrame, until quitRequested.
class SdlPlatform {
public:
    static std::unique_ptr<SdlPlatform> open(const SdlOptions& options, std::string* error);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    eng::Services services(eng::Store& store);
    eng::FrameDrawer& drawer() { return *window_; }
    const SdlWindow& window() const { return *window_; }
    SdlInput& input() { return input_; }
    SdlAudio& audio() { return *audio_; }
    SdlDevice& device() { return device_; }
    LocalAdNetwork& ads() { return ads_; }
    uint32_t seedUsed() const { return random_.seedUsed(); }

    // Waits until the next frame is due (on a beat of a sixtieth of a second, unless the renderer waited for
    // the display), taking the events that come meanwhile; they wait in the input for the next step. While the
    // game is in the background (the window unfocused, hidden or minimised) its sound is paused and this call
    // sleeps until an event comes or a quarter of a second has passed; no frame runs while stepping() is false,
    // and the game goes on from the frame where it stopped when the window comes back.
    void pumpEvents();
    bool stepping() const;
    // Takes the events already queued, without waiting; pumpEvents does this and more.
    void takeEvents();
    bool inBackground() const { return background_; }
    // Runs the fixed steps the real time since the last frame is due (FixedStep.h), none while not stepping,
    // and says how many; `beforeStep` runs before each, once its input is in.
    template <class BeforeStep>
    int runFrame(eng::Engine& engine, BeforeStep&& beforeStep);
    int runFrame(eng::Engine& engine) {
        return runFrame(engine, [] {});
    }
    bool quitRequested() const { return device_.quitRequested(); }

private:
    explicit SdlPlatform(const SdlOptions& options);
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void setBackground(bool background);
    void waitForNextFrame();
    int stepsDue();
    void logDrawError();
    void fitWindow();
    void handBackUnusedPages();

    SdlDevice device_;
    WindowScreen screen_;
    SdlInput input_{screen_};
    LocalClock clock_;
    ClockSeededRandom random_;
    LocalAdNetwork ads_;
    // Presses on a house ad go to the ad, never to the game.
    bool adTakes(const SDL_Event& e);
    std::unique_ptr<SdlHaptics> haptics_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlWindow> window_;
    FixedStep fixed_;
    Uint64 lastFrame_ = 0;
    // When the loop paces itself, the moment the frame after the last one is due; 0 while the display paces it.
    Uint64 beat_ = 0;
    int lastSteps_ = 0;
    bool background_ = false;
    bool unfocused_ = false, hidden_ = false;
    bool drawErrorLogged_ = false;
    Uint64 pagesDue_ = 0;  // SDL_GetTicks64 when the file pages not used since are next handed back
};

template <class BeforeStep>
int SdlPlatform::runFrame(eng::Engine& engine, BeforeStep&& beforeStep) {
    const int steps = stepsDue();
    runFrameSteps(steps, engine, *window_, input_, ads_, beforeStep);
    logDrawError();
    return steps;
}

}  // namespace plat
