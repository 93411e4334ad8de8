/*
 * Turns scene starts, a shared death counter and ad network events into load and show calls. The
 * first start requests the interstitial and the rewarded ad; update shows the interstitial on the
 * game-over scene; onAdEvent matches an event's handle to the stored ones and passes it to a
 * handler that logs, reloads or runs the reward callback. Everything hangs on the integer handles:
 * a show or reload does nothing until a request has stored one.
 */
#include "Admobe.h"

#include <algorithm>

#include "engine/Engine.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

using eng::AdEventType;
using eng::AdKind;

void Admobe::describe(eng::FieldVisitor& v) {
    v.field("bannerView", bannerView);
    v.field("interstitialAd", interstitialAd);
    v.field("rewardAd", rewardAd);
    v.field("AdmobAndroidBanner", AdmobAndroidBanner);
    v.field("AdmobAndroidInterstitial", AdmobAndroidInterstitial);
    v.field("AdmobAndroidReward", AdmobAndroidReward);
    v.field("AdmobIosBanner", AdmobIosBanner);
    v.field("AdmobIosInterstitial", AdmobIosInterstitial);
    v.field("AdmobIosReward", AdmobIosReward);
    v.field("bannerAdUnitId", bannerAdUnitId);
    v.field("interstitialAdUnitId", interstitialAdUnitId);
    v.field("rewardAdUnitId", rewardAdUnitId);
    v.field("DoOneTime", DoOneTime);
    v.op("SetAdsId", [this] { SetAdsId(); });
    // Operations are registered by name. The failure handlers pass three of these names, the
    // reload ones, to invoke as strings, so a rename must be made in both places.
    v.op("RequestBannerAd", [this] { RequestBannerAd(); });
    v.op("BannerAdReload", [this] { BannerAdReload(); });
    v.op("RequestAndLoadInterstitialAd", [this] { RequestAndLoadInterstitialAd(); });
    v.op("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
    v.op("DestroyInterstitialAd", [this] { DestroyInterstitialAd(); });
    v.op("InterstitialAdReload", [this] { InterstitialAdReload(); });
    v.op("RequestAndLoadRewardedAd", [this] { RequestAndLoadRewardedAd(); });
    v.op("RewardedAdReload", [this] { RewardedAdReload(); });
}

void Admobe::debugLog(std::string_view line) { engine().device().log(line); }

// Every request calls this, and the flag keeps the listener from being added again with each one.
void Admobe::subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    engine().addAdListener(*this, *this);
}

void Admobe::start() {
    // The requests belong to the first start only; a later start just logs the scene. SetAdsId has
    // to come before the interstitial request, which reads the id it fills in.
    if (!DoOneTime) {
        engine().keepAcrossLoads(gameObject());
        SetAdsId();
        DoOneTime = true;
        RequestAndLoadInterstitialAd();
        RequestAndLoadRewardedAd();
    }
    debugLog(engine().activeScene());
}

void Admobe::update() {
    // A reference, so the reset below reaches the shared counter. With 1 death nothing happens;
    // with 2 the ad is asked for and the count returns to 0, even when no ad was loaded to show.
    int& deaths = shared().DontDestroyVariables.MortesAdMob;
    if (engine().activeScene() == scene::GameOver && deaths > 1) {
        ShowInterstitialAd();
        deaths = 0;
    }
}

void Admobe::SetAdsId() {
    bannerAdUnitId = AdmobAndroidBanner;
    interstitialAdUnitId = AdmobAndroidInterstitial;
    rewardAdUnitId = AdmobAndroidReward;
}

void Admobe::RequestBannerAd() {
    eng::AdNetwork& ads = engine().ads();
    // The old banner is destroyed first, so this object holds one at most. The new handle is
    // stored and the listener added before load, so an event raised during the load already finds
    // its match.
    if (bannerView) ads.destroy(bannerView);
    bannerView = ads.create(AdKind::Banner, bannerAdUnitId);
    subscribe();
    ads.load(bannerView);
}

void Admobe::BannerAdReload() {
    if (bannerView) engine().ads().load(bannerView);
}

void Admobe::RequestAndLoadInterstitialAd() {
    eng::AdNetwork& ads = engine().ads();
    if (interstitialAd) ads.destroy(interstitialAd);
    interstitialAd = ads.create(AdKind::Interstitial, interstitialAdUnitId);
    subscribe();
    ads.load(interstitialAd);
}

void Admobe::ShowInterstitialAd() {
    // An ad that is not loaded yet is skipped, not queued for later.
    if (interstitialAd && engine().ads().isLoaded(interstitialAd)) engine().ads().show(interstitialAd);
}

void Admobe::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    engine().ads().destroy(interstitialAd);
    // Clearing the handle makes later shows and reloads do nothing, and stops late events of the
    // destroyed ad from matching.
    interstitialAd = 0;
}

void Admobe::InterstitialAdReload() {
    if (interstitialAd) engine().ads().load(interstitialAd);
}

