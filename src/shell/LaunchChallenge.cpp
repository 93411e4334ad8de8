/*
 * Sends a waiting challenge code on to the multiplayer scene, leaving it in the shared tape for
 * MultiplayerScreen::start to take.
 */
#include "shell/LaunchChallenge.h"

#include "engine/Engine.h"
#include "shell/oClick.h"
#include "state/SaveKeys.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

void LaunchChallenge::start() {
    if (shared().RunTape.ChallengeCode.empty() || keys::baby_steps.get(engine().store()) != 1) return;
    if (auto* click = TheClick.get()) click->LoadWithLoadingScreen(scene::Multiplayer);
}
