/*
 * Runs the hopping figure through one life. On creation it resets the shared run state, dresses
 * the figure in the saved character and, where a scene only shows it, switches it off. Each frame
 * then advances the achievement clocks and, unless dead or paused, turns a pending tap (Anda) into
 * a hop, slides to the next lane, processes the arrival a frame later and walks along the lane.
 * Switch and SwitchDone carry a hop from frame to frame; score, speed, pause and death live in the
 * shared variables, so the order of the steps matters.
 */
#include "PlayerScript.h"
#include "RunTape.h"
#include "world/CarManagerScript.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "shell/HUDManager.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

namespace {
// Lane spacing in x: from the start at -4 the first hop aims for -2.25, the next for -0.5.
constexpr float kHop = 1.75f;
constexpr float kRoadEdge = 4.8f;

bool oneOf(std::string_view who, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), who) != names.end();
}
}  // namespace

void PlayerScript::describe(eng::FieldVisitor& visitor) {
    // In every scene; each wires the parts it shows and requires those it needs.
    eng::SceneWiring v(visitor);
    v.ref("TheHUDManager", TheHUDManager);
    v.ref("PlayerTransform", PlayerTransform);
    v.ref("anim", anim);
    v.field("destinationPosition", destinationPosition);
    v.field("DirectionDown", DirectionDown);
    v.field("Switch", Switch);
    v.field("SwitchDone", SwitchDone);
    v.field("FirstTime", FirstTime);
    v.field("DeadAnimationTime", DeadAnimationTime);
    v.field("AngelUp", AngelUp);
    v.field("AngelDown", AngelDown);
    v.field("AngelMoveUp", AngelMoveUp);
    v.field("ShowingContinuePopUp", ShowingContinuePopUp);
    v.field("Passos", Passos);
    v.field("MortePub", MortePub);
    v.field("ContadorDeMoedasParaAchievement", ContadorDeMoedasParaAchievement);
    v.field("FlashTime", FlashTime);
    v.field("BoltTime", BoltTime);
    v.field("MachTime", MachTime);
    v.field("TimeWasterTime", TimeWasterTime);
    v.field("TimeToNextRandomObjs", TimeToNextRandomObjs);
    v.field("DirectionRight", DirectionRight);
    v.field("DirectionTime", DirectionTime);
    v.ref("AchievementPopUp", AchievementPopUp);
    eng::describeRefs(v, "AchievementObject", AchievementObject, true);
    v.ref("Continue", Continue);
    v.ref("CharSelectButton", CharSelectButton);
    v.ref("YOULOSE", YOULOSE);
    v.sound("Death", Death);
    v.sound("CatchFruits", CatchFruits);
    v.sound("CatchCoins", CatchCoins);
    v.sound("SheepWalking", SheepWalking);
    v.sound("SecoundSound", SecoundSound);
    v.field("LastUp", LastUp);
    v.field("LastDown", LastDown);
    v.field("LastRight", LastRight);
    v.field("LastRoadKill", LastRoadKill);
    describeCharacterData(v);
    v.op("ChangeCharacter", [this] { ChangeCharacter(); });
    v.op("PersonagemRandom", [this] { PersonagemRandom(); });
    v.op("DieCuzYouLose", [this] { DieCuzYouLose(); });
}

// ---- creation ----------------------------------------------------------------------------------------------

