// The character selection carousel.
#include "SceneKit.h"
#include "Scenes.h"

void buildCharSelection(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
