/*
 * Drives a vehicle along y, wraps it at the lane's end with a fresh colour and destroys it once
 * the "CameraShake" object is far enough ahead. UpdateRun steps a whole batch with values read
 * once, and hands a vehicle to its own update() when it has to shake, freeze, thaw or be checked
 * for removal after a continue. Both ways end in the same Drive. start() must come first, because
 * it finds the reference object and settles sheep_ and bodyFrozen_, which both paths rely on.
 */
#include "CarScript.h"

#include <cmath>

#include "CarManagerScript.h"

#include "characters/CharacterCatalogue.h"
#include "characters/PlayerCharacterData.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"

namespace {
// Equal to the 18 slots of 1.6 that CarManagerScript fills, so a lane closes on itself without a
// seam.
constexpr float kLaneLength = 28.8f;
constexpr float kHalfLane = 14.4f;
// Six lanes of 1.75.
constexpr float kLeftBehind = 10.5f;

const CharacterPowers& powersOf(const std::string& who) { return CharacterCatalogue::rowOrDefault(who).powers; }

// Traffic made of sheep: no paint, no body animation to freeze.
bool sheepTraffic(const std::string& who) {
    const Traffic t = CarManagerScript::TrafficOnRoad(who);
    return t == Traffic::WhereSheep || t == Traffic::Sheep;
}
}  // namespace

void CarScript::describe(eng::FieldVisitor& v) {
    v.field("DirectionDown", DirectionDown);
    v.optionalRef("Carro", Carro);  // arrows and walking figures have no body to animate
    v.ref("CorCarro", CorCarro);
    static constexpr std::array<std::string_view, 7> names{"CorCarro1", "CorCarro2", "CorCarro3", "CorCarro4",
                                                           "CorCarro5", "CorCarro6", "CorCarro7"};
    // Names and sprites are paired by index, and CarroCor picks from the same array.
    for (size_t i = 0; i < names.size(); ++i) v.sprite(names[i], CorCarroSprites[i]);
    v.field("IterationHole", IterationHole);
    v.ref("CarOnFire", CarOnFire);
    v.optionalRef("ThePlayer", ThePlayer);  // found by the creation step
    v.optionalRef("ThePlayerTransform", ThePlayerTransform);
    v.field("NokiaBate", NokiaBate);
    v.field("AngelMoveUp", AngelMoveUp);
    v.field("AngelUp", AngelUp);
    v.field("AngelDown", AngelDown);
    v.op("CarroCor", [this] { CarroCor(); });
    v.op("NokiaBateu", [this] { NokiaBateu(); });
    v.op("ExplodeFromFire", [this] { ExplodeFromFire(); });
}

void CarScript::start() {
    eng::Engine& e = engine();
    const std::string& who = shared().PlayerScript.Personagem;
    if (powersOf(who).wings == DeathWings::OnVehicle) {
        NokiaBate = false;
        AngelMoveUp = true;
    }
    ThePlayerTransform = e.find("CameraShake");
    ThePlayer = e.find("PLAYER");
    // The character is chosen before the run, so this is settled once rather than compared every frame.
    sheep_ = sheepTraffic(who);
    // Taken from the animator's real state, so a body that starts switched off is switched on by
    // the first step that is not frozen.
    if (eng::Animator* body = Carro.get()) bodyFrozen_ = !body->enabled();
    if (sheep_) {
        // The sheep walk the way they drive; "Where's Sheep" hides among sheep that look like it.
        if (CarManagerScript::TrafficOnRoad(who) == Traffic::WhereSheep)
            if (eng::GameObject* player = ThePlayer.get())
                if (auto* looks = player->get<PlayerCharacterData>()) ChangeAnimator(looks->WallySheep);
        // 0 selects the downward walk and 1 the upward one.
        if (auto* a = gameObject().get<eng::Animator>()) a->setInteger("Animation", DirectionDown ? 0 : 1);
    } else {
        CarroCor();
    }
}

void CarScript::CarroCor() {
    const std::string& who = shared().PlayerScript.Personagem;
    if (sheepTraffic(who)) return;
    // Pixel cars choose among all seven sprites and other vehicles among the first four. The draw
    // starts at 1, hence the index colour - 1.
    int colour = engine().random().range(1, CarManagerScript::TrafficOnRoad(who) == Traffic::PixelCars ? 7 : 4);
    if (auto* paint = CorCarro.get()) paint->sprite = CorCarroSprites[colour - 1];
}

void CarScript::update() {
    const auto& p = shared().PlayerScript;
    eng::GameObject& self = gameObject();
    // Clears the lane at ContinueX. The exact match relies on a vehicle keeping the x it was
    // created with: the movement methods here change only y.
    if (p.FirstTimeContinue == 1 && self.position().x == p.ContinueX) {
        engine().destroy(self);
        return;
    }
    const bool frozen = p.Dead || shared().HUDManager.InPause;
    const float dt = engine().deltaTime();
    if (!frozen) Drive(dt);
    // The body is looked at only when the freeze changes: a vehicle's step stays within its own few fields.
    if (!sheep_ && frozen != bodyFrozen_) {
        // Touches the animator only if it is not yet in the wanted state. The flag below is
        // updated even when there is no body, so the lookup is not repeated each frame.
        if (auto* body = Carro.get(); body && body->enabled() == frozen) body->setEnabled(!frozen);
        bodyFrozen_ = frozen;
    }
    // Outside the freeze test, so a vehicle that was hit goes on rocking while the player is dead
    // or the game is paused.
    if (NokiaBate) Shake(dt);
}

