#include "SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "FontFile.h"
#include "FilePages.h"
#include "platform/common/Letterbox.h"

namespace plat {

namespace {
constexpr int kBackgroundWakeMs = 250;
// The launch is over (splash drawn, menu up, sounds and save open) this long after the window opens; then,
// and as often as this after, the pages mapped from files go back (FilePages.h) and those still in use come
// back as they are read: code and data read once, at launch or when a screen opened, leave for good.
constexpr Uint64 kLaunchMs = 3000;
constexpr Uint64 kUnusedPagesEveryMs = 10000;
// Blocks this large or larger get pages of their own, handed back to the system when freed. Otherwise the C
// library raises the line after each large block freed, so sprites baked later land in the heap between live
// blocks, where their pages stay after they go.
constexpr int kOwnPagesBytes = 64 << 10;
}  // namespace

SdlPlatform::SdlPlatform(const SdlOptions& options) : device_(options.verbose), ads_(options.ads) {}

std::unique_ptr<SdlPlatform> SdlPlatform::open(const SdlOptions& options, std::string* error) {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesBytes);
#endif
    std::string fontError;
    if (findFont(defaultFontFolders(), &fontError).empty()) {
        if (error) *error = fontError;
        return nullptr;
    }
    // The game reads touches and the mouse itself; SDL's made-up copies of one as the other would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Without a display SDL falls back to a driver that shows nothing: a game nobody can see would still hold
    // the save's claim, so a window started later would not save. Only a driver asked for by name runs so.
    auto given = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    const bool named = given("SDL_VIDEODRIVER");
    if (!named && !given("DISPLAY") && !given("WAYLAND_DISPLAY")) {
        if (error) *error = "there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    // A display named but out of reach ends in the same fallback.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!named && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        if (error) *error = "the display cannot be reached to open the window on";
        SDL_Quit();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(options));
    p->window_ = SdlWindow::open(std::max(1, options.width), std::max(1, options.height), options.accelerated, error);
    if (!p->window_) return nullptr;
    // SDL turns text input on with the window; the game turns it on only while it asks for text.
    SDL_StopTextInput();
    p->haptics_ = std::make_unique<SdlHaptics>();
    p->audio_ = std::make_unique<SdlAudio>(p->device_);
    p->window_->showAdsFrom(&p->ads_);
    p->fitWindow();
    p->pagesDue_ = SDL_GetTicks64() + kLaunchMs;
    return p;
}

SdlPlatform::~SdlPlatform() {
    window_.reset();
    audio_.reset();
    haptics_.reset();
    IMG_Quit();
    SDL_Quit();
}

eng::Services SdlPlatform::services(eng::Store& store) {
    return {&store, &clock_, &random_, &input_, &screen_, haptics_.get(), &device_, audio_.get(), &ads_};
}

void SdlPlatform::fitWindow() {
    int w = 0, h = 0;
    window_->size(&w, &h);
    input_.setWindowSize(w, h);
    screen_.fitWindow(w, h);
}

void SdlPlatform::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: device_.quit(); return;
        case SDL_WINDOWEVENT: handleWindow(e.window); return;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                window_->toggleFullscreen();
                return;
            }
            break;
        default: break;
    }
    if (adTakes(e)) return;
    input_.handle(e);
}

void SdlPlatform::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            fitWindow();
            window_->invalidate();
            break;
        case SDL_WINDOWEVENT_CLOSE: device_.quit(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            window_->invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED: window_->invalidate(); break;
        default: break;
    }
    setBackground(unfocused_ || hidden_);
}

void SdlPlatform::setBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    audio_->suspend(background);
    // The frame after coming back is a first frame: the time away did not happen to the game.
    if (!background) {
        lastFrame_ = 0;
        input_.cameBack();
    }
}

bool SdlPlatform::adTakes(const SDL_Event& e) {
    if (!ads_.covering()) return false;
    int w = 0, h = 0;
    window_->size(&w, &h);
    Letterbox box = Letterbox::fit(screen_.size(), static_cast<float>(w), static_cast<float>(h));
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        ads_.press(box.toFrame({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), screen_.size());
    else if (e.type == SDL_FINGERDOWN) ads_.press(box.toFrame({e.tfinger.x * w, e.tfinger.y * h}), screen_.size());
    else if (e.type == SDL_KEYDOWN && !e.key.repeat && SdlInput::isBackKey(e.key.keysym))
        ads_.back();  // as on a phone, Back closes the ad
    // While the ad covers the game, the game hears no pointer and no keys; a finger lifting is let through so
    // a touch that began before the ad does not stay held.
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
        case SDL_MOUSEMOTION:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN: return true;
        default: return false;
    }
}

void SdlPlatform::takeEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void SdlPlatform::waitForNextFrame() {
    // A present that waited for the display has paced this frame already; a frame with no step drew nothing,
    // so whatever its last present did, it waited for nothing.
    if (!lastFrame_ || (lastSteps_ > 0 && window_->presentWaited())) {
        beat_ = 0;
        return;
    }
    // Frames fall due on a steady beat rather than a sixtieth after the last one: the wait always ends a little
    // late, and the steps would count that lateness away and slow the game by as much.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = static_cast<Uint64>(FixedStep::kStepSeconds * double(freq));
    beat_ = (beat_ ? beat_ : lastFrame_) + period;
    Uint64 now = SDL_GetPerformanceCounter();
    if (now > beat_ + period) beat_ = now;  // a frame or more behind: the beat starts again rather than hurry
    SDL_Event e;
    for (; now < beat_ && !background_ && !quitRequested(); now = SDL_GetPerformanceCounter()) {
        const double left = double(beat_ - now) / double(freq);
        // Events are taken as they come, so the wait ends on time however many arrive.
        if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(left * 1000)))) handle(e);
    }
}

bool SdlPlatform::stepping() const { return !background_ && window_->visible(); }

void SdlPlatform::handBackUnusedPages() {
    const Uint64 now = SDL_GetTicks64();
    if (now < pagesDue_) return;
    pagesDue_ = now + kUnusedPagesEveryMs;
    const size_t bytes = handBackFilePages();
    char line[64];
    std::snprintf(line, sizeof line, "file pages handed back: %zu kB", bytes >> 10);
    device_.log(line);
}

void SdlPlatform::pumpEvents() {
    handBackUnusedPages();
    waitForNextFrame();
    takeEvents();
    if (!stepping() && !quitRequested()) {
        // Asleep until something happens, waking now and then so the caller can look at its own reasons to
        // stop (a hang-up signal brings no event).
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, kBackgroundWakeMs)) handle(e);
        takeEvents();
        lastFrame_ = 0;
    }
}

int SdlPlatform::stepsDue() {
    if (!stepping()) return 0;
    const Uint64 now = SDL_GetPerformanceCounter();
    lastSteps_ = lastFrame_ ? fixed_.advance(double(now - lastFrame_) / double(SDL_GetPerformanceFrequency()))
                            : fixed_.resume();
    lastFrame_ = now;
    return lastSteps_;
}

void SdlPlatform::logDrawError() {
    if (!drawErrorLogged_ && !window_->drawError().empty()) {
        drawErrorLogged_ = true;
        device_.log("drawing: " + window_->drawError());
    }
}

}  // namespace plat
