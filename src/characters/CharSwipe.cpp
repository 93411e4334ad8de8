#include "CharSwipe.h"

#include "SwipeFeel.h"

#include <algorithm>
#include <cmath>

#include "characters/CharacterCatalogue.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

using namespace swipe;

namespace {
constexpr float kTapSpeed = 0.5f;
}  // namespace

void CharSwipe::describe(eng::FieldVisitor& v) {
    v.field("Press", Press);
    v.field("DistanciaXInicio", DistanciaXInicio);
    v.field("DistanciaXFim", DistanciaXFim);
    v.field("DragSide", DragSide);
    v.field("DragSpeed", DragSpeed);
    v.field("LastGameCharacter", LastGameCharacter);
    v.field("Change", Change);
    v.ref("NumeroDeChar", NumeroDeChar);
    v.ref("NumeroDeChar1", NumeroDeChar1);
    v.ref("AchievementPopUp", AchievementPopUp);
    eng::describeRefs(v, "AchievementObject", AchievementObject, true);
    v.op("ContaChars", [this] { ContaChars(); });
}

void CharSwipe::awake() {
    AchievementObject = {};
    LastGameCharacter = keys::LastGameCharacter.get(engine().store());
    if (const CharacterEntry* c = CharacterCatalogue::byName(LastGameCharacter)) {
        eng::GameObject& strip = gameObject();
        // Slot 5 gives x = -2 * 5 = -10, which brings that item to the centre. A name without a
        // row leaves the strip where it stands.
        strip.setLocalPosition({-kItemSpacing * static_cast<float>(c->slot), strip.localPosition().y, -1});
    }
    ContaChars();
}

void CharSwipe::ContaChars() {
    const std::string shown = FormatCharacterCount(CountCharactersAndFire(*this));
    if (auto* t = NumeroDeChar.get()) t->text = shown;
    if (auto* t = NumeroDeChar1.get()) t->text = shown;
}

void CharSwipe::onDisable() { keys::LastGameCharacter.set(engine().store(), shared().PlayerScript.Personagem); }

float CharSwipe::FingerX() const {
    eng::Engine& e = engine();
    return e.screenToWorld(e.input().pointerPosition()).x;
}

void CharSwipe::update() {
    eng::Input& input = engine().input();
    // The touch that closes the pause board has already closed it when the strip sees it; it belongs to the
    // board all the same.
    const bool pausedSinceLastFrame = WasPaused || shared().HUDManager.InPause;
    WasPaused = shared().HUDManager.InPause;
    if (input.pointerDown() && pausedSinceLastFrame) {
        shared().CharSwipe.ClickProblem = false;
        Press = false;
    } else if (input.pointerDown()) PressStep();
    if (input.pointerHeld() && Press) DragStep();
    if (input.pointerUp()) ReleaseStep();
    KeyStep();
    Movement();
}

void CharSwipe::PressStep() {
    eng::Engine& e = engine();
    auto& swipe = shared().CharSwipe;
    const eng::Vec3 finger = e.screenToWorld(e.input().pointerPosition());
    // The flag is used up by one press. Returning before Press is set keeps this touch from
    // dragging, and from counting as a tap on release.
    if (swipe.ClickProblem) {
        // A button took this touch.
        swipe.ClickProblem = false;
        return;
    }
    if (!e.raycast({finger.x, finger.y}, {0, 0}, kRayLength, kDragLayer)) return;
    Press = true;
    swipe.IMoved = false;
    Change = false;
    DistanciaXInicio = finger.x;
}

void CharSwipe::DragStep() {
    const float x = FingerX();
    const float d = x - DistanciaXInicio;
    if (std::fabs(d) > kDeadZone) {
        DistanciaXFim = x;
        DragSide = std::copysign(kDragStep, d);
        // The start follows the finger, so d is the distance since the last counted move. Below
        // the dead zone it stays put, which lets slow movement add up until it counts.
        DistanciaXInicio = x;
        DragSpeed = std::fabs(d) * kDragSpeedFactor;
        // Stays set until the next press or key step, so a release after any drag is not taken for
        // a tap.
        shared().CharSwipe.IMoved = true;
    } else {
        DragSide = 0;
        DragSpeed = 0;
    }
}

void CharSwipe::ReleaseStep() {
    // A tap that opened the pause was the pause button's.
    if (Press && !shared().CharSwipe.IMoved && !shared().HUDManager.InPause) {
        // A tap steps one item: the right half of the screen brings the next one to the centre.
        const float stripX = gameObject().localPosition().x;
        DragSide = FingerX() >= 0 ? stripX - kItemSpacing : stripX + kItemSpacing;
        DragSpeed = kTapSpeed;
        Change = true;
    }
    Press = false;
    DistanciaXInicio = 0;
    DistanciaXFim = 0;
}

void CharSwipe::KeyStep() {
    eng::Input& input = engine().input();
    const eng::Vec2 wheel = input.wheel();
    // Right, and the wheel turned down or to the right, bring the next item to the centre.
    int step = 0;
    if (input.keyPressed(eng::Key::Right) || wheel.y < 0 || wheel.x > 0) ++step;
    if (input.keyPressed(eng::Key::Left) || wheel.y > 0 || wheel.x < 0) --step;
    if (step == 0 || Press || shared().HUDManager.InPause) return;
    // 104 / 2 = 52, so the slots run from 0 to 52.
    const int lastSlot = static_cast<int>(-kLastX / kItemSpacing);
    // A step still gliding counts as made: a second key goes on from where the first one lands.
    const bool gliding = Change && !shared().CharSwipe.IMoved;
    const float from = gliding ? DragSide : gameObject().localPosition().x;
    // Rounding picks the nearest item when a drag stopped between two: x = -10.7 gives slot 5, and
    // a step to the next lands on slot 6 at -12.
    const int here = static_cast<int>(std::lround(-from / kItemSpacing));
    DragSide = -kItemSpacing * static_cast<float>(std::clamp(here + step, 0, lastSlot));
    DragSpeed = kTapSpeed;
    Change = true;
    // Makes Movement read DragSide as a target. It has to come after gliding has been worked out
    // from the old value.
    shared().CharSwipe.IMoved = false;
}

void CharSwipe::Movement() {
    eng::GameObject& strip = gameObject();
    const eng::Vec3 at = strip.localPosition();
    if (at.x < kLastX || at.x > kFirstX || shared().HUDManager.InPause) return;
    const bool tapped = !shared().CharSwipe.IMoved && Change;
    const float target = tapped ? DragSide : at.x + DragSide;
    eng::Vec3 to = eng::moveTowards(at, {target, at.y, -1}, DragSpeed);
    // A tap starts at 0.5 per frame and has 2 units to cover, so kGlide must be above 0.75 for the
    // strip to arrive: 0.5 / (1 - 0.75) = 2.
    if (!Press) DragSpeed *= kGlide;
    if (to.x <= kLastX) to.x = kLastX;
    if (to.x >= kFirstX) to.x = kFirstX;
    strip.setLocalPosition(to);
}
