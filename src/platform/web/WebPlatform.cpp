#include "WebPlatform.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "WebBridge.h"
#include "WebTextBox.h"

namespace plat {

WebPlatform::WebPlatform(LocalAdNetwork::Settings ads) : ads_(ads) { instance_ = this; }

// A platform made later may have taken the pointer over; it is cleared only if it still names this
// one.
WebPlatform::~WebPlatform() {
    if (instance_ == this) instance_ = nullptr;
}

bool WebPlatform::open(std::string* why) {
    if (!renderer_.open(why)) return false;
    renderer_.showAdsFrom(&ads_);
    store_ = std::make_unique<WebStore>(device_);
    std::string problem;
    board_ = WebBoardLink::forPage(&problem);
    if (!problem.empty()) device_.notice(problem);
    fitCanvas();
    plovrin_listen();
    input_.setTextBox(openTextBox);
    return true;
}

std::string WebPlatform::takeOpeningLink() {
    char* text = plovrin_take_link();
    if (!text) return {};
    std::string link(text);
    std::free(text);
    return link;
}

eng::Services WebPlatform::services() {
    return {store_.get(), &clock_, &random_, &input_, &screen_, &haptics_, &device_, &audio_, &ads_, board_.get()};
}

void WebPlatform::fitCanvas() {
    int w = 1, h = 1;
    plovrin_canvas_size(&w, &h);
    screen_.fitWindow(w, h);
}

void WebPlatform::frame(eng::Engine& engine) {
    if (hidden_) return;
    store_->keepUp(std::chrono::steady_clock::now());
    double now = emscripten_get_now();
    if (lastFrame_ > 0 && intervalMs_.size() < 100000) intervalMs_.push_back(float(now - lastFrame_));
    fitCanvas();
    if (renderer_.waitingForArt() || holdSteps_) {
        // A page of the atlas the last frame needed is still on its way: the game waits for it, as a native
        // game waits on a picture it loads, rather than play on without it; the time waited is not the game's.
        lastFrame_ = 0;
        renderer_.draw(engine);
        return;
    }
    const int steps = lastFrame_ > 0 ? fixed_.advance((now - lastFrame_) / 1000.0) : fixed_.resume();
    lastFrame_ = now;
    runFrameSteps(steps, engine, renderer_, input_, ads_, [] {});
    // A frame with no step does no work; counted, it would halve the median on a 120 Hz screen.
    if (steps > 0 && workMs_.size() < 100000) workMs_.push_back(float(emscripten_get_now() - now));
}

namespace {
// Reorders the values. With an even count it takes the upper middle one: 4, 1, 3, 2 gives 3.
float median(std::vector<float>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}
}  // namespace

void WebPlatform::frameStats(float* out) {
    out[0] = median(workMs_);
    out[1] = median(intervalMs_);
    out[2] = float(renderer_.quadsLastFrame());
    out[3] = float(renderer_.drawCallsLastFrame());
    out[4] = float(workMs_.size());
    out[5] = renderer_.coveredLastFrame();
    workMs_.clear();
    intervalMs_.clear();
}

// The letterbox gives canvas pixels, so at a pixel ratio of 2 canvas x 600 becomes 300.
eng::Vec2 WebPlatform::toPage(eng::Vec2 frame) const {
    Letterbox box = Letterbox::fit(screen_.size(), float(renderer_.width()), float(renderer_.height()));
    return box.toOutput(frame) * (1.0f / plovrin_pixel_ratio());
}

// Kind 0 is down, 1 is move, anything else is up; x and y are canvas pixels.
void WebPlatform::pointer(int kind, int id, float x, float y) {
    Letterbox box = Letterbox::fit(screen_.size(), float(renderer_.width()), float(renderer_.height()));
    eng::Vec2 at = box.toFrame({x, y});
    // While a house ad covers the game, presses go to the ad; a finger lifting is let through so a touch that
    // began before the ad does not stay held.
    if (ads_.covering() && kind != 2) {
        if (kind == 0) ads_.press(at, screen_.size());
        return;
    }
    input_.pointer(id, kind == 0 ? WebInput::Kind::Down : kind == 1 ? WebInput::Kind::Move : WebInput::Kind::Up, at);
}

void WebPlatform::key(int code) {
    // An arrow let go gets through an ad, so a key pressed before it does not stay held.
    if (code == 6) input_.keyUp(eng::Key::Left);
    if (code == 7) input_.keyUp(eng::Key::Right);
    // Back closes a house ad that covers the game, as the close button does; other keys wait for it.
    if (ads_.covering()) {
        if (code == 1) ads_.back();
        return;
    }
    if (code == 1) input_.back();
    if (code == 2) input_.tapKey();
    if (code == 4) input_.key(eng::Key::Left);
    if (code == 5) input_.key(eng::Key::Right);
}

void WebPlatform::hidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // Hidden, the page runs no frames and plays no sound; shown again, time starts afresh instead of jumping.
    plovrin_audio_suspend(hidden ? 1 : 0);
    if (hidden) input_.releaseAll();
    else input_.cameBack();
    lastFrame_ = 0;
}

}  // namespace plat

extern "C" {
EMSCRIPTEN_KEEPALIVE void plovrin_pointer(int kind, int id, float x, float y) {
    if (auto* p = plat::WebPlatform::instance()) p->pointer(kind, id, x, y);
}
EMSCRIPTEN_KEEPALIVE void plovrin_key(int code) {
    if (auto* p = plat::WebPlatform::instance()) p->key(code);
}
EMSCRIPTEN_KEEPALIVE void plovrin_wheel(float x, float y) {
    if (auto* p = plat::WebPlatform::instance()) p->wheel(x, y);
}
EMSCRIPTEN_KEEPALIVE void plovrin_hidden(int hidden) {
    if (auto* p = plat::WebPlatform::instance()) p->hidden(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void plovrin_open_link(const char* text) {
    if (auto* p = plat::WebPlatform::instance()) p->link(text);
}
}
