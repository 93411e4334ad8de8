/*
 * Plays an ad network in memory: a call changes an ad's flags at once, while the news of it waits
 * in one queue until poll hands it over. A load is only noted when asked for, and endFrame settles
 * it by the fill switch of the ad's kind. A shown ad that is not a banner takes the single place
 * on screen, which earn and close act on until close or destroy frees it.
 */
#include "HeadlessAds.h"

namespace plat {

using eng::AdEventType;
using eng::AdKind;

int HeadlessAds::create(AdKind kind, const std::string& unitId) {
    int id = next_++;
    ads_[id] = Ad{kind, unitId};
    return id;
}

void HeadlessAds::load(int ad) {
    auto it = ads_.find(ad);
    // A second load before the frame ends is dropped, so one answer comes back and not two.
    if (it == ads_.end() || it->second.loading) return;
    it->second.loading = true;
    loadsThisFrame_.push_back(ad);
}

void HeadlessAds::endFrame(float dt) {
    if (onScreen_) onScreenFor_ += dt;
    for (int id : loadsThisFrame_) {
        auto it = ads_.find(id);
        // An ad destroyed after its load was asked for gets no answer.
        if (it == ads_.end()) continue;
        Ad& a = it->second;
        a.loading = false;
        auto f = fill_.find(a.kind);
        // A kind the script never set fills.
        bool fill = f == fill_.end() || f->second;
        a.loaded = fill;
        queue_.push_back({id, fill ? AdEventType::Loaded : AdEventType::FailedToLoad, fill ? "" : "No fill", "", 0});
    }
    loadsThisFrame_.clear();
}

bool HeadlessAds::isLoaded(int ad) const {
    auto it = ads_.find(ad);
    return it != ads_.end() && it->second.loaded;
}

void HeadlessAds::show(int ad) {
    auto it = ads_.find(ad);
    if (it == ads_.end()) return;
    Ad& a = it->second;
    if (!a.loaded) {
        queue_.push_back({ad, AdEventType::FailedToShow, "Ad is not ready", "", 0});
        return;
    }
    a.loaded = false;  // an ad is shown once
    ++shown_[a.kind];
    // A banner counts as shown but never takes the screen, so covering() stays false for it.
    if (a.kind != AdKind::Banner) {
        onScreen_ = ad;
        onScreenFor_ = 0;
        earned_ = false;
    }
    queue_.push_back({ad, AdEventType::Opened, "", "", 0});
    queue_.push_back({ad, AdEventType::Impression, "", "", 0});
}

void HeadlessAds::hide(int /*ad*/) {}

void HeadlessAds::destroy(int ad) {
    // Frees the screen without a Closed event, unlike close.
    if (onScreen_ == ad) onScreen_ = 0;
    ads_.erase(ad);
}

bool HeadlessAds::earn() {
    // Ids start at 1, so the 0 of an empty screen finds no ad.
    auto it = ads_.find(onScreen_);
    if (it == ads_.end() || it->second.kind != AdKind::Rewarded) return false;
    queue_.push_back({onScreen_, AdEventType::Earned, "", "coins", 1});
    earned_ = true;
    return true;
}

bool HeadlessAds::close() {
    if (!onScreen_) return false;
    queue_.push_back({onScreen_, AdEventType::Closed, "", "", 0});
    onScreen_ = 0;
    return true;
}

AdKind HeadlessAds::onScreenKind() const {
    auto it = ads_.find(onScreen_);
    return it == ads_.end() ? AdKind::Banner : it->second.kind;
}

int HeadlessAds::shown(AdKind kind) const {
    auto it = shown_.find(kind);
    return it == shown_.end() ? 0 : it->second;
}

void HeadlessAds::poll(std::vector<eng::AdEvent>& out) {
    for (auto& e : queue_) out.push_back(std::move(e));
    queue_.clear();
}

}  // namespace plat
