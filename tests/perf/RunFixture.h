#pragma once
#include <cmath>
#include <string>

#include "engine/Collider.h"
#include "scenes/Scenes.h"
#include "sim/Session.h"
#include "state/SharedVariables.h"

// A run as it is played at score 400: the start's nine lanes, then one more at the far end with each hop, so the
// road stays about six lanes ahead of a hopping player. (The nine lanes more of buildDenseRun would stay ahead of
// a hopping player all along: a road no run has.)
// With `raced`, the run is on a shared road with that run's ghost alongside.
inline void startRunAtScore400(sim::Session& s, const RecordedRun* raced = nullptr) {
    s.store().setInt("baby_steps", 1);
    s.store().setInt("Tutorial3", 1);
    startWithoutSplash(s.engine());
    if (raced) {
        shared().RunTape.Road = RecordedRun::Road::Day;
        shared().RunTape.Seed = raced->seed;
        shared().RunTape.Raced = *raced;
    }
    s.engine().loadScene("Plovrin");
    s.frame();
    s.frame();
    shared().HUDManager.Points = 400;
    s.frame();
}

// A run at score 400: the start's nine lanes and nine more built at that score. The player stands at the start
// line, where no lane reaches it.
inline void buildDenseRun(sim::Session& s, const RecordedRun* raced = nullptr) {
    startRunAtScore400(s, raced);
    eng::GameObject* spawner = nullptr;
    for (eng::GameObject* o : s.engine().objects())
        if (o->getByName("CarManagerScript")) spawner = o;
    for (int i = 0; spawner && i < 9; ++i) spawner->sendMessage("Create_Cars");
    s.frame();
}

// The run a ghost races: three minutes of a figure standing at the start line, in view of the camera.
inline RecordedRun standingRun() {
    RecordedRun run;
    run.road = RecordedRun::Road::Day;
    run.seed = 7;
    run.day = 20820;
    run.character = "Normal Sheep";
    run.name = "Ana";
    run.endFrame = 3 * 60 * 60;
    return run;
}

// A player who hops on and on through dense traffic and never dies: vehicles pass through it, its walk is
// kept inside its lane and its speed at what it is at score 400. Call hop() every frame.
class EndlessHopper {
public:
    explicit EndlessHopper(sim::Session& s) : EndlessHopper(s.engine()) {}
    explicit EndlessHopper(eng::Engine& engine) {
        player_ = engine.find("PLAYER");
        if (player_)
            for (const auto& c : player_->components())
                if (auto* col = dynamic_cast<eng::Collider*>(c.get())) col->setEnabled(false);
        speed_ = shared().GameEngine.Speed;
    }
    // Taps the road every `every` frames.
    void step(int frame, int every) {
        if (!player_) return;
        if (frame % every == 0) shared().PlayerScript.Anda = true;
        shared().GameEngine.Speed = speed_;
        eng::Vec3 at = player_->position();
        if (std::fabs(at.y) > 4) player_->setPosition({at.x, 0, at.z});
    }
    eng::GameObject* player() const { return player_; }

private:
    eng::GameObject* player_ = nullptr;
    float speed_ = 0;
};

inline int countVehicles(sim::Session& s) {
    int n = 0;
    for (eng::GameObject* o : s.engine().objects())
        if (o->activeInHierarchy() && o->getByName("CarScript")) ++n;
    return n;
}
