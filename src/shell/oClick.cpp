#include "oClick.h"

#include "ads/Admobe.h"
#include "characters/CharacterCatalogue.h"
#include "characters/MaquinaDePersonagens.h"
#include "engine/Engine.h"
#include "shell/DailyQuests.h"
#include "shell/ChangeBack.h"
#include "shell/ChallengeOpener.h"
#include "shell/HUDManager.h"
#include "shell/MultiplayerScreen.h"
#include "shell/LeaderBoardScriptPlovrin.h"
#include "shell/LinhasPlovrin.h"
#include "shell/NameEntry.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

namespace {
// Lower z is nearer the viewer, so -19 covers the share notice at -18 and the coin bursts at -16.
constexpr eng::Vec3 kLoadingScreenAt{0, 0, -19};
// The machine's hints, over the lower glass by the slot and by the controls; in front of every part of the
// open machine (it sits at -6, its reveal reaches -9) and behind the screen's pop-ups.
// Left of the coin over the slot and of its fall into it, which is still under way when the second shows.
constexpr eng::Vec3 kFirstTutorialAt{-0.4f, -1.3f, -9.5f};
constexpr eng::Vec3 kSecondTutorialAt{-0.4f, -1.3f, -9.5f};
constexpr float kShareNoticeAbove = 1.15f;  // the notice's line sits this far above the share button
constexpr float kShareNoticeZ = -18;
constexpr float kShareNoticeSeconds = 2.5f;

// Searched for on each use, and null when there is no "AdMob" object or it lacks the component, so
// every caller checks the result.
Admobe* adService(eng::Engine& e) {
    eng::GameObject* admob = e.find("AdMob");
    return admob ? admob->get<Admobe>() : nullptr;
}

// Used where either hint must block, as for the back key and the sound button; guards that care
// about one hint test its flag alone.
bool tutorialShowing() { return shared().GameEngine.Tutorial2Showing || shared().GameEngine.Tutorial3Showing; }
}  // namespace

void oClick::describe(eng::FieldVisitor& visitor) {
    // In every scene; each wires the parts it shows and requires those it needs.
    eng::SceneWiring v(visitor);
    v.ref("TheGameHUDManager", TheGameHUDManager);
    v.ref("MaquinaCompletaDasPersonagens", MaquinaCompletaDasPersonagens);
    v.ref("TheDailyQuests", TheDailyQuests);
    v.ref("LoadingScreen", LoadingScreen);
    v.ref("PlayFirstTheMultiplayerPopUp", PlayFirstTheMultiplayerPopUp);
    v.ref("FirstMaquinaTutorial", FirstMaquinaTutorial);
    v.ref("SecondMaquinaTutorial", SecondMaquinaTutorial);
    v.optionalRef("FirstMaquinaTutorial1", FirstMaquinaTutorial1);  // made while playing
    v.optionalRef("SecondMaquinaTutorial1", SecondMaquinaTutorial1);
    v.optionalRef("rewardAuxObject", rewardAuxObject);
    v.field("NumeroDeRodasPublicidade", NumeroDeRodasPublicidade);
    v.ref("ExplosaoMoedaPubDireita", ExplosaoMoedaPubDireita);
    v.ref("ExplosaoMoedaPubEsquerda", ExplosaoMoedaPubEsquerda);
    v.field("JoyStickPress", JoyStickPress);
    v.field("DistanciaXInicio", DistanciaXInicio);
    v.field("KeySteering", KeySteering);
    v.ref("AchievementPopUp", AchievementPopUp);
    eng::describeRefs(v, "AchievementObject", AchievementObject, true);
    v.ref("ShareNotice", ShareNotice);
    v.ref("ShareNotice1", ShareNotice1);
    v.field("Handled", Handled);
    v.op("RewardVideoGame", [this] { RewardVideoGame(); });
    v.op("PublicidadeCarregada", [this] { PublicidadeCarregada(); });
}

void oClick::start() {
    AchievementObject = {};
    JoyStickPress = false;
    DistanciaXInicio = 0;
    // Round 1 is the one that pays. Starting from 0 would add a burst ahead of the payment and
    // make four rounds in place of three.
    NumeroDeRodasPublicidade = 1;
}

