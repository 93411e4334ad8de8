// The player's character change: the draw behind "Random", the looks, the sounds and the objects a character
// brings into the run.
#include "PlayerScript.h"
#include "characters/CharacterCatalogue.h"
#include "characters/CharacterDressing.h"
#include "engine/Engine.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

void PlayerScript::ChangeCharacter() {
    eng::Engine& e = engine();
    // A reference, not a copy: when PersonagemRandom() writes the drawn name, the lookup below
    // already sees it.
    std::string& who = shared().PlayerScript.Personagem;
    if (who == CharacterCatalogue::kRandom) {
        // Now and then the random figure itself comes out.
        if (e.random().range(1, 199) == 1) {
            if (keys::random_encounter.get(e.store()) != 1) FireAchievement(*this, "Random_Encounter");
        } else {
            PersonagemRandom();
        }
    }
    // A character without a row keeps the present looks and sounds, and so does each field its row
    // leaves null. The timers below are reset either way.
    if (const DressingRow* row = DressingOf(who)) {
        if (row->look) ChangeAnimator(this->*row->look);
        if (row->shout) SheepWalking = this->*row->shout;
        if (row->second) SecoundSound = this->*row->second;
        // The rainbow needs only flags, so it is set up in any scene; the other extras create
        // objects and wait for the Run scene.
        if (row->extra == RunExtra::NyanRainbow) {
            shared().PlayerScript.NextRainbow = true;
            RightRainbow = true;
        } else if (e.activeScene() == scene::Run) {
            BringRunObjects(row->extra);
        }
    }
    TimeToNextRandomObjs = 0;
    // The first sway is short, 0.25 of walked distance against the 1 that HookWalking() gives each
    // later one.
    DirectionTime = 0.25f;
    DirectionRight = true;
}

// The list must hold at least one name. Both ends of the range count, hence the -1: three owned
// characters give an index from 0 to 2.
void PlayerScript::PersonagemRandom() {
    std::vector<std::string_view> owned = OwnedCharactersForRandomPick(engine().store());
    const int pick = engine().random().range(0, static_cast<int>(owned.size()) - 1);
    shared().PlayerScript.Personagem = std::string(owned[static_cast<size_t>(pick)]);
}

// Swaps the clips in the order up, down, right, roadkill. Each Last field names the clip now in
// that slot and is the key for the next override, so it must change together with the clip. The
// array has four slots; a longer set would run past it.
void PlayerScript::ChangeAnimator(const AnimSet& CharAnim) {
    if (!anim) anim = gameObject().get<eng::Animator>();
    eng::Animator* a = anim.get();
    if (!a) return;
    std::string* last[] = {&LastUp, &LastDown, &LastRight, &LastRoadKill};
    for (size_t i = 0; i < CharAnim.size(); ++i) {
        // A set the scene left empty changes nothing, so the next change still finds the clip it replaces.
        if (CharAnim[i].empty()) continue;
        a->overrideClip(*last[i], CharAnim[i]);
        *last[i] = CharAnim[i];
    }
}

// The offset counts from the figure's position. An unset template gives nullptr, which callers
// must expect; as a child, the copy moves with the figure.
eng::GameObject* PlayerScript::Spawn(const eng::ObjectRef& what, eng::Vec3 offset, bool childOfPlayer) {
    eng::GameObject* t = what.get();
    if (!t) return nullptr;
    eng::GameObject& self = gameObject();
    return &engine().instantiate(*t, self.position() + offset, 0, childOfPlayer ? &self : nullptr);
}

// Here `at` is a place in the world, not an offset. The template is checked first, so no empty
// holder is left behind.
void PlayerScript::SpawnUnder(const char* holder, const eng::ObjectRef& what, eng::Vec3 at) {
    eng::GameObject* t = what.get();
    if (!t) return;
    eng::Engine& e = engine();
    eng::GameObject& h = e.create(holder);
    h.setPosition(at);
    e.instantiate(*t, at, 0, &h);
}

void PlayerScript::BringRunObjects(RunExtra extra) {
    eng::Engine& e = engine();
    switch (extra) {
        case RunExtra::NightGradient:
            // The field changes from template to the created object, which HookHopStart() then
            // moves along.
            if (eng::GameObject* t = NightGradient.get()) NightGradient = &e.instantiate(*t, {0, 1, -0.5f});
            break;
        case RunExtra::Goku:
            Passos = 5;
            // HookTapLock() compares against this same state name; the two must stay equal.
            if (eng::Animator* a = anim.get()) a->play("GOKU Early Transform");
            if (eng::GameObject* t = GOKU.get()) e.instantiate(*t, {-4, 0, -1});
            RestartCameraShake();
            break;
        case RunExtra::Rollout:
            if (eng::GameObject* r = Spawn(Rollout, {0, -0.1f, -1}, true)) FatSheepRollout = r->get<eng::Animator>();
            break;
        case RunExtra::ButterflyWings:
            CreatedButterflyLeftWing = Spawn(ButterflyLeftWing, {0, 0, -1}, true);
            CreatedButterflyRightWing = Spawn(ButterflyRightWing, {0, 0, -1}, true);
            break;
        case RunExtra::FairyWings:
            CreatedFairyLeftWing = Spawn(FairyLeftWing, {0, 0, 0.1f}, true);
            CreatedFairyRightWing = Spawn(FairyRightWing, {0, 0, 0.1f}, true);
            // Brings the left wing from 0.1 to -0.9 in z relative to the figure, while the right
            // one stays at 0.1.
            if (eng::GameObject* left = CreatedFairyLeftWing.get()) left->translate({0, 0, -1});
            break;
        case RunExtra::BlindShadow: TempShadow = Spawn(Shadow, {0, 0, -0.1f}, true); break;
        case RunExtra::NyanRainbow:
        case RunExtra::None: break;
    }
}

void PlayerScript::RestartCameraShake() {
    eng::Animator* shake = CameraShake.get();
    if (!shake) return;
    shake->setEnabled(true);
    // Started by name, so the shake begins anew on each call; without a controller or states the
    // animator is merely enabled.
    if (shake->controller && !shake->controller->states.empty()) shake->play(shake->controller->states.front().name);
}
