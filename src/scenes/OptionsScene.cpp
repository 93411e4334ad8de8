// The options screen.
#include "SceneKit.h"
#include "Scenes.h"

void buildOptions(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
