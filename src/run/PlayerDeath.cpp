// The player's deaths, the dead step, the early restart, the continue and the run results.
#include <algorithm>

#include "PlayerScript.h"
#include "RunTape.h"
#include "ads/Admobe.h"
#include "characters/DeathWings.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "shell/HUDManager.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"
#include "world/CarScript.h"
#include "engine/Saturate.h"

namespace {
// No ad service on "AdMob": no rewarded video to offer.
bool rewardedAdHeld(eng::Engine& e) {
    eng::GameObject* admob = e.find("AdMob");
    Admobe* ads = admob ? admob->get<Admobe>() : nullptr;
    return ads && ads->CheckRewardedAd();
}

// True up to 4 points while baby_steps is not 1. DeadStep() then restarts the run in place instead
// of ending it: 4 points restart, 5 do not.
bool isEarlyDeath(eng::Store& store) { return shared().HUDManager.Points <= 4 && keys::baby_steps.get(store) != 1; }
}  // namespace

void PlayerScript::DeathFeedback() {
    // With the sound off the whole feedback is skipped, the vibration included.
    if (shared().HUDManager.SoundOn != 1) return;
    PlaySound(Death);
    engine().haptics().vibrate();
    if (shared().HUDManager.Points > 5 || keys::baby_steps.get(engine().store()) == 1)
        if (auto* hud = Hud()) hud->ParaMusicaRoadKill();
}

void PlayerScript::CountDeathForAds() {
    // The saturating sum stops at the largest value instead of overflowing. The count is stored at
    // each death, so it outlives the scene.
    MortePub = eng::addSat(MortePub, 1);
    keys::ContagemPublicidade.set(engine().store(), MortePub);
}

// Puts out the wings that the character's powers ask for and sets the band AngelFloat() moves in.
// `col` is what the figure died on; EdgeDeath() passes the figure itself, as no vehicle is
// involved.
void PlayerScript::PoeAsasChar(eng::GameObject& col) {
    eng::Engine& e = engine();
    eng::GameObject& self = gameObject();
    const DeathWings wings = Powers().wings;
    const eng::Vec3 at = self.position();
    eng::GameObject* right = AsaDireita.get();
    eng::GameObject* left = AsaEsquerda.get();
    if (wings == DeathWings::OnVehicle) {
        // The phone hands its death to what ran it over: the wings go there and the vehicle floats.
        const WingOffsets w = NokiaWingOffsets(col.name());
        const eng::Vec3 c = col.position();
        if (right) e.instantiate(*right, c + w.right);
        if (left) e.instantiate(*left, c + w.left);
        // The name PLAYER marks a death without a vehicle, so there is no car to set floating.
        if (col.name() != "PLAYER")
            if (auto* car = col.get<CarScript>()) car->NokiaBateu();
    } else if (wings != DeathWings::None) {
        const WingOffsets w = DeathWingOffsets(wings);
        if (wings == DeathWings::Turning) {
            // These wings turn with the figure.
            const float angle = self.angle();
            if (right) CreatedSpaceRightWing = &e.instantiate(*right, at + w.right, angle, &self);
            if (left) CreatedSpaceLeftWing = &e.instantiate(*left, at + w.left, angle, &self);
        } else {
            if (right) e.instantiate(*right, at + w.right);
            if (left) e.instantiate(*left, at + w.left);
        }
        // Wings worn during the run make way for the death wings. An empty reference is skipped,
        // so this runs for characters that wear none.
        for (eng::ObjectRef* wing :
             {&CreatedButterflyLeftWing, &CreatedButterflyRightWing, &CreatedFairyLeftWing, &CreatedFairyRightWing})
            if (eng::GameObject* o = wing->get()) e.destroy(*o);
    }
    // The band reaches 0.05 to either side of the height of death: at y 1.2 the figure floats
    // between 1.15 and 1.25.
    AngelUp = at.y + 0.05f;
    AngelDown = at.y - 0.05f;
}

// Meant to run once per death: there is no check of Dead here, and each call counts a death and
// flips the direction.
void PlayerScript::EdgeDeath() {
    auto& p = shared().PlayerScript;
    p.Dead = true;
    DeathFeedback();
    SetAnimation(3);
    PoeAsasChar(gameObject());
    CountDeathForAds();
    // The place where Revive() puts the figure, 1.75 units per point counted from x = -4: 41
    // points give 71.75 - 4 = 67.75.
    p.ContinueX = shared().HUDManager.Points * 1.75f - 4;
    // Revive() flips it again, so after an edge death the figure goes on with the direction it had
    // before.
    DirectionDown = !DirectionDown;
}

void PlayerScript::DieCuzYouLose() {
    eng::Engine& e = engine();
    auto& p = shared().PlayerScript;
    // A figure that is already dead has had its sound, animation and ad count; it only gets the
    // banner and the stored results.
    if (!p.Dead) {
        DeathFeedback();
        SetAnimation(3);
        CountDeathForAds();
        p.Dead = true;
    }
    eng::GameObject& banner = e.create("YOULOSE");
    // The banner follows the figure but stays at x 0 or beyond: a figure at -4 gets it at 0.
    banner.setPosition({std::max(gameObject().position().x, 0.0f), 0, -5});
    if (auto* t = YOULOSE.get()) e.instantiate(*t, {0, 0, 0}).setParent(&banner, true);
    if (e.activeScene() == scene::Run) StoreRunResults();
}

