#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/AdNetwork.h"
#include "engine/Component.h"

// The game's one wrapper around the ad network, on the object "AdMob" that lives for the whole launch. It keeps
// a full-screen ad and a rewarded video loaded, reloads them after they are shown or fail, and shows them when
// the game asks.
class Admobe : public eng::Behaviour<Admobe>, public eng::AdListener {
public:
    static constexpr std::string_view kTypeName = "Admobe";

    // Ad handles of the network; 0 is none.
    int bannerView = 0;
    int interstitialAd = 0;
    int rewardAd = 0;
    std::function<void()> onReward;

    std::string AdmobAndroidBanner, AdmobAndroidInterstitial, AdmobAndroidReward;
    std::string AdmobIosBanner, AdmobIosInterstitial, AdmobIosReward;
    std::string bannerAdUnitId, interstitialAdUnitId, rewardAdUnitId;
    bool DoOneTime = false;

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;
    void onAdEvent(const eng::AdEvent& e) override;

    void SetAdsId();
    void RequestBannerAd();
    void BannerAdReload();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void InterstitialAdReload();
    void RequestAndLoadRewardedAd();
    void ShowRewardedAd(std::function<void()> _onReward);
    bool CheckRewardedAd() const { return rewardAd != 0; }
    void RewardedAdReload();

    // Event handlers, named as the ad events they answer.
    void BannerAdOnAdLoaded();
    void BannerAdOnAdFailedToLoad();
    void BannerOnAdOpeningEvent();
    void BannerOnAdClosed();
    void BannerOnAdLeavingApplication();
    void InterstitialAdOnAdLoaded();
    void InterstitialAdOnAdFailedToLoad();
    void InterstitialOnAdOpeningEvent();
    void InterstitialOnAdClosed();
    void InterstitialOnAdLeavingApplication();
    void RewardedAdOnAdLoaded();
    void RewardedAdOnAdFailedToLoad();
    void RewardedOnAdOpeningEvent();
    void RewardedOnAdFailedToShow();
    void RewardedOnAdClosed();
    void RewardedOnUserEarnedReward();

private:
    void debugLog(std::string_view line);
    void subscribe();
    bool subscribed_ = false;
    // A replaced rewarded ad is dropped, not destroyed: its events still reach the rewarded handlers.
    std::vector<int> rewardedAds_;
};
