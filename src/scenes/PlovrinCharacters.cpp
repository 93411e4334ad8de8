// The characters' part of the run scene: looks, sounds, effect templates, and the road's scenery blocks.
#include "PlovrinCharacters.h"

#include <algorithm>
#include <span>
#include <string>

#include "characters/Cego.h"
#include "run/CharObjs.h"
#include "characters/CharacterResources.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "run/PlayerScript.h"
#include "world/CenariosManager.h"
#include "state/Layers.h"

namespace {
constexpr std::string_view kWings[] = {"ButterflyLeftWing", "ButterflyRightWing", "FairyLeftWing", "FairyRightWing"};
// Templates that are plain pictures: they stay where they are put.
constexpr std::string_view kStill[] = {"NightGradient", "NinjaWoodorFood", "AsaDireita", "AsaEsquerda"};

// The road's tile sprites bear the names of the fields that hold them.
struct NameEachSprite : eng::FieldVisitor {
    void field(std::string_view name, std::string& sprite) override { sprite = std::string(name); }
};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A template shows the sprite of its own name, but for the ninja's leftovers, whose copies are dressed as
// wood, sushi or rice when made: the template itself shows the wood.
std::string_view lookOf(std::string_view name) { return name == "NinjaWoodorFood" ? "Wood" : name; }

eng::GameObject& pictureTemplate(eng::Engine& e, std::string_view name) {
    eng::GameObject& t = e.createTemplate(std::string(name));
    t.add<eng::SpriteRenderer>().sprite = std::string(lookOf(name));
    return t;
}

// The blind's shadow: two shadow sprites and the area ahead of the walk where traffic is watched.
eng::GameObject& shadowTemplate(eng::Engine& e) {
    eng::GameObject& t = e.createTemplate("Shadow");
    auto& area = t.add<eng::BoxCollider>(eng::Vec2{2.4f, 1.6f});
    area.offset = {2, -0.7f};
    area.detectsContacts = true;
    area.contactLayers = 1u << kVehicleLayer;  // it watches the traffic only
    auto& cego = t.add<Cego>();
    const char* parts[] = {"TheShadow", "TheShadow2"};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& part = e.create(parts[i], &t);
        part.setLocalPosition({i == 0 ? 1.2f : 2.8f, 0, 0});
        auto& sr = part.add<eng::SpriteRenderer>();
        sr.sprite = "Shadow";
        sr.color = {255, 255, 255, 200};
        (i == 0 ? cego.TheShadow : cego.TheShadow2) = &sr;
    }
    return t;
}

// An effect that plays its own clip and ends itself; the fire also blows up the first vehicle it touches.
eng::GameObject& effectTemplate(eng::Engine& e, std::string_view name) {
    eng::GameObject& t = pictureTemplate(e, name);
    t.add<eng::Animator>().controller = e.resources().controller(name);
    auto& fx = t.add<CharObjs>();
    if (name == "Fire") {
        auto& flame = t.add<eng::CircleCollider>(0.5f);
        flame.detectsContacts = true;
        flame.contactLayers = 1u << kVehicleLayer;  // only vehicles burn
    }
    if (name == "GOKU") {
        t.add<eng::AudioSource>();
        fx.NumbersSound = "Numbers";
        fx.GoSound = "Go";
        fx.Kame = "Kame";
    }
    return t;
}

eng::GameObject& characterTemplate(eng::Engine& e, std::string_view name) {
    if (name == "Shadow") return shadowTemplate(e);
    if (isOneOf(name, kStill)) return pictureTemplate(e, name);
    if (isOneOf(name, kWings)) {
        eng::GameObject& t = pictureTemplate(e, name);
        const bool left = name.find("Left") != std::string_view::npos;
        t.add<eng::Animator>().controller = e.resources().controller(left ? "LeftWing" : "RightWing");
        return t;
    }
    if (name == "Rollout") {
        eng::GameObject& t = pictureTemplate(e, name);
        t.add<eng::Animator>().controller = e.resources().controller("Rollout");
        return t;
    }
    return effectTemplate(e, name);
}
}  // namespace

