// The run.
#include "SceneKit.h"
#include "Scenes.h"

void buildPlovrin(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
