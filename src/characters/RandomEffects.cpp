#include "RandomEffects.h"

namespace {
using D = PlayerCharacterData;
using E = RandomEffect;

// The ice trail's cool-down depends on the pose; the player picks it, 0.3 is the walking one.
constexpr RandomEffectRow kRows[] = {
    {"Pink Sheep", 100, E::Roses, nullptr, 2},
    {"Butterfly", 100, E::Roses, nullptr, 2},
    {"Hello Sheepy", 100, E::Hearts, nullptr, 2},
    {"Iced Sheep", 0, E::Ice, nullptr, 0.3f},
    {"Snowman", 0, E::Ice, nullptr, 0.3f},
    {"Dinosaur", 200, E::CameraShake, nullptr, 2},
    {"Pika Sheep", 500, E::ThunderPika, &D::ElectrickSound, 2},
    {"Frankenstein", 500, E::ThunderFrank, &D::ElectrickSound, 2},
    {"Clip", 150, E::ClipBalon, &D::OfficeClipShot, 2},
    {"Goku Sheep", 550, E::GokuAura, &D::GokuAuraShoot, 2},
    {"Dragon", 100, E::DragonFire, &D::DragonFireSound, 2},
    {"Nyan Sheep", 0, E::Rainbow, nullptr, 0},
    {"Cowboy Sheep", 100, E::BolaAreia, nullptr, 2},
    {"Elvis Sheep", 200, E::MusicNotes, &D::ElvisAcodeShot, 2},
    {"Sheep Craft", 100, E::MinecraftBox, &D::MinecraftObjectShout, 2},
};
}  // namespace

const RandomEffectRow* RandomEffectOf(std::string_view character) {
    for (const RandomEffectRow& r : kRows)
        if (r.character == character) return &r;
    return nullptr;
}
