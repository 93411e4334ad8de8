/*
 * Turns the names in the character table into pointers to members of PlayerCharacterData, so that
 * one row can be applied to whichever player object is at hand. The rows are built on the first
 * call of DressingTable and shared by later look-ups.
 */
#include "CharacterDressing.h"

#include <vector>

#include "CharacterCatalogue.h"

namespace {
template <class T>
T PlayerCharacterData::*memberNamed(std::span<const PlayerCharacterData::Named<T>> fields, std::string_view name) {
    for (const auto& f : fields)
        if (f.name == name) return f.member;
    // A name that matches no field ends up here, and the row then holds a null pointer.
    return nullptr;
}

// The character table's looks and sounds, as the player fields that hold them.
std::vector<DressingRow> dressings() {
    std::vector<DressingRow> rows;
    for (const CharacterEntry& c : CharacterCatalogue::all())
        rows.push_back({c.name, memberNamed(PlayerCharacterData::AnimationSets(), c.animationSet),
                        memberNamed(PlayerCharacterData::Sounds(), c.powers.shout),
                        memberNamed(PlayerCharacterData::Sounds(), c.powers.second), c.powers.extra});
    return rows;
}
}  // namespace

std::span<const DressingRow> DressingTable() {
    // Lives until the program ends, so spans and row pointers handed out stay valid.
    static const std::vector<DressingRow> rows = dressings();
    return rows;
}

const DressingRow* DressingOf(std::string_view character) {
    for (const DressingRow& r : DressingTable())
        if (r.character == character) return &r;
    return nullptr;
}

std::string PlayerCharacterData::*SoundField(std::string_view name) {
    return memberNamed(PlayerCharacterData::Sounds(), name);
}
