// What each character does at the moments of the hop cycle, and the effects some of them scatter.
#include <algorithm>

#include "PlayerScript.h"
#include "characters/CharacterCatalogue.h"
#include "characters/RandomEffects.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "state/SharedVariables.h"

namespace {
// The state BringRunObjects() starts for this character; a different spelling would stop the lock
// in HookTapLock() from working.
constexpr const char* kGokuTransform = "GOKU Early Transform";

// An empty reference or an object without an Animator is passed over, so the hooks can call this
// without checking what was spawned.
void playState(const eng::ObjectRef& obj, const char* state) {
    if (eng::GameObject* o = obj.get())
        if (auto* a = o->get<eng::Animator>()) a->play(state);
}

void playState(const eng::Ref<eng::Animator>& anim, const char* state) {
    if (eng::Animator* a = anim.get()) a->play(state);
}

void setZ(const eng::ObjectRef& obj, float z) {
    if (eng::GameObject* o = obj.get()) {
        eng::Vec3 at = o->position();
        at.z = z;
        o->setPosition(at);
    }
}

// The four poses in which Ice may be dropped; in any other state DoRandomEffect() refuses it.
bool isPose(const std::string& state) {
    return state == "Up" || state == "Down" || state == "Right" || state == "roadkill";
}
}  // namespace

const CharacterPowers& PlayerScript::Powers() {
    // The character is settled for the scene; the lookup is redone only when the name changes.
    const std::string& who = shared().PlayerScript.Personagem;
    // A name outside the catalogue gets the default row, so the result can be used without a
    // check.
    if (!row_ || row_->name != who) row_ = &CharacterCatalogue::rowOrDefault(who);
    return row_->powers;
}

void PlayerScript::HookEveryFrame() {
    if (!Powers().spins) return;
    eng::GameObject& self = gameObject();
    // Scaled by the frame time, the turn is 30 degrees a second at any frame rate.
    self.setAngle(self.angle() - 30 * engine().deltaTime());
}

void PlayerScript::HookTapLock() {
    if (Powers().extra != RunExtra::Goku) return;
    // Anda is cleared as long as the transformation plays; once the animator reaches another state
    // it is left as set.
    if (eng::Animator* a = anim.get(); a && a->currentState() == kGokuTransform) shared().PlayerScript.Anda = false;
}

void PlayerScript::FlapWings(eng::ObjectRef& left, eng::ObjectRef& right, const char* leftState,
                             const char* rightState) {
    playState(left, leftState);
    playState(right, rightState);
}

// Mirrors the wings to suit the direction. The scale is taken from the template, not from the
// wing, so repeated calls do not flip it back and forth: a template y of 1 gives -1 when heading
// down and 1 otherwise.
void PlayerScript::TurnWings(eng::ObjectRef& left, eng::ObjectRef& right, const eng::ObjectRef& leftTemplate,
                             const eng::ObjectRef& rightTemplate) {
    auto turn = [this](eng::ObjectRef& wing, const eng::ObjectRef& original) {
        eng::GameObject* w = wing.get();
        eng::GameObject* t = original.get();
        if (!w || !t) return;
        eng::Vec3 s = t->localScale();
        if (DirectionDown) s.y = -s.y;
        w->setLocalScale(s);
    };
    turn(left, leftTemplate);
    turn(right, rightTemplate);
}

