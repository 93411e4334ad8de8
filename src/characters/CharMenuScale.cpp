#include "CharMenuScale.h"

#include "characters/CharacterCatalogue.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

namespace {
constexpr eng::Color kOwnedSmall{255, 255, 255, 175};
constexpr eng::Color kLockedSmall{50, 50, 50, 175};
constexpr eng::Color kOwnedCentre{255, 255, 255, 255};
constexpr eng::Color kLockedCentre{50, 50, 50, 255};
constexpr std::string_view kLockHint = "Win it in the machine";

// The clips of an animation set, named as the art names them: the set's name and the pose.
std::array<std::string, 4> AnimationSet(std::string_view set) {
    const std::string s(set);
    // The order must match the states array in ChangeAnimator, which pairs the two by index: the
    // fourth clip, ending in "Roadkill", replaces the one of the state "roadkill".
    return {s + "Up", s + "Down", s + "Right", s + "Roadkill"};
}

void ShowObject(const eng::RefBase& r, bool on) {
    if (eng::GameObject* o = r.object()) o->setActive(on);
}
}  // namespace

void CharMenuScale::describe(eng::FieldVisitor& v) {
    v.field("ImScaledUp", ImScaledUp);
    v.field("ImScaledDown", ImScaledDown);
    v.ref("ThePlayerScript", ThePlayerScript);
    v.field("Personagem", Personagem);
    v.field("Nome", Nome);
    v.field("Play", Play);
    v.ref("PlayButton", PlayButton);
    v.ref("LockLabel", LockLabel);
    v.ref("LockLabel1", LockLabel1);
    v.ref("LockLabel2", LockLabel2);
    v.ref("LockLabel3", LockLabel3);
    v.ref("LockLabel4", LockLabel4);
    v.field("CurrentLockLabel", CurrentLockLabel);
    v.ref("LockHint", LockHint);
    v.ref("LockHint1", LockHint1);
    v.ref("CharName", CharName);
    v.ref("CharName1", CharName1);
    v.sound("SomDeMovimento", SomDeMovimento);
    v.op("ChangeCharacter", [this] { ChangeCharacter(); });
}

void CharMenuScale::awake() {
    eng::Engine& e = engine();
    GrantCharacter(e.store(), CharacterCatalogue::byNumber(0).name);
    GrantCharacter(e.store(), CharacterCatalogue::kRandom);
    Personagem = gameObject().name();
    ImScaledUp = false;
    ImScaledDown = true;
    Look(Owned() ? kOwnedSmall : kLockedSmall, false);
    ChangeCharacter();
}

// Asks by the object's name, while the table look-ups use Personagem. awake makes the two equal,
// and they have to stay equal for the colours and the character's row to agree.
bool CharMenuScale::Owned() const { return IsCharacterOwned(engine().store(), gameObject().name()); }

bool CharMenuScale::HasWings() const { return CharacterCatalogue::rowOrDefault(Personagem).hasWingsInMenu(); }

float CharMenuScale::GrowFactor() const {
    // LeaveCentre divides by this same factor, so it must not change while an item is enlarged.
    // With 4, a scale of 0.5 grows to 2 and returns to 0.5.
    return CharacterCatalogue::rowOrDefault(Personagem).powers.bigInMenu ? 2.0f : 4.0f;
}

void CharMenuScale::ChangeCharacter() {
    const CharacterEntry* c = CharacterCatalogue::byName(Personagem);
    // A name without a row leaves Nome and the clips as they were.
    if (!c) return;
    Nome = std::string(c->menuName);
    // The plain sheep keeps the controller's own clips.
    if (c->animationSet.empty()) return;
    ChangeAnimator(AnimationSet(c->animationSet));
    if (c->powers.facesUpInMenu)
        if (auto* a = gameObject().get<eng::Animator>()) a->setInteger("Animation", 1);
}

void CharMenuScale::ChangeAnimator(const std::array<std::string, 4>& CharAnim) {
    auto* a = gameObject().get<eng::Animator>();
    if (!a || !a->controller) return;
    static constexpr std::array<std::string_view, 4> states{"SheepUp", "SheepDown", "SheepRight", "roadkill"};
    // A state whose name is not in the list keeps its own clip.
    for (size_t i = 0; i < states.size(); ++i)
        for (const auto& s : a->controller->states)
            if (s.name == states[i]) a->overrideClip(s.clip, CharAnim[i]);
    // The new clips show at once, also on an item whose animation is stopped.
    if (!a->currentState().empty()) a->play(a->currentState());
}

