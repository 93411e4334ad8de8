#pragma once
#include <string>
#include <string_view>

#include "PlayerCharacterData.h"

// The effects some characters scatter now and then while a run is scored.
enum class RandomEffect : unsigned char {
    Roses, Hearts, Ice, CameraShake, ThunderPika, ThunderFrank, ClipBalon, GokuAura, DragonFire, Rainbow,
    BolaAreia, MusicNotes, MinecraftBox,
};

struct RandomEffectRow {
    std::string_view character;
    int chance;                               // 1 in `chance` per frame; 0: no draw, the effect has its own rule
    RandomEffect effect;
    std::string PlayerCharacterData::*sound;  // null: silent
    float coolDown;                           // seconds until the next effect may happen
};

// Null for the characters without a random effect.
const RandomEffectRow* RandomEffectOf(std::string_view character);
