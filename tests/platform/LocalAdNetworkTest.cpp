/*
 * Plays ads through the local network on simulated time: an ad is created, loaded, given time to
 * fill, shown, and closed by a press or the back key. The tests read the outcome from the polled
 * events and from the overlay. A second group checks the geometry of the ad card in a landscape
 * and a portrait view, since presses are aimed at the same layout.
 */
#include <gtest/gtest.h>

#include "platform/common/LocalAdNetwork.h"

namespace {
// Polling empties the queue, so each call returns only what happened since the last one. Some
// tests call it just to drop events they do not look at.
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
    // The first number is the chance of a fill, the second the load's delay in seconds and the
    // third the length of a rewarded countdown. Here 0.4 s is short of the 0.5 s delay and 0.6 s
    // is past it.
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
    // Showing an ad that did not load answers with an event of its own and leaves the screen to
    // the game.
    n.show(ad);
    EXPECT_EQ(types(n), (std::vector<T>{T::FailedToShow}));
    EXPECT_FALSE(n.covering());
}

TEST(LocalAdNetwork, ARewardedAdPaysOnlyAfterItsCountdown) {
    plat::LocalAdNetwork n({1.0, 0, 5, 1});
    n.setPromos({{"Space Sheep", "SpaceSheep"}});
    int ad = n.create(eng::AdKind::Rewarded, "house-rewarded");
    n.load(ad);
    n.advance(0.01);
    types(n);
    n.show(ad);
    EXPECT_EQ(types(n), (std::vector<T>{T::Opened, T::Impression}));
    EXPECT_TRUE(n.covering());
    EXPECT_EQ(n.overlay().promo.name, "Space Sheep");
    // Half a second of the five is left, and the countdown rounds it up to 1. The next 0.6 s
    // brings the total to 5.1 s, past the end.
    n.advance(4.5);
    EXPECT_EQ(n.overlay().secondsLeft, 1);
    EXPECT_TRUE(types(n).empty());
    n.advance(0.6);
    EXPECT_TRUE(n.overlay().rewardEarned);
    EXPECT_TRUE(types(n).empty()) << "the reward is paid when the card closes, so its thanks are seen";
    // Time alone does not close a finished ad; the press on the close button does, and the reward
    // comes just before the closing event.
    n.advance(3);
    const auto close = plat::LocalAdNetwork::cardLayout(kScreen).close;
    EXPECT_TRUE(n.press({close.x + 1, close.y + 1}, kScreen));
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
    // Two of the five seconds are watched, too few for the reward.
    n.advance(2);
    EXPECT_TRUE(n.press({640, 360}, kScreen)) << "the game never sees a press while the ad covers it";
    EXPECT_TRUE(n.covering());
    const auto close = plat::LocalAdNetwork::cardLayout(kScreen).close;
    n.press({close.x + 2, close.y + 2}, kScreen);
    EXPECT_EQ(types(n), (std::vector<T>{T::Closed}));
    // Long enough to finish the countdown had it gone on: a closed ad pays nothing later.
    n.advance(10);
    EXPECT_TRUE(types(n).empty());
}

namespace {
// Loads the ad, shows it and forgets the events so far.
void putOnScreen(plat::LocalAdNetwork& n, int ad) {
    // Works only for a network whose load delay is shorter than the 0.01 s advanced here; the
    // tests that use it have a delay of 0.
    n.load(ad);
    n.advance(0.01);
    n.show(ad);
    types(n);
}

// Shared edges count as inside here and as apart below, so parts may touch without failing.
bool inside(const plat::LocalAdNetwork::Rect& in, const plat::LocalAdNetwork::Rect& outer) {
    return in.x >= outer.x && in.y >= outer.y && in.x + in.w <= outer.x + outer.w && in.y + in.h <= outer.y + outer.h;
}
bool apart(const plat::LocalAdNetwork::Rect& a, const plat::LocalAdNetwork::Rect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}
}  // namespace

class CardLayout : public testing::TestWithParam<eng::Vec2> {};

TEST_P(CardLayout, EveryPartLiesInsideTheCardAndTheCardInsideTheView) {
    const eng::Vec2 frame = GetParam();
    const auto c = plat::LocalAdNetwork::cardLayout(frame);
    EXPECT_TRUE(inside(c.card, {0, 0, frame.x, frame.y}));
    EXPECT_TRUE(inside(c.close, c.card)) << "the close button is drawn where it can be seen and pressed";
    EXPECT_TRUE(inside(c.picture, c.card));
    EXPECT_TRUE(inside(c.bar, c.card));
    EXPECT_TRUE(apart(c.close, c.picture));
    EXPECT_TRUE(apart(c.bar, c.picture));
    EXPECT_GE(c.close.w, 40) << "a finger can hit it";
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, CardLayout, testing::Values(eng::Vec2{1280, 720}, eng::Vec2{720, 1280}));

TEST(LocalAdNetwork, ThePortraitCloseButtonClosesTheCard) {
    plat::LocalAdNetwork n({1.0, 0, 5, 1});
    putOnScreen(n, n.create(eng::AdKind::Interstitial, "house-interstitial"));
    const eng::Vec2 portrait{720, 1280};
    const auto close = plat::LocalAdNetwork::cardLayout(portrait).close;
    n.press({close.x + close.w / 2, close.y + close.h / 2}, portrait);
    EXPECT_FALSE(n.covering());
    EXPECT_EQ(types(n), (std::vector<T>{T::Closed}));
}

TEST(LocalAdNetwork, TheBackKeyClosesTheCardAndPaysOnlyAWatchedVideo) {
    plat::LocalAdNetwork n({1.0, 0, 5, 1});
    EXPECT_FALSE(n.back()) << "with no ad on screen the game hears the key";
    int ad = n.create(eng::AdKind::Rewarded, "house-rewarded");
    putOnScreen(n, ad);
    // 2.5 of 5 seconds gives a watched share of 0.5.
    n.advance(2.5);
    EXPECT_NEAR(n.overlay().watched, 0.5f, 0.01f);
    EXPECT_TRUE(n.back());
    EXPECT_EQ(types(n), (std::vector<T>{T::Closed}));
    // The same id is loaded and shown a second time, and its countdown starts afresh: 5.1 s from
    // here is enough to pay.
    putOnScreen(n, ad);
    n.advance(5.1);
    EXPECT_TRUE(n.back());
    EXPECT_EQ(types(n), (std::vector<T>{T::Earned, T::Closed}));
}

TEST_P(CardLayout, TheLinesStackWithoutTouching) {
    const auto c = plat::LocalAdNetwork::cardLayout(GetParam());
    // Each line is at most one line high; their centres a line apart leave them clear of each other.
    EXPECT_GT(c.titleY + c.line * 0.6f, c.card.y);
    // The margins are fractions of a line around each centre: name and headline need 0.8 of a line
    // between them (0.5 + 0.3), headline and countdown 0.6.
    EXPECT_LE(c.titleY + c.line * 0.6f, c.picture.y);
    EXPECT_LE(c.picture.y + c.picture.h, c.nameY - c.line * 0.5f);
    EXPECT_LE(c.nameY + c.line * 0.5f, c.headlineY - c.line * 0.3f);
    EXPECT_LE(c.headlineY + c.line * 0.3f, c.countdownY - c.line * 0.3f);
    EXPECT_LE(c.countdownY + c.line * 0.3f, c.bar.y);
    EXPECT_GE(c.picture.h, c.line * 3) << "the character can be seen";
}
