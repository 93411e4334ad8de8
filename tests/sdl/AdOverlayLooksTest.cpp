/*
 * Checks the digest that adOverlayLooks makes of an ad card and its letterbox. The tests start
 * from one rewarded ad in a 1280 by 720 window, alter a copy and compare digests: equal where the
 * picture would stay the same, different where it would not. A digest of 0 stands for no ad on
 * screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/sdl/AdOverlay.h"

namespace {

using Overlay = plat::LocalAdNetwork::Overlay;

const plat::Letterbox kBox = plat::Letterbox::fit({1280, 720}, 1280, 720);

// The part of the countdown that fills `px` output pixels of the bar in kBox.
float watchedFor(float px) { return px / (plat::LocalAdNetwork::cardLayout(kBox.frame).bar.w * kBox.scale); }

// Starts the bar at 300.1 pixels, a little past a whole one, so that 300.3 stays within the same
// pixel and 301.1 reaches the next; at exactly 300, float rounding could tip it either way.
Overlay rewarded() {
    Overlay ad;
    ad.visible = true;
    ad.kind = eng::AdKind::Rewarded;
    ad.headline = "Watch to the end for your reward";
    ad.promo = {"Streaker", "Streaker"};
    ad.secondsLeft = 3;
    ad.watched = watchedFor(300.1f);
    return ad;
}

// change edits copies of the ad and the box, so cases do not build on each other and can be
// reordered.
struct LooksCase {
    const char* what;
    std::function<void(Overlay&, plat::Letterbox&)> change;
    bool looksTheSame;
};

}  // namespace

TEST(AdOverlayLooks, NoAdShowsNothing) {
    Overlay ad = rewarded();
    ad.visible = false;
    EXPECT_EQ(plat::adOverlayLooks(ad, kBox), 0u);
    EXPECT_NE(plat::adOverlayLooks(rewarded(), kBox), 0u);
}

// A still card digests the same frame after frame, so the window need not draw it again; what changes its
// pixels changes the digest.
TEST(AdOverlayLooks, ChangesOnlyWithWhatTheCardShows) {
    const LooksCase cases[] = {
        {"nothing", [](Overlay&, plat::Letterbox&) {}, true},
        {"the bar grows by less than a pixel", [](Overlay& a, plat::Letterbox&) { a.watched = watchedFor(300.3f); },
         true},
        {"the bar grows by a pixel", [](Overlay& a, plat::Letterbox&) { a.watched = watchedFor(301.1f); }, false},
        {"a second less to go", [](Overlay& a, plat::Letterbox&) { a.secondsLeft = 2; }, false},
        {"the reward earned", [](Overlay& a, plat::Letterbox&) { a.rewardEarned = true; }, false},
        {"another headline", [](Overlay& a, plat::Letterbox&) { a.headline = "New characters every day"; }, false},
        {"another character",
         [](Overlay& a, plat::Letterbox&) {
             a.promo = {"Zombie", "Zombie"};
         },
         false},
        {"an interstitial", [](Overlay& a, plat::Letterbox&) { a.kind = eng::AdKind::Interstitial; }, false},
        {"a larger window",
         [](Overlay&, plat::Letterbox& b) {
             b = plat::Letterbox::fit({1280, 720}, 1920, 1080);
         },
         false},
        {"portrait",
         [](Overlay&, plat::Letterbox& b) {
             b = plat::Letterbox::fit({720, 1280}, 720, 1280);
         },
         false},
    };
    const uint64_t before = plat::adOverlayLooks(rewarded(), kBox);
    for (const LooksCase& c : cases) {
        Overlay ad = rewarded();
        plat::Letterbox box = kBox;
        c.change(ad, box);
        // Comparing the two booleans tests both directions: a digest that misses a change fails,
        // and so does one that changes for nothing.
        EXPECT_EQ(plat::adOverlayLooks(ad, box) == before, c.looksTheSame) << c.what;
    }
}

// An interstitial has no bar: the countdown's fields do not show on it.
TEST(AdOverlayLooks, AnInterstitialHasNoCountdown) {
    Overlay a = rewarded(), b = rewarded();
    a.kind = b.kind = eng::AdKind::Interstitial;
    // Both fields are set well away from a's 300.1 pixels and 3 seconds, so a digest that took in
    // either one should differ.
    b.watched = watchedFor(500);
    b.secondsLeft = 1;
    EXPECT_EQ(plat::adOverlayLooks(a, kBox), plat::adOverlayLooks(b, kBox));
}
