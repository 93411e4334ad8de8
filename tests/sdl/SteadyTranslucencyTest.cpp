// A translucent sprite whose opacity holds is baked with that opacity in its pixels and copied at full opacity,
// which SDL blends several times faster than a copy made translucent; a fading one keeps its one texture. The
// race's frame, its ghost standing in view, looks the same either way, within two levels of 255 in a channel
// where the ghost lies, in landscape and in portrait.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "perf/RunFixture.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/sdl/SteadyTranslucency.h"
#include "sim/Session.h"

namespace {

TEST(SteadyTranslucency, HoldsOnlyWhatKeptItsOpacityFromTheFrameBefore) {
    plat::SteadyTranslucency steady;
    const int ghost = 0, fading = 0, other = 0;
    EXPECT_FALSE(steady.held(&ghost, 150)) << "nothing was drawn before";
    EXPECT_FALSE(steady.held(&fading, 10));
    steady.endFrame();
    EXPECT_TRUE(steady.held(&ghost, 150));
    EXPECT_FALSE(steady.held(&fading, 20)) << "its opacity changed";
    EXPECT_FALSE(steady.held(&other, 150)) << "another sprite at the same opacity";
    steady.endFrame();
    EXPECT_TRUE(steady.held(&ghost, 150));
    EXPECT_FALSE(steady.held(&fading, 30));
    steady.endFrame();
    steady.endFrame();
    EXPECT_FALSE(steady.held(&ghost, 150)) << "it was not drawn in the frame before";
}

TEST(SteadyTranslucency, TakesSpritesPastTheFollowedAsFading) {
    plat::SteadyTranslucency steady;
    std::vector<int> sprites(plat::SteadyTranslucency::kMostFollowed + 4);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < sprites.size(); ++i)
            EXPECT_EQ(steady.held(&sprites[i], 100), round == 1 && i < plat::SteadyTranslucency::kMostFollowed) << i;
        steady.endFrame();
    }
}

std::vector<uint32_t> pixels(plat::SoftwareFrame& frame, eng::Engine& engine) {
    SDL_Surface* out = frame.surface();
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 0, 255, 255));
    frame.draw(engine);
    std::vector<uint32_t> p;
    for (int y = 0; y < out->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(out->pixels) + y * out->pitch);
        p.insert(p.end(), row, row + out->w);
    }
    return p;
}

struct RaceCase {
    const char* name;
    eng::Orientation orientation;
    int width, height;
};

class SteadyGhost : public testing::TestWithParam<RaceCase> {};

TEST_P(SteadyGhost, LooksAsItDidCopiedTranslucent) {
    const RaceCase& c = GetParam();
    sim::Session s;
    s.platform().screen.turnDevice(c.orientation);
    const RecordedRun raced = standingRun();
    buildDenseRun(s, &raced);
    eng::GameObject* ghost = s.engine().find("RaceGhost");
    ASSERT_TRUE(ghost && ghost->activeInHierarchy()) << "the race has no ghost";
    plat::SoftwareFrame frame(c.width, c.height);
    ASSERT_TRUE(frame.ok()) << frame.error();
    // Its first frame copies the ghost translucent; the same frame drawn again has it baked with its opacity.
    const uint64_t before = frame.texturesMade();
    const std::vector<uint32_t> translucent = pixels(frame, s.engine());
    const uint64_t first = frame.texturesMade();
    const std::vector<uint32_t> baked = pixels(frame, s.engine());
    ASSERT_TRUE(frame.error().empty()) << frame.error();
    EXPECT_GT(frame.texturesMade(), first) << "the steady ghost was not baked with its opacity";
    EXPECT_GT(first, before);
    const uint64_t settled = frame.texturesMade();
    pixels(frame, s.engine());
    EXPECT_EQ(frame.texturesMade(), settled) << "a steady sprite is baked once";

    ASSERT_EQ(baked.size(), translucent.size());
    size_t differing = 0;
    int most = 0;
    for (size_t i = 0; i < baked.size(); ++i) {
        if (baked[i] == translucent[i]) continue;
        ++differing;
        for (int shift : {0, 8, 16}) {
            const int a = int(baked[i] >> shift & 0xFF), b = int(translucent[i] >> shift & 0xFF);
            most = std::max(most, std::abs(a - b));
        }
    }
    // SDL rounds a blend with the pixels' own alpha a little otherwise than one with the texture's as well.
    EXPECT_LE(most, 2) << differing << " pixels differ";
    EXPECT_LT(differing, size_t(c.width) * size_t(c.height) / 100) << "more than the ghost's pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Race, SteadyGhost,
                         testing::Values(RaceCase{"landscape", eng::Orientation::LandscapeLeft, 1280, 720},
                                         RaceCase{"portrait", eng::Orientation::Portrait, 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
