/*
 * Prepares each scene as it opens and then answers its buttons. start() resets shared state, loads
 * the wallet and sound settings, and branches on the active scene's name for the run, options and
 * game-over set-ups before it applies the layout; update() drives the wallet, daily and
 * orientation steps. Buttons and game events reach the public methods through the operations
 * registered in describe(). Points, SoundOn and InPause live in shared().HUDManager, while
 * settings and records go through keys into the store, so a toggle has to keep both in step.
 */
#include "HUDManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "ads/Admobe.h"
#include "characters/CharacterCatalogue.h"
#include "engine/Engine.h"
#include "state/DataChange.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"
#include "engine/Saturate.h"

namespace {
// Characters may bring their own run music; everyone else runs to "Background".
std::string_view runMusicFor(std::string_view character) {
    const std::string_view music = CharacterCatalogue::rowOrDefault(character).powers.music;
    return music.empty() ? "Background" : music;
}

// Distance milestones: the score at which each fires, its key and its unlock operation.
struct Milestone {
    int points;
    keys::AchievementKey key;
    std::string_view operation;
};
constexpr std::array<Milestone, 5> kMilestones{{
    {57, keys::gravel, "gravel"},
    {120, keys::dust, "Dust"},
    {208, keys::desert, "Desert"},
    {329, keys::swamp, "Swamp"},
    {509, keys::santas_land, "Santas_Land"},
}};

// Either text may be unwired in a given scene; the other is still written.
void setBoth(eng::Ref<eng::TextMesh>& a, eng::Ref<eng::TextMesh>& b, const std::string& s) {
    if (auto* t = a.get()) t->text = s;
    if (auto* t = b.get()) t->text = s;
}
}  // namespace

void HUDManager::describe(eng::FieldVisitor& visitor) {
    // In every scene; each wires the parts it shows and requires those it needs.
    eng::SceneWiring v(visitor);
    v.ref("PontosA", PontosA);
    v.ref("PontosP1", PontosP1);
    v.ref("Ponto", Ponto);
    v.ref("Ponto1", Ponto1);
    v.ref("Record", Record);
    v.ref("Record1", Record1);
    v.ref("NovoRecorde", NovoRecorde);
    v.ref("NovoRecorde1", NovoRecorde1);
    v.ref("TutorialPlovrinSeta", TutorialPlovrinSeta);
    v.field("InGameBackgroundMusic", InGameBackgroundMusic);
    v.ref("TutorialPlovrin", TutorialPlovrin);
    v.ref("AchievementPopUp", AchievementPopUp);
    eng::describeRefs(v, "AchievementObject", AchievementObject, true);
    v.op("UpdateInGameScore", [this] { UpdateInGameScore(); });
    v.op("ResetPoints", [this] { ResetPoints(); });
    v.op("ParaMusicaRoadKill", [this] { ParaMusicaRoadKill(); });
    v.op("PlayMusicaAfterContinue", [this] { PlayMusicaAfterContinue(); });
    v.op("MenuPause", [this] { MenuPause(); });
    v.op("SetSom", [this] { SetSom(); });
    v.op("SetPause", [this] { SetPause(); });
    v.op("SetQuit", [this] { SetQuit(); });
    v.op("FullScreenActive", [this] { FullScreenActive(); });
    v.op("FullScreenDesactive", [this] { FullScreenDesactive(); });
    v.op("SetColisionBox", [this] { SetColisionBox(); });
    v.op("SetAutoLock", [this] { SetAutoLock(); });
    v.op("SetNotification", [this] { SetNotification(); });
    // The other parts register their own members through the same SceneWiring, so its rules for
    // unwired parts hold for them too.
    describeLayout(v);
    describeButtons(v);
    describeWallet(v);
    describeDaily(v);
}

// Null when the object has no audio source; callers test for it and then do nothing.
eng::AudioSource* HUDManager::MusicSource() const { return gameObject().get<eng::AudioSource>(); }

