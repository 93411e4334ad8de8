#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WebDevice.h"
#include "WebInput.h"
#include "WebRenderer.h"
#include "WebBoardLink.h"
#include "WebStore.h"
#include "engine/Engine.h"
#include "platform/common/LocalAdNetwork.h"
#include "platform/common/WindowScreen.h"
#include "platform/common/ClockSeededRandom.h"
#include "platform/common/FixedStep.h"
#include "platform/common/FrameSteps.h"
#include "platform/common/LocalClock.h"

namespace plat {

// Every browser backend in one place. The page calls frame() once per animation frame, which runs the fixed
// steps its time is due (FixedStep.h); events arrive between frames through the functions below, which the
// page's listeners call, and wait in the input for the next step.
class WebPlatform {
public:
    static WebPlatform* instance() { return instance_; }
    explicit WebPlatform(LocalAdNetwork::Settings ads = {});
    ~WebPlatform();
    // False (and why) when the page cannot draw.
    bool open(std::string* why);

    eng::Services services();
    eng::FrameDrawer& drawer() { return renderer_; }
    WebInput& input() { return input_; }
    WebDevice& device() { return device_; }
    LocalAdNetwork& ads() { return ads_; }

    // One animation frame: the page's size into the screen, then each step due with its input, the last one
    // drawn.
    void frame(eng::Engine& engine);

    // A design-frame point in the page's CSS pixels.
    eng::Vec2 toPage(eng::Vec2 frame) const;

    // Medians over the frames since the last call: the frame's own work in ms (input, the engine's steps,
    // the quads built and handed to WebGL) over the frames that stepped, and the time between frames; then
    // quads and draw calls, the frames that stepped, and the canvas areas the last frame covered.
    void frameStats(float* out);

    // The challenge link the page was opened with (its address's "#c=…"), once; empty when there was none.
    std::string takeOpeningLink();
    // Where a link put in the page's address while it runs goes.
    void onLink(std::function<void(std::string)> handler) { onLink_ = std::move(handler); }
    void link(std::string text) {
        if (onLink_) onLink_(std::move(text));
    }

    void pointer(int kind, int id, float x, float y);
    void key(int code);  // 1 Back, 2 Space or Enter, 4 and 5 an arrow down, 6 and 7 that arrow up
    void wheel(float x, float y) { input_.wheel({x, y}); }
    void hidden(bool hidden);
    bool isHidden() const { return hidden_; }
    // For the tests that compare pictures: the game takes no step and the same frame is drawn again and again.
    void holdSteps(bool hold) { holdSteps_ = hold; }
    WebRenderer& renderer() { return renderer_; }

private:
    static inline WebPlatform* instance_ = nullptr;
    void fitCanvas();

    WebDevice device_;
    WebHaptics haptics_;
    WebAudio audio_;
    WindowScreen screen_;
    WebInput input_;
    LocalClock clock_;
    ClockSeededRandom random_;
    LocalAdNetwork ads_;
    WebRenderer renderer_;
    std::unique_ptr<WebStore> store_;
    std::unique_ptr<WebBoardLink> board_;
    FixedStep fixed_;
    double lastFrame_ = 0;
    std::vector<float> workMs_, intervalMs_;
    bool hidden_ = false;
    bool holdSteps_ = false;
    std::function<void(std::string)> onLink_;
};

}  // namespace plat