void oClick::update() {
    // A replay plays itself: the player's touches change nothing in it but its Share, and Back ends it.
    if (shared().RunTape.Replaying && engine().activeScene() == scene::Run) {
        if (engine().input().backPressed()) engine().loadScene(scene::LeaderBoard);
        if (engine().input().pointerDown()) ReplayTouch();
        return;
    }
    BackKey();
    PauseOnComeBack();
    if (engine().input().pointerDown()) TouchBegin();
    Joystick();
    if (engine().input().pointerUp()) TouchEnd();
    // A hop asked for and not yet started when a pop-up took the run is dropped, not made at resume.
    if (Paused()) shared().PlayerScript.Anda = false;
}

// The screen is created before the load is requested; where LoadingScreen is not set, the scene is
// loaded without it.
void oClick::LoadWithLoadingScreen(std::string_view sceneName) {
    if (auto* screen = LoadingScreen.get()) engine().instantiate(*screen, kLoadingScreenAt);
    engine().loadScene(sceneName);
}

bool oClick::Paused() const { return shared().HUDManager.InPause; }

// Reads the manager's flag, not the state of the machine object, and is false without a manager.
// The machineOpen guard below asks the object itself.
bool oClick::MachineActive() const {
    auto* hud = TheGameHUDManager.get();
    return hud && hud->MaquinaDasPersonagensActiva;
}

void oClick::DestroyIfThere(eng::ObjectRef& o) {
    if (auto* obj = o.get()) engine().destroy(*obj);
}

void oClick::BackKey() {
    eng::Engine& e = engine();
    if (!e.input().backPressed()) return;
    // Back while the name is being typed puts the saved name back, and the screen stays.
    if (auto* entry = e.findComponent<NameEntry>(); entry && entry->Typing) {
        entry->Cancel();
        return;
    }
    if (BackClosesTop()) return;
    const std::string& here = e.activeScene();
    const bool playScene = here == scene::MainMenu || here == scene::GameOver || here == scene::Run;
    if (!playScene && !MachineActive() && !tutorialShowing()) {
        if (here == scene::Credits) e.loadScene(scene::Options);
        else if (here == scene::CharSelection) LoadWithLoadingScreen(scene::Run);
        else e.loadScene(scene::MainMenu);
        return;
    }
    if (Paused() || tutorialShowing()) return;
    HUDManager* hud = TheGameHUDManager.get();
    if ((here == scene::MainMenu || here == scene::GameOver) && hud) hud->SetQuit();
    if (here == scene::Run) {
        if (hud) hud->SetPause();
    } else if (here == scene::CharSelection) {
        e.loadScene(scene::Run);
    }
}

// A run left in the background comes back paused, as if its pause button had been touched at this very step,
// so a replay pauses at the same frame; the player's thumb finds the pause pop-up, not the traffic.
void oClick::PauseOnComeBack() {
    eng::Engine& e = engine();
    if (!e.input().resumedFromBackground() || e.activeScene() != scene::Run) return;
    const auto& s = shared();
    if (s.PlayerScript.Dead || s.GameEngine.Tutorial3Showing || Paused()) return;
    if (auto* hud = TheGameHUDManager.get()) hud->SetPause();
}

// What lies over the screen goes first, as a phone's Back does: the open machine leaves as its "Sair" would
// (and stays while "Sair" may not be touched), and the board that asks for a first run goes as a touch on it.
// Neither ever gets the quit pop-up and its ad on top.
bool oClick::BackClosesTop() {
    if (Paused()) return false;
    if (eng::GameObject* machine = MaquinaCompletaDasPersonagens.get(); machine && machine->activeInHierarchy()) {
        auto* m = machine->get<MaquinaDePersonagens>();
        const eng::GameObject* leave = m ? m->SairBotao.get() : nullptr;
        if (leave && leave->activeInHierarchy() && !shared().GameEngine.Tutorial2Showing) CloseMachine();
        return true;
    }
    if (eng::GameObject* board = PlayFirstTheMultiplayerPopUp.get(); board && board->activeInHierarchy()) {
        TutorialPopUp(*board);
        return true;
    }
    return false;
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
        if (!hit) continue;
        eng::GameObject& obj = hit.collider->gameObject();
        switch (layer) {
            case kMenuLayer: MenuButtons(obj); break;
            case kNoticeLayer: ConnectionNotice(obj); break;
            case kPopUpLayer: PopUp(obj); break;
            case kMachineLayer: MachineParts(obj); break;
            case kBonusLayer: DailyBonus(obj); break;
            case kCarouselLayer: Carousel(obj); break;
            case kTapLayer: TapArea(obj); break;
            case kLinkLayer: Links(obj); break;
            case kPlayAreaLayer: PlayArea(obj); break;
            default: break;
        }
    }
}