void HUDManager::start() {
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    auto& hud = shared().HUDManager;
    const std::string& sceneName = e.activeScene();

    e.unloadUnusedResources();

    // Cleared ahead of every FireAchievement call in this function; a later reset would wipe
    // whatever those calls had recorded here.
    shared().DontDestroyVariables.ContadorDeAchievements = 0;
    shared().DontDestroyVariables.PosicaoDosAchievements = 0;
    AchievementObject = {};

    if (keys::comeback.get(store) != 1 && shared().DontDestroyVariables.ComeBackAchievement)
        FireAchievement(*this, keys::comeback.name());

    MaquinaDasPersonagensActiva = false;
    // The wallet's set-up also shows the count, so the coin counter is ready with it.
    hud.ValorDasMoedas = keys::Carteira.get(store);
    WalletSetUp();
    DailyDayChangeStep();

    if (sceneName == scene::Run) {
        DailyRunIconsStep();
        RunSceneSetUp();
    }

    // Only 0 and 1 have an effect: 0 swaps the button's picture and leaves the music unstarted, 1
    // starts the scene's track.
    hud.SoundOn = keys::SoundOn.get(store);
    if (hud.SoundOn == 0)
        if (auto* sr = Sound ? Sound->get<eng::SpriteRenderer>() : nullptr) sr->sprite = SSoundOff;
    // In the run, SceneMusic() returns InGameBackgroundMusic, which RunSceneSetUp() has just
    // chosen, so the music must start after that set-up.
    if (hud.SoundOn == 1) PlayOnMusicSource(SceneMusic());

    // The flag is shared between scenes, so one left with its pop-up open would otherwise make the
    // next scene start as paused, and the first press of pause or quit would close instead of
    // open.
    hud.InPause = false;

    if (sceneName == scene::Options) OptionMarks();
    if (sceneName == scene::GameOver) GameOverSetUp();

    InLandscapeMode = true;  // every scene is authored in its landscape layout
    // Both halves of a mode change run at once here. Passing true lets the multiplayer screen be
    // laid out, which a later turn of the device does not do.
    if (sceneName != scene::Splash && e.screen().orientation() == eng::Orientation::Portrait) {
        ChangeMode(false);
        FinishModeChange(true);
    }

    SceneVisits();

    if (keys::god_sheep.get(store) != 1 && keys::Contador_Achievement_GodSheep.get(store) >= 41)
        FireAchievement(*this, keys::god_sheep.name());
}

std::string HUDManager::SceneMusic() const {
    const std::string& sceneName = engine().activeScene();
    if (sceneName == scene::MainMenu) return "Intro";
    if (sceneName == scene::Run) return InGameBackgroundMusic;
    return "MenuLonge";
}

void HUDManager::PlayOnMusicSource(const std::string& clip) {
    auto* music = MusicSource();
    if (!music) return;
    const bool isClip = engine().resources().audioClip(clip) != nullptr;
    // An unknown name clears the clip instead of keeping the old one, so a track from an earlier
    // choice cannot play on by mistake.
    music->clip = isClip ? clip : std::string();
    music->play();
}

void HUDManager::OptionMarks() {
    eng::Store& store = engine().store();
    if (keys::ColisionBoxHelp.get(store) == 1)
        if (auto* m = ColliderMarked.get()) m->setActive(true);
    // This mark stands for free rotation, so it shows only while neither lock is set. Unlike the
    // other two marks it is also switched off here; those keep the state the scene gave them when
    // their setting is not 1.
    if (auto* m = AutoLockMarked.get())
        m->setActive(keys::BlockedAtLandScape.get(store) != 1 && keys::BlockedAtPortrait.get(store) != 1);
    if (keys::Notification.get(store) == 1)
        if (auto* m = NotificationMarked.get()) m->setActive(true);
}

void HUDManager::GameOverSetUp() {
    GameOverTexts();
    // True ends the set-up after the texts: the machine and ad buttons and the tutorial step are
    // then left out of this start.
    if (DailyGameOverMenuStep()) return;
    SetMaquinaAndPub();
    DailyGameOverTutorialStep();
}

