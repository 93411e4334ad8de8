#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardLink.h"

namespace plat {

// A board the script controls, for scenarios: up (it takes every well-formed run and answers the reads with
// the standing and friends the script gave it), down (no request reaches it), or refusing every run with one
// of the board's reasons. A request is answered one frame after it was sent, as the ads' loads are. It checks
// each submission's shape as the real board does, so a malformed one is refused as "json".
class ScriptedBoard : public eng::BoardLink {
public:
    enum class Mode : uint8_t { Up, Down, Refuse };
    void setMode(Mode mode, std::string reason = {}) {
        mode_ = mode;
        reason_ = std::move(reason);
    }
    // The board's reasons for refusing a run, and the status each comes with; 0 for a word that is none.
    static int refusalStatus(std::string_view reason);

    // What the rank of the player's day answers once a run of theirs was taken.
    void setStanding(int rank, int of) {
        rank_ = rank;
        of_ = of;
    }
    // A friend's best of the day, answered when a friends' list names them.
    void addFriend(uint32_t player, std::string name, int score, int rank);

    int send(eng::BoardRequest request) override;
    void poll(std::vector<eng::BoardAnswer>& out) override;
    // Counted bytes, the same in every run: the headless device has no secrets worth keeping.
    void secret(uint8_t* out, size_t n) override;
    // Called after every frame: what was sent during it is answered.
    void endFrame();

    int taken() const { return taken_; }        // runs the board stored (201)
    int refused() const { return refused_; }    // runs it refused, for good or for later
    int requests() const { return requests_; }  // requests that reached it, or tried to
    const std::string& lastName() const { return lastName_; }
    const std::string& lastKey() const { return lastKey_; }

private:
    eng::BoardAnswer answer(const eng::BoardRequest& r);
    eng::BoardAnswer postRun(const eng::BoardRequest& r);
    std::string friends(std::string_view path, int day) const;

    struct Friend {
        uint32_t player;
        std::string name;
        int score, rank;
    };
    Mode mode_ = Mode::Up;
    std::string reason_;
    int rank_ = 1, of_ = 1;
    std::vector<Friend> friends_;
    std::set<std::string> codes_;
    std::vector<std::pair<int, eng::BoardRequest>> sent_;
    std::vector<eng::BoardAnswer> ready_;
    int next_ = 1, taken_ = 0, refused_ = 0, requests_ = 0;
    uint8_t counter_ = 0;
    std::string lastName_, lastKey_;
};

}  // namespace plat