void addCharacterLooks(PlayerScript& player) {
    for (const auto& set : PlayerCharacterData::AnimationSets()) player.*set.member = AnimationSetClips(set.name);
    for (const auto& sound : PlayerCharacterData::Sounds()) player.*sound.member = std::string(sound.name);
}

void addCharacterRunData(eng::Engine& e, PlayerScript& player, eng::GameObject& cameraShake) {
    addCharacterLooks(player);
    for (const auto& t : PlayerCharacterData::Templates()) player.*t.member = &characterTemplate(e, t.name);
    player.Wood = "Wood";
    player.Sushi = "Sushi";
    player.Rize = "Rize";

    auto& shake = cameraShake.add<eng::Animator>();
    shake.controller = e.resources().controller("CameraShake");
    shake.setEnabled(false);
    player.CameraShake = &shake;
}

void addSceneries(eng::Engine& e, eng::GameObject& rig) {
    // Two blocks of fifteen lanes, one after the other, leapfrogging each other; the first covers the start
    // of the road, its start tile's pavement under the waiting player (x = -4). A tile is five lanes wide:
    // each block shows its first tile whole and two lanes of each of the others, every tile drawn over the
    // next, so the lane lines of all tiles fall on the lanes (lane k at x = -4 + 1.75k).
    constexpr float kFirstBlock = -48.125f;
    constexpr float kBlockSpan = 26.25f;
    constexpr float kLane = 1.75f;
    constexpr float kTileWidth = 5 * kLane;
    constexpr float kStartEdge = -4 - kLane / 2;  // the start tile's left edge
    constexpr float kTileStep = 2 * kLane;
    // A touch taller than the road art, so the portrait view's 17.8 units of height are all road.
    constexpr float kTileStretch = 1.02f;
    // The road art's height, less a sliver: stacked copies overlap by it, so the soft edge of one falls on the
    // road of the next rather than on the grass under them.
    constexpr float kTileHeight = 17.5f - 0.1f;
    for (int b = 0; b < 2; ++b) {
        eng::GameObject& block = e.create("Cenarios" + std::to_string(b + 1));
        block.setPosition({kFirstBlock + b * kBlockSpan, 0, 10});
        auto& road = block.add<CenariosManager>();
        road.CameraTransform = &rig;
        eng::Ref<eng::SpriteRenderer>* tiles[] = {&road.Estrada1, &road.Estrada2, &road.Estrada3,
                                                  &road.Estrada4, &road.Estrada5, &road.Estrada6};
        for (int i = 0; i < 6; ++i) {
            eng::GameObject& tile = e.create("Estrada" + std::to_string(i + 1), &block);
            tile.setLocalPosition({kStartEdge - kFirstBlock + kTileStep * i + kTileWidth / 2, 0, 0});
            tile.setLocalScale({1, kTileStretch, 1});
            auto& sr = tile.add<eng::SpriteRenderer>();
            sr.sortingOrder = 6 - i;
            *tiles[i] = &sr;
            // A copy a tile above and one below carry the road on to the ends of its lanes, for a phone taller
            // than the frame; the block sets their sprite with the tile's.
            for (const char* side : {"above", "below"}) {
                eng::GameObject& copy = e.create(tile.name() + " " + side, &tile);
                copy.setLocalPosition({0, side[0] == 'a' ? kTileHeight : -kTileHeight, 0});
                copy.add<eng::SpriteRenderer>().sortingOrder = sr.sortingOrder;
            }
        }
        NameEachSprite naming;
        road.describe(naming);
        // Only the road's first block starts with the pavement; the other carries on the road.
        if (b > 0) {
            road.PrimeiroAsfalto = road.Asfalto;
            road.PrimeiraNeve = road.Neve;
            road.PrimeiroDeserto = road.Deserto;
            road.PrimeiroSpace = road.Espaco;
        }
    }
}
