#pragma once
#include <string>

#include "engine/Engine.h"
#include "state/Layers.h"

// Building blocks that several scenes share.
class GameEngine;
class HUDManager;
class oClick;

namespace kit {

// The touch layers, for scene data that names them as kit::.
using ::kLinkLayer;
using ::kMenuLayer;
using ::kNoticeLayer;
using ::kPlayAreaLayer;
using ::kPopUpLayer;
using ::kTapLayer;

struct Cameras {
    eng::GameObject* rig;              // the run camera's rig, moved to follow the player
    eng::Camera* world;                // the run camera
    eng::Camera* hud;                  // the HUD camera: draws the interface and turns touches into points
    eng::GameObject* shake = nullptr;  // between the rig and the run camera, when the scene shakes
};

enum class Shake { None, UnderRig };

// The two cameras every scene has: the run camera at z = -20 and the HUD camera on top of it. With a shake,
// the run camera hangs under "CameraShake" under the rig, so the shake's offset adds to the rig's follow.
Cameras cameras(eng::Engine& e, Shake shake = Shake::None);

// The run driver on its own object, wired to the cameras.
GameEngine& runDriver(eng::Engine& e, const Cameras& cams);

eng::GameObject& sprite(eng::Engine& e, std::string name, std::string spriteName, eng::Vec3 pos,
                        eng::View view = eng::View::Hud, eng::GameObject* parent = nullptr);
eng::GameObject& text(eng::Engine& e, std::string name, std::string text, eng::Vec3 pos, float size = 0.5f,
                      eng::GameObject* parent = nullptr);

// A touchable HUD button: sprite, box collider of `size` on `layer`, and the press feedback.
eng::GameObject& button(eng::Engine& e, std::string name, std::string spriteName, eng::Vec3 pos, int layer,
                        eng::Vec2 size, eng::GameObject* parent = nullptr);

// Names the scene music tracks as audio resources when the art has not, so the music source plays them
// (silently) and a headless run can tell what played.
void declareMusic(eng::Resources& r);

// Templates every menu scene offers. Their copies are named "X(Clone)".
eng::GameObject& loadingScreen(eng::Engine& e);  // "LoadingScreen", shown while the next scene loads
eng::GameObject& blackScreen(eng::Engine& e);    // "BlackScreen", the cover of a layout change
eng::GameObject& exitMenu(eng::Engine& e);       // "ExitMenu", the quit pop-up, with its "Certo" button
eng::GameObject& pausePopUp(eng::Engine& e);     // "Pause", the run's pause pop-up

// What sits where the back button goes: the home button "Home" of the menu screens, or the run's pause
// button "Pause".
enum class BackButton { Home, Pause };

// The screen manager on the object "HUDManager", with the scene's music source, the cameras, the cover
// template and the achievement pop-up template, and its standard furniture: "Sound", the back or pause
// button (also its `HomeB` for the home kind), the coin counter `LugarCoins` with the wallet texts
// `Moeda`/`Moeda1`/`VariacaoMoeda`/`VariacaoMoeda1`, and the quit or pause pop-up template.
HUDManager& screenManager(eng::Engine& e, const Cameras& cams, eng::GameObject& achievementPopUp, BackButton back);
// The same furniture for a screen manager made elsewhere (it must already carry the music source).
void furnish(eng::Engine& e, HUDManager& hud, const Cameras& cams, eng::GameObject& achievementPopUp, BackButton back);

// The touch dispatcher on the object "oClick", wired to the screen manager, the loading screen and the
// achievement pop-up template.
oClick& dispatcher(eng::Engine& e, HUDManager& hud, eng::GameObject& achievementPopUp);

// A whole menu scene's standing objects: cameras, run driver, achievement pop-up, screen manager with its
// furniture and the dispatcher.
struct MenuScene {
    Cameras cams;
    GameEngine* driver;
    eng::GameObject* popUp;
    HUDManager* hud;
    oClick* click;
};
MenuScene menuScene(eng::Engine& e, BackButton back = BackButton::Home);

// The title of a secondary screen, with its shadow copy as a child.
eng::GameObject& title(eng::Engine& e, const std::string& text, eng::Vec3 pos);

}  // namespace kit
