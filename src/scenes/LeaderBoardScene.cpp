// The leaderboard screen.
#include "SceneKit.h"
#include "Scenes.h"

void buildLeaderBoard(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
}