void Admobe::RequestAndLoadRewardedAd() {
    eng::AdNetwork& ads = engine().ads();
    rewardAd = ads.create(AdKind::Rewarded, AdmobAndroidReward);
    // Each request adds its handle to the list, while rewardAd holds the newest alone. Show and
    // reload use rewardAd; event matching uses the list.
    rewardedAds_.push_back(rewardAd);
    subscribe();
    ads.load(rewardAd);
}

void Admobe::ShowRewardedAd(std::function<void()> _onReward) {
    if (!rewardAd) return;
    // The callback is stored before the show, so a reward reported during the show finds it. It
    // replaces the callback of an earlier call; with no rewarded ad, the earlier one stays.
    onReward = std::move(_onReward);
    engine().ads().show(rewardAd);
}

void Admobe::RewardedAdReload() {
    if (rewardAd) engine().ads().load(rewardAd);
}

void Admobe::BannerAdOnAdLoaded() { debugLog("BannerAdOnAdLoaded"); }
// The retry goes through invoke instead of a direct call, so a load that fails at once does not
// call itself again from its own failure event.
void Admobe::BannerAdOnAdFailedToLoad() { engine().invoke(*this, "BannerAdReload", 5); }
void Admobe::BannerOnAdOpeningEvent() { debugLog("BannerOnAdOpeningEvent"); }
// A closed banner is loaded again under the same handle, with no new ad created. The interstitial
// and rewarded handlers do likewise.
void Admobe::BannerOnAdClosed() { BannerAdReload(); }
void Admobe::BannerOnAdLeavingApplication() { debugLog("BannerOnAdLeavingApplication"); }
void Admobe::InterstitialAdOnAdLoaded() { debugLog("interstitialAdOnAdLoaded"); }
void Admobe::InterstitialAdOnAdFailedToLoad() { engine().invoke(*this, "InterstitialAdReload", 5); }
// The opening event logs the same words as the loaded one.
void Admobe::InterstitialOnAdOpeningEvent() { debugLog("interstitialAdOnAdLoaded"); }
void Admobe::InterstitialOnAdClosed() { InterstitialAdReload(); }
void Admobe::InterstitialOnAdLeavingApplication() { debugLog("InterstitialOnAdLeavingApplication"); }
void Admobe::RewardedAdOnAdLoaded() { debugLog("RewardedAdOnAdLoaded"); }
void Admobe::RewardedAdOnAdFailedToLoad() { engine().invoke(*this, "RewardedAdReload", 5); }
void Admobe::RewardedOnAdOpeningEvent() { debugLog("RewardedOnAdOpeningEvent"); }
void Admobe::RewardedOnAdFailedToShow() { RewardedAdReload(); }
void Admobe::RewardedOnAdClosed() { RewardedAdReload(); }
void Admobe::RewardedOnUserEarnedReward() {
    // The callback is empty until ShowRewardedAd has set one, and calling an empty std::function
    // throws.
    if (onReward) onReward();
}

void Admobe::onAdEvent(const eng::AdEvent& e) {
    // Handle 0 must be turned away first: bannerView is 0 until a banner is requested, so such an
    // event would pass for the banner's.
    if (e.ad == 0) return;
    if (e.ad == bannerView) {
        switch (e.type) {
            case AdEventType::Loaded: BannerAdOnAdLoaded(); break;
            case AdEventType::FailedToLoad: BannerAdOnAdFailedToLoad(); break;
            case AdEventType::Opened: BannerOnAdOpeningEvent(); break;
            case AdEventType::Closed: BannerOnAdClosed(); break;
            case AdEventType::Clicked: BannerOnAdLeavingApplication(); break;
            default: break;
        }
    } else if (e.ad == interstitialAd) {
        switch (e.type) {
            case AdEventType::Loaded: InterstitialAdOnAdLoaded(); break;
            case AdEventType::FailedToLoad: InterstitialAdOnAdFailedToLoad(); break;
            case AdEventType::Opened: InterstitialOnAdOpeningEvent(); break;
            case AdEventType::Closed: InterstitialOnAdClosed(); break;
            case AdEventType::Clicked: InterstitialOnAdLeavingApplication(); break;
            default: break;
        }
    } else if (std::find(rewardedAds_.begin(), rewardedAds_.end(), e.ad) != rewardedAds_.end()) {
        // Any rewarded handle ever requested gets here, so a reward from an older ad runs the
        // callback stored last.
        switch (e.type) {
            case AdEventType::Loaded: RewardedAdOnAdLoaded(); break;
            case AdEventType::FailedToLoad: RewardedAdOnAdFailedToLoad(); break;
            case AdEventType::Opened: RewardedOnAdOpeningEvent(); break;
            case AdEventType::FailedToShow: RewardedOnAdFailedToShow(); break;
            case AdEventType::Closed: RewardedOnAdClosed(); break;
            case AdEventType::Earned: RewardedOnUserEarnedReward(); break;
            default: break;
        }
    }
}
