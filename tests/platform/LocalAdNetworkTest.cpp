#include <gtest/gtest.h>

#include "platform/ads/LocalAdNetwork.h"

namespace {
std::vector<eng::AdEventType> types(plat::LocalAdNetwork& n) {
    std::vector<eng::AdEvent> ev;
    n.poll(ev);
    std::vector<eng::AdEventType> out;
    for (auto& e : ev) out.push_back(e.type);
    return out;
}
using T = eng::AdEventType;
const eng::Vec2 kScreen{1280, 720};
}  // namespace

TEST(LocalAdNetwork, ALoadTakesItsDelayAndThenFills) {
    plat::LocalAdNetwork n({1.0, 0.5, 5, 1});
    int ad = n.create(eng::AdKind::Interstitial, "house-interstitial");
    n.load(ad);
    n.advance(0.4);
    EXPECT_TRUE(types(n).empty());
    n.advance(0.2);
    EXPECT_EQ(types(n), (std::vector<T>{T::Loaded}));
    EXPECT_TRUE(n.isLoaded(ad));
}

TEST(LocalAdNetwork, NoFillFailsTheLoad) {
    plat::LocalAdNetwork n({0.0, 0.1, 5, 1});
    int ad = n.create(eng::AdKind::Rewarded, "house-rewarded");
    n.load(ad);
    n.advance(1);
    EXPECT_EQ(types(n), (std::vector<T>{T::FailedToLoad}));
    n.show(ad);
    EXPECT_EQ(types(n), (std::vector<T>{T::FailedToShow}));
    EXPECT_FALSE(n.covering());
}

TEST(LocalAdNetwork, ARewardedAdPaysOnlyAfterItsCountdown) {
    plat::LocalAdNetwork n({1.0, 0, 5, 1});
    n.setPromos({"Space Sheep"});
    int ad = n.create(eng::AdKind::Rewarded, "house-rewarded");
    n.load(ad);
    n.advance(0.01);
    types(n);
    n.show(ad);
    EXPECT_EQ(types(n), (std::vector<T>{T::Opened, T::Impression}));
    EXPECT_TRUE(n.covering());
    EXPECT_EQ(n.overlay().promo, "Space Sheep");
    n.advance(4.5);
    EXPECT_EQ(n.overlay().secondsLeft, 1);
    EXPECT_TRUE(types(n).empty());
    n.advance(0.6);
    EXPECT_TRUE(n.overlay().rewardEarned);
    EXPECT_TRUE(types(n).empty()) << "the reward is paid when the card closes, so its thanks are seen";
    n.advance(3);
    const auto& o = n.overlay();
    EXPECT_TRUE(n.press({o.closeX + 1, o.closeY + 1}, kScreen));
    EXPECT_EQ(types(n), (std::vector<T>{T::Earned, T::Closed}));
    EXPECT_FALSE(n.covering());
    EXPECT_EQ(n.earns(), 1);
}

TEST(LocalAdNetwork, ClosingEarlyPaysNothingAndPressesElsewhereStayWithTheAd) {
    plat::LocalAdNetwork n({1.0, 0, 5, 1});
    int ad = n.create(eng::AdKind::Rewarded, "house-rewarded");
    n.load(ad);
    n.advance(0.01);
    n.show(ad);
    types(n);
    n.advance(2);
    EXPECT_TRUE(n.press({640, 360}, kScreen)) << "the game never sees a press while the ad covers it";
    EXPECT_TRUE(n.covering());
    const auto& o = n.overlay();
    n.press({o.closeX + 2, o.closeY + 2}, kScreen);
    EXPECT_EQ(types(n), (std::vector<T>{T::Closed}));
    n.advance(10);
    EXPECT_TRUE(types(n).empty());
}

// On a portrait screen the close button is drawn inside the frame from the start, and the first press on it
// closes the ad (it used to be laid out for a landscape frame until a press moved it).
TEST(LocalAdNetwork, ThePortraitCloseButtonIsWhereItIsDrawn) {
    const eng::Vec2 portrait{720, 1280};
    plat::LocalAdNetwork n({1.0, 0, 5, 1});
    n.setScreenSize(portrait);
    int ad = n.create(eng::AdKind::Interstitial, "house-interstitial");
    n.load(ad);
    n.advance(0.01);
    n.show(ad);
    types(n);
    const auto o = n.overlay();
    EXPECT_LE(o.closeX + o.closeW, portrait.x);
    EXPECT_GE(o.closeX, 0);
    n.press({o.closeX + o.closeW / 2, o.closeY + o.closeH / 2}, portrait);
    EXPECT_EQ(types(n), (std::vector<T>{T::Closed}));
    EXPECT_FALSE(n.covering());
}