void PlayerScript::HookHopStart() {
    const CharacterPowers& me = Powers();
    eng::GameObject& self = gameObject();
    if (me.puffs) NinjaPuffs();
    // Cuts short the cool-down of up to 0.3 seconds that HookRandomEffect() sets in the Up and
    // Down poses.
    if (me.effect == RandomEffect::Ice) TimeToNextRandomObjs = 0.02f;  // the hop leaves a dense trail
    if (me.extra == RunExtra::ButterflyWings) {
        FlapWings(CreatedButterflyLeftWing, CreatedButterflyRightWing, "RightLeftWing", "RightRightWing");
    } else if (me.extra == RunExtra::NightGradient) {
        // The darkness follows the ghost forward, never back.
        if (eng::GameObject* night = NightGradient.get(); night && self.position().x > night->position().x) {
            eng::Vec3 at = night->position();
            at.x = self.position().x;
            night->setPosition(at);
        }
    } else if (me.extra == RunExtra::FairyWings) {
        FlapWings(CreatedFairyLeftWing, CreatedFairyRightWing, "RightLeftWing", "RightRightWing");
        // This shift does not add up from hop to hop, because HookArrival() gives both wings a
        // fixed z again.
        if (FirstTime)
            if (eng::GameObject* left = CreatedFairyLeftWing.get()) left->translate({0, 0, -1});
    } else if (me.extra == RunExtra::NyanRainbow) {
        Spawn(DirectionDown ? RainbowGroth : ReverseRainbowGroth, {0, 0, 1.1f});
    } else if (me.extra == RunExtra::Rollout) {
        playState(FatSheepRollout, "RollRight");
    }
}

// Leaves a puff and a decoy where the figure stood, both under one PUFF object, and fades the
// figure for the hop.
void PlayerScript::NinjaPuffs() {
    eng::Engine& e = engine();
    eng::GameObject& self = gameObject();
    const eng::Vec3 at = self.position();
    eng::GameObject& puff = e.create("PUFF");
    puff.setPosition(at);
    if (eng::GameObject* t = NinjaPuff.get()) e.instantiate(*t, at + eng::Vec3{0, 0, 1}, 0, &puff);
    if (eng::GameObject* t = NinjaWoodorFood.get()) {
        eng::GameObject& left = e.instantiate(*t, at + eng::Vec3{0, 0, 2}, 0, &puff);
        // 1 to 8 give Wood, 9 gives Sushi and 10 gives Rize, so eight in ten are wood. The draw
        // comes before the renderer is looked up, so the number of draws does not depend on it.
        const int draw = e.random().range(1, 10);
        if (auto* sr = left.get<eng::SpriteRenderer>()) sr->sprite = draw <= 8 ? Wood : draw == 9 ? Sushi : Rize;
    }
    // Alpha 40 of 255 leaves the figure barely visible; HookArrival() brings it back to 255.
    if (auto* sr = self.get<eng::SpriteRenderer>()) sr->color = {255, 255, 255, 40};
}

void PlayerScript::HookHopSparkle() {
    if (Powers().extra != RunExtra::FairyWings) return;
    eng::GameObject* t = Shine.get();
    const eng::Vec3 at = gameObject().position();
    // No sparkle at the starting place. The exact comparison works because EarlyRestart() assigns
    // -4 outright and a float holds that value exactly.
    if (!t || at.x == -4) return;
    eng::Engine& e = engine();
    // Ten copies, each up to 0.5 to either side and up to 5 above or below the figure, so they
    // form a tall, narrow column.
    for (int i = 0; i < 10; ++i) {
        const float a = e.random().rangeFloat(-0.5f, 0.5f);
        const float b = e.random().rangeFloat(-5, 5);
        e.instantiate(*t, {at.x + a, at.y + b, at.z + 5});
    }
}