void oClick::ReplayTouch() {
    eng::Engine& e = engine();
    const eng::Vec3 world = e.screenToWorld(e.input().pointerPosition());
    eng::RayHit hit = e.raycast({world.x, world.y}, {0, 0}, 100, kMenuLayer);
    if (hit && hit.collider->gameObject().name() == "ShareReplay") Share(hit.collider->gameObject());
}

float oClick::TouchWorldX() const { return engine().screenToWorld(engine().input().pointerPosition()).x; }

void oClick::Joystick() {
    auto* machine = MaquinaCompletaDasPersonagens ? MaquinaCompletaDasPersonagens->get<MaquinaDePersonagens>()
                                                  : nullptr;
    if (!machine) return;
    if (!JoyStickPress) {
        ArrowKeys(*machine);
        return;
    }
    // The finger has the stick; the keys take it back once it lets go.
    KeySteering = 0;
    DistanciaXInicio = machine->XJoystick;
    machine->PosicaoJoyStick(TouchWorldX() - DistanciaXInicio >= 0 ? 1 : -1);
}

// On a desktop the arrow keys steer as a finger on the stick does: held, the claw goes their way; let go, it
// stops. Both at once cancel out.
void oClick::ArrowKeys(MaquinaDePersonagens& machine) {
    const eng::Input& in = engine().input();
    const bool open = machine.gameObject().activeInHierarchy() && !Paused();
    const bool left = open && in.keyHeld(eng::Key::Left), right = open && in.keyHeld(eng::Key::Right);
    const int side = left == right ? 0 : right ? 1 : -1;
    if (side != 0) machine.PosicaoJoyStick(side);
    else if (KeySteering != 0) machine.PosicaoJoyStick(0);
    KeySteering = side;
}

void oClick::TouchEnd() {
    DistanciaXInicio = 0;
    if (JoyStickPress)
        if (auto* machine = MaquinaCompletaDasPersonagens ? MaquinaCompletaDasPersonagens->get<MaquinaDePersonagens>()
                                                          : nullptr)
            machine->PosicaoJoyStick(0);
    JoyStickPress = false;
}

void oClick::Press(eng::GameObject& hit) {
    if (auto* feedback = hit.get<ChangeBack>()) feedback->PressFirst();
}

void oClick::ConsumeForCarousel() {
    shared().CharSwipe.IMoved = true;
    shared().CharSwipe.ClickProblem = true;
}

