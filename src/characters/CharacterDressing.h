#pragma once
#include <span>
#include <string>
#include <string_view>

#include "PlayerCharacterData.h"

// The objects a character brings into the run scene besides its looks.
enum class RunExtra : unsigned char {
    None,
    NightGradient,   // the ghost's darkness, which follows it forward
    Goku,            // the transformation, its effect and a camera shake
    NyanRainbow,     // the rainbow trail starts (in every scene)
    Rollout,         // the fat sheep's rolling body
    ButterflyWings,
    FairyWings,
    BlindShadow,     // the shadow that warns of traffic ahead
};

// One row of the dressing table: how a character looks and sounds and what it brings.
struct DressingRow {
    std::string_view character;
    AnimSet PlayerCharacterData::*look;          // null: the controller's own clips
    std::string PlayerCharacterData::*shout;     // null: the walking shout keeps its scene value
    std::string PlayerCharacterData::*second;    // null: the second sound keeps its scene value
    RunExtra extra;
};

// Every character of the catalogue and "Random", in catalogue order.
std::span<const DressingRow> DressingTable();
// Null for a name without a row: the player then stays as the scene made it.
const DressingRow* DressingOf(std::string_view character);
