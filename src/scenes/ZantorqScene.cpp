// The splash: the maker's logo is chewed in, then the menu follows.
#include "SceneKit.h"
#include "ads/Admobe.h"
#include "Scenes.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "shell/BoardClient.h"
#include "shell/ZantorqStart.h"
#include "state/DontDestroyVariables.h"

void buildLaunchObjects(eng::Engine& e) {
    e.create("DontDestroyVariables").add<DontDestroyVariables>();
    auto& ads = e.create("AdMob").add<Admobe>();
    ads.AdmobAndroidBanner = ads.AdmobIosBanner = PLOVRIN_AD_UNIT_BANNER;
    ads.AdmobAndroidInterstitial = ads.AdmobIosInterstitial = PLOVRIN_AD_UNIT_INTERSTITIAL;
    ads.AdmobAndroidReward = ads.AdmobIosReward = PLOVRIN_AD_UNIT_REWARDED;
    // Only a platform with a board configured gets the board's client: without one nothing is sent or queued.
    if (e.board()) e.create("Board").add<BoardClient>();
}

void buildZantorq(eng::Engine& e) {
    buildLaunchObjects(e);
    kit::Cameras cams = kit::cameras(e);
    cams.world->background = {255, 255, 255, 255};
    kit::runDriver(e, cams);

    // A little under full size, so the name stays whole across the narrowest portrait screen.
    eng::GameObject& logo = kit::sprite(e, "BackLogo", "ZantorqLogo", {0, 0.5f, 0});
    logo.setLocalScale({0.84f, 0.84f, 1});
    logo.setActive(false);
    eng::GameObject& d = kit::sprite(e, "DZantorq", "ZantorqD", {1.5f, 0.5f, 0});
    eng::GameObject& dTemplate = e.createTemplate("DZantorq");
    dTemplate.add<eng::SpriteRenderer>().sprite = "ZantorqD";
    eng::GameObject& teeth = kit::sprite(e, "Mastigar", "ZantorqTeeth", {0, 0, 0});
    teeth.setActive(false);

    eng::GameObject& box = e.create("BoxFrame");
    box.setLocalPosition({3, -1, 0});
    auto& z = box.add<ZantorqStart>();
    z.BackLogo = &logo;
    z.DZantorq = &d;
    z.Mastigar = &teeth;
    z.Mascar = "Mascar";
    box.add<eng::AudioSource>();
    box.add<eng::Animator>().controller = e.resources().controller("ZantorqTimeline");

    // The teeth's own carrier puts the bitten piece back once the chewing is done.
    eng::GameObject& chew = e.create("Chew");
    auto& zc = chew.add<ZantorqStart>();
    zc.Mastigar = &teeth;
    zc.DZantorq = &dTemplate;
    chew.add<eng::Animator>().controller = e.resources().controller("ZantorqChewTimeline");
}
