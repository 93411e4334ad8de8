#include "CharacterResources.h"

#include <initializer_list>
#include <string>

#include "engine/Resources.h"

namespace {
using eng::AnimProperty;

constexpr std::string_view kPoses[] = {"Up", "Down", "Right", "Roadkill"};

void addClip(eng::Resources& r, eng::AnimationClip c) {
    if (!r.clip(c.name)) r.addClip(std::move(c));
}

void addSound(eng::Resources& r, std::string_view name, float length = 0.5f) {
    if (!r.audioClip(name)) r.addAudioClip({std::string(name), length});
}

// A one-shot effect: shows its sprite, may animate one property, calls its operations and goes.
struct Effect {
    const char* name;
    float length;
    std::initializer_list<eng::AnimEvent> events;
    AnimProperty property = AnimProperty::ColorA;
    std::initializer_list<eng::AnimKey> keys = {};
};

void addEffect(eng::Resources& r, const Effect& fx) {
    eng::AnimationClip c;
    c.name = fx.name;
    c.length = fx.length;
    c.loop = false;
    c.sprites = {{0, fx.name}};
    c.events.assign(fx.events.begin(), fx.events.end());
    if (fx.keys.size() > 0) c.tracks.push_back({fx.property, "", {fx.keys.begin(), fx.keys.end()}});
    addClip(r, std::move(c));
}

// A controller whose states play the clips of the same names, the first being the default.
void addController(eng::Resources& r, const char* name, std::initializer_list<const char*> states) {
    if (r.controller(name)) return;
    eng::AnimatorController ctl;
    ctl.name = name;
    for (const char* s : states) ctl.states.push_back({s, s});
    r.addController(std::move(ctl));
}

void addMotion(eng::Resources& r, const char* name, float length, AnimProperty property,
               std::initializer_list<eng::AnimKey> keys) {
    eng::AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = false;
    c.tracks.push_back({property, "", {keys.begin(), keys.end()}});
    addClip(r, std::move(c));
}
}  // namespace

AnimSet AnimationSetClips(std::string_view set) {
    AnimSet out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = std::string(set) + std::string(kPoses[i]);
    return out;
}

void AddMissingCharacterResources(eng::Resources& r) {
    for (const auto& set : PlayerCharacterData::AnimationSets()) {
        const AnimSet clips = AnimationSetClips(set.name);
        for (size_t i = 0; i < clips.size(); ++i) {
            eng::AnimationClip c;
            c.name = clips[i];
            c.length = 0.4f;
            c.sprites = {{0, std::string(set.name) + "_" + std::string(kPoses[i]) + "0"}};
            addClip(r, std::move(c));
        }
    }
    eng::AnimationClip transform;
    transform.name = "GOKU Early Transform";
    transform.length = 1.6f;
    transform.loop = false;
    transform.sprites = {{0, "GokuSheep_Transform0"}};
    addClip(r, std::move(transform));

    for (const auto& s : PlayerCharacterData::Sounds()) addSound(r, s.name);
    for (const char* s : {"Death", "CatchFruits", "CatchCoins", "NumbersSound", "GoSound", "Kame", "Victory"})
        addSound(r, s);
    for (const char* music : {"Background", "Nyan Cat", "Moto", "Snowman", "Beat it", "Sheep16bits", "UniClown",
                              "CarSheep", "Cowboy", "Cock"})
        addSound(r, music, 30);

    // Effects that end themselves; the rainbow asks for its next segment a moment after it is laid.
    const Effect effects[] = {
        {"Rainbow", 2.5f, {{0.1f, "NEXTRAINBOW"}, {2.5f, "DESTROY"}}},
        {"RainbowGroth", 0.3f, {{0.3f, "DESTROY"}}, AnimProperty::ScaleY, {{0, 0.2f}, {0.3f, 1}}},
        {"ReverseRainbowGroth", 0.3f, {{0.3f, "DESTROY"}}, AnimProperty::ScaleY, {{0, 0.2f}, {0.3f, 1}}},
        {"GOKU", 1.6f, {{0, "SomKame"}, {0.3f, "SomNumbers"}, {0.6f, "SomNumbers"}, {0.9f, "SomNumbers"},
                        {1.2f, "SomGo"}, {1.6f, "DESTROYandSTARTGAME"}}},
        {"Ice", 1.5f, {{1.5f, "DESTROY"}}, AnimProperty::ColorA, {{0, 255}, {1.5f, 0}}},
        {"Shine", 0.5f, {{0.5f, "DESTROY"}}, AnimProperty::ColorA, {{0, 255}, {0.5f, 0}}},
        {"Rosa", 1.2f, {{1.2f, "DESTROY"}}, AnimProperty::PosY, {{0, 0}, {1.2f, 0.8f}}},
        {"Hearts", 1.2f, {{1.2f, "DESTROY"}}, AnimProperty::PosY, {{0, 0}, {1.2f, 0.8f}}},
        {"MusicNotes", 1.2f, {{1.2f, "DESTROY"}}, AnimProperty::PosY, {{0, 0}, {1.2f, 0.8f}}},
        {"ThunderPika", 0.6f, {{0.6f, "DESTROY"}}},
        {"ThunderFrank", 0.6f, {{0.6f, "DESTROY"}}},
        {"ClipBalon", 1.5f, {{1.5f, "DESTROY"}}},
        {"GokuAura", 1.0f, {{1.0f, "DESTROY"}}},
        {"Fire", 1.0f, {{1.0f, "DESTROY"}}},
        {"BolaAreia", 4.0f, {{4.0f, "DESTROY"}}, AnimProperty::PosX, {{0, 0}, {4.0f, -20}}},
        {"MinecraftBox", 3.0f, {{3.0f, "DESTROY"}}},
        {"NinjaPuff", 0.4f, {{0.4f, "DESTROY"}}, AnimProperty::ColorA, {{0, 255}, {0.4f, 0}}},
    };
    for (const Effect& fx : effects) {
        addEffect(r, fx);
        addController(r, fx.name, {fx.name});
    }

    // Wings flap, the rollout rolls, the camera shakes: motion only, the objects keep their sprites.
    for (const char* flap : {"RightLeftWing", "RightRightWing", "ButterflyLeftWing", "ButterflyRightWing"})
        addMotion(r, flap, 0.3f, AnimProperty::ScaleX, {{0, 1}, {0.15f, 0.5f}, {0.3f, 1}});
    addController(r, "LeftWing", {"ButterflyLeftWing", "RightLeftWing"});
    addController(r, "RightWing", {"ButterflyRightWing", "RightRightWing"});
    addMotion(r, "RollRight", 0.25f, AnimProperty::Angle, {{0, 0}, {0.25f, -360}});
    addMotion(r, "RollUporDown", 0.4f, AnimProperty::Angle, {{0, 0}, {0.4f, 0}});
    addController(r, "Rollout", {"RollUporDown", "RollRight"});
    addMotion(r, "CameraShake", 0.5f, AnimProperty::PosX,
              {{0, 0}, {0.1f, 0.15f}, {0.2f, -0.15f}, {0.3f, 0.1f}, {0.4f, -0.1f}, {0.5f, 0}});
    addController(r, "CameraShake", {"CameraShake"});
}
