#pragma once
#include <span>
#include <string>
#include <string_view>

#include "state/CharacterTable.h"
#include "PlayerCharacterData.h"

// One character's dressing, read from the character table: the player fields that hold its looks and
// sounds, and what it brings.
struct DressingRow {
    std::string_view character;
    AnimSet PlayerCharacterData::*look;        // null: the controller's own clips
    std::string PlayerCharacterData::*shout;   // null: the walking shout keeps its scene value
    std::string PlayerCharacterData::*second;  // null: the second sound keeps its scene value
    RunExtra extra;
};

// Every character of the catalogue and "Random", in catalogue order.
std::span<const DressingRow> DressingTable();
// Null for a name without a row: the player then stays as the scene made it.
const DressingRow* DressingOf(std::string_view character);
// The player field that holds the sound of this name; null for none.
std::string PlayerCharacterData::*SoundField(std::string_view name);