// Score and time are overwritten, HiScore only rises. DieCuzYouLose() and onDisable() may both
// call this for one run; with the same values the second call changes nothing.
void PlayerScript::StoreRunResults() {
    eng::Store& store = engine().store();
    const int points = shared().HUDManager.Points;
    keys::Time_in_Game.set(store, TimeWasterTime);
    keys::Score.set(store, points);
    if (keys::HiScore.get(store) < points) keys::HiScore.set(store, points);
}

void PlayerScript::onDisable() {
    // Covers a run that ends without DieCuzYouLose(), provided Run is still the active scene at
    // this moment.
    if (engine().activeScene() == scene::Run) StoreRunResults();
}

// ---- dead step ---------------------------------------------------------------------------------------------

void PlayerScript::DeadStep() {
    eng::GameObject& self = gameObject();
    eng::Vec3 at = self.position();
    // A fixed step per call, whatever the frame's length. EarlyRestart() and Revive() both set z
    // back to -1.
    at.z -= 0.01f;
    self.setPosition(at);

    // An early death slides back to x = -4 at 10 units a second, about 0.7 seconds from x = 3, and
    // returns before the timer, so neither the continue offer nor the scene after the run comes
    // up.
    if (isEarlyDeath(engine().store())) {
        self.setPosition(eng::moveTowards(self.position(), {-4, 0, 0}, 10 * engine().deltaTime()));
        if (self.position().x <= -4) EarlyRestart();
        return;
    }

    DeadAnimationTime += engine().deltaTime();
    AngelFloat();
    // Stays true on the following frames once 2 seconds have passed, which is how OfferOrEnd()
    // gets to poll the answer to its pop-up. Anda cuts the wait short.
    if (DeadAnimationTime >= 2 || shared().PlayerScript.Anda) OfferOrEnd();
}

// Starts over within the same scene, so whatever a run changes and the next one relies on has to
// be reset here by hand.
void PlayerScript::EarlyRestart() {
    auto& p = shared().PlayerScript;
    gameObject().setPosition({-4, 0, -1});
    shared().HUDManager.Points = 0;
    p.Dead = false;
    // The target goes back along with the figure; otherwise it would keep the x of the last hop.
    destinationPosition.x = -4;
    shared().HUDManager.InPause = false;
    SetAnimation(2);
    if (auto* hud = Hud()) hud->ResetPoints();
    FirstTime = false;
    p.Anda = false;
    Switch = false;
    DirectionDown = true;
}

void PlayerScript::AngelFloat() {
    // Only a figure that wears its own wings floats with them.
    const DeathWings wings = Powers().wings;
    if (wings == DeathWings::Turning || wings == DeathWings::OnVehicle || wings == DeathWings::None) return;
    eng::GameObject& self = gameObject();
    eng::Vec3 at = self.position();
    const float step = 0.3f * engine().deltaTime();
    // At each end the height is clamped and the direction turns. Crossing the band of 0.1 at 0.3
    // units a second takes a third of a second.
    if (AngelMoveUp) {
        at = eng::moveTowards(at, {at.x, AngelUp, at.z}, step);
        if (at.y >= AngelUp) {
            at.y = AngelUp;
            AngelMoveUp = false;
        }
    } else {
        at = eng::moveTowards(at, {at.x, AngelDown, at.z}, step);
        if (at.y <= AngelDown) {
            at.y = AngelDown;
            AngelMoveUp = true;
        }
    }
    self.setPosition(at);
}

// FirstTimeContinue holds the answer while the pop-up is open: -1 ends the run, 1 revives the
// figure. With no pop-up open, 2 rules out an offer, and so do 40 points or fewer; 41 can get one.
void PlayerScript::OfferOrEnd() {
    eng::Engine& e = engine();
    auto& p = shared().PlayerScript;
    if (ShowingContinuePopUp) {
        if (p.FirstTimeContinue == -1) e.loadScene(RunTape::SceneAfterRun());
        else if (p.FirstTimeContinue == 1) Revive();
        return;  // any other state: the offer stays open
    }
    if (p.FirstTimeContinue != 2 && shared().HUDManager.Points > 40) {
        if (!RunTape::VideoForContinue(rewardedAdHeld(e))) {
            p.FirstTimeContinue = 2;  // the next frame ends the run
        } else {
            if (auto* t = Continue.get()) e.instantiate(*t, {0, 0, -9});
            ShowingContinuePopUp = true;
            shared().HUDManager.InPause = true;
        }
        return;
    }
    e.loadScene(RunTape::SceneAfterRun());
}

void PlayerScript::Revive() {
    eng::Engine& e = engine();
    auto& p = shared().PlayerScript;
    p.Dead = false;
    DeadAnimationTime = 0;
    ShowingContinuePopUp = false;
    // The pop-up goes with the wings: the video's payout only took its button away.
    for (const char* name : {"AsaDireita(Clone)", "AsaEsquerda(Clone)", "Continue(Clone)"})
        if (eng::GameObject* o = e.find(name)) e.destroy(*o);

    SetAnimation(2);
    Switch = false;
    SwitchDone = true;
    FirstTime = false;
    p.Anda = false;
    DirectionDown = !DirectionDown;
    shared().HUDManager.InPause = false;

    eng::GameObject& self = gameObject();
    self.setPosition({p.ContinueX, 0, -1});
    self.setAngle(0);
    // A ninja's hop leaves the figure at alpha 40, and a death in mid-hop can come before
    // HookArrival() restores it.
    if (auto* sr = self.get<eng::SpriteRenderer>()) sr->color = {255, 255, 255, 255};
}
