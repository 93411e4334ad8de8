/*
 * Blows up the first vehicle that touches the object and publishes its operations by name, so that
 * they can be called from outside the code. The one-shot flag is cleared on awake and set at the
 * first contact with the vehicle layer. The sound operations share Play(), which stays silent
 * unless SoundOn is 1.
 */
#include "CharObjs.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"
#include "world/CarScript.h"
#include "state/Layers.h"

namespace {}  // namespace

void CharObjs::describe(eng::FieldVisitor& v) {
    v.field("DontDoItAgain", DontDoItAgain);
    v.sound("NumbersSound", NumbersSound);
    v.sound("GoSound", GoSound);
    v.sound("Kame", Kame);
    v.op("NEXTRAINBOW", [this] { NEXTRAINBOW(); });
    v.op("DESTROY", [this] { DESTROY(); });
    v.op("DESTROYandSTARTGAME", [this] { DESTROYandSTARTGAME(); });
    v.op("SomNumbers", [this] { SomNumbers(); });
    v.op("SomGo", [this] { SomGo(); });
    v.op("SomKame", [this] { SomKame(); });
}

void CharObjs::awake() { DontDoItAgain = false; }

void CharObjs::onTriggerEnter(eng::Collider& other) {
    // Contacts on other layers do not use up the single shot; a vehicle does, even one without a
    // CarScript.
    if (DontDoItAgain || other.gameObject().layer() != kVehicleLayer) return;
    if (auto* car = other.gameObject().get<CarScript>()) car->ExplodeFromFire();
    DontDoItAgain = true;
}

// Only raises a flag: the player's rainbow effect reads it and lowers it once the segment is
// handled.
void CharObjs::NEXTRAINBOW() { shared().PlayerScript.NextRainbow = true; }

void CharObjs::DESTROY() { engine().destroy(gameObject()); }

void CharObjs::DESTROYandSTARTGAME() { engine().destroy(gameObject()); }

void CharObjs::Play(const std::string& clip) {
    if (shared().HUDManager.SoundOn != 1) return;
    if (auto* src = gameObject().get<eng::AudioSource>()) src->playOneShot(clip);
}

void CharObjs::SomNumbers() { Play(NumbersSound); }
void CharObjs::SomGo() { Play(GoSound); }
void CharObjs::SomKame() { Play(Kame); }
