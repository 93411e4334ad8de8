// The screen manager's two layouts: which object sits where in portrait and in landscape, per scene, and the
// watch that switches between them when the device turns.
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "shell/HUDManager.h"
#include "state/SceneNames.h"

namespace {

// A set of scenes, as bits over the scene catalogue.
using Scenes = unsigned;

// Each scene's bit is its index in scene::All, so names at indices 2 and 5 give 4 | 32 = 36. A
// name not in the catalogue adds no bit and raises no error, and the catalogue must not outgrow
// the bits of an unsigned.
constexpr Scenes in(std::initializer_list<std::string_view> names) {
    Scenes bits = 0;
    for (std::string_view n : names)
        for (size_t i = 0; i < scene::All.size(); ++i)
            if (scene::All[i] == n) bits |= 1u << i;
    return bits;
}

// The same numbering as in(), for a name known only at run time. An unlisted scene gives 0, which
// matches no row, so nothing is moved there.
Scenes bitOf(std::string_view name) {
    for (size_t i = 0; i < scene::All.size(); ++i)
        if (scene::All[i] == name) return 1u << i;
    return 0;
}

constexpr Scenes kMenus = in({scene::MainMenu, scene::GameOver, scene::LeaderBoard, scene::Options, scene::Credits,
                              scene::Trofeus, scene::Multiplayer});
// These two scenes place PausePlay where the menus place Back. The two sets share no scene, so the
// buttons never compete for the spot.
constexpr Scenes kPaused = in({scene::Run, scene::CharSelection});
constexpr Scenes kLaidOut = kMenus | kPaused;

struct XY {
    float x, y;
};

// One row of the layout table. The member pointers are resolved against the running HUDManager
// when the layout is applied, so one constant table can follow objects and x values that change
// later.
struct Placement {
    Scenes scenes;
    eng::ObjectRef HUDManager::*object;
    XY portrait;
    std::optional<XY> landscape;     // none: the object keeps its place in landscape
    float HUDManager::*x = nullptr;  // x taken from this field in both modes
    bool local = false;              // placed by local position
};

// An object may have several rows, as TituloTxt and PlacaPlay do, but their scene sets do not
// overlap; if they did, the later row would win. The array size has to follow the row count: too
// many rows fail to compile, and a missing one becomes an empty row with no scenes, which is
// skipped.
const std::array<Placement, 23> kLayout{{
    {kLaidOut, &HUDManager::Sound, {-4, 8}, XY{-5.8f, 4}},
    {kLaidOut, &HUDManager::LugarCoins, {3, 7.8f}, XY{5, 4}},
    {kMenus, &HUDManager::Back, {-2.2f, 8}, XY{-4, 4}},
    {kPaused, &HUDManager::PausePlay, {-2.2f, 8}, XY{-4, 4}},
    {in({scene::MainMenu}), &HUDManager::PlacaPlovrin, {0, 5}, XY{0, 3}},
    {in({scene::MainMenu}), &HUDManager::PlacaPlay, {0, 1}, XY{0, 0}},
    {in({scene::MainMenu}), &HUDManager::PlacaMultiPlay, {0, -1.5f}, XY{0, -2.2f}},
    {in({scene::MainMenu}), &HUDManager::DanceSheep, {2, -7}, XY{5, -3}},
    {in({scene::Run}), &HUDManager::PlacaFrutas, {0, 6}, XY{0, 4}},
    {in({scene::GameOver}), &HUDManager::PlacaPlay, {0, -3.5f}, XY{0, -2.9f}},
    {in({scene::GameOver}), &HUDManager::BotaoMaquinaPersonagens, {0, -5}, XY{0, -4.24f}, &HUDManager::MaquinaX},
    {in({scene::GameOver}), &HUDManager::PublicidadeB, {0, -5}, XY{0, -4.24f}, &HUDManager::PublicidadeX},
    {in({scene::LeaderBoard, scene::Trofeus}), &HUDManager::TituloTxt, {0, 6.3f}, XY{0, 4.2f}},
    {in({scene::LeaderBoard}), &HUDManager::LeaderBoardFacebookFrame, {0, 0}, XY{0, -0.3f}, nullptr, true},
    {in({scene::Options, scene::Credits}), &HUDManager::TituloTxt, {0, 6.3f}, XY{0, 3.85f}},
    {in({scene::Multiplayer}), &HUDManager::TituloTxt, {0, 6.3f}, std::nullopt},
    {in({scene::Options}), &HUDManager::NamePlace, {0, 4.4f}, XY{0, 2.45f}},
    {in({scene::Options}), &HUDManager::SocialPlace, {0, 2.2f}, XY{0, 0.8f}},
    {in({scene::Options}), &HUDManager::PreferencePlace, {0, -2.2f}, XY{0, -1.95f}},
    {in({scene::Options}), &HUDManager::CreditsBoton, {1.5f, -6.3f}, XY{1.5f, -4.28f}},
    // In portrait the buttons and the board share the narrow width with a margin either side, as the sound
    // button keeps from the edge.
    {in({scene::Credits}), &HUDManager::ImagemCreditos, {1.8f, -0.4f}, XY{2.7f, -0.4f}},
    {in({scene::Credits}), &HUDManager::BotaoWeb, {-3.1f, 1.4f}, XY{-4, 1.4f}},
    {in({scene::Credits}), &HUDManager::BotaoEstrela, {-3.1f, -1.4f}, XY{-4, -1.4f}},
}};

// Camera sizes for the two modes. The table's positions are chosen to suit them, such as the sound
// button at y 8 under 8.9 and at y 4 under 5.0, so change them together.
constexpr float kPortraitSize = 8.9f;
constexpr float kLandscapeSize = 5.0f;

}  // namespace