void CarScript::UpdateRun(eng::Component* const* run, size_t count) {
    const auto& p = shared().PlayerScript;
    const bool frozen = p.Dead || shared().HUDManager.InPause;
    if (frozen || p.FirstTimeContinue == 1) {
        // Freezing and the removal after a continue are decided per vehicle, and update() handles
        // both.
        for (size_t i = 0; i < count; ++i) static_cast<CarScript*>(run[i])->update();
        return;
    }
    // No vehicle's step changes what the others read: the run's speed, the frame's time, where the player's
    // camera is.
    const float dt = run[0]->engine().deltaTime();
    // Reading the engine from run[0] means the batch must hold at least one vehicle here.
    const float speed = shared().GameEngine.Speed;
    LeftBehind behind;
    for (size_t i = 0; i < count; ++i) {
        auto* car = static_cast<CarScript*>(run[i]);
        // A body still frozen from earlier frames must go through update() once to be switched on
        // again. Since update() also drives, each vehicle still moves once per frame.
        if (car->NokiaBate || (!car->sheep_ && car->bodyFrozen_)) car->update();
        else car->Drive(dt, speed, behind);
    }
}

void CarScript::Drive(float dt) {
    // An empty record makes the full version look the "CameraShake" object up for this one
    // vehicle.
    LeftBehind behind;
    Drive(dt, shared().GameEngine.Speed, behind);
}

// `behind` keeps where the last vehicle's "CameraShake" object was, for the next one that has the same.
void CarScript::Drive(float dt, float runSpeed, LeftBehind& behind) {
    eng::GameObject& self = gameObject();
    eng::Vec3 at = self.position();
    const float step = (LaneSpeed > 0 ? LaneSpeed : runSpeed) * dt;
    at.y += DirectionDown ? -step : step;
    // IterationHole shortens both ends equally: at 1.6 the limits are 13.6 and -13.6 and the jump
    // is 27.2, exactly the distance between them.
    if (at.y > kHalfLane - 0.5f * IterationHole || at.y < 0.5f * IterationHole - kHalfLane) {
        CarroCor();
        // Shifts by the loop's length instead of setting the far end, so the overshoot is kept and
        // the spacing within the lane does not drift: 14.5 going up becomes -14.3.
        at.y += DirectionDown ? kLaneLength - IterationHole : IterationHole - kLaneLength;
    }
    self.setPosition(at);
    // Looked up again only if the last search failed or this vehicle refers to another object.
    if (!behind.found || behind.shake != ThePlayerTransform.id()) {
        eng::GameObject* shake = ThePlayerTransform.get();
        behind = {ThePlayerTransform.id(), shake != nullptr, shake ? shake->position().x - kLeftBehind : 0};
        // With no reference object the vehicle keeps driving and is not removed.
        if (!shake) return;
    }
    if (at.x <= behind.x) engine().destroy(self);
}

void CarScript::DriveBy(float distance) {
    eng::GameObject& self = gameObject();
    eng::Vec3 at = self.position();
    const float loop = kLaneLength - IterationHole;
    // A hole as long as the lane would leave nothing to divide by below.
    if (loop <= 0) return;
    const float top = kHalfLane - 0.5f * IterationHole, bottom = 0.5f * IterationHole - kHalfLane;
    at.y += DirectionDown ? -distance : distance;
    // Whole laps first, then the last wrap as driving makes it.
    if (at.y > top) at.y -= loop * std::floor((at.y - top) / loop + 1.0f);
    // Driving down 50 from 0 gives -50, which is 35.6 past the end; 35.6 / 28.8 + 1 rounds down to
    // 2 laps, so the vehicle lands at 7.6.
    if (at.y < bottom) at.y += loop * std::floor((bottom - at.y) / loop + 1.0f);
    self.setPosition(at);
}

void CarScript::Shake(float dt) {
    eng::GameObject& self = gameObject();
    eng::Vec3 at = self.position();
    const float target = AngelMoveUp ? AngelUp : AngelDown;
    at.y = eng::moveTowards(at.y, target, 0.3f * dt);
    // Turning round counts on moveTowards returning the target itself once it is within reach.
    if (at.y == target) AngelMoveUp = !AngelMoveUp;
    self.setPosition(at);
}

void CarScript::ChangeAnimator(const std::array<std::string, 4>& CharAnim) {
    auto* a = gameObject().get<eng::Animator>();
    if (!a || !a->controller) return;
    static constexpr std::array<std::string_view, 4> states{"SheepUp", "SheepDown", "SheepRight", "roadkill"};
    // Pairs states and clips by index and finds each state by name, so a controller lacking one of
    // them keeps its other overrides.
    for (size_t i = 0; i < states.size(); ++i)
        for (auto& s : a->controller->states)
            if (s.name == states[i]) a->overrideClip(s.clip, CharAnim[i]);
}

void CarScript::NokiaBateu() {
    NokiaBate = true;
    // The rocking is centred on the place of the hit. At 0.3 a second, a full swing of 0.1 takes
    // about a third of a second.
    float y = gameObject().position().y;
    AngelUp = y + 0.05f;
    AngelDown = y - 0.05f;
}

void CarScript::ExplodeFromFire() {
    eng::Engine& e = engine();
    eng::Animator* body = Carro.get();
    // Without a body animation the fire is placed on the vehicle itself.
    eng::GameObject& bodyObj = body ? body->gameObject() : gameObject();
    if (auto* fire = CarOnFire.get()) e.instantiate(*fire, bodyObj.position(), 0, &bodyObj);
    // Done before the return below, so a burning vehicle stops colliding even if it has no body to
    // animate.
    if (auto* col = gameObject().get<eng::Collider>()) col->setEnabled(false);
    if (!body) return;
    // The tag, not DirectionDown, picks the explosion; with another tag none is played.
    if (gameObject().tag() == "CarUp") body->play("PUUU UP");
    else if (gameObject().tag() == "CarDown") body->play("PUUU DOWN");
}
