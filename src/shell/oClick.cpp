#include "oClick.h"

#include "ads/Admobe.h"
#include "engine/Engine.h"
#include "shell/HUDManager.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

void oClick::describe(eng::FieldVisitor& v) {
    v.field("Handled", Handled);
    v.ref("rewardAuxObject", rewardAuxObject);
    v.op("RewardVideoGame", [this] { RewardVideoGame(); });
}

void oClick::update() {
    if (engine().input().pointerDown()) TouchBegin();
}

void oClick::TouchBegin() {
    eng::Engine& e = engine();
    eng::Vec3 world = e.screenToWorld(e.input().pointerPosition());
    eng::Vec2 point{world.x, world.y};
    // Only rotation about z exists, so the forward axis has no x or y: the cast finds what holds the point.
    eng::Vec2 forward{0, 0};
    Handled = false;
    for (int layer : kTouchLayers) {
        eng::RayHit hit = e.raycast(point, forward, 100, layer);
        if (hit) OnLayer(layer, hit.collider->gameObject());
    }
}

void oClick::OnLayer(int layer, eng::GameObject& hit) {
    if (layer == 16) PopUp(hit);
    else if (layer == 13) TapArea(hit);
}

void oClick::PopUp(eng::GameObject& hit) {
    eng::Engine& e = engine();
    if (hit.name() == "Continue(Clone)") {
        shared().PlayerScript.FirstTimeContinue = -1;
        if (shared().HUDManager.InPause)
            if (eng::GameObject* hud = e.find("HUDManager")) hud->sendMessage("MenuPause");
        e.destroy(hit);
    } else if (hit.name() == "VideoResurect") {
        rewardAuxObject = &hit;
        eng::GameObject* admob = e.find("AdMob");
        if (auto* ads = admob ? admob->get<Admobe>() : nullptr; ads && ads->CheckRewardedAd()) {
            eng::ObjectRef self = &gameObject();
            // The reward may come after this scene is gone; the handle then finds nothing.
            ads->ShowRewardedAd([self] {
                if (eng::GameObject* o = self.get())
                    if (auto* click = o->get<oClick>()) click->RewardVideoGame();
            });
        }
    }
    Handled = true;
}

void oClick::RewardVideoGame() {
    if (eng::GameObject* button = rewardAuxObject.get()) engine().destroy(*button);
    shared().PlayerScript.FirstTimeContinue = 1;
    if (eng::GameObject* hud = engine().find("HUDManager"))
        if (auto* h = hud->get<HUDManager>()) h->PlayMusicaAfterContinue();
}

void oClick::TapArea(eng::GameObject&) {
    if (Handled || shared().GameEngine.Tutorial3Showing || engine().activeScene() != scene::Run ||
        shared().HUDManager.InPause)
        return;
    // A hop request; the touch stays unhandled so later layers still see it.
    shared().PlayerScript.Anda = true;
}
