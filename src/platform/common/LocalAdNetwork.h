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
        double fillRate = 1.0;     // chance that a load finds an ad
        double loadDelay = 0.5;    // seconds a load takes
        double rewardSeconds = 5;  // a rewarded ad pays after this long on screen
        unsigned seed = 1;
    };

    // A card's subject: the name it promotes and the sprite that pictures it.
    using Promo = eng::AdPromo;

    // What the renderer draws while an ad covers the game.
    struct Overlay {
        bool visible = false;
        eng::AdKind kind = eng::AdKind::Interstitial;
        std::string headline;
        Promo promo;          // the card's subject
        int secondsLeft = 0;  // rewarded only: until the reward is earned
        float watched = 0;    // rewarded only: the part of the countdown gone, 0 to 1
        bool rewardEarned = false;
    };

    // Where the parts of a card go in a design frame of `frame` pixels; the close button sits inside the
    // card's top-right corner, so it is inside the view in either layout.
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
        bool contains(eng::Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    };
    struct Card {
        Rect card, close, picture, bar;
        float line = 0;  // the height of a line of the card's text
        // Centres of the text lines, top to bottom: the title, the subject, the headline, the countdown.
        float titleY = 0, nameY = 0, headlineY = 0, countdownY = 0;
    };
    static Card cardLayout(eng::Vec2 frame);
    // The card of an ad of `kind` after `secondsShown` on screen; a rewarded one is earned after `rewardSeconds`.
    static Overlay card(eng::AdKind kind, Promo promo, double secondsShown, double rewardSeconds);

    explicit LocalAdNetwork(Settings s);
    // The card subjects, such as characters; the network picks one per ad.
    void setPromos(std::vector<Promo> promos) override { promos_ = std::move(promos); }

    // Moves the network's clock on: loads complete, countdowns run.
    void advance(double seconds);
    // A press at a design-frame point while an ad covers the game; true when the ad took it.
    bool press(eng::Vec2 point, eng::Vec2 screenSize);
    // The Back key while an ad covers the game closes it, as the close button does; true when an ad took it.
    bool back();
    const Overlay& overlay() const { return overlay_; }
    // How many ads the player has closed, and rewards earned, since the network started.
    int closes() const { return closes_; }
    int earns() const { return earns_; }

    int create(eng::AdKind kind, const std::string& unitId) override;
    void load(int ad) override;
    bool isLoaded(int ad) const override;
    void show(int ad) override;
    void hide(int /*ad*/) override {}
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

    Settings settings_;
    std::mt19937 gen_;
    std::vector<Promo> promos_;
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
