// The main menu.
#include "SceneKit.h"
#include "Scenes.h"

void buildMainMenu(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