void HUDManager::SceneVisits() {
    // Each of these scenes marks its first visit; seeing all six earns "watch_sheep".
    static constexpr std::array<std::pair<std::string_view, keys::IntKey>, 6> kVisits{{
        {scene::CharSelection, keys::Scene_Char_Selection},
        {scene::GameOver, keys::Scene_Game_Over},
        {scene::LeaderBoard, keys::Scene_Leader_Board},
        {scene::Credits, keys::Scene_Credits},
        {scene::Multiplayer, keys::Scene_Multi_Player},
        {scene::Trofeus, keys::Scene_Trofeus},
    }};
    eng::Store& store = engine().store();
    const std::string& sceneName = engine().activeScene();
    bool allSeen = true;
    for (auto& [name, key] : kVisits) {
        // Written before the test on the next line, so the visit that completes the six earns the
        // award in this same start.
        if (sceneName == name) key.set(store, 1);
        allSeen = allSeen && key.get(store) == 1;
    }
    if (keys::watch_sheep.get(store) != 1 && allSeen) FireAchievement(*this, keys::watch_sheep.name());
}

void HUDManager::RunSceneSetUp() {
    eng::Engine& e = engine();
    std::string_view clip = runMusicFor(shared().PlayerScript.Personagem);
    // A track may share its name with a sprite, so the audio clips are asked directly.
    InGameBackgroundMusic = e.resources().audioClip(clip) ? std::string(clip) : std::string();

    shared().HUDManager.Points = 0;
    SetScoreTexts();

    eng::Store& store = e.store();
    // Taken before any lane is scored, as the stored best may have been raised by the time the
    // game-over screen compares the two.
    shared().HUDManager.HiScoreAtRunStart = keys::HiScore.get(store);
    // The tutorial shows when the second one is done and the third is not. Neither key is written
    // here, so it comes back on each run until Tutorial3 is set elsewhere.
    if (keys::Tutorial3.get(store) == 0 && keys::Tutorial2.get(store) == 1) {
        shared().GameEngine.Tutorial3Showing = true;
        if (auto* t = TutorialPlovrin.get()) e.instantiate(*t, {-3.2f, 0.2f, -1.1f});
        // Taps on the road do nothing until the character button is touched, so the arrow shows where to go.
        if (auto* arrow = TutorialPlovrinSeta.get()) arrow->setActive(true);
    }
}

void HUDManager::GameOverTexts() {
    eng::Store& store = engine().store();
    setBoth(Ponto, Ponto1, "Lines: " + std::to_string(keys::Score.get(store)));
    const int best = keys::HiScore.get(store);
    setBoth(Record, Record1, "Record: " + std::to_string(best));
    // The run that just ended beat the best score it started with (a tie is no new best).
    const int before = shared().HUDManager.HiScoreAtRunStart;
    // All three tests are needed. Starting best 40, score 52 and stored best 52 gives a new best;
    // a start at 52 is a tie and gives none. A negative starting value means there is nothing to
    // compare with, and the last test makes sure it was this score that set the record.
    const bool beaten = before >= 0 && best > before && keys::Score.get(store) == best;
    setBoth(NovoRecorde, NovoRecorde1, beaten ? "New best!" : "");
}

void HUDManager::SetScoreTexts() { setBoth(PontosA, PontosP1, std::to_string(shared().HUDManager.Points)); }

