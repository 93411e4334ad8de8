// What the window leaves out of a frame changes nothing on screen: art under opaque art drawn after it left out
// or cut to the pieces that show, and the first clear only where that art leaves the view, against the same
// frame with every copy whole and the clear in full, pixel for pixel, in landscape and in portrait.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "perf/RunFixture.h"
#include "platform/sdl/SoftwareFrame.h"
#include "sim/Session.h"
#include "support/RunScript.h"

namespace {

// The dense run as a player sees it at score 400: the figure among the lanes, the traffic driving through.
void denseRun(sim::Session& s) {
    buildDenseRun(s);
    EndlessHopper hopper(s);
    eng::GameObject* player = hopper.player();
    eng::GameObject* rig = s.engine().find("MovCamera");
    ASSERT_TRUE(player && rig);
    player->setPosition({-4 + 1.75f * 12, 0, player->position().z});
    rig->setPosition({player->position().x, 0, -20});
    for (int i = 0; i < 60; ++i) {
        hopper.step(i + 1, 1 << 30);
        s.frame();
    }
}

void mainMenu(sim::Session& s) { runScript(s, "store int baby_steps 1\nscene \"Main Menu\"\nframes 3\n"); }

struct FillCase {
    const char* name;
    std::function<void(sim::Session&)> reach;
    eng::Orientation orientation;
    int width, height;
    double mostScreens;  // of the output's area that the frame may fill
    bool hides;          // opaque art hides something on this screen
};

struct Drawn {
    std::vector<uint32_t> pixels;
    uint64_t filled = 0;
    std::vector<plat::FrameRenderer::Drawn> record;
};

// The frame drawn onto a loud colour, which shows wherever the frame leaves a pixel unfilled.
Drawn draw(plat::SoftwareFrame& frame, eng::Engine& engine, bool everyPixel) {
    SDL_Surface* out = frame.surface();
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 0, 255, 255));
    Drawn d;
    frame.frameRenderer()->drawEveryPixel(everyPixel);
    frame.frameRenderer()->recordInto(&d.record);
    frame.draw(engine);
    frame.frameRenderer()->recordInto(nullptr);
    d.filled = frame.frameRenderer()->filled();
    for (int y = 0; y < out->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(out->pixels) + y * out->pitch);
        d.pixels.insert(d.pixels.end(), row, row + out->w);
    }
    return d;
}

class FrameFill : public testing::TestWithParam<FillCase> {};

TEST_P(FrameFill, LeavesOutOnlyWhatNothingShows) {
    const FillCase& c = GetParam();
    sim::Session s;
    s.platform().screen.turnDevice(c.orientation);
    c.reach(s);
    plat::SoftwareFrame frame(c.width, c.height);
    ASSERT_TRUE(frame.ok()) << frame.error();
    // Drawn once before, so that both frames compared copy the translucent sprites whose opacity holds as the
    // window does after the first frame: baked with that opacity (see SteadyTranslucency).
    draw(frame, s.engine(), true);
    const Drawn whole = draw(frame, s.engine(), true);
    const Drawn cut = draw(frame, s.engine(), false);
    ASSERT_TRUE(frame.error().empty()) << frame.error();

    ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < cut.pixels.size(); ++i)
        if (cut.pixels[i] != whole.pixels[i] && differing++ == 0) first = i;
    EXPECT_EQ(differing, 0u) << "first at x " << first % size_t(c.width) << " y " << first / size_t(c.width) << ": "
                             << std::hex << cut.pixels[first] << " instead of " << whole.pixels[first];

    // The record that the layout checks read holds every sprite and text, hidden or not, where it was drawn.
    ASSERT_EQ(cut.record.size(), whole.record.size());
    for (size_t i = 0; i < cut.record.size(); ++i) {
        EXPECT_EQ(cut.record[i].object, whole.record[i].object) << i;
        EXPECT_EQ(cut.record[i].dst.x, whole.record[i].dst.x) << i;
        EXPECT_EQ(cut.record[i].dst.y, whole.record[i].dst.y) << i;
    }

    const double area = double(c.width) * c.height;
    if (c.hides) {
        EXPECT_LT(cut.filled, whole.filled) << "opaque art hides something on this screen";
    }
    EXPECT_LE(double(cut.filled) / area, c.mostScreens)
        << "filled " << double(cut.filled) / area << " screens (every pixel: " << double(whole.filled) / area << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FrameFill,
    testing::Values(FillCase{"run_landscape", denseRun, eng::Orientation::LandscapeLeft, 1280, 720, 1.5, true},
                    FillCase{"run_portrait", denseRun, eng::Orientation::Portrait, 720, 1280, 1.5, true},
                    FillCase{"menu_landscape", mainMenu, eng::Orientation::LandscapeLeft, 1280, 720, 1.25, false},
                    FillCase{"menu_portrait", mainMenu, eng::Orientation::Portrait, 720, 1280, 1.25, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
