/*
 * Stands in for an ad network in-process, on a clock that moves only when advance is called. load
 * sets a due time, advance settles it as filled or not, show puts a loaded ad on screen, and press
 * or back closes it. Outcomes wait in queue_ until poll hands them over. onScreen_, 0 when nothing
 * covers the game, ties showing, countdown, input and closing together. One generator feeds both
 * fill and promo choice, so a seed repeats its results only for the same sequence of calls.
 */
#include "LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

namespace plat {

using eng::AdEventType;
using eng::AdKind;

LocalAdNetwork::LocalAdNetwork(Settings s) : settings_(s), gen_(s.seed) {}

int LocalAdNetwork::create(AdKind kind, const std::string& unitId) {
    int id = next_++;
    ads_[id] = Ad{kind, unitId};
    return id;
}

void LocalAdNetwork::load(int ad) {
    auto it = ads_.find(ad);
    // A load already pending keeps its due time; asking again neither delays it nor queues a
    // second result.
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
    if (!it->second.loaded || onScreen_) {
        queue_.push_back(
            {ad, AdEventType::FailedToShow, onScreen_ ? "Another ad is on screen" : "Ad is not ready", "", 0});
        return;
    }
    // Showing uses up the load, so the ad must be loaded again before its next show.
    it->second.loaded = false;
    onScreen_ = ad;
    shownAt_ = now_;
    Promo promo;
    // The distribution includes both ends, hence size() - 1; with no promos that would wrap round,
    // so the card keeps a default subject.
    if (!promos_.empty()) promo = promos_[std::uniform_int_distribution<size_t>(0, promos_.size() - 1)(gen_)];
    overlay_ = card(it->second.kind, std::move(promo), 0, settings_.rewardSeconds);
    // A banner covers nothing: giving up the screen at once keeps covering() false and lets
    // presses through to the game.
    if (it->second.kind == AdKind::Banner) onScreen_ = 0;
    queue_.push_back({ad, AdEventType::Opened, "", "", 0});
    queue_.push_back({ad, AdEventType::Impression, "", "", 0});
}

void LocalAdNetwork::destroy(int ad) {
    // An ad taken off screen this way queues neither Earned nor Closed and is not counted in
    // closes_.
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
        bool fill = std::uniform_real_distribution<double>(0, 1)(gen_) < settings_.fillRate;
        ad.loaded = fill;
        queue_.push_back({id, fill ? AdEventType::Loaded : AdEventType::FailedToLoad, fill ? "" : "No fill", "", 0});
    }
    if (!onScreen_) return;
    auto it = ads_.find(onScreen_);
    if (it == ads_.end() || it->second.kind != AdKind::Rewarded || overlay_.rewardEarned) return;
    // Watched to the end: the reward is the player's, and it is paid when the card is closed, so the game's
    // thanks (coins flying in) is seen rather than played under the card.
    overlay_ = card(overlay_.kind, std::move(overlay_.promo), now_ - shownAt_, settings_.rewardSeconds);
}

LocalAdNetwork::Overlay LocalAdNetwork::card(AdKind kind, Promo promo, double secondsShown, double rewardSeconds) {
    Overlay o;
    o.visible = kind != AdKind::Banner;
    o.kind = kind;
    o.promo = std::move(promo);
    o.headline = kind == AdKind::Rewarded ? "Watch to the end for your reward" : "Now playing in Plovrin";
    if (kind != AdKind::Rewarded) return o;
    const double left = rewardSeconds - secondsShown;
    // Rounded up, so the count reaches 0 only when the reward is earned: with 5 seconds to watch
    // and 1.2 shown, 3.8 are left, which gives 4 here and 0.24 for watched.
    o.secondsLeft = std::max(0, static_cast<int>(std::ceil(left)));
    o.watched = rewardSeconds > 0 ? static_cast<float>(std::clamp(1 - left / rewardSeconds, 0.0, 1.0)) : 1.0f;
    o.rewardEarned = left <= 0;
    return o;
}

LocalAdNetwork::Card LocalAdNetwork::cardLayout(eng::Vec2 frame) {
    const float w = frame.x, h = frame.y, shortSide = std::min(w, h);
    Card c;
    c.card = {w * 0.11f, h * 0.19f, w * 0.78f, h * 0.62f};
    const float L = shortSide * 0.06f, top = c.card.y, bottom = c.card.y + c.card.h;
    c.line = L;
    const float side = shortSide * 0.09f, inset = side * 0.3f;
    c.close = {c.card.x + c.card.w - side - inset, top + inset, side, side};
    // Top down: the title; bottom up: the countdown bar, its words, the headline, the subject; the picture
    // takes what is left between them.
    c.titleY = top + L * 1.1f;
    c.bar = {c.card.x + c.card.w * 0.1f, bottom - L * 1.1f, c.card.w * 0.8f, L * 0.4f};
    c.countdownY = c.bar.y - L * 0.55f;
    c.headlineY = c.countdownY - L;
    c.nameY = c.headlineY - L * 0.9f;
    const float picTop = top + L * 2, picBottom = c.nameY - L * 0.8f;
    // In a 1280 by 720 frame the gap runs from about 223 to 395, so the picture is a square of
    // 172, well under the 599 the card's width allows.
    const float pic = std::max(0.0f, std::min(picBottom - picTop, c.card.w * 0.6f));
    c.picture = {w / 2 - pic / 2, (picTop + picBottom) / 2 - pic / 2, pic, pic};
    return c;
}

bool LocalAdNetwork::press(eng::Vec2 p, eng::Vec2 screenSize) {
    if (!onScreen_) return false;
    if (cardLayout(screenSize).close.contains(p)) closeAd();
    return true;  // the ad covers everything: no press reaches the game
}

bool LocalAdNetwork::back() {
    if (!onScreen_) return false;
    closeAd();
    return true;
}

void LocalAdNetwork::closeAd() {
    ++closes_;
    // Earned is queued ahead of Closed, and both read onScreen_ before it is cleared.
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
