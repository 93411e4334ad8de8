// The trophies table.
#include "SceneKit.h"
#include "Scenes.h"

void buildTrofeus(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
