#pragma once
#include <string>
#include <vector>

namespace eng {

enum class AdKind : uint8_t { Banner, Interstitial, Rewarded };

enum class AdEventType : uint8_t { Loaded, FailedToLoad, Opened, FailedToShow, Closed, Earned, Clicked, Impression };

// A house ad's subject: the name it promotes and the sprite that pictures it.
struct AdPromo {
    std::string name;
    std::string picture;
};

struct AdEvent {
    int ad = 0;  // handle given by create
    AdEventType type = AdEventType::Loaded;
    std::string message;     // error text for failures
    std::string rewardType;  // for Earned
    double rewardAmount = 0;
};

// An ad network: ads made for a unit identifier, loaded, shown; their events are queued and handed to the
// game by the engine at the start of a frame, on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual int create(AdKind kind, const std::string& unitId) = 0;
    virtual void load(int ad) = 0;
    virtual bool isLoaded(int ad) const = 0;
    virtual void show(int ad) = 0;
    virtual void hide(int ad) = 0;
    virtual void destroy(int ad) = 0;
    // True while a full-screen or rewarded ad covers the game.
    virtual bool covering() const = 0;
    // Moves queued events into `out`.
    virtual void poll(std::vector<AdEvent>& out) = 0;
    // What the network may promote when it fills with house ads of its own; one without any ignores it.
    virtual void setPromos(std::vector<AdPromo> /*promos*/) {}
};

// Behaviours that listen to ad events implement this and subscribe through the engine.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdEvent(const AdEvent& e) = 0;
};

}  // namespace eng
