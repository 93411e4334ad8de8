/*
 * Plays an ad network inside the game: its own clock decides when a load finishes, and a seeded
 * generator decides whether it finds an ad. An ad is created, loaded, made ready by advance and
 * then shown; a full-screen one stays until its close button is pressed or it is destroyed.
 * Outcomes are queued as events and reach the game through poll. While onScreen_ holds an id,
 * other ads are refused and presses are swallowed.
 */
#include "LocalAdNetwork.h"

#include <cmath>

namespace plat {

using eng::AdEventType;
using eng::AdKind;

LocalAdNetwork::LocalAdNetwork(Settings s) : settings_(s), gen_(s.seed) {}

int LocalAdNetwork::create(AdKind kind, const std::string& unitId) {
    // Ids start at 1, so 0 can mean that no ad is on screen.
    int id = next_++;
    ads_[id] = Ad{kind, unitId};
    return id;
}

void LocalAdNetwork::load(int ad) {
    auto it = ads_.find(ad);
    // A load already under way is left alone, so asking again does not push its finish back.
    if (it == ads_.end() || it->second.loadDoneAt >= 0) return;
    it->second.loadDoneAt = now_ + settings_.loadDelay;
}

bool LocalAdNetwork::isLoaded(int ad) const {
    auto it = ads_.find(ad);
    return it != ads_.end() && it->second.loaded;
}

void LocalAdNetwork::show(int ad) {
    auto it = ads_.find(ad);
    if (it == ads_.end()) return;
    // An ad refused because the screen is taken stays loaded and can be shown later. When both
    // reasons hold, the busy screen is the one reported.
    if (!it->second.loaded || onScreen_) {
        queue_.push_back({ad, AdEventType::FailedToShow, onScreen_ ? "Another ad is on screen" : "Ad is not ready", "", 0});
        return;
    }
    // One load is good for one showing.
    it->second.loaded = false;
    onScreen_ = ad;
    shownAt_ = now_;
    overlay_ = {};
    overlay_.visible = it->second.kind != AdKind::Banner;
    overlay_.kind = it->second.kind;
    // The list must have an entry here, as size() - 1 would wrap round on an empty one.
    if (!promos_.empty()) overlay_.promo = promos_[std::uniform_int_distribution<size_t>(0, promos_.size() - 1)(gen_)];
    overlay_.headline = it->second.kind == AdKind::Rewarded ? "Watch to the end for your reward" : "Now playing in Plovrin";
    overlay_.secondsLeft = static_cast<int>(std::ceil(settings_.rewardSeconds));
    layout(screenSize_);
    // A banner reports that it opened but does not hold the screen, so presses still reach the
    // game and another ad can show.
    if (it->second.kind == AdKind::Banner) onScreen_ = 0;
    queue_.push_back({ad, AdEventType::Opened, "", "", 0});
    queue_.push_back({ad, AdEventType::Impression, "", "", 0});
}

void LocalAdNetwork::destroy(int ad) {
    // An ad destroyed while showing leaves without a Closed event or a reward. If its id stayed
    // here, it would go on blocking presses and later ads.
    if (onScreen_ == ad) {
        onScreen_ = 0;
        overlay_ = {};
    }
    ads_.erase(ad);
}

void LocalAdNetwork::advance(double seconds) {
    now_ += seconds;
    for (auto& [id, ad] : ads_) {
        if (ad.loadDoneAt < 0 || ad.loadDoneAt > now_) continue;
        ad.loadDoneAt = -1;
        // The draw is below 1, so a rate of 1 always fills and a rate of 0 never does.
        bool fill = std::uniform_real_distribution<double>(0, 1)(gen_) < settings_.fillRate;
        ad.loaded = fill;
        queue_.push_back({id, fill ? AdEventType::Loaded : AdEventType::FailedToLoad, fill ? "" : "No fill", "", 0});
    }
    if (!onScreen_) return;
    auto it = ads_.find(onScreen_);
    if (it == ads_.end() || it->second.kind != AdKind::Rewarded || overlay_.rewardEarned) return;
    double left = settings_.rewardSeconds - (now_ - shownAt_);
    // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only when the reward is due. A
    // step far past the end is held at 0.
    overlay_.secondsLeft = std::max(0, static_cast<int>(std::ceil(left)));
    // Watched to the end: the reward is the player's, and it is paid when the card is closed, so the game's
    // thanks (coins flying in) is seen rather than played under the card.
    if (left <= 0) overlay_.rewardEarned = true;
}

void LocalAdNetwork::setScreenSize(eng::Vec2 size) {
    screenSize_ = size;
    if (overlay_.visible) layout(size);
}

void LocalAdNetwork::layout(eng::Vec2 size) {
    float w = size.x, h = size.y;
    // At 1280 by 720 the side is 64.8, and the factors 1.4 and 0.4 leave the same 25.92 pixels to
    // the right of the button and above it.
    float side = std::min(w, h) * 0.09f;
    overlay_.closeW = overlay_.closeH = side;
    overlay_.closeX = w - side * 1.4f;
    overlay_.closeY = side * 0.4f;
}

bool LocalAdNetwork::press(eng::Vec2 p, eng::Vec2 screenSize) {
    if (!onScreen_) return false;
    // Laid out again for the size that came with the press, so the point and the button are
    // compared in the same frame.
    layout(screenSize);
    if (p.x >= overlay_.closeX && p.x <= overlay_.closeX + overlay_.closeW && p.y >= overlay_.closeY &&
        p.y <= overlay_.closeY + overlay_.closeH)
        closeAd();
    return true;  // the ad covers everything: no press reaches the game
}

void LocalAdNetwork::closeAd() {
    ++closes_;
    // Earned is queued ahead of Closed, so the reward is known by the time the game hears of the
    // closing. Both need the id, which is cleared last.
    if (overlay_.rewardEarned) {
        ++earns_;
        queue_.push_back({onScreen_, AdEventType::Earned, "", "coins", 1});
    }
    queue_.push_back({onScreen_, AdEventType::Closed, "", "", 0});
    onScreen_ = 0;
    overlay_ = {};
}

void LocalAdNetwork::poll(std::vector<eng::AdEvent>& out) {
    for (auto& e : queue_) out.push_back(std::move(e));
    queue_.clear();
}

}  // namespace plat
