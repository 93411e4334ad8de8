// The run: the road, the player, the traffic and the run's HUD.
#include "AchievementPopUpKit.h"
#include "PlovrinCharacters.h"
#include "DailyBonusKit.h"
#include "SceneKit.h"
#include "Scenes.h"
#include "characters/CharacterResources.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "run/GameEngine.h"
#include "run/PlayerScript.h"
#include "shell/FadeOverPlayer.h"
#include "shell/HUDManager.h"
#include "shell/ReplayLabel.h"
#include "shell/oClick.h"
#include "run/RunGhost.h"
#include "run/RunTape.h"
#include "world/CarManagerScript.h"
#include "world/CarScript.h"
#include "state/Layers.h"

namespace {
using eng::Vec3;
using eng::View;


// One vehicle template: a body with its paint layer, on the vehicle layer, tagged by direction. Walking
// figures and arrows have no paint: their layer stays empty.
eng::GameObject& vehicleTemplate(eng::Engine& e, const std::string& name, const std::string& look, bool down,
                                 float length, eng::GameObject& fire, bool painted, bool kills = true) {
    eng::GameObject& t = e.createTemplate(name);
    t.setLayer(kVehicleLayer);
    t.setTag(down ? "CarDown" : "CarUp");
    auto& body = t.add<eng::SpriteRenderer>();
    body.sprite = look;
    body.flipY = down;
    if (kills) t.add<eng::BoxCollider>(eng::Vec2{0.8f, length - 0.3f});
    auto& car = t.add<CarScript>();
    car.DirectionDown = down;
    car.IterationHole = 0;
    car.CarOnFire = &fire;
    eng::GameObject& paint = e.create("Paint", &t);
    auto& paintSprite = paint.add<eng::SpriteRenderer>();
    const std::string paintOf = painted ? look + "Paint" : "";
    paintSprite.sprite = painted ? paintOf + "1" : "";
    paintSprite.sortingOrder = 1;
    car.CorCarro = &paintSprite;
    for (int i = 0; i < 7; ++i) car.CorCarroSprites[i] = painted ? paintOf + std::to_string(i + 1) : "";
    return t;
}

void addTraffic(eng::Engine& e, CarManagerScript& cars) {
    eng::GameObject& fire = e.createTemplate("CarOnFire");
    fire.add<eng::SpriteRenderer>().sprite = "CarOnFire";
    using M = CarManagerScript;
    for (int s = 0; s < M::SkinCount; ++s)
        for (int k = 0; k < M::KindCount; ++k)
            for (bool down : {false, true}) {
                auto skin = M::Skin(s);
                auto kind = M::Kind(k);
                std::string look = M::TemplateField(skin, kind, false);
                look.resize(look.size() - 2);  // the kind's sprite, whichever the direction
                eng::GameObject& t = vehicleTemplate(e, M::TemplateName(skin, kind, down), look, down,
                                                     kind >= M::Bus ? 3.2f : 1.6f, fire, true);
                t.get<CarScript>()->Carro = &t.add<eng::Animator>();
                t.get<eng::Animator>()->controller = e.resources().controller("VehicleBody");
                cars.Vehicles[M::VehicleIndex(skin, kind, down)] = &t;
            }

    struct Pair {
        const char* look;
        eng::ObjectRef* up;
        eng::ObjectRef* down;
        bool sheep;
    };
    const Pair pairs[] = {{"WhereSheep", &cars.WhereSheepUp, &cars.WhereSheepDown, true},
                          {"Sheep", &cars.SheepUp, &cars.SheepDown, true},
                          {"Asteroid", &cars.AsteroidUp, &cars.AsteroidDown, false},
                          {"Car16Bit", &cars.Car16BitUp, &cars.Car16BitDown, false}};
    for (const Pair& p : pairs)
        for (bool down : {false, true}) {
            eng::GameObject& t = vehicleTemplate(e, std::string(p.look) + (down ? "_Down" : "_Up"), p.look, down, 1.6f,
                                                 fire, !p.sheep);
            auto& a = t.add<eng::Animator>();
            a.controller = e.resources().controller(p.sheep ? "SheepTraffic" : "VehicleBody");
            if (!p.sheep) t.get<CarScript>()->Carro = &a;
            *(down ? p.down : p.up) = &t;
        }
    // The tutorial arrows drift along their lanes like traffic but harm no one.
    cars.Arrow_Up = &vehicleTemplate(e, "Arrow_Up", "Arrow", false, 1.6f, fire, false, false);
    cars.Arrow_Down = &vehicleTemplate(e, "Arrow_Down", "Arrow", true, 1.6f, fire, false, false);
}

void addPickups(eng::Engine& e, CarManagerScript& cars) {
    auto pickup = [&](const char* name, const char* look, int layer) -> eng::GameObject& {
        eng::GameObject& t = e.createTemplate(name);
        t.setLayer(layer);
        t.add<eng::SpriteRenderer>().sprite = look;
        t.add<eng::CircleCollider>(0.3f);
        return t;
    };
    cars.Moedas = &pickup("Moedas", "Coin", kCoinLayer);
    cars.DailyCoinsSegunda = &pickup("DailyCoinsSegunda", "FruitMonday", kFruitLayer);
    cars.DailyCoinsTerca = &pickup("DailyCoinsTerca", "FruitTuesday", kFruitLayer);
    cars.DailyCoinsQuarta = &pickup("DailyCoinsQuarta", "FruitWednesday", kFruitLayer);
    cars.DailyCoinsQuinta = &pickup("DailyCoinsQuinta", "FruitThursday", kFruitLayer);
    cars.DailyCoinsSexta = &pickup("DailyCoinsSexta", "FruitFriday", kFruitLayer);
    cars.DailyCoinsSabado = &pickup("DailyCoinsSabado", "FruitSaturday", kFruitLayer);
    cars.DailyCoinsDomingo = &pickup("DailyCoinsDomingo", "FruitSunday", kFruitLayer);
}

// The continue offer: a board that declines when touched, with the video button on it and, hanging under
// it, a "No thanks" that says so.
eng::GameObject& continuePopUp(eng::Engine& e) {
    constexpr eng::Vec2 kVideoAt{0, -1.4f}, kVideo{2.4f, 0.8f};
    constexpr float kHalfW = 3, kHalfH = 2;  // the board
    constexpr eng::Vec2 kNoAt{0, -2.55f}, kNo{2.7f, 0.7f};
    eng::GameObject& t = e.createTemplate("Continue");
    t.setLayer(kPopUpLayer);
    t.add<eng::SpriteRenderer>().sprite = "ContinueBoard";
    t.get<eng::SpriteRenderer>()->view = View::Hud;
    // The board's touch area is all of it round the video button, and the "No thanks" under it, in boxes
    // that leave the button's own box free: where two overlap the board, made first, would take the touch.
    auto box = [&](float x0, float x1, float y0, float y1) {
        t.add<eng::BoxCollider>(eng::Vec2{x1 - x0, y1 - y0}).offset = {(x0 + x1) / 2, (y0 + y1) / 2};
    };
    // The upper board first: it is the one box asked for as the pop-up's touch area.
    constexpr float kUpper = -0.6f;
    const float left = kVideoAt.x - kVideo.x / 2, right = kVideoAt.x + kVideo.x / 2;
    const float bottom = kVideoAt.y - kVideo.y / 2, top = kVideoAt.y + kVideo.y / 2;
    box(-kHalfW, kHalfW, kUpper, kHalfH);
    box(left, right, top, kUpper);
    box(-kHalfW, left, bottom, kUpper);
    box(right, kHalfW, bottom, kUpper);
    box(-kHalfW, kHalfW, -kHalfH, bottom);
    box(kNoAt.x - kNo.x / 2, kNoAt.x + kNo.x / 2, kNoAt.y - kNo.y / 2, -kHalfH);
    eng::GameObject& video = kit::sprite(e, "VideoResurect", "VideoResurect", {kVideoAt.x, kVideoAt.y, -0.1f},
                                         View::Hud, &t);
    video.setLayer(kPopUpLayer);
    video.add<eng::BoxCollider>(kVideo);
    kit::text(e, "ContinueText", "Continue?", {0, 1, -0.1f}, 0.6f, &t);
    // Only a look: its touch is the board's.
    eng::GameObject& no = kit::sprite(e, "NoThanks", "AchievementBoard", {kNoAt.x, kNoAt.y, -0.05f}, View::Hud, &t);
    no.setLocalScale({kNo.x / 6, kNo.y / 1.4f, 1});
    kit::text(e, "NoThanksText", "No thanks", {kNoAt.x, kNoAt.y, -0.1f}, 0.42f, &t);
    return t;
}

HUDManager& addHud(eng::Engine& e) {
    eng::GameObject& obj = e.create("HUDManager");
    auto& hud = obj.add<HUDManager>();
    auto& music = obj.add<eng::AudioSource>();
    music.isMusic = true;
    music.loop = true;
    // The run tutorial: road taps wait until the character button is touched, so it says so. Its board sits
    // right of the pop-up's place, clear of the figure waiting at the start line, so it stays on the narrow
    // portrait screen, and is wide enough there for its lines at the least size a narrow window draws.
    eng::GameObject& tutorial = e.createTemplate("TutorialPlovrin");
    eng::GameObject& board = kit::sprite(e, "TutorialPlovrinBoard", "TutorialPlovrin", {2.65f, 0, 0}, View::Hud,
                                         &tutorial);
    constexpr eng::Color kInk{70, 45, 20, 255};
    auto words = [&](const char* name, const char* value, float y, float size) {
        eng::TextMesh* t = kit::text(e, name, value, {0, y, -0.1f}, size, &board).get<eng::TextMesh>();
        t->color = kInk;
        t->maxWidth = 5.0f;
    };
    words("TutorialPlovrinTitle", "PICK A CHARACTER", 0.5f, 0.42f);
    words("TutorialPlovrinText", "Touch the sheep button\nto choose who runs", -0.3f, 0.34f);
    hud.TutorialPlovrin = &tutorial;
    return hud;
}

// The score hangs under the fruit board, so it follows the board in either layout and never hides under it.
void addScore(eng::Engine& e, HUDManager& hud, eng::GameObject& board) {
    hud.PontosA = kit::text(e, "PontosA", "0", {0, -1.35f, 0}, 0.8f, &board).get<eng::TextMesh>();
    // The outline rides under the score, so the two fade as one; black and set off as far as the big digits
    // need to stand out on the white of the snow road.
    eng::GameObject& outline = kit::text(e, "PontosP1", "0", {0.07f, -0.07f, 0.1f}, 0.8f, &hud.PontosA->gameObject());
    outline.get<eng::TextMesh>()->color = {0, 0, 0, 255};
    hud.PontosP1 = outline.get<eng::TextMesh>();
}

// The boards, buttons and hint that hang over the lanes fade while the figure walks under them.
void fadeOverPlayer(eng::Engine& e, HUDManager& hud, eng::GameObject& player, eng::GameObject& charButton,
                    eng::GameObject& hint) {
    auto fade = [&](eng::GameObject* obj, eng::Vec2 size, eng::Vec2 offset = {}) {
        if (!obj) return;
        auto& f = obj->add<FadeOverPlayer>();
        f.Player = &player;
        f.Size = size;
        f.Offset = offset;
    };
    auto spriteSize = [&](eng::GameObject* obj) {
        const auto* s = obj ? obj->get<eng::SpriteRenderer>() : nullptr;
        const eng::SpriteInfo* info = s ? e.resources().sprite(s->sprite) : nullptr;
        return info ? info->size : eng::Vec2{1.2f, 1.2f};
    };
    eng::GameObject* board = hud.PlacaFrutas.get();
    // The board with its title over it; the score under it fades by its own measure.
    const eng::Vec2 boardSize = spriteSize(board);
    fade(board, {boardSize.x, boardSize.y + 0.5f}, {0, 0.25f});
    fade(&hud.PontosA->gameObject(), {2.4f, 1.0f}, {0.02f, -0.02f});
    // The coin icon with its count and the change under it, right of the icon.
    fade(hud.LugarCoins.get(), {2.4f, 1.4f}, {0.75f, -0.2f});
    fade(&charButton, spriteSize(&charButton));
    fade(hud.Sound.get(), spriteSize(hud.Sound.get()));
    fade(hud.PausePlay.get(), spriteSize(hud.PausePlay.get()));
    fade(&hint, {2.8f, 0.7f});
}
}  // namespace

