#pragma once
#include <string>
#include <string_view>

#include "state/CharacterTable.h"
#include "PlayerCharacterData.h"

// A character's random effect, read from the character table, with the player field of its sound.
struct RandomEffectRow {
    std::string_view character;
    int chance;  // 1 in `chance` per frame; 0: no draw, the effect has its own rule
    RandomEffect effect;
    std::string PlayerCharacterData::*sound;  // null: silent
    float coolDown;                           // seconds until the next effect may happen
};

// Null for the characters without a random effect.
const RandomEffectRow* RandomEffectOf(std::string_view character);