void CharMenuScale::Look(eng::Color colour, bool animated) {
    eng::GameObject& self = gameObject();
    if (auto* sr = self.get<eng::SpriteRenderer>()) sr->color = colour;
    if (auto* a = self.get<eng::Animator>()) a->setEnabled(animated);
    // Wings are child objects with their own renderer and animator, so they need the same colour
    // and switch as the body. Children of other characters are left alone.
    if (!HasWings()) return;
    for (eng::GameObject* wing : self.children()) {
        if (auto* sr = wing->get<eng::SpriteRenderer>()) sr->color = colour;
        if (auto* a = wing->get<eng::Animator>()) a->setEnabled(animated);
    }
}

void CharMenuScale::SetLockLabels(const std::string& text) {
    for (const auto* label : {&LockLabel, &LockLabel1, &LockLabel2, &LockLabel3, &LockLabel4})
        if (auto* t = label->get()) t->text = text;
    const std::string hint = text.empty() ? std::string() : std::string(kLockHint);
    for (const auto* label : {&LockHint, &LockHint1})
        if (auto* t = label->get()) t->text = hint;
}

void CharMenuScale::PlayButtonFollowsPause() {
    eng::GameObject* button = PlayButton.object();
    if (!button || !Owned()) return;
    const bool show = !shared().HUDManager.InPause;
    if (button->activeSelf() != show) button->setActive(show);
}

void CharMenuScale::update() {
    const float x = gameObject().position().x;
    // The centre is (-1, 1]; everything else is outside it, so an item standing at exactly 1 settles there
    // instead of growing and shrinking frame after frame.
    const bool atCentre = x > -1 && x <= 1;
    if (atCentre && !ImScaledUp) EnterCentre();
    else if (!atCentre && !ImScaledDown) LeaveCentre();
    if (ImScaledUp) PlayButtonFollowsPause();
}

void CharMenuScale::EnterCentre() {
    eng::GameObject& self = gameObject();
    const float f = GrowFactor();
    const eng::Vec3 s = self.localScale();
    self.setLocalScale({s.x * f, s.y * f, s.z});
    eng::Vec3 p = self.localPosition();
    self.setLocalPosition({p.x, p.y, p.z - 1});
    ImScaledUp = true;
    ImScaledDown = false;
    shared().CharMenuScale.SelectedPersonagem = self.name();
    if (eng::GameObject* button = PlayButton.object())
        if (eng::GameObject* holder = button->parent()) holder->setActive(true);

    if (Owned()) {
        Look(kOwnedCentre, true);
        if (CharacterCatalogue::rowOrDefault(Personagem).powers.facesUpInMenu)
            if (auto* a = self.get<eng::Animator>()) a->play("Up");
        ShowObject(PlayButton, !shared().HUDManager.InPause);
        if (auto* b = PlayButton.get()) b->sprite = Play;
        SetLockLabels("");
    } else {
        Look(kLockedCentre, false);
        CurrentLockLabel = "Lock";
        SetLockLabels(CurrentLockLabel);
        ShowObject(PlayButton, false);
    }
    for (const auto* name : {&CharName, &CharName1})
        if (auto* t = name->get()) t->text = Nome;
}

void CharMenuScale::LeaveCentre() {
    eng::GameObject& self = gameObject();
    const float f = 1.0f / GrowFactor();
    const eng::Vec3 s = self.localScale();
    self.setLocalScale({s.x * f, s.y * f, s.z});
    // The sound belongs to leaving, so a move from one item to its neighbour plays it once, and
    // the item that is at the centre from the start enters silently.
    if (shared().HUDManager.SoundOn == 1)
        if (auto* src = self.get<eng::AudioSource>()) src->playOneShot(SomDeMovimento);
    eng::Vec3 p = self.localPosition();
    self.setLocalPosition({p.x, p.y, p.z + 1});
    ImScaledUp = false;
    ImScaledDown = true;
    Look(Owned() ? kOwnedSmall : kLockedSmall, false);
}