void PlayerScript::awake() {
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    auto& p = shared().PlayerScript;
    const std::string& sceneName = e.activeScene();

    // The game over's figure is dressed and hidden; how the run ended (its death, its continue) stays the run's.
    const bool runOver = sceneName == scene::GameOver;
    // The first hop after a continue looks at FirstTimeContinue, so a new run has to start from 0.
    if (!runOver) {
        p.ContinueX = -4;
        p.FirstTimeContinue = 0;
    }
    ShowingContinuePopUp = false;
    DirectionDown = true;
    Switch = false;
    SwitchDone = true;
    FlashTime = BoltTime = MachTime = 0;
    ContadorDeMoedasParaAchievement = 0;
    TimeWasterTime = keys::Time_in_Game.get(store);
    AchievementObject = {};

    if (sceneName == scene::CharSelection) {
        // Leaves before position, death flag and Personagem are touched; with the component off,
        // update does not run here.
        setEnabled(false);
        return;
    }

    AngelMoveUp = true;
    FirstTime = false;
    if (!runOver) p.Anda = false;
    eng::GameObject& self = gameObject();
    PlayerTransform = &self;
    self.setPosition({-4, 0, self.name() == "PLAYER" ? -1.0f : -0.5f});
    destinationPosition.x = -4;

    if (!runOver) p.Dead = false;
    DeadAnimationTime = 0;
    anim = self.get<eng::Animator>();
    self.setAngle(0);
    if (auto* sr = self.get<eng::SpriteRenderer>()) sr->color = {255, 255, 255, 255};
    Passos = 0;
    MortePub = keys::ContagemPublicidade.get(store);

    // ChangeCharacter comes after this, as it dresses the figure as the character being played.
    // Without a saved choice the table's first row is used.
    p.Personagem = keys::LastGameCharacter.getOr(store, CharacterTable::kRows[0].name);
    ChangeCharacter();

    if (eng::GameObject* hud = e.find("HUDManager")) TheHUDManager = hud->get<HUDManager>();

    auto stillFigure = [&] {
        if (auto* sr = self.get<eng::SpriteRenderer>()) sr->setEnabled(false);
        if (auto* col = self.get<eng::Collider>()) col->setEnabled(false);
        setEnabled(false);
    };
    if (sceneName == scene::Multiplayer) {
        stillFigure();
    } else if (sceneName == scene::GameOver) {
        // The game-over figure keeps only its wings.
        std::vector<eng::GameObject*> below;
        // Gathers the whole subtree before anything is destroyed, so no child list is read while
        // objects are going away.
        std::vector<eng::GameObject*> walk{&self};
        while (!walk.empty()) {
            eng::GameObject* o = walk.back();
            walk.pop_back();
            below.push_back(o);
            for (eng::GameObject* c : o->children()) walk.push_back(c);
        }
        // The walk began with the figure itself, so its own possible names must be in the list or
        // it would be destroyed too.
        for (eng::GameObject* o : below)
            if (!oneOf(o->name(), {"LeftWing", "RightWing", "PLAYER", "MULTIPLAYER(Clone)"})) e.destroy(*o);
        stillFigure();
    }
}

// ---- helpers -----------------------------------------------------------------------------------------------

HUDManager* PlayerScript::Hud() {
    // Looks the HUD up again if creation found none; the result can still be null, so callers
    // check it.
    if (!TheHUDManager)
        if (eng::GameObject* hud = engine().find("HUDManager")) TheHUDManager = hud->get<HUDManager>();
    return TheHUDManager.get();
}

void PlayerScript::SetAnimation(int value) {
    if (!anim) anim = gameObject().get<eng::Animator>();
    if (auto* a = anim.get()) a->setInteger("Animation", value);
}

void PlayerScript::PlaySound(const std::string& clip) {
    if (auto* src = gameObject().get<eng::AudioSource>()) src->playOneShot(clip);
}

// ---- alive step --------------------------------------------------------------------------------------------

void PlayerScript::TimedClocks() {
    eng::Store& store = engine().store();
    const float dt = engine().deltaTime();
    // Each clock stops just past its limit: 9.99 plus a 0.02 frame gives 10.01, which no longer
    // counts and no longer meets the award's limit of 10. Once the achievement is stored, its
    // clock stands still.
    if (keys::flash.get(store) != 1 && FlashTime <= 10) FlashTime += dt;
    if (keys::usain_sheep_bolt.get(store) != 1 && BoltTime <= 60) BoltTime += dt;
    if (keys::mach_seven.get(store) != 1 && MachTime <= 120) MachTime += dt;
    if (keys::time_waster.get(store) != 1) {
        // Starts from the saved total, so the hour adds up over several runs. A pause or a score
        // of zero also makes this false, hence the second test of 3600 before firing.
        bool counts = TimeWasterTime <= 3600 && shared().HUDManager.Points > 0 && !shared().HUDManager.InPause;
        if (counts) TimeWasterTime += dt;
        else if (TimeWasterTime >= 3600) FireAchievement(*this, "Time_Waster");
    }
}

void PlayerScript::update() {
    auto& p = shared().PlayerScript;
    TimedClocks();
    HookEveryFrame();
    // A dead figure still gets its DeadStep during a pause, but nothing below runs in either
    // state.
    if (p.Dead || shared().HUDManager.InPause) {
        if (p.Dead) DeadStep();
        return;
    }

    HookTapLock();
    // A tap that lands during a hop is not consumed here: Anda stays set until Switch clears, so
    // the next hop can follow the arrival.
    if (p.Anda && !Switch) HopStart();

    eng::GameObject& self = gameObject();
    const float dt = engine().deltaTime();
    if (!SwitchDone) {
        eng::Vec3 at = self.position();
        eng::Vec3 to{destinationPosition.x, at.y, -1};
        self.setPosition(eng::moveTowards(at, to, 8 * shared().GameEngine.Speed * dt));
        // The exact comparison relies on moveTowards ending on the target instead of passing it.
        // Because of the else below, the arrival waits for the next frame.
        if (self.position().x == destinationPosition.x) SwitchDone = true;
    } else if (Switch) {
        HopArrival();
    }

    // FirstTime stays set during later hops, so the figure keeps drifting in y while it crosses to
    // the next lane.
    if (FirstTime) {
        // An arrival in this frame has grown the speed already.
        const float speed = shared().GameEngine.Speed;
        eng::Vec3 at = self.position();
        at.y += DirectionDown ? -speed * dt : speed * dt;
        self.setPosition(at);
        HookWalking();
    }

    float y = self.position().y;
    if (y >= kRoadEdge || y <= -kRoadEdge) EdgeDeath();
    if (shared().HUDManager.Points >= 1) HookRandomEffect();
}

