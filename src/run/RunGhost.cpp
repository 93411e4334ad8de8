#include "RunGhost.h"

#include "characters/CharacterCatalogue.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"

namespace {
constexpr eng::Color kGhost{205, 230, 255, 150};  // a cool tint tells it from the player's own figure
constexpr eng::Color kGhostLabel{255, 255, 255, 235};
constexpr eng::Color kEnded{150, 150, 150, 90};
constexpr float kAheadOfVehicles = 0.05f;  // drawn over the traffic, under the player
}  // namespace

void RunGhost::describe(eng::FieldVisitor& v) {
    v.ref("Figure", Figure);
    v.ref("Label", Label);
}

void RunGhost::start() {
    eng::Engine& e = engine();
    startFrame_ = e.frameCount();
    const auto& t = shared().RunTape;
    const RecordedRun& raced = t.Raced;
    path_.clear();
    ended_ = false;
    // An ordinary run was played on a road of its own, which the shared road of its seed is not: its figure
    // would hop between vehicles that are not there, so only its score is raced.
    const bool racing = t.Recording.road != RecordedRun::Road::Free && raced.road != RecordedRun::Road::Free &&
                        !t.Replaying && !raced.character.empty() && !raced.unseeded && shared().ReplayScore;
    if (!racing || shared().ReplayScore(raced, &path_) < 0 || path_.empty()) {
        gameObject().setActive(false);
        return;
    }
    if (auto* f = Figure.get()) {
        const std::string_view look = CharacterCatalogue::rowOrDefault(raced.character).prizeSprite;
        f->sprite = look.empty() ? "SheepRight" : std::string(look);
        f->color = kGhost;
    }
    if (auto* l = Label.get()) {
        l->text = (raced.name.empty() ? std::string("Ghost") : raced.name) + " " + std::to_string(raced.score);
        l->color = kGhostLabel;
    }
    gameObject().setPosition(path_.front() + eng::Vec3{0, 0, kAheadOfVehicles});
}

void RunGhost::update() {
    const uint64_t frame = engine().frameCount() - startFrame_;
    if (frame < path_.size()) {
        gameObject().setPosition(path_[frame] + eng::Vec3{0, 0, kAheadOfVehicles});
        return;
    }
    if (ended_) return;
    ended_ = true;
    if (auto* f = Figure.get()) f->color = kEnded;
    if (auto* l = Label.get()) l->color = kEnded;
}