void buildPlovrin(eng::Engine& e) {
    AddMissingCharacterResources(e.resources());
    // Rig, then shake, then camera: the rig follows the player and the shake's offset shows on top of it;
    // traffic left 10.5 behind the shake is removed.
    kit::Cameras cams = kit::cameras(e, kit::Shake::UnderRig);
    eng::GameObject& cameraShake = *cams.shake;
    eng::GameObject& popUp = kit::achievementPopUp(e);

    HUDManager& hud = addHud(e);
    hud.AchievementPopUp = &popUp;
    // The sound and pause buttons, the coin counter, the pause pop-up and the dispatcher's wiring.
    kit::furnish(e, hud, cams, popUp, kit::BackButton::Pause);
    kit::dispatcher(e, hud, popUp);
    // Right after the dispatcher: what the tape plays back lands where a touch's effects would.
    e.create(std::string(RunTape::kTypeName)).add<RunTape>();
    hud.PlacaFrutas = &kit::dailyFruitBoard(e, hud);
    addScore(e, hud, *hud.PlacaFrutas.get());
    // Under the score, riding with its board in either layout: a replay says it is one.
    eng::GameObject& replay = kit::text(e, "ReplayLabel", "Replay", {0, -2.0f, 0}, 0.55f, hud.PlacaFrutas.get());
    replay.get<eng::TextMesh>()->color = {255, 214, 90, 255};
    kit::text(e, "ReplayLabel1", "Replay", {0.04f, -0.04f, 0.1f}, 0.55f, &replay).get<eng::TextMesh>()->color = {40, 40,
                                                                                                                 40,
                                                                                                                 255};
    // On a dark plate of its own, so it reads over any road.
    kit::sprite(e, "ReplayPlate", "AchievementBoard", {0, 0.02f, 0.2f}, View::Hud, &replay)
        .setLocalScale({0.42f, 0.5f, 1});
    replay.add<ReplayLabel>();
    // The run being watched can go to a friend from here, as the game over's run does.
    kit::button(e, "ShareReplay", "Share", {1.9f, 0.02f, 0}, kMenuLayer, {0.9f, 0.9f}, &replay)
        .setLocalScale({0.7f, 0.7f, 1});

    // The road's tap area covers the screen in either orientation, in HUD space.
    eng::GameObject& tap = e.create("TapArea");
    tap.setLayer(kTapLayer);
    tap.add<eng::BoxCollider>(eng::Vec2{20, 20});

    // The character button rides with the coin counter, which keeps it on screen when the device turns; its
    // touch area ends inside the narrow portrait screen.
    eng::GameObject& coins = *hud.LugarCoins.get();
    eng::GameObject& charButton = kit::sprite(e, "CharacterButton", "CharacterButton",
                                              Vec3{6.2f, -3.8f, -1} - coins.position(), View::Hud, &coins);
    charButton.setLayer(kMachineLayer);
    charButton.add<eng::BoxCollider>(eng::Vec2{1.4f, 1.4f});
    eng::GameObject& arrow = kit::sprite(e, "TutorialPlovrinSeta", "TutorialArrow", {-1.2f, 0, -0.1f}, View::Hud,
                                         &charButton);
    arrow.setActive(false);
    hud.TutorialPlovrinSeta = &arrow;

    eng::GameObject& youLose = e.createTemplate("YOULOSE");
    youLose.add<eng::SpriteRenderer>().sprite = "YouLose";

    eng::GameObject& player = e.create("PLAYER");
    player.setPosition({-4, 0, -1});
    player.add<eng::SpriteRenderer>().sprite = "SheepRight";
    auto& body = player.add<eng::CircleCollider>(0.3f);
    body.detectsContacts = true;
    body.contactLayers = (1u << kVehicleLayer) | (1u << kFruitLayer) | (1u << kCoinLayer);
    player.add<eng::AudioSource>();
    player.add<eng::Animator>().controller = e.resources().controller("PlayerSheep");
    auto& ps = player.add<PlayerScript>();
    ps.AchievementPopUp = &popUp;
    ps.Continue = &continuePopUp(e);
    ps.CharSelectButton = &charButton;
    ps.YOULOSE = &youLose;
    ps.Death = "Death";
    ps.CatchFruits = "CatchFruits";
    ps.CatchCoins = "CatchCoins";
    addCharacterRunData(e, ps, cameraShake);
    ps.SheepWalking = ps.NormalSheepShout;

    // The run being raced on a shared road hops alongside; it has no collider, so nothing meets it.
    eng::GameObject& ghost = kit::sprite(e, "RaceGhost", "SheepRight", {-4, 0, -0.95f}, View::World);
    auto& racer = ghost.add<RunGhost>();
    racer.Figure = ghost.get<eng::SpriteRenderer>();
    eng::GameObject& ghostName = kit::text(e, "RaceGhostName", "", {0, 0.75f, 0}, 0.22f, &ghost);
    ghostName.get<eng::TextMesh>()->view = View::World;
    racer.Label = ghostName.get<eng::TextMesh>();

    GameEngine& driver = kit::runDriver(e, cams);
    driver.Player = &player;
    eng::GameObject& boxHelp = kit::sprite(e, "ColisionBoxHelp", "ColisionBoxHelp", {0, 0, 5}, View::World);
    boxHelp.setActive(false);
    driver.TheGameColisionBoxHelp = &boxHelp;

    eng::GameObject& spawner = e.create("CarManager");
    auto& cars = spawner.add<CarManagerScript>();
    addTraffic(e, cars);
    addPickups(e, cars);
    // Held by the frame, not the road, so the scrolling road never carries it off; a lane right of the start
    // lane, where the narrow portrait screen shows it whole too.
    eng::GameObject& hint = kit::text(e, "text1", "Tap to hop", {-1.8f, -2, -1}, 0.5f);
    // Its dark copy under it, so it reads over the lane arrows; a child, so it goes when the hint does.
    kit::text(e, "text11", "Tap to hop", {0.04f, -0.04f, 0.1f}, 0.5f, &hint).get<eng::TextMesh>()->color = {0, 0, 0,
                                                                                                            255};
    cars.text1 = &hint;
    addSceneries(e, *cams.rig);
    fadeOverPlayer(e, hud, player, charButton, hint);
}
