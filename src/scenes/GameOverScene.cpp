// The game-over screen.
#include "SceneKit.h"
#include "Scenes.h"

void buildGameOver(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
