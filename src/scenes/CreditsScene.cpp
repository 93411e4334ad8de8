// The credits.
#include "SceneKit.h"
#include "Scenes.h"

void buildCredits(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
