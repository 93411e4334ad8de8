// The multiplayer screen.
#include "SceneKit.h"
#include "Scenes.h"

void buildMultiplayer(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
