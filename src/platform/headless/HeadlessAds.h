#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/AdNetwork.h"

namespace plat {

// An ad network the script controls: whether loads fill, when the user earns a reward and closes the ad.
// A load completes one frame after it was asked for.
class HeadlessAds : public eng::AdNetwork {
public:
    void setFill(eng::AdKind kind, bool fill) { fill_[kind] = fill; }
    // The user earns the reward of the rewarded ad on screen / closes the ad on screen; false if none is.
    bool earn();
    bool close();
    // Called after every frame of `dt` seconds: loads asked for during it complete, the ad on screen ages.
    void endFrame(float dt = 0);
    // The kind of the ad on screen, how long it has been there, and whether its reward was earned; for
    // pictures of the card.
    eng::AdKind onScreenKind() const;
    double secondsOnScreen() const { return onScreen_ ? onScreenFor_ : 0; }
    bool earnedOnScreen() const { return onScreen_ && earned_; }
    int shown(eng::AdKind kind) const;
    void clearShown() { shown_.clear(); }

    int create(eng::AdKind kind, const std::string& unitId) override;
    void load(int ad) override;
    bool isLoaded(int ad) const override;
    void show(int ad) override;
    void hide(int ad) override;
    void destroy(int ad) override;
    bool covering() const override { return onScreen_ != 0; }
    void poll(std::vector<eng::AdEvent>& out) override;

private:
    struct Ad {
        eng::AdKind kind;
        std::string unit;
        bool loaded = false;
        bool loading = false;
    };
    std::map<int, Ad> ads_;
    std::map<eng::AdKind, bool> fill_;
    std::map<eng::AdKind, int> shown_;
    std::vector<int> loadsThisFrame_;
    std::vector<eng::AdEvent> queue_;
    int next_ = 1;
    int onScreen_ = 0;
    double onScreenFor_ = 0;
    bool earned_ = false;
};

}  // namespace plat