// kMenuLayer: the sound button stands apart; the other buttons form a chain in which the first row whose name
// and guard match acts.
void oClick::MenuButtons(eng::GameObject& hit) {
    const std::string& name = hit.name();
    if (name == "Sound" && !tutorialShowing()) {
        Press(hit);
        ConsumeForCarousel();
        if (auto* hud = TheGameHUDManager.get()) hud->SetSom();
        Handled = true;
    }

    // A row of the leaderboard replays its run.
    if (auto* line = hit.get<LinhasPlovrin>(); line && !Paused()) {
        auto* board = hit.parent() ? hit.parent()->get<LeaderBoardScriptPlovrin>() : nullptr;
        if (board && board->Replay(*line)) LoadWithLoadingScreen(scene::Run);
        Handled = true;
        return;
    }

    using Guard = bool (*)(const oClick&);
    struct Row {
        std::string_view name;
        Guard guard;
        void (oClick::*action)(eng::GameObject&);
    };
    static constexpr auto free = [](const oClick& c) { return !c.Paused(); };
    static constexpr auto noTutorial2 = [](const oClick& c) {
        return !c.Paused() && !shared().GameEngine.Tutorial2Showing;
    };
    static constexpr auto machineOpen = [](const oClick& c) {
        const eng::GameObject* machine = c.MaquinaCompletaDasPersonagens.get();
        return machine && machine->activeInHierarchy();
    };
    static constexpr auto noDaily = [](const oClick& c) {
        auto* hud = c.TheGameHUDManager.get();
        return !c.Paused() && !(hud && hud->AuxiliarDailys);
    };
    static const Row rows[] = {
        {"Pause", [](const oClick&) { return !shared().PlayerScript.Dead && !shared().GameEngine.Tutorial3Showing; },
         &oClick::Pause},
        {"LeaderBoard", free, &oClick::Leaderboard},
        {"Achievements", free, &oClick::Achievements},
        {"TutorialPOPUP", [](const oClick&) { return true; }, &oClick::TutorialPopUp},
        {"Share", noTutorial2, &oClick::Share},
        {"Creditos", free, &oClick::Creditos},
        {"Home", [](const oClick& c) { return noTutorial2(c) && !c.MachineActive(); }, &oClick::Home},
        {"Option", free, &oClick::Option},
        {"Play", noTutorial2, &oClick::Play},
        {"MultiPlay", free, &oClick::MultiPlay},
        {"RoadOfTheDay", free, &oClick::Multiplayer},
        {"ChallengeAFriend", free, &oClick::Multiplayer},
        {"ChallengeRow", free, &oClick::Multiplayer},
        // The bonus video button stays on behind an open machine, and turning the device lays the machine
        // button out again behind it; a touch there belongs to the machine's panel.
        {"Publicidade",
         [](const oClick& c) { return noDaily(c) && !shared().GameEngine.Tutorial2Showing && !machineOpen(c); },
         &oClick::Publicidade},
        {"Maquina", [](const oClick& c) { return noDaily(c) && !machineOpen(c); }, &oClick::Maquina},
        {"Colision Box", free, &oClick::ColisionBox},
        {"Auto-Lock", free, &oClick::AutoLock},
        {"Notification", free, &oClick::Notification},
        {"Name", free, &oClick::Name},
    };
    for (const Row& row : rows)
        if (row.name == name && row.guard(*this)) {
            (this->*row.action)(hit);
            Handled = true;
            return;
        }
}

void oClick::Pause(eng::GameObject& hit) {
    Press(hit);
    if (auto* hud = TheGameHUDManager.get()) hud->SetPause();
}

void oClick::Leaderboard(eng::GameObject& hit) {
    Press(hit);
    LoadWithLoadingScreen(scene::LeaderBoard);
}

void oClick::Achievements(eng::GameObject& hit) {
    Press(hit);
    LoadWithLoadingScreen(scene::Trofeus);
}

// Counterpart of the refusal in MultiPlay: it hides the pop-up shown there and ends the
// full-screen state. Its guard always passes, so a pause cannot keep the pop-up open.
void oClick::TutorialPopUp(eng::GameObject&) {
    if (auto* popUp = PlayFirstTheMultiplayerPopUp.get()) popUp->setActive(false);
    if (auto* hud = TheGameHUDManager.get()) hud->FullScreenDesactive();
}

// On a desktop, sharing puts a line on the clipboard, ready to paste; the notice says so. After a run it is
// a link a friend opens to race that very run, handed to the phone's share sheet where there is one.
void oClick::Share(eng::GameObject& hit) {
    Press(hit);
    eng::Engine& e = engine();
    std::string said;
    const auto& tape = shared().RunTape;
    if (e.activeScene() == scene::Run && tape.Replaying) {
        // A kept run, watched again from its row, goes to a friend as a challenge.
        said = e.device().shareLink(ChallengeOpener::Link(e, tape.Replay),
                                    "I scored " + std::to_string(tape.Replay.score) + " in Plovrin. Race me!")
                   ? "Challenge link copied"
                   : "Could not copy the link";
    } else if (e.activeScene() == scene::GameOver) {
        if (tape.LastScore < 0) said = "No score yet: play a run first";
        else
            said = e.device().shareLink(ChallengeOpener::Link(e, tape.Recording),
                                        "I scored " + std::to_string(tape.LastScore) + " in Plovrin. Race me!")
                       ? "Challenge link copied"
                       : "Could not copy the link";
    } else if (const int best = keys::HiScore.get(e.store()); best <= 0) {
        said = "No score yet: play a run first";
    } else {
        const std::string line = "My best score in Plovrin is " + std::to_string(best) + "!";
        said = e.device().copyText(line) ? "Score copied to the clipboard" : "Could not copy the score";
    }
    const eng::GameObject* notice = ShareNotice.get();
    if (!notice) return;
    DestroyIfThere(ShareNotice1);
    eng::GameObject& shown = e.instantiate(*notice, {0, hit.position().y + kShareNoticeAbove, kShareNoticeZ});
    auto say = [&said](eng::GameObject& o) {
        if (auto* t = o.get<eng::TextMesh>()) t->text = said;
    };
    say(shown);
    for (eng::GameObject* c : shown.children()) say(*c);
    ShareNotice1 = &shown;
    e.destroy(shown, kShareNoticeSeconds);
}

