/*
 * Builds the objects that scenes share, from single sprites, texts and buttons up to cameras,
 * pop-ups and the furnished HUD. The small builders return the object they made, so callers can
 * adjust it or hang children on it, while furnish and dispatcher store theirs in the fields of
 * HUDManager and oClick. A menu gets everything through menuScene. The run scene calls the same
 * pieces itself because it needs a shaking camera and its own HUDManager, and it must call furnish
 * before it reads fields such as LugarCoins.
 */
#include "SceneKit.h"

#include "AchievementPopUpKit.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "run/GameEngine.h"
#include "shell/ChangeBack.h"
#include "shell/HUDManager.h"
#include "shell/oClick.h"

namespace kit {

namespace {
constexpr eng::Color kShadow{0, 0, 0, 255};
// The positive z puts a shadow just behind its text, since the cameras look from z = -20 and
// smaller z is nearer to them.
constexpr eng::Vec3 kShadowOffset{0.04f, -0.04f, 0.01f};

// A text and its shadow copy (named with a trailing "1"), both children of `parent`.
std::pair<eng::TextMesh*, eng::TextMesh*> shadowed(eng::Engine& e, const std::string& name, eng::Vec3 pos, float size,
                                                   eng::GameObject* parent) {
    // Both texts start empty and are siblings, so whoever writes a value must write it to the two
    // of them.
    eng::GameObject& back = text(e, name + "1", "", pos + kShadowOffset, size, parent);
    auto* b = back.get<eng::TextMesh>();
    b->color = kShadow;
    b->sortingOrder = 1;
    eng::GameObject& front = text(e, name, "", pos, size, parent);
    auto* f = front.get<eng::TextMesh>();
    f->sortingOrder = 2;
    // The front text comes first; furnish unpacks the pair in this order.
    return {f, b};
}

// A full-screen board that covers both layouts.
eng::GameObject& cover(eng::Engine& e, const std::string& name, const std::string& spriteName) {
    eng::GameObject& t = e.createTemplate(name);
    auto& sr = t.add<eng::SpriteRenderer>();
    sr.sprite = spriteName;
    sr.view = eng::View::Hud;
    sr.color = {0, 0, 0, 255};
    t.setLocalScale({40, 40, 1});
    return t;
}
}  // namespace

// With Shake::UnderRig the chain is rig, shaker, camera, so a shake offset adds to the rig's
// position instead of fighting with it. Otherwise the camera sits on the rig itself. In both cases
// moving the rig moves the view.
Cameras cameras(eng::Engine& e, Shake shake) {
    eng::GameObject& rig = e.create("MovCamera");
    rig.setPosition({0, 0, -20});
    eng::GameObject* shaker = shake == Shake::UnderRig ? &e.create("CameraShake", &rig) : nullptr;
    eng::GameObject& eye = shaker ? e.create("RunCamera", shaker) : rig;
    auto& world = eye.add<eng::Camera>();
    world.view = eng::View::World;
    world.orthographicSize = 5;
    world.clears = true;
    world.background = {86, 170, 92, 255};

    eng::GameObject& hudObj = e.create("HUDCamera");
    hudObj.setPosition({0, 0, -20});
    auto& hud = hudObj.add<eng::Camera>();
    hud.view = eng::View::Hud;
    hud.orthographicSize = 5;
    hud.isMain = true;
    hud.depth = 1;
    // The shaker is null unless Shake::UnderRig was asked for, so only callers that asked for it
    // may dereference it.
    return {&rig, &world, &hud, shaker};
}

::GameEngine& runDriver(eng::Engine& e, const Cameras& cams) {
    // Only the cameras are wired here. The run scene sets Player and TheGameColisionBoxHelp on the
    // returned driver afterwards.
    auto& driver = e.create("GameEngine").add<::GameEngine>();
    driver.TransformMovCamera = cams.rig;
    driver.MovCamera = cams.world;
    driver.HUDCamera = cams.hud;
    return driver;
}

eng::GameObject& sprite(eng::Engine& e, std::string name, std::string spriteName, eng::Vec3 pos, eng::View view,
                        eng::GameObject* parent) {
    eng::GameObject& o = e.create(std::move(name), parent);
    // The position is local: relative to the parent when there is one, otherwise to the world.
    o.setLocalPosition(pos);
    auto& sr = o.add<eng::SpriteRenderer>();
    sr.sprite = std::move(spriteName);
    sr.view = view;
    return o;
}

eng::GameObject& text(eng::Engine& e, std::string name, std::string value, eng::Vec3 pos, float size,
                      eng::GameObject* parent) {
    eng::GameObject& o = e.create(std::move(name), parent);
    o.setLocalPosition(pos);
    auto& t = o.add<eng::TextMesh>();
    t.text = std::move(value);
    t.characterSize = size;
    return o;
}

eng::GameObject& button(eng::Engine& e, std::string name, std::string spriteName, eng::Vec3 pos, int layer,
                        eng::Vec2 size, eng::GameObject* parent) {
    // The sprite name is copied, not moved, because both faces below are still derived from it:
    // "HomeB" gives the pressed face "HomeBPressed".
    eng::GameObject& b = sprite(e, std::move(name), spriteName, pos, eng::View::Hud, parent);
    b.setLayer(layer);
    // The touch area is the caller's size, whatever the picture measures; the options rows use
    // this to take touches across a whole line from one small box.
    b.add<eng::BoxCollider>(size);
    auto& press = b.add<ChangeBack>();
    press.BackBotao = b.get<eng::SpriteRenderer>();
    press.BotaoUnpress = spriteName;
    press.BotaoPress = spriteName + "Pressed";
    return b;
}

void declareMusic(eng::Resources& r) {
    for (const char* track : {"Intro", "MenuLonge", "Background"})
        if (!r.audioClip(track)) r.addAudioClip({track, 0});
}

eng::GameObject& loadingScreen(eng::Engine& e) {
    eng::GameObject& t = e.createTemplate("LoadingScreen");
    auto& back = t.add<eng::SpriteRenderer>();
    back.sprite = "LoadingBack";
    back.view = eng::View::Hud;
    back.sortingOrder = 10;
    t.setLocalScale({40, 40, 1});
    eng::GameObject& sheep = sprite(e, "LoadingSheep", "LoadingSheep", {0, 0, -0.1f}, eng::View::Hud, &t);
    // Undoes the parent's scale, 40 * 1/40 = 1, so the sheep keeps its own size on the stretched
    // backdrop.
    sheep.setLocalScale({1.0f / 40, 1.0f / 40, 1});
    return t;
}

// What "Share" says it did, over everything else, with a shadow to read on any backdrop.
eng::GameObject& shareNotice(eng::Engine& e) {
    eng::GameObject& t = e.createTemplate("ShareNotice");
    auto& line = t.add<eng::TextMesh>();
    line.characterSize = 0.5f;
    // Orders 12 and 11 lie above the loading screen's 10, with the line over its shadow.
    line.sortingOrder = 12;
    eng::GameObject& shadow = text(e, "ShareNotice1", "", kShadowOffset, 0.5f, &t);
    shadow.get<eng::TextMesh>()->color = kShadow;
    shadow.get<eng::TextMesh>()->sortingOrder = 11;
    return t;
}

eng::GameObject& blackScreen(eng::Engine& e) { return cover(e, "BlackScreen", "RotationCover"); }

eng::GameObject& exitMenu(eng::Engine& e) {
    eng::GameObject& t = e.createTemplate("ExitMenu");
    t.setLayer(kPopUpLayer);
    t.add<eng::SpriteRenderer>().sprite = "QuitBoard";
    t.get<eng::SpriteRenderer>()->view = eng::View::Hud;
    // The board's own touch area (which closes it) stops above the buttons, so "Certo" is the button's.
    t.add<eng::BoxCollider>(eng::Vec2{6, 2.4f}).offset = {0, 0.8f};
    // The board carries no title of its own: this line is its title.
    text(e, "ExitText", "Leave the game?", {0, 0.9f, -0.1f}, 0.6f, &t).get<eng::TextMesh>()->maxWidth = 4.4f;
    // Its box spans y from -1.8 to -0.6, while the board's box ends at 0.8 - 1.2 = -0.4, so the
    // two never compete for a touch.
    button(e, "Certo", "Certo", {-1.2f, -1.2f, -0.1f}, kPopUpLayer, {1.6f, 1.2f}, &t);
    // The other button is part of the board's touch area: it only closes the pop-up.
    sprite(e, "Errado", "Errado", {1.2f, -1.2f, -0.1f}, eng::View::Hud, &t);
    // Covers exactly the place of the "Errado" picture, x from 0.4 to 2.0, and stays clear of
    // "Certo", which ends at x = -0.4. Move the picture and this offset together.
    t.add<eng::BoxCollider>(eng::Vec2{1.6f, 1.2f}).offset = {1.2f, -1.2f};
    return t;
}

eng::GameObject& pausePopUp(eng::Engine& e) {
    eng::GameObject& t = e.createTemplate("Pause");
    t.setLayer(kPopUpLayer);
    t.add<eng::SpriteRenderer>().sprite = "PauseBoard";
    t.get<eng::SpriteRenderer>()->view = eng::View::Hud;
    t.add<eng::BoxCollider>(eng::Vec2{6, 4});
    text(e, "PauseText", "Paused", {0, 0.9f, -0.1f}, 0.7f, &t).get<eng::TextMesh>()->maxWidth = 4.4f;
    // Just a picture without a collider: a touch on it lands on the board's box, which covers the
    // whole pop-up.
    sprite(e, "Resume", "Resume", {0, -0.8f, -0.1f}, eng::View::Hud, &t);
    return t;
}

HUDManager& screenManager(eng::Engine& e, const Cameras& cams, eng::GameObject& achievementPopUp, BackButton back) {
    eng::GameObject& obj = e.create("HUDManager");
    auto& hud = obj.add<HUDManager>();
    auto& music = obj.add<eng::AudioSource>();
    music.isMusic = true;
    music.loop = true;
    // Comes after the HUDManager exists, since furnish only fills in one it is given; the run
    // scene passes its own in the same way.
    furnish(e, hud, cams, achievementPopUp, back);
    return hud;
}

// Depending on `back`, either Back and HomeB or PausePlay is set and the other stays untouched, so
// code shared by both kinds of scene must allow for an empty reference. QuitPopup is set in both
// cases, to the exit menu or the pause board.
void furnish(eng::Engine& e, HUDManager& hud, const Cameras& cams, eng::GameObject& achievementPopUp, BackButton back) {
    declareMusic(e.resources());
    hud.MovCamera = cams.world;
    hud.HUDCamera = cams.hud;
    hud.AchievementPopUp = &achievementPopUp;
    hud.BlackScreen = &blackScreen(e);

    // The sound button's face tells the switch, so its press shows on an overlay instead.
    eng::GameObject& sound = button(e, "Sound", hud.SSoundOn, {-5.8f, 4, -1}, kMenuLayer, {1.2f, 1.2f});
    eng::GameObject& overlay = sprite(e, "SoundPress", "", {0, 0, -0.01f}, eng::View::Hud, &sound);
    // button() aimed the press at the sound sprite itself, with SSoundOn as its released face.
    // Unless all three fields are redirected to the overlay, a release could bring that face back
    // while the sound is off.
    auto& press = *sound.get<ChangeBack>();
    press.BackBotao = overlay.get<eng::SpriteRenderer>();
    press.BotaoPress = "Pressed";
    press.BotaoUnpress = "";
    hud.Sound = &sound;
    if (back == BackButton::Home) {
        eng::GameObject& home = button(e, "Home", "HomeB", {-4, 4, -1}, kMenuLayer, {1.2f, 1.2f});
        hud.Back = &home;
        hud.HomeB = &home;
        hud.QuitPopup = &exitMenu(e);
    } else {
        hud.PausePlay = &button(e, "Pause", "PausePlay", {-4, 4, -1}, kMenuLayer, {1.2f, 1.2f});
        hud.QuitPopup = &pausePopUp(e);
    }

    // The texts are named apart from the machine's coin "Moeda", which scripts reach by name. They start just
    // right of the icon and grow away from it; in portrait the icon sits 2 from the screen's edge, so a count
    // of five digits or more is drawn smaller to keep a margin of a third of a unit from it.
    eng::GameObject& coins = sprite(e, "LugarCoins", "CoinIcon", {5, 4, -1});
    // In portrait these leave 2 - 0.38 - 1.3 = 0.32 units to the screen's edge. Raising either one
    // eats into that margin.
    constexpr float kTextX = 0.38f, kWidest = 1.3f;
    auto [moeda, moeda1] = shadowed(e, "MoedaTexto", {kTextX, 0, -0.1f}, 0.5f, &coins);
    auto [variation, variation1] = shadowed(e, "VariacaoMoedaTexto", {kTextX, -0.6f, -0.1f}, 0.4f, &coins);
    // The shadows get the same anchor and width limit as their texts, so a long count shrinks both
    // alike and they stay aligned.
    for (eng::TextMesh* t : {moeda, moeda1, variation, variation1}) {
        t->anchor = eng::TextAnchor::Left;
        t->maxWidth = kWidest;
    }
    hud.Moeda = moeda;
    hud.Moeda1 = moeda1;
    hud.VariacaoMoeda = variation;
    hud.VariacaoMoeda1 = variation1;
    hud.LugarCoins = &coins;
}

oClick& dispatcher(eng::Engine& e, HUDManager& hud, eng::GameObject& achievementPopUp) {
    auto& click = e.create("oClick").add<oClick>();
    click.TheGameHUDManager = &hud;
    click.LoadingScreen = &loadingScreen(e);
    click.ShareNotice = &shareNotice(e);
    // This should be the same pop-up object that the HUDManager holds; both scene builders pass
    // one object to the two.
    click.AchievementPopUp = &achievementPopUp;
    return click;
}

MenuScene menuScene(eng::Engine& e, BackButton back) {
    // The order follows the dependencies: the driver and the HUD need the cameras, the HUD needs
    // the pop-up, and the dispatcher needs the finished HUD.
    Cameras cams = cameras(e);
    ::GameEngine& driver = runDriver(e, cams);
    eng::GameObject& popUp = achievementPopUp(e);
    HUDManager& hud = screenManager(e, cams, popUp, back);
    oClick& click = dispatcher(e, hud, popUp);
    return {cams, &driver, &popUp, &hud, &click};
}

eng::GameObject& title(eng::Engine& e, const std::string& value, eng::Vec3 pos) {
    eng::GameObject& t = text(e, "TituloTxt", value, pos, 0.9f);
    t.get<eng::TextMesh>()->sortingOrder = 2;
    // Unlike the pairs made by shadowed, this shadow is a child of its text, so its position is
    // the bare offset and it moves and hides with the title. The words are set on each separately,
    // so a later change has to reach both.
    eng::GameObject& shadow = text(e, "TituloTxt1", value, kShadowOffset, 0.9f, &t);
    shadow.get<eng::TextMesh>()->color = kShadow;
    shadow.get<eng::TextMesh>()->sortingOrder = 1;
    return t;
}

}  // namespace kit
