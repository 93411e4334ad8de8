/*
 * Builds the house-ad card for the headless ad service, choosing the advertised character from its
 * show counts, or nothing while no ad covers the screen.
 */
#include "AdCard.h"

// The window platform brings the house-ad network whose card this is.
#ifdef PLOVRIN_HAVE_SDL

#include <algorithm>
#include <string>

#include "characters/CharacterCatalogue.h"

namespace sim {

std::optional<plat::LocalAdNetwork::Overlay> adCardOnScreen(const plat::HeadlessAds& ads) {
    if (!ads.covering()) return std::nullopt;
    int shown = ads.shown(eng::AdKind::Interstitial) + ads.shown(eng::AdKind::Rewarded);
    // Each further ad advances one character and wraps: were the range 2 to 5, a count of 4 would
    // give 2 again.
    const CharacterEntry& c = CharacterCatalogue::byNumber(
        CharacterCatalogue::kFirstObtainable +
        shown % (CharacterCatalogue::kLastObtainable - CharacterCatalogue::kFirstObtainable + 1));
    std::string name(c.menuName);
    std::replace(name.begin(), name.end(), '\n', ' ');
    // Once the reward is earned, 1e9 replaces the elapsed seconds, so the card no longer follows
    // the real clock.
    return plat::LocalAdNetwork::card(ads.onScreenKind(), {name, std::string(c.prizeSprite)},
                                      ads.earnedOnScreen() ? 1e9 : ads.secondsOnScreen(),
                                      plat::LocalAdNetwork::Settings{}.rewardSeconds);
}

}  // namespace sim
#endif
