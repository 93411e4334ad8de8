// The character selection carousel: one strip of 53 items, the play button and lock label at the centre,
// the name of the centre item and the owned count.
#include <array>

#include "SceneKit.h"
#include "Scenes.h"
#include "characters/CharMenuScale.h"
#include "characters/CharSwipe.h"
#include "characters/CharacterCatalogue.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "run/PlayerScript.h"
#include "state/Layers.h"

namespace {
using eng::Vec3;

constexpr float kItemScale = 0.45f;
constexpr float kBigItemScale = 0.9f;  // the three that only double at the centre

struct CentreParts {
    eng::SpriteRenderer* playButton;
    std::array<eng::TextMesh*, 5> lockLabels;
    std::array<eng::TextMesh*, 2> names;
    std::array<eng::TextMesh*, 2> hints;
};

eng::TextMesh* label(eng::Engine& e, std::string name, Vec3 at, float size, eng::Color colour,
                     eng::GameObject* parent = nullptr) {
    eng::GameObject& t = kit::text(e, std::move(name), "", at, size, parent);
    t.get<eng::TextMesh>()->color = colour;
    return t.get<eng::TextMesh>();
}

// Shown once an item first reaches the centre. Its own box over the centre item takes touches there even
// while the play button is hidden, so a touch on a locked item is not also a carousel tap.
CentreParts centreParts(eng::Engine& e) {
    eng::GameObject& holder = e.create("PlayLock");
    holder.setPosition({0, 0, -3});
    holder.setLayer(kCarouselLayer);
    holder.add<eng::BoxCollider>(eng::Vec2{1.8f, 1.8f}).offset = {0, 0.4f};
    eng::GameObject& play = kit::sprite(e, "PlayChar", "Play", {0, -2.5f, 0}, eng::View::Hud, &holder);
    play.setLayer(kCarouselLayer);
    play.add<eng::BoxCollider>(eng::Vec2{2.2f, 1.1f});

    CentreParts parts{play.get<eng::SpriteRenderer>(), {}, {}, {}};
    static constexpr std::array<eng::Vec2, 5> offsets{
        {{0, 0}, {0.02f, 0.02f}, {-0.02f, 0.02f}, {0.02f, -0.02f}, {-0.02f, -0.02f}}};
    for (size_t i = 0; i < offsets.size(); ++i) {
        const eng::Color colour = i == 0 ? eng::Color{255, 255, 255, 255} : eng::Color{30, 30, 30, 255};
        parts.lockLabels[i] = label(e, i == 0 ? "Lock" : "Lock" + std::to_string(i),
                                    {offsets[i].x, 1.7f + offsets[i].y, i == 0 ? -0.2f : -0.1f}, 0.5f, colour, &holder);
    }
    // Where the play button stands for an owned item, so the two never meet.
    parts.hints = {label(e, "LockHint", {0, -2.5f, -0.2f}, 0.4f, {255, 255, 255, 255}, &holder),
                   label(e, "LockHint1", {0.03f, -2.53f, -0.1f}, 0.4f, {30, 30, 30, 255}, &holder)};
    holder.setActive(false);
    parts.names = {label(e, "CharName", {0, -1.1f, -3}, 0.45f, {255, 255, 255, 255}),
                   label(e, "CharName1", {0.04f, -1.14f, -2.9f}, 0.45f, {30, 30, 30, 255})};
    return parts;
}

void addWings(eng::Engine& e, eng::GameObject& item, std::string_view who) {
    const std::string base(who);
    for (const char* side : {"LeftWing", "RightWing"}) {
        eng::GameObject& wing = kit::sprite(e, side, base + side, {0, 0, 0.05f}, eng::View::Hud, &item);
        auto& a = wing.add<eng::Animator>();
        a.controller = e.resources().controller("CharMenuWings");
        a.setEnabled(false);
    }
}

void addItem(eng::Engine& e, eng::GameObject& strip, const CharacterEntry& c, const CentreParts& centre,
             PlayerScript& player) {
    const std::string set(CharacterTable::lookOf(c));
    eng::GameObject& item = kit::sprite(e, std::string(c.name), set + "_Right1",
                                        {CharSwipe::kItemSpacing * static_cast<float>(c.slot), 0, 0}, eng::View::Hud,
                                        &strip);
    const float scale = c.powers.bigInMenu ? kBigItemScale : kItemScale;
    item.setLocalScale({scale, scale, 1});
    auto& anim = item.add<eng::Animator>();
    anim.controller = e.resources().controller("CharMenuPreview");
    anim.setEnabled(false);
    item.add<eng::AudioSource>();
    if (c.hasWingsInMenu()) addWings(e, item, c.name);

    auto& menu = item.add<CharMenuScale>();
    menu.ThePlayerScript = &player;
    menu.PlayButton = centre.playButton;
    menu.LockLabel = centre.lockLabels[0];
    menu.LockLabel1 = centre.lockLabels[1];
    menu.LockLabel2 = centre.lockLabels[2];
    menu.LockLabel3 = centre.lockLabels[3];
    menu.LockLabel4 = centre.lockLabels[4];
    menu.LockHint = centre.hints[0];
    menu.LockHint1 = centre.hints[1];
    menu.CharName = centre.names[0];
    menu.CharName1 = centre.names[1];
    menu.SomDeMovimento = "Click";
}

}  // namespace

void buildCharSelection(eng::Engine& e) {
    // The screen manager and the dispatcher come first: the dispatcher looks at a touch before the carousel
    // does, so a button can take the touch from it.
    kit::MenuScene scene = kit::menuScene(e, kit::BackButton::Pause);
    eng::GameObject& popUp = *scene.popUp;

    // The selection screen's player only lends its looks to the preview.
    eng::GameObject& playerObj = e.create("PlayerScript");
    playerObj.add<eng::Animator>().controller = e.resources().controller("PlayerSheep");
    auto& player = playerObj.add<PlayerScript>();
    player.AchievementPopUp = &popUp;

    eng::GameObject& dragArea = e.create("CharSwipeArea");
    dragArea.setLayer(kTapLayer);
    dragArea.add<eng::BoxCollider>(eng::Vec2{40, 20});

    const CentreParts centre = centreParts(e);
    eng::GameObject& strip = e.create("Personagens");
    strip.setPosition({0, 0.4f, -1});
    for (const CharacterEntry& c : CharacterCatalogue::all()) addItem(e, strip, c, centre, player);
    // Last, so its creation step finds the items placed.
    auto& swipe = strip.add<CharSwipe>();
    swipe.AchievementPopUp = &popUp;
    // Inside the screen in both layouts: portrait shows five units either side.
    swipe.NumeroDeChar = label(e, "NumeroDeChar", {3.6f, -4.2f, -2}, 0.45f, {255, 255, 255, 255});
    swipe.NumeroDeChar1 = label(e, "NumeroDeChar1", {3.64f, -4.24f, -1.9f}, 0.45f, {30, 30, 30, 255});
}
