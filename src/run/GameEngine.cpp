/*
 * Prepares each scene when it starts and, in the run scene, keeps the play clock and moves the
 * camera rig. start() branches on the active scene name and loads the stored play time into shared
 * state; update() adds to it and onDisable() writes it back, both only in the run scene. The part
 * references may be empty, so each is checked before use.
 */
#include "GameEngine.h"

#include "engine/Engine.h"
#include "state/DataChange.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

using eng::Orientation;

void GameEngine::describe(eng::FieldVisitor& visitor) {
    // In every scene; each wires the parts it shows and requires those it needs.
    eng::SceneWiring v(visitor);
    v.ref("Player", Player);
    v.ref("TransformMovCamera", TransformMovCamera);
    v.ref("MovCamera", MovCamera);
    v.ref("HUDCamera", HUDCamera);
    v.ref("TheGameColisionBoxHelp", TheGameColisionBoxHelp);
    v.ref("GameOverShare", GameOverShare);
    v.ref("DescriçaoJoiningTheHerd", DescricaoJoiningTheHerd);
    v.ref("DescriçaoJoiningTheHerd1", DescricaoJoiningTheHerd1);
}

void GameEngine::start() {
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    auto& g = shared().GameEngine;
    const std::string& sceneName = e.activeScene();

    // The store can only switch the shared flag on here; a flag already set in shared state stays
    // set whatever the store holds.
    if (keys::ColisionBoxHelp.get(store) == 1) g.ColisionBoxHelp = true;
    if (sceneName == scene::Run && g.ColisionBoxHelp)
        if (auto* box = TheGameColisionBoxHelp.get()) box->setActive(true);
    g.TotalTempoJogo = keys::TempoJogo.get(store);
    g.Speed = 1;

    // A lock on either orientation is enough to keep the splash from choosing one and the main
    // menu from turning on auto-rotation.
    bool locked = keys::BlockedAtPortrait.get(store) != 0 || keys::BlockedAtLandScape.get(store) != 0;
    if (sceneName == scene::Splash) {
        Orientation device = e.screen().deviceOrientation();
        if (device == Orientation::Portrait)
            if (auto* cam = HUDCamera.get()) cam->fieldOfView = 90;
        if (!locked) {
            // Hold the splash in whatever way the device is held now.
            if (device == Orientation::LandscapeLeft) DataChange::LockLandScapeLeft(e);
            else if (device == Orientation::LandscapeRight) DataChange::LockLandScapeRigth(e);
            else if (device == Orientation::Portrait) DataChange::LockPortraitView(e);
        }
    } else if (sceneName == scene::MainMenu) {
        if (!locked) DataChange::AutoRotation(e);
    } else if (sceneName == scene::GameOver) {
        // Counted once for each start of the game over scene.
        shared().DontDestroyVariables.MortesAdMob += 1;
        if (auto* share = GameOverShare.get()) share->setActive(false);
    } else if (sceneName == scene::Trofeus) {
        if (auto* t = DescricaoJoiningTheHerd.get()) t->text = "Connect with Google Play";
        if (auto* t = DescricaoJoiningTheHerd1.get()) t->text = "Connect with Google Play";
    }
}

void GameEngine::update() {
    eng::Engine& e = engine();
    if (e.activeScene() != scene::Run) return;
    auto& g = shared().GameEngine;
    g.TotalTempoJogo += e.deltaTime();

    eng::GameObject* rig = TransformMovCamera.get();
    eng::Camera* cam = MovCamera.get();
    eng::GameObject* player = Player.get();
    // The rig follows only while the player is ahead of the camera, so stepping back never pulls
    // the view back. Only x is taken from the player; y and z stay at 0 and -20.
    if (player && rig && cam && player->position().x > cam->gameObject().position().x)
        rig->setPosition({player->position().x, 0, -20});

    // A new player who dies early is carried back to the start; the camera goes back with it.
    if (rig && shared().PlayerScript.Dead && shared().HUDManager.Points <= 4 && keys::baby_steps.get(e.store()) == 0)
        rig->setPosition(eng::moveTowards(rig->position(), {0, 0, -20}, 10.0f * e.deltaTime()));
}

// Play time lives only in shared state during the run, so this write is what carries it over to
// the next start().
void GameEngine::onDisable() {
    if (engine().activeScene() == scene::Run) keys::TempoJogo.set(engine().store(), shared().GameEngine.TotalTempoJogo);
}
