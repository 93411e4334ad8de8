#pragma once
#include <string>

#include "scenes/Scenes.h"
#include "sim/Session.h"
#include "state/SharedVariables.h"

// A run at score 400: the start's nine lanes and nine more built at that score, the player standing at the
// start line where no lane reaches it.
inline void buildDenseRun(sim::Session& s) {
    s.store().setInt("baby_steps", 1);
    s.store().setInt("Tutorial3", 1);
    startWithoutSplash(s.engine());
    s.engine().loadScene("Plovrin");
    s.frame();
    s.frame();
    shared().HUDManager.Points = 400;
    eng::GameObject* spawner = nullptr;
    for (eng::GameObject* o : s.engine().objects())
        if (o->getByName("CarManagerScript")) spawner = o;
    for (int i = 0; spawner && i < 9; ++i) spawner->sendMessage("Create_Cars");
    s.frame();
}

inline int countVehicles(sim::Session& s) {
    int n = 0;
    for (eng::GameObject* o : s.engine().objects())
        if (o->activeInHierarchy() && o->getByName("CarScript")) ++n;
    return n;
}
