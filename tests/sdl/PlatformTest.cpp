/*
 * Runs the whole SdlPlatform on SDL's dummy video and audio drivers, so no display or sound card
 * is needed. Tests push events into SDL's queue, let pumpEvents or takeEvents collect them, then
 * call runFrame, which steps the engine as often as the elapsed time asks and returns the number
 * of steps. A callback given to runFrame looks at the input during each step. Several tests depend
 * on real time passing, through SDL_Delay or a timer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/SdlPlatform.h"
#include "engine/MemoryStore.h"

namespace {

class PlatformTest : public testing::Test {
protected:
    void SetUp() override {
        // The drivers must be chosen before open, because SDL reads these variables when it starts
        // its video and audio.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        platform = plat::SdlPlatform::open({}, &error);
        ASSERT_TRUE(platform) << error;
    }
    // Closes the platform while store, which the engines' services were made with, still exists.
    // The engines are locals of the tests and are gone by now.
    void TearDown() override { platform.reset(); }

    // Relies on the game's window having the id 1, as the first window SDL creates. The event is
    // not given the new size, which is set on the window itself, and pumping here means the change
    // has been taken in when this returns.
    void resize(int w, int h) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        SDL_SetWindowSize(SDL_GetWindowFromID(1), w, h);
        SDL_PushEvent(&e);
        platform->pumpEvents();
    }

    std::unique_ptr<plat::SdlPlatform> platform;
    eng::MemoryStore store;
};

}  // namespace

TEST_F(PlatformTest, ClosingTheWindowQuitsLikeTheGameAsking) {
    platform->pumpEvents();
    EXPECT_FALSE(platform->quitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    platform->pumpEvents();
    EXPECT_TRUE(platform->quitRequested());
}

TEST_F(PlatformTest, WindowShapeIsTheDeviceOrientation) {
    eng::Engine engine(platform->services(store));
    EXPECT_EQ(engine.screen().orientation(), eng::Orientation::LandscapeLeft);
    resize(600, 900);
    EXPECT_EQ(engine.screen().deviceOrientation(), eng::Orientation::Portrait);
    EXPECT_EQ(engine.screen().size(), (eng::Vec2{720, 1280}));
    resize(900, 900);
    EXPECT_EQ(engine.screen().orientation(), eng::Orientation::LandscapeLeft) << "a square is not taller than wide";

    // Setting an orientation locks it: the same 600x900 window that gave a portrait layout above
    // now leaves the frame at 1280x720.
    engine.screen().setOrientation(eng::Orientation::LandscapeLeft);
    resize(600, 900);
    EXPECT_EQ(engine.screen().orientation(), eng::Orientation::LandscapeLeft) << "a lock keeps the layout";
    EXPECT_EQ(engine.screen().size(), (eng::Vec2{1280, 720}));
}

TEST_F(PlatformTest, PointerGoesThroughTheLetterboxOfTheWindow) {
    resize(1600, 720);  // landscape frame 1280x720 at x = 160
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // The scale is min(1600/1280, 720/720) = 1 with a bar of 160 on the left, so x becomes 480 -
    // 160 = 320 and y stays 270.
    e.button.x = 480;
    e.button.y = 270;
    SDL_PushEvent(&e);
    platform->pumpEvents();
    eng::Engine engine(platform->services(store));
    bool down = false;
    eng::Vec2 at;
    platform->runFrame(engine, [&] {
        down = platform->input().pointerDown();
        at = platform->input().pointerPosition();
    });
    EXPECT_TRUE(down);
    EXPECT_EQ(at, (eng::Vec2{320, 270}));
}

TEST_F(PlatformTest, AStallRunsATenthOfASecondAtMost) {
    eng::Engine engine(platform->services(store));
    EXPECT_EQ(platform->runFrame(engine), 1) << "the first frame is one step";
    // At 60 steps a second, 150 ms would be nine steps; the limit of a tenth of a second leaves
    // six. With the first frame's single step the engine has counted seven.
    SDL_Delay(150);
    EXPECT_EQ(platform->runFrame(engine), 6);
    EXPECT_EQ(engine.frameCount(), 7u);
}

// However the frames fall, a click's press and release each reach one step, one after the other: a frame
// with no step keeps them for the next, and a frame of several gives them to its first steps.
TEST_F(PlatformTest, AClickReachesTheGameOnceWhateverTheFramesStep) {
    eng::Engine engine(platform->services(store));
    std::vector<int> downs, ups;
    int steps = 0;
    // Notes the number of the step in which the press and the release are seen, so the test can
    // tell that they fall in neighbouring steps whichever frame those belong to.
    auto look = [&] {
        if (platform->input().pointerDown()) downs.push_back(steps);
        if (platform->input().pointerUp()) ups.push_back(steps);
        ++steps;
    };
    platform->runFrame(engine, look);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 640;
        e.button.y = 360;
        SDL_PushEvent(&e);
    }
    platform->takeEvents();
    platform->runFrame(engine, look);  // straight after the last: no step is due yet, as on a fast display
    SDL_Delay(50);
    EXPECT_GE(platform->runFrame(engine, look), 3) << "fifty milliseconds are three steps and more";
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], downs[0] + 1);
}

// Draws a camera that clears, a text and a sprite through the real drawer. Nothing is compared;
// the frames just have to run through without a request to quit.
TEST_F(PlatformTest, EngineFramesDrawInTheWindow) {
    eng::Engine engine(platform->services(store));
    engine.setDrawer(&platform->drawer());
    auto& cam = engine.create("Camera");
    cam.add<eng::Camera>().clears = true;
    auto& label = engine.create("Label");
    label.add<eng::TextMesh>().text = "Hello";
    engine.create("Box").add<eng::SpriteRenderer>().sprite = "Box";
    for (int i = 0; i < 3; ++i) {
        platform->pumpEvents();
        platform->runFrame(engine);
    }
    EXPECT_FALSE(platform->quitRequested());
}

TEST_F(PlatformTest, EscapeClosesTheAdOnScreenAndTheGameDoesNotHearIt) {
    plat::LocalAdNetwork& ads = platform->ads();
    int ad = ads.create(eng::AdKind::Interstitial, "house-interstitial");
    // An ad has to be loaded and given time to arrive before show can put it on screen.
    ads.load(ad);
    ads.advance(1);
    ads.show(ad);
    ASSERT_TRUE(ads.covering());
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    eng::Engine engine(platform->services(store));
    bool back = false;
    // Back lasts a single step and a frame may run several, so a later step must not wipe out what
    // an earlier one saw.
    auto look = [&] { back = back || platform->input().backPressed(); };
    SDL_PushEvent(&e);
    platform->pumpEvents();
    platform->runFrame(engine, look);
    EXPECT_FALSE(ads.covering());
    EXPECT_FALSE(back) << "the key went to the ad";
    EXPECT_EQ(ads.closes(), 1);
    SDL_PushEvent(&e);
    platform->pumpEvents();
    platform->runFrame(engine, look);
    EXPECT_TRUE(back) << "with no ad, the game hears Back again";
}

TEST_F(PlatformTest, TheClipboardTakesTheSharedLine) {
    if (!platform->device().copyText("I scored 12 in Plovrin! My best is 30."))
        GTEST_SKIP() << "this video driver has no clipboard";
    char* got = SDL_GetClipboardText();
    EXPECT_STREQ(got, "I scored 12 in Plovrin! My best is 30.");
    // The text from SDL_GetClipboardText belongs to the caller and has to be freed with SDL_free.
    SDL_free(got);
}

namespace {
// SDL runs timer callbacks on a thread of their own, so this does no more than push an event,
// which SDL allows from any thread. The window event's id travels inside the pointer argument, and
// returning 0 keeps the timer from firing again.
Uint32 pushWindowEvent(Uint32, void* event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(reinterpret_cast<intptr_t>(event));
    SDL_PushEvent(&e);
    return 0;
}
}  // namespace

struct AwayCase {
    const char* name;
    SDL_WindowEventID leave, comeBack;
};

class Background : public PlatformTest, public testing::WithParamInterface<AwayCase> {};

// Like a phone app sent away: no frame runs, the sound pauses, and the game goes on from the same frame.
TEST_P(Background, TheGameStopsItsSoundPausesAndItGoesOnWhereItWas) {
    if (platform->audio().silent()) GTEST_SKIP() << "no dummy audio driver";
    // One second of mono sound at 22050 samples a second.
    std::vector<int16_t> tone(22050, 1000);
    platform->audio().addClip("Theme", tone, 22050, 1);
    platform->audio().addClip("Horn", tone, 22050, 1);
    platform->audio().play(1, "Theme", true, 1, true);
    platform->audio().play(2, "Horn", true, 1, false);
    // Mix_Paused(-1) counts the paused channels: one from here on, two while the game is away, and
    // one again after it returns. Resuming every channel on return would give 0 and start a sound
    // the game had stopped.
    platform->audio().pause(2);  // the game's own pause, which coming back must keep
    eng::Engine engine(platform->services(store));
    platform->pumpEvents();
    platform->runFrame(engine);

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = GetParam().leave;
    SDL_PushEvent(&e);
    platform->takeEvents();
    EXPECT_TRUE(platform->inBackground());
    EXPECT_EQ(Mix_Paused(-1), 2) << "the music pauses with the game";

    // Nothing is queued to bring the window back yet, so pumpEvents must return after a limited
    // wait even in the background.
    platform->pumpEvents();
    EXPECT_FALSE(platform->stepping()) << "no frame runs in the background";
    EXPECT_EQ(Mix_Paused(-1), 2);

    // The window comes back a little later; pumpEvents sleeps until then.
    SDL_TimerID timer = SDL_AddTimer(50, pushWindowEvent, reinterpret_cast<void*>(intptr_t(GetParam().comeBack)));
    // pumpEvents may wake before the timer has fired, hence the loop; the limit of 40 makes a
    // window that never comes back fail the test instead of hanging it.
    for (int i = 0; i < 40 && !platform->stepping(); ++i) platform->pumpEvents();
    SDL_RemoveTimer(timer);
    EXPECT_FALSE(platform->inBackground());
    EXPECT_TRUE(platform->stepping());
    EXPECT_EQ(Mix_Paused(-1), 1) << "the music plays on; the sound the game paused stays paused";
    // At least 50 ms have gone by, which would be three steps if the clock had kept running; a
    // single step shows that it started afresh.
    EXPECT_EQ(platform->runFrame(engine), 1) << "the time away does not reach the game";
}

// Each way of leaving is paired with the event that undoes it.
INSTANTIATE_TEST_SUITE_P(Ways, Background,
                         testing::Values(AwayCase{"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                         AwayCase{"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                         AwayCase{"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}),
                         [](const auto& info) { return std::string(info.param.name); });
