#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlPlatform.h"
#include "platform/common/MemoryStore.h"

namespace {

class PlatformTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        platform = plat::SdlPlatform::open({}, &error);
        ASSERT_TRUE(platform) << error;
    }
    void TearDown() override { platform.reset(); }

    void resize(int w, int h) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        SDL_SetWindowSize(SDL_GetWindowFromID(1), w, h);
        SDL_PushEvent(&e);
        platform->pumpEvents();
    }

    std::unique_ptr<plat::SdlPlatform> platform;
    plat::MemoryStore store;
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
    e.button.x = 480;
    e.button.y = 270;
    SDL_PushEvent(&e);
    platform->pumpEvents();
    EXPECT_TRUE(platform->input().pointerDown());
    EXPECT_EQ(platform->input().pointerPosition(), (eng::Vec2{320, 270}));
}

TEST_F(PlatformTest, FrameTimeIsRealTimeClamped) {
    EXPECT_FLOAT_EQ(platform->frameTime(), 1.0f / 60);
    SDL_Delay(150);
    EXPECT_FLOAT_EQ(platform->frameTime(), 0.1f);
}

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
        engine.step(platform->frameTime());
        platform->endFrame();
    }
    EXPECT_FALSE(platform->quitRequested());
}

TEST_F(PlatformTest, EscapeClosesTheAdOnScreenAndTheGameDoesNotHearIt) {
    plat::LocalAdNetwork& ads = platform->ads();
    int ad = ads.create(eng::AdKind::Interstitial, "house-interstitial");
    ads.load(ad);
    ads.advance(1);
    ads.show(ad);
    ASSERT_TRUE(ads.covering());
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    platform->pumpEvents();
    EXPECT_FALSE(ads.covering());
    EXPECT_FALSE(platform->input().backPressed()) << "the key went to the ad";
    EXPECT_EQ(ads.closes(), 1);
    platform->endFrame();
    SDL_PushEvent(&e);
    platform->pumpEvents();
    EXPECT_TRUE(platform->input().backPressed()) << "with no ad, the game hears Back again";
}

TEST_F(PlatformTest, TheClipboardTakesTheSharedLine) {
    if (!platform->device().copyText("I scored 12 in Plovrin! My best is 30."))
        GTEST_SKIP() << "this video driver has no clipboard";
    char* got = SDL_GetClipboardText();
    EXPECT_STREQ(got, "I scored 12 in Plovrin! My best is 30.");
    SDL_free(got);
}