void HUDManager::UpdateInGameScore() {
    eng::Store& store = engine().store();
    // A reference, so the increment goes straight into the shared score that SetScoreTexts() reads
    // next.
    int& points = shared().HUDManager.Points;
    points += 1;
    SetScoreTexts();

    // The score rises by one a call, so equality cannot step over a milestone: the call that takes
    // 56 to 57 fires the first row. The key test keeps later runs from firing it again.
    for (const Milestone& m : kMilestones)
        if (m.key.get(store) != 1 && points == m.points) FireAchievement(*this, m.operation);

    // The lifetime count tested is the one before this lane is added.
    const int lanes = keys::Number_of_Lanes.get(store);
    const bool fiveHundred = keys::five_hundred_mile.get(store) == 1;
    const bool aroundWorld = keys::around_world.get(store) == 1;
    // At most one of the two fires per call. With 100000 lanes and neither award earned, this call
    // fires the first and the next call the second. Counting goes on until both keys are 1, and
    // the saturating add holds the count at the integer limit instead of wrapping.
    if (!fiveHundred && lanes >= 5000) FireAchievement(*this, "Five_Hundred_Mile");
    else if (!aroundWorld && lanes >= 100000) FireAchievement(*this, "Around_World");
    // A milestone fired just now has written its key already.
    if (!(keys::five_hundred_mile.get(store) == 1 && keys::around_world.get(store) == 1))
        keys::Number_of_Lanes.set(store, eng::addSat(lanes, 1));
}

void HUDManager::update() {
    WalletTick();  // before any other per-frame work
    DailySlideStep();
    OrientationWatch();
}

void HUDManager::ResetPoints() {
    shared().HUDManager.Points = 0;
    SetScoreTexts();
}

void HUDManager::ParaMusicaRoadKill() {
    if (auto* music = MusicSource()) music->pause();
}

void HUDManager::PlayMusicaAfterContinue() {
    // With the sound off the music stays paused after a continue. Otherwise the source plays the
    // clip it already holds; no track is chosen again.
    if (shared().HUDManager.SoundOn != 1) return;
    if (auto* music = MusicSource()) music->play();
}

void HUDManager::MenuPause() { shared().HUDManager.InPause = !shared().HUDManager.InPause; }

namespace {
// An unwired reference is ignored, so the button operations can run in scenes that lack some of
// these objects.
void show(eng::ObjectRef& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}
}  // namespace

void HUDManager::SetSom() {
    eng::Store& store = engine().store();
    auto& hud = shared().HUDManager;
    auto face = [&](const std::string& sprite) {
        if (auto* sr = Sound ? Sound->get<eng::SpriteRenderer>() : nullptr) sr->sprite = sprite;
    };
    // The shared flag and the stored key change together: the flag steers the music for now, the
    // key restores the choice at the next scene start. A value other than 0 or 1 leaves everything
    // as it is.
    if (hud.SoundOn == 1) {
        hud.SoundOn = 0;
        keys::SoundOn.set(store, 0);
        face(SSoundOff);
        if (auto* music = MusicSource()) music->pause();
    } else if (hud.SoundOn == 0) {
        hud.SoundOn = 1;
        keys::SoundOn.set(store, 1);
        face(SSoundOn);
        // Under a pop-up the music waits until it closes.
        if (!hud.InPause) PlayOnMusicSource(SceneMusic());
    }
}

void HUDManager::SetPause() {
    auto& hud = shared().HUDManager;
    eng::Engine& e = engine();
    // One operation serves both directions: InPause already true means the pop-up is closing. Its
    // instance is not destroyed here.
    if (hud.InPause) {
        hud.InPause = false;
        show(PausePlay, true);
        // The clip is assigned afresh, since the sound may have been turned on while paused, when
        // SetSom() starts no music.
        if (hud.SoundOn == 1) PlayOnMusicSource(InGameBackgroundMusic);
        return;
    }
    if (eng::GameObject* admob = e.find("AdMob"))
        if (auto* ads = admob->get<Admobe>()) ads->ShowInterstitialAd();
    hud.InPause = true;
    show(PausePlay, false);
    if (auto* music = MusicSource()) music->pause();
    if (auto* popUp = QuitPopup.get()) e.instantiate(*popUp, {0, 0, -16});
}

