#pragma once
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/AdNetwork.h"
#include "engine/Math.h"

namespace plat {

// A house-ad network for the desktop game: ads are cards that promote the game's own characters and screens,
// drawn full-screen by the game's renderer. A rewarded ad counts down; closed after the countdown it pays,
// closed earlier it pays nothing. Fill rate and load delay are settings, so the paths without an ad can be seen too.
class LocalAdNetwork : public eng::AdNetwork {
public:
    struct Settings {
        double fillRate = 1.0;    // chance that a load finds an ad
        double loadDelay = 0.5;   // seconds a load takes
        double rewardSeconds = 5; // a rewarded ad pays after this long on screen
        unsigned seed = 1;
    };

    // What the renderer draws while an ad covers the game.
    struct Overlay {
        bool visible = false;
        eng::AdKind kind = eng::AdKind::Interstitial;
        std::string headline;
        std::string promo;      // the card's subject
        int secondsLeft = 0;    // rewarded only: until the reward is earned
        bool rewardEarned = false;
        // The close button, in design-frame pixels.
        float closeX = 0, closeY = 0, closeW = 0, closeH = 0;
    };

    explicit LocalAdNetwork(Settings s);
    // The card subjects, such as character names; the network picks one per ad.
    void setPromos(std::vector<std::string> promos) { promos_ = std::move(promos); }

    // The size of the design frame the ad covers, so its close button is drawn where it takes presses.
    void setScreenSize(eng::Vec2 size);
    // Moves the network's clock on: loads complete, countdowns run.
    void advance(double seconds);
    // A press at a design-frame point while an ad covers the game; true when the ad took it.
    bool press(eng::Vec2 point, eng::Vec2 screenSize);
    const Overlay& overlay() const { return overlay_; }
    // How many ads the player has closed, and rewards earned, since the network started.
    int closes() const { return closes_; }
    int earns() const { return earns_; }

    int create(eng::AdKind kind, const std::string& unitId) override;
    void load(int ad) override;
    bool isLoaded(int ad) const override;
    void show(int ad) override;
    void hide(int ad) override {}
    void destroy(int ad) override;
    bool covering() const override { return onScreen_ != 0; }
    void poll(std::vector<eng::AdEvent>& out) override;

private:
    struct Ad {
        eng::AdKind kind;
        std::string unit;
        bool loaded = false;
        double loadDoneAt = -1;  // below 0: not loading
    };
    void closeAd();
    void layout(eng::Vec2 screenSize);

    Settings settings_;
    eng::Vec2 screenSize_{1280, 720};
    std::mt19937 gen_;
    std::vector<std::string> promos_;
    std::map<int, Ad> ads_;
    std::vector<eng::AdEvent> queue_;
    Overlay overlay_;
    double now_ = 0;
    double shownAt_ = 0;
    int onScreen_ = 0;
    int next_ = 1;
    int closes_ = 0, earns_ = 0;
};

}  // namespace plat