void oClick::Creditos(eng::GameObject& hit) {
    Press(hit);
    LoadWithLoadingScreen(scene::Credits);
}

void oClick::Home(eng::GameObject& hit) {
    Press(hit);
    const std::string& here = engine().activeScene();
    if (here == scene::CharSelection) LoadWithLoadingScreen(scene::Run);
    else if (here == scene::MainMenu) {
        if (auto* hud = TheGameHUDManager.get()) hud->SetQuit();
    } else LoadWithLoadingScreen(scene::MainMenu);
}

void oClick::Option(eng::GameObject& hit) {
    Press(hit);
    LoadWithLoadingScreen(scene::Options);
}

void oClick::Play(eng::GameObject& hit) {
    Press(hit);
    LoadWithLoadingScreen(scene::Run);
}

// Multiplayer opens only once baby_steps is stored as 1. Before that the press shows the pop-up
// and enters the full-screen state, which TutorialPopUp ends.
void oClick::MultiPlay(eng::GameObject& hit) {
    Press(hit);
    if (keys::baby_steps.get(engine().store()) == 1) {
        LoadWithLoadingScreen(scene::Multiplayer);
        return;
    }
    if (auto* popUp = PlayFirstTheMultiplayerPopUp.get()) popUp->setActive(true);
    if (auto* hud = TheGameHUDManager.get()) hud->FullScreenActive();
}

void oClick::Multiplayer(eng::GameObject& hit) {
    Press(hit);
    if (auto* screen = engine().findComponent<MultiplayerScreen>()) screen->Touched(hit);
}

void oClick::Publicidade(eng::GameObject& hit) {
    Press(hit);
    // Set before the video is asked for, so that its reward starts on the paying round.
    NumeroDeRodasPublicidade = 1;
    if (Admobe* ads = adService(engine())) {
        eng::ObjectRef self = &gameObject();
        // The reward may come after this scene is gone; the handle then finds nothing.
        ads->ShowRewardedAd([self] {
            if (eng::GameObject* o = self.get())
                if (auto* click = o->get<oClick>()) click->PublicidadeCarregada();
        });
    }
}

void oClick::Maquina(eng::GameObject& hit) {
    Press(hit);
    eng::Engine& e = engine();
    if (auto* machine = MaquinaCompletaDasPersonagens.get()) machine->setActive(true);
    if (auto* hud = TheGameHUDManager.get()) {
        hud->DesativaPublicidade();
        hud->DesativaMaquina();
    }
    if (auto* machine = MaquinaCompletaDasPersonagens ? MaquinaCompletaDasPersonagens->get<MaquinaDePersonagens>()
                                                      : nullptr)
        machine->DisablePlayNormal();
    if (keys::Tutorial2.get(e.store()) == 0) {
        if (auto* hud = TheGameHUDManager.get()) DestroyIfThere(hud->TutorialGameOver1);
        if (auto* step = FirstMaquinaTutorial.get()) FirstMaquinaTutorial1 = &e.instantiate(*step, kFirstTutorialAt);
    }
}

void oClick::ColisionBox(eng::GameObject&) {
    if (auto* hud = TheGameHUDManager.get()) hud->SetColisionBox();
}

void oClick::AutoLock(eng::GameObject&) {
    if (auto* hud = TheGameHUDManager.get()) hud->SetAutoLock();
}

void oClick::Notification(eng::GameObject&) {
    if (auto* hud = TheGameHUDManager.get()) hud->SetNotification();
}

void oClick::Name(eng::GameObject& hit) {
    Press(hit);
    if (auto* entry = hit.get<NameEntry>()) entry->Touched();
}

// kNoticeLayer: the connection notice goes away on any touch, even one a button took.
void oClick::ConnectionNotice(eng::GameObject& hit) {
    if (hit.name() != "PutInternetOn(Clone)") return;
    if (Paused())
        if (auto* hud = TheGameHUDManager.get()) hud->MenuPause();
    engine().destroy(hit);
    Handled = true;
}