void HUDManager::describeLayout(eng::FieldVisitor& v) {
    v.ref("MovCamera", MovCamera);
    v.ref("HUDCamera", HUDCamera);
    v.field("InLandscapeMode", InLandscapeMode);
    v.field("ChangingMode", ChangingMode);
    v.ref("BlackScreen", BlackScreen);
    v.ref("ToEraseBlackScreen", ToEraseBlackScreen);
    v.ref("Sound", Sound);
    v.sprite("SSoundOn", SSoundOn);
    v.sprite("SSoundOff", SSoundOff);
    v.ref("Back", Back);
    v.ref("PausePlay", PausePlay);
    v.ref("HomeB", HomeB);
    v.ref("QuitPopup", QuitPopup);
    v.ref("LugarCoins", LugarCoins);
    v.ref("PlacaPlovrin", PlacaPlovrin);
    v.ref("PlacaMultiPlay", PlacaMultiPlay);
    v.ref("DanceSheep", DanceSheep);
    v.ref("PlacaFrutas", PlacaFrutas);
    v.ref("TituloTxt", TituloTxt);
    v.ref("NamePlace", NamePlace);
    v.ref("SocialPlace", SocialPlace);
    v.ref("PreferencePlace", PreferencePlace);
    v.ref("CreditsBoton", CreditsBoton);
    v.ref("ImagemCreditos", ImagemCreditos);
    v.ref("BotaoWeb", BotaoWeb);
    v.ref("BotaoEstrela", BotaoEstrela);
    v.ref("LeaderBoardFacebookFrame", LeaderBoardFacebookFrame);
    v.ref("ColliderMarked", ColliderMarked);
    v.ref("AutoLockMarked", AutoLockMarked);
    v.ref("NotificationMarked", NotificationMarked);
    v.field("MaquinaDasPersonagensActiva", MaquinaDasPersonagensActiva);
}

void HUDManager::OrientationWatch() {
    if (engine().activeScene() == scene::Splash) return;
    const eng::Orientation o = engine().screen().orientation();
    // Left and right share one layout, so turning from one to the other changes nothing. An
    // orientation that is neither of these nor portrait keeps the current mode.
    const bool landscape = o == eng::Orientation::LandscapeLeft || o == eng::Orientation::LandscapeRight;
    if (InLandscapeMode && o == eng::Orientation::Portrait) ChangeMode(false);
    else if (!InLandscapeMode && landscape) ChangeMode(true);
    // ChangeMode() has just set the flag, so a turn is finished in the same frame it is noticed.
    if (ChangingMode) FinishModeChange(false);
}

void HUDManager::ChangeMode(bool landscape) {
    eng::Engine& e = engine();
    // Set before FinishModeChange(), as ApplyLayout() picks each row's column from it.
    InLandscapeMode = landscape;
    ChangingMode = true;
    // The instance is kept so that FinishModeChange() can destroy it; without a template the
    // change goes on uncovered.
    if (auto* cover = BlackScreen.get()) ToEraseBlackScreen = &e.instantiate(*cover, {0, 0, -19});
    const float size = landscape ? kLandscapeSize : kPortraitSize;
    if (auto* cam = HUDCamera.get()) cam->orthographicSize = size;
    // Only the run resizes the moving camera as well; elsewhere it keeps its size.
    if (e.activeScene() == scene::Run)
        if (auto* cam = MovCamera.get()) cam->orthographicSize = size;
}

void HUDManager::FinishModeChange(bool atSceneStart) {
    ChangingMode = false;
    // The multiplayer screen is only laid out as it opens; turning it later moves nothing.
    if (atSceneStart || engine().activeScene() != scene::Multiplayer) {
        // Has to come before ApplyLayout(): the machine and ad rows read MaquinaX and
        // PublicidadeX, and values set afterwards would not reach the buttons until the next
        // layout.
        if (engine().activeScene() == scene::GameOver) SetMaquinaAndPub();
        ApplyLayout();
    }
    // Outside the condition, so the cover goes away even when the multiplayer screen is left as it
    // was.
    if (auto* cover = ToEraseBlackScreen.get()) engine().destroy(*cover);
}

void HUDManager::ApplyLayout() {
    const Scenes here = bitOf(engine().activeScene());
    for (const Placement& p : kLayout) {
        if (!(p.scenes & here)) continue;
        eng::GameObject* obj = (this->*p.object).get();
        if (!obj) continue;
        // Only landscape can be without a position: the multiplayer title then stays where it is,
        // while portrait always moves it to y 6.3.
        std::optional<XY> at = InLandscapeMode ? p.landscape : std::optional<XY>(p.portrait);
        if (!at) continue;
        // Replaces the table's x in both modes: with MaquinaX at -2 the machine button goes to
        // (-2, -5) in portrait and (-2, -4.24) in landscape.
        if (p.x) at->x = this->*p.x;
        // The depth is read in the same space it is written back in; mixing local and world would
        // shift the object by its parent's depth. Keeping z preserves the drawing order the scene
        // set up.
        const eng::Vec3 old = p.local ? obj->localPosition() : obj->position();
        const eng::Vec3 to{at->x, at->y, old.z};
        if (p.local) obj->setLocalPosition(to);
        else obj->setPosition(to);
    }
}
