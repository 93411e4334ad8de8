#include <gtest/gtest.h>

#include "Snapshot.h"
#include "platform/sdl/SpriteSheet.h"
#include "scenes/Scenes.h"
#include "state/SharedVariables.h"

using snap::Canvas;
using snap::World;

namespace {

struct Layout {
    const char* name;
    eng::Orientation orientation;
    int width, height;
};

class CoinCounter : public testing::TestWithParam<Layout> {};

struct Counts {
    int icon = 0;      // pixels of the coin icon left uncovered
    int edgeText = 0;  // text pixels in the two columns at the frame's right edge
    int text = 0;
};

Counts drawWallet(int wallet, const Layout& l) {
    World w;
    resetSharedVariables();
    registerScenes(w.engine);
    launchGame(w.engine);
    w.platform.screen.turnDevice(l.orientation);
    w.store.setInt("Carteira", wallet);
    // The icon as big as the art draws it.
    w.engine.resources().addSprite({"CoinIcon", {0.5f, 0.5f}});
    w.engine.loadSceneNow("Options");
    for (int i = 0; i < 3; ++i) w.platform.frame(w.engine, 1.0f / 60);
    Canvas canvas(l.width, l.height);
    canvas.draw(w.engine);
    const eng::Color icon = plat::placeholderColor("CoinIcon");
    const eng::Color white{255, 255, 255, 255};
    Counts n;
    for (int y = 0; y < l.height / 4; ++y)
        for (int x = l.width / 2; x < l.width; ++x) {
            const eng::Color c = canvas.at(x, y);
            if (snap::near(c, icon)) ++n.icon;
            if (snap::nearWithin(c, white, 20)) {
                ++n.text;
                if (x >= l.width - 2) ++n.edgeText;
            }
        }
    return n;
}

}  // namespace

// A wallet of seven digits grows away from the coin icon, covers none of it and stays on the screen.
TEST_P(CoinCounter, GrowsAwayFromItsIconAndStaysOnScreen) {
    const Counts small = drawWallet(7, GetParam());
    const Counts large = drawWallet(1234567, GetParam());
    ASSERT_GT(small.icon, 0);
    EXPECT_EQ(large.icon, small.icon) << "the long count covers part of the icon";
    EXPECT_GT(large.text, small.text);
    EXPECT_EQ(large.edgeText, 0) << "the count runs off the screen";
}

INSTANTIATE_TEST_SUITE_P(Layouts, CoinCounter,
                         testing::Values(Layout{"landscape", eng::Orientation::LandscapeLeft, 640, 360},
                                         Layout{"portrait", eng::Orientation::Portrait, 360, 640}),
                         [](const auto& info) { return std::string(info.param.name); });