void PlayerScript::HopStart() {
    auto& p = shared().PlayerScript;
    // 1 marks a revive that has not been hopped from yet; the first hop moves it on to 2.
    if (p.FirstTimeContinue == 1) p.FirstTimeContinue = 2;
    // Noted in the frame that consumes the tap, because a replay sets Anda in the recorded frame,
    // ahead of this step.
    RunTape::NoteHop(engine());
    HookHopStart();
    SetAnimation(2);
    Switch = true;
    SwitchDone = false;
    p.Anda = false;
    destinationPosition.x = gameObject().position().x + kHop;
    if (shared().HUDManager.Points > 2) shared().CarManagerScript.CreateACarArray = true;
    WalkingShout();
    HookHopSparkle();
    // Before the first arrival the button goes in any case; later hops hide it only while the high
    // score is 5 or less.
    if (!FirstTime || keys::HiScore.get(engine().store()) <= 5)
        if (auto* button = CharSelectButton.get()) button->setActive(false);
}

void PlayerScript::HopArrival() {
    // A reference, so the new speed is written to the shared value and this frame's walk already
    // uses it.
    float& speed = shared().GameEngine.Speed;
    speed = CarManagerScript::NextSpeed(speed);

    FirstTime = true;
    DirectionDown = !DirectionDown;
    Switch = false;
    eng::GameObject& self = gameObject();
    eng::Vec3 at = self.position();
    // Sets x to the exact lane, since the next hop measures its destination from the current
    // position.
    self.setPosition({destinationPosition.x, at.y, at.z});
    SetAnimation(DirectionDown ? 0 : 1);
    HookArrival();
    // The achievements below read Points, so the score update has to come first.
    if (auto* hud = Hud()) hud->UpdateInGameScore();
    FireArrivalAchievements();
}

void PlayerScript::FireArrivalAchievements() {
    eng::Store& store = engine().store();
    const int points = shared().HUDManager.Points;
    // The time limits here can be tighter than the clocks' own: BoltTime runs on to 60, but 50
    // points must come by 30.
    if (keys::flash.get(store) != 1 && FlashTime <= 10 && points >= 5) FireAchievement(*this, "Flash");
    if (keys::usain_sheep_bolt.get(store) != 1 && BoltTime <= 30 && points >= 50)
        FireAchievement(*this, "Usain_Sheep_Bolt");
    if (keys::mach_seven.get(store) != 1 && MachTime <= 75 && points >= 100) FireAchievement(*this, "Mach_Seven");
    if (keys::baby_steps.get(store) != 1 && points >= 5) FireAchievement(*this, "Baby_Steps");
}

void PlayerScript::WalkingShout() {
    const ShoutRule rule = Powers().shoutRule;
    const bool soundOn = shared().HUDManager.SoundOn == 1;
    if (rule == ShoutRule::Silent) return;

    if (rule == ShoutRule::EverySecond || rule == ShoutRule::EverySecondAndSecondSound) {
        // The shout on every second hop; the fairy says its second sound in between.
        if (soundOn) {
            // From Passos 0 the first hop sets 2 and leaves 1, the second shouts and leaves 0, and
            // so on. With sound off the count only falls, and the first hop with sound back on
            // sets it to 2 again unless it stands at 1.
            if (Passos == 1) {
                PlaySound(SheepWalking);
            } else {
                if (rule == ShoutRule::EverySecondAndSecondSound) PlaySound(SecoundSound);
                Passos = 2;
            }
        }
        Passos -= 1;
        return;
    }

    const bool ninja = rule == ShoutRule::WithPuff;
    // A shout sets 15 and returns without counting down, so the next 15 hops bring it to 0 and the
    // one after shouts: every 16th hop. Muted hops keep lowering the count, so a shout may be due
    // as soon as sound returns.
    if (Passos < 1 && soundOn) {
        if (ninja) {
            PlaySound(SecoundSound);
            PlaySound(SheepWalking);
        } else if (rule == ShoutRule::EitherSound) {
            PlaySound(engine().random().range(0, 1) == 0 ? SheepWalking : SecoundSound);
        } else {
            PlaySound(SheepWalking);
        }
        Passos = 15;
        return;
    }
    // The puff sounds on the hops between shouts as well; the shouting hop has played it above.
    if (ninja && soundOn) PlaySound(SecoundSound);
    Passos -= 1;
}