void PlayerScript::HookArrival() {
    const CharacterPowers& me = Powers();
    eng::GameObject& self = gameObject();
    if (me.puffs)
        if (auto* sr = self.get<eng::SpriteRenderer>()) sr->color = {255, 255, 255, 255};
    if (me.extra == RunExtra::ButterflyWings) {
        FlapWings(CreatedButterflyLeftWing, CreatedButterflyRightWing, "ButterflyLeftWing", "ButterflyRightWing");
        TurnWings(CreatedButterflyLeftWing, CreatedButterflyRightWing, ButterflyLeftWing, ButterflyRightWing);
    } else if (me.extra == RunExtra::FairyWings) {
        FlapWings(CreatedFairyLeftWing, CreatedFairyRightWing, "ButterflyLeftWing", "ButterflyRightWing");
        TurnWings(CreatedFairyLeftWing, CreatedFairyRightWing, FairyLeftWing, FairyRightWing);
        // Set from the figure's own z, which also undoes the left wing's shift at the start of the
        // hop.
        const float z = self.position().z - 1;
        setZ(CreatedFairyLeftWing, z);
        setZ(CreatedFairyRightWing, z);
    } else if (me.extra == RunExtra::BlindShadow) {
        // The warning area lies ahead of the walk.
        if (eng::GameObject* shadow = TempShadow.get())
            if (auto* box = shadow->get<eng::BoxCollider>())
                box->offset = DirectionDown ? eng::Vec2{2, -0.7f} : eng::Vec2{2, 0.4f};
    } else if (me.extra == RunExtra::Rollout) {
        playState(FatSheepRollout, "RollUporDown");
    }
}

void PlayerScript::HookWalking() {
    // Swaying pauses while Switch is set, and the distance left in DirectionTime is kept for
    // afterwards.
    if (!Powers().sways || Switch) return;
    const float walked = shared().GameEngine.Speed * engine().deltaTime();
    gameObject().translate({walked * (DirectionRight ? 0.5f : -0.5f), 0, 0});
    // DirectionTime counts walked distance, not seconds. The sideways move is half of what is
    // walked, so a full stretch of 1 shifts the figure by 0.5 before it turns.
    DirectionTime -= walked;
    if (DirectionTime <= 0) {
        DirectionTime = 1;
        DirectionRight = !DirectionRight;
    }
}

// ---- random effects ----------------------------------------------------------------------------------------

void PlayerScript::HookRandomEffect() {
    // Runs the character's random effect in three stages: decide whether it is due, try it, then
    // either count the cool-down on or start it anew. Characters without a row have no effect.
    const RandomEffectRow* row = RandomEffectOf(shared().PlayerScript.Personagem);
    if (!row) return;
    if (row->effect == RandomEffect::DragonFire && Switch) return;  // no fire, and no cool-down, in the air

    bool happens;
    if (row->chance > 0) {
        // One chance in row->chance per call: with 200, only a 0 out of 0 to 199 counts. The draw
        // is made during the cool-down too, so the number of draws does not depend on the timer.
        const int draw = engine().random().range(0, row->chance - 1);
        happens = draw == 0 && TimeToNextRandomObjs <= 0;
    } else if (row->effect == RandomEffect::Rainbow) {
        // The rainbow goes by a flag instead of a timer; ChangeCharacter() and
        // CharObjs::NEXTRAINBOW() raise it.
        happens = shared().PlayerScript.NextRainbow;
    } else {
        happens = TimeToNextRandomObjs <= 0;
    }
    // The effect can still decline, as Ice does outside the four poses. That counts as not
    // happening: no sound, and no new cool-down.
    if (happens) happens = DoRandomEffect(row->effect);

    if (!happens) {
        // Runs down only on calls without an effect. It may end slightly below zero, which is why
        // the checks above ask for <= 0.
        if (TimeToNextRandomObjs > 0) TimeToNextRandomObjs -= engine().deltaTime();
        return;
    }
    if (row->sound && shared().HUDManager.SoundOn == 1) PlaySound(this->*row->sound);
    if (row->effect == RandomEffect::Ice) {
        // The animator is certain to exist here, since DoRandomEffect() accepts Ice only with one.
        const std::string& pose = anim.get()->currentState();
        // Sparse drops in the Up and Down poses, a dense trail in the others.
        TimeToNextRandomObjs = pose == "Up" || pose == "Down" ? 0.3f : 0.02f;
    } else if (row->effect != RandomEffect::Rainbow) {
        TimeToNextRandomObjs = row->coolDown;
    }
}