// Pop-ups are told apart by their full names, so "Pause(Clone)" here is not the "Pause" button of
// the menu layer. Handled is set at the end whatever was hit, even a name with no branch, so a
// pop-up shields the layers that test the flag after it.
void oClick::PopUp(eng::GameObject& hit) {
    eng::Engine& e = engine();
    const std::string& name = hit.name();
    HUDManager* hud = TheGameHUDManager.get();
    if (name == "Pause(Clone)") {
        if (!Handled) {
            if (hud) hud->SetPause();
            e.destroy(hit);
        }
    } else if (name == "Certo") {
        if (!Handled) e.device().quit();
    } else if (name == "ExitMenu(Clone)") {
        if (!Handled) {
            if (hud) hud->SetQuit();
            e.destroy(hit);
        }
    } else if (name == "Continue(Clone)") {
        // Does not ask Handled, so this pop-up closes even if a button took the same touch. The
        // value -1 stands against the 1 that RewardVideoGame sets after a watched video.
        shared().PlayerScript.FirstTimeContinue = -1;
        if (Paused() && hud) hud->MenuPause();
        e.destroy(hit);
    } else if (name == "VideoResurect") {
        // Remembered before the video starts, because RewardVideoGame removes this object when the
        // reward comes. If no video is ready, nothing is shown and the object stays where it is.
        rewardAuxObject = &hit;
        Admobe* ads = adService(e);
        if (ads && ads->CheckRewardedAd()) {
            eng::ObjectRef self = &gameObject();
            ads->ShowRewardedAd([self] {
                if (eng::GameObject* o = self.get())
                    if (auto* click = o->get<oClick>()) click->RewardVideoGame();
            });
        }
    }
    Handled = true;
}

void oClick::RewardVideoGame() {
    DestroyIfThere(rewardAuxObject);
    shared().PlayerScript.FirstTimeContinue = 1;
    if (auto* hud = TheGameHUDManager.get()) hud->PlayMusicaAfterContinue();
}

// One watched bonus video pays once and shows three coin bursts, 0.3 s apart: left, right, left.
void oClick::PublicidadeCarregada() {
    eng::Engine& e = engine();
    eng::ObjectRef* burst = &ExplosaoMoedaPubDireita;
    if (NumeroDeRodasPublicidade == 1) {
        if (eng::GameObject* h = e.find("HUDManager"))
            if (auto* hud = h->get<HUDManager>()) {
                hud->Moedas(300, true);
                hud->AfterPub();
            }
        burst = &ExplosaoMoedaPubEsquerda;
    } else if (NumeroDeRodasPublicidade == 3) {
        burst = &ExplosaoMoedaPubEsquerda;
    }
    if (auto* t = burst->get()) e.instantiate(*t, {0, 0, -16});
    ++NumeroDeRodasPublicidade;
    if (NumeroDeRodasPublicidade != 4) {
        e.invoke(*this, "PublicidadeCarregada", 0.3f);
        return;
    }
    eng::Store& store = e.store();
    const int watched = keys::Ad_Friend_Clicks.get(store);
    if (watched <= 5) keys::Ad_Friend_Clicks.set(store, watched + 1);
    if (keys::Ad_Friend_Clicks.get(store) >= 5 && keys::ad_friend.get(store) == 0)
        FireAchievement(*this, keys::ad_friend.name());
    NumeroDeRodasPublicidade = 1;
    if (Admobe* ads = adService(e)) ads->RequestAndLoadRewardedAd();
}

void oClick::CloseMachine() {
    if (auto* hud = TheGameHUDManager.get()) {
        hud->AtivaPublicidade();
        hud->SetMaquinaAndPub();
        hud->FullScreenDesactive();
    }
    if (auto* m = MaquinaCompletaDasPersonagens ? MaquinaCompletaDasPersonagens->get<MaquinaDePersonagens>()
                                                : nullptr) {
        m->ResetMaquina();
        m->SetPlayNormal();
    }
    if (auto* machine = MaquinaCompletaDasPersonagens.get()) machine->setActive(false);
}