void HUDManager::SetQuit() {
    auto& hud = shared().HUDManager;
    eng::Engine& e = engine();
    // Works like SetPause(), but swaps the Back button, hides what lies under the pop-up and
    // returns to one of the two menu tracks.
    if (hud.InPause) {
        hud.InPause = false;
        show(Back, true);
        // Runs only on closing and brings back the objects that the opening call recorded.
        HideUnderQuitPopup(false);
        if (hud.SoundOn == 1) PlayOnMusicSource(e.activeScene() == scene::MainMenu ? "Intro" : "MenuLonge");
        return;
    }
    hud.InPause = true;
    show(Back, false);
    HideUnderQuitPopup(true);
    if (auto* music = MusicSource()) music->pause();
    if (auto* popUp = QuitPopup.get()) e.instantiate(*popUp, {0, 0, -16});
    if (eng::GameObject* admob = e.find("AdMob"))
        if (auto* ads = admob->get<Admobe>()) ads->ShowInterstitialAd();
}

void HUDManager::HideUnderQuitPopup(bool hide) {
    if (!hide) {
        for (eng::ObjectRef& o : hiddenUnderQuit_) show(o, true);
        // Emptied so that the next opening records afresh; old entries would bring back objects
        // that were already hidden by then.
        hiddenUnderQuit_.clear();
        return;
    }
    for (eng::ObjectRef& o : UnderQuitPopup)
        if (eng::GameObject* obj = o.get(); obj && obj->activeSelf()) {
            obj->setActive(false);
            hiddenUnderQuit_.push_back(o);
        }
}

void HUDManager::FullScreenActive() {
    show(HomeB, false);
    show(Sound, false);
}

// Turns both on whatever their state was before; nothing is remembered as it is for the quit
// pop-up.
void HUDManager::FullScreenDesactive() {
    show(HomeB, true);
    show(Sound, true);
}

void HUDManager::SetColisionBox() {
    bool& help = shared().GameEngine.ColisionBoxHelp;
    // help refers to the shared flag, so the key is worked out from its old value before the flip:
    // false stores 1, then becomes true and shows the mark.
    keys::ColisionBoxHelp.set(engine().store(), help ? 0 : 1);
    help = !help;
    show(ColliderMarked, help);
}

void HUDManager::SetAutoLock() {
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    // Either lock counts as locked, and this press then frees rotation by clearing all three keys.
    // BlockedAtLandScapeLeft is not tested, as it only tells which side a landscape lock holds.
    if (keys::BlockedAtPortrait.get(store) != 0 || keys::BlockedAtLandScape.get(store) != 0) {
        keys::BlockedAtLandScape.set(store, 0);
        keys::BlockedAtLandScapeLeft.set(store, 0);
        keys::BlockedAtPortrait.set(store, 0);
        show(AutoLockMarked, true);
        DataChange::AutoRotation(e);
        return;
    }
    switch (e.screen().orientation()) {
        case eng::Orientation::LandscapeLeft:
            DataChange::LockLandScapeLeft(e);
            // Landscape takes two keys: left stores 1 and 1, right stores 0 for the side and 1 for
            // the lock.
            keys::BlockedAtLandScapeLeft.set(store, 1);
            keys::BlockedAtLandScape.set(store, 1);
            keys::BlockedAtPortrait.set(store, 0);
            break;
        case eng::Orientation::LandscapeRight:
            DataChange::LockLandScapeRigth(e);
            keys::BlockedAtLandScapeLeft.set(store, 0);
            keys::BlockedAtLandScape.set(store, 1);
            keys::BlockedAtPortrait.set(store, 0);
            break;
        case eng::Orientation::Portrait:
            keys::BlockedAtPortrait.set(store, 1);
            keys::BlockedAtLandScape.set(store, 0);
            DataChange::LockPortraitView(e);
            break;
        default: break;
    }
    show(AutoLockMarked, false);
}

void HUDManager::SetNotification() {
    eng::Store& store = engine().store();
    // Anything but 1 counts as off, so the first press on such a value stores 1 and shows the
    // mark.
    const bool on = keys::Notification.get(store) == 1;
    keys::Notification.set(store, on ? 0 : 1);
    show(NotificationMarked, !on);
}