// Returns whether the effect counts as done, not whether something appeared: with an unset
// template most cases still return true, so the sound and cool-down follow.
bool PlayerScript::DoRandomEffect(RandomEffect effect) {
    const eng::Vec3 at = gameObject().position();
    switch (effect) {
        case RandomEffect::Roses:
            for (float dx : {0.2f, 0.2f, -0.2f}) SpawnUnder("Rosas", Rosa, at + eng::Vec3{dx, 0.1f, -0.1f});
            return true;
        case RandomEffect::Hearts: SpawnUnder("Hearts", Hearts, at + eng::Vec3{0, 0, -0.1f}); return true;
        case RandomEffect::Ice: {
            eng::Animator* a = anim.get();
            if (!a || !isPose(a->currentState())) return false;
            Spawn(Ice, {0, 0, 1.1f});
            return true;
        }
        case RandomEffect::CameraShake: RestartCameraShake(); return true;
        case RandomEffect::ThunderPika: Spawn(ThunderPika, {0, 0, -0.1f}, true); return true;
        case RandomEffect::ThunderFrank:
            Spawn(ThunderFrank, {-0.21f, 0.66f, -0.1f}, true);
            Spawn(ThunderFrank, {0.21f, 0.66f, -0.1f}, true);
            return true;
        case RandomEffect::ClipBalon: Spawn(ClipBalon, {-0.16f, 0.28f, -0.1f}, true); return true;
        case RandomEffect::GokuAura: Spawn(GokuAura, {-0.05f, 0.22f, -0.1f}, true); return true;
        case RandomEffect::DragonFire:
            // The fire appears one unit ahead in the direction of travel and is mirrored when that
            // is down.
            if (eng::GameObject* fire = Spawn(Fire, {0, DirectionDown ? -1.0f : 1.0f, 1}); fire && DirectionDown) {
                eng::Vec3 s = fire->localScale();
                fire->setLocalScale({s.x, -s.y, s.z});
            }
            return true;
        case RandomEffect::Rainbow: RainbowSegment(); return true;
        case RandomEffect::BolaAreia:
            // Ten units ahead of the figure; the height is drawn between -4 and 4 in the world,
            // regardless of the figure's own y.
            SpawnUnder("BolaAreia", BolaAreia, {at.x + 10, engine().random().rangeFloat(-4, 4), at.z - 0.1f});
            return true;
        case RandomEffect::MusicNotes: SpawnUnder("MusicNotes", MusicNotes, at + eng::Vec3{0, 0, -0.1f}); return true;
        case RandomEffect::MinecraftBox: Spawn(MinecraftBox, {0, 0, 1.1f}); return true;
        case RandomEffect::None: break;
    }
    return false;
}

// Lays one piece of the trail. The flags change even when the template is unset and no piece
// appears, so each step on the segment is guarded.
void PlayerScript::RainbowSegment() {
    eng::GameObject* segment = Spawn(Rainbow, {0, 0, 1.2f});
    temptemptemp = segment;
    // Outside a hop the piece is turned upright and moved 0.2 against the direction of travel, so
    // it trails behind the figure.
    if (segment && !Switch) {
        segment->translate({0, DirectionDown ? 0.2f : -0.2f, 0});
        segment->setAngle(DirectionDown ? -90.0f : 90.0f);
    }
    // RightRainbow flips on each call. While walking, a piece laid with the flag set stays put and
    // the next is shifted by -0.05 and 1.1 deeper; hop pieces are not shifted but still flip it.
    // ChangeCharacter() sets the flag, so the first piece is unshifted.
    if (RightRainbow) {
        RightRainbow = false;
    } else if (Switch) {
        RightRainbow = true;
    } else {
        if (segment) segment->translate({-0.05f, 0, 1.1f});
        RightRainbow = true;
    }
    // Uses up the request; without this a new piece would be laid on each call.
    shared().PlayerScript.NextRainbow = false;
}