// kMachineLayer: the machine's parts, and the run's character button for everything else.
void oClick::MachineParts(eng::GameObject& hit) {
    if (Handled) return;
    Handled = true;
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    const std::string& name = hit.name();
    auto* machine = MaquinaCompletaDasPersonagens ? MaquinaCompletaDasPersonagens->get<MaquinaDePersonagens>()
                                                  : nullptr;
    HUDManager* hud = TheGameHUDManager.get();
    const bool firstPlay = keys::Tutorial2.get(store) == 0;

    if (name == "JoyStick" || name == "JoyStickLeft" || name == "JoyStickRight") {
        // Beside the stick is on the stick: the finger's side of it steers.
        JoyStickPress = true;
    } else if (name == "Botoes") {
        if (machine) machine->CarregarNoBotao();
        if (firstPlay && SecondMaquinaTutorial1) {
            shared().GameEngine.Tutorial2Showing = false;
            DestroyIfThere(SecondMaquinaTutorial1);
        }
    } else if (name == "ForeGround") {
        // The machine puts the coin on record before the wallet pays it: a kill in between loses nothing.
        if (machine) machine->MeterMoeda();
        if (hud) hud->Moedas(100, false);
        if (firstPlay) {
            DestroyIfThere(FirstMaquinaTutorial1);
            if (auto* step = SecondMaquinaTutorial.get())
                SecondMaquinaTutorial1 = &e.instantiate(*step, kSecondTutorialAt);
        }
    } else if (name == "Mais100") {
        if (hud) {
            hud->DesativaPublicidade();
            hud->FullScreenActive();
        }
        if (machine) {
            machine->DisablePlayNormal();
            machine->ResetMaquina();
        }
    } else if (name == "Play") {
        Press(hit);
        keys::LastGameCharacter.set(store, shared().MaquinaDePersonagens.Personagem);
        LoadWithLoadingScreen(scene::Run);
    } else if (name == "Sair" && !shared().GameEngine.Tutorial2Showing) {
        CloseMachine();
    } else if (e.activeScene() == scene::Run) {
        // The run's character button.
        if (shared().GameEngine.Tutorial3Showing) {
            shared().GameEngine.Tutorial3Showing = false;
            keys::Tutorial3.set(store, 1);
        }
        LoadWithLoadingScreen(scene::CharSelection);
    } else {
        Handled = false;
    }
}

void oClick::DailyBonus(eng::GameObject&) {
    if (!Handled)
        if (auto* daily = TheDailyQuests.get()) daily->BonusCarregado = true;
    Handled = true;
}

// kCarouselLayer: whichever play button was touched, the character in the carousel's centre is the one meant.
void oClick::Carousel(eng::GameObject&) {
    if (Handled || Paused()) return;
    eng::Store& store = engine().store();
    const std::string& chosen = shared().CharMenuScale.SelectedPersonagem;
    if (IsCharacterOwned(store, chosen)) {
        // The choice goes both to the shared state and to the store, under the same key the
        // machine's "Play" writes.
        shared().PlayerScript.Personagem = chosen;
        keys::LastGameCharacter.set(store, chosen);
        LoadWithLoadingScreen(scene::Run);
        Handled = true;
    } else {
        // For a character not owned, only the swipe flags are set; Handled stays false, so later
        // layers still see the touch.
        ConsumeForCarousel();
    }
}

void oClick::TapArea(eng::GameObject&) {
    // A hop needs the run scene, no pause, no Tutorial3 hint and a touch that no earlier layer
    // took.
    if (Handled || shared().GameEngine.Tutorial3Showing || engine().activeScene() != scene::Run || Paused()) return;
    // A hop request; the touch stays unhandled so later layers still see it.
    shared().PlayerScript.Anda = true;
}

void oClick::Links(eng::GameObject& hit) {
    if (!Handled) {
        Press(hit);
        eng::Engine& e = engine();
        const std::string& name = hit.name();
        if (name == "BSite") e.device().openUrl(PLOVRIN_LINK_SITE);
        else if (name == "Disclaimer") e.device().openUrl(PLOVRIN_LINK_DISCLAIMER);
        else if (name == "BFiveStar") {
            e.device().openUrl(PLOVRIN_LINK_STORE);
            if (keys::we_love_you.get(e.store()) != 1) FireAchievement(*this, "we_love_you");
        }
    }
    Handled = true;
}

// Starts the run without a loading screen, and only if no earlier layer took the touch and the
// game is not paused.
void oClick::PlayArea(eng::GameObject&) {
    if (!Handled && !Paused()) engine().loadScene(scene::Run);
}
