#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/CharacterTable.h"
#include "state/SaveKeys.h"
#include "progression/AchievementFire.h"

namespace eng {
class Engine;
class Store;
}

namespace CharacterCatalogue {

inline constexpr int kCharacters = CharacterTable::kCharacters;
inline constexpr int kFirstObtainable = 1;  // the machine's draws and the daily bonus's gifts
inline constexpr int kLastObtainable = 49;
inline constexpr std::string_view kRandom = CharacterTable::kRows.back().name;

// The 52 characters in catalogue order, then "Random".
std::span<const CharacterEntry> all();
// The row of a character; for a name without a row, one whose every column holds the default, so behaviour that
// reads a column gets the default.
const CharacterEntry& rowOrDefault(std::string_view name);
// Characters 0..51 only.
std::span<const CharacterEntry> characters();
const CharacterEntry& byNumber(int number);  // 0..51
const CharacterEntry* byName(std::string_view name);

inline bool isObtainable(const CharacterEntry& c) {
    return c.number >= kFirstObtainable && c.number <= kLastObtainable;
}
// Owned whatever the store says.
inline bool isAlwaysOwned(std::string_view name) {
    const CharacterEntry* c = byName(name);
    return c && c->powers.alwaysOwned;
}

}  // namespace CharacterCatalogue

// Ownership: 1 under the character name, or one of the two that every player has.
bool IsCharacterOwned(eng::Store& store, std::string_view name);
// GrantCharacter, the one write of ownership, is in state/SaveKeys.h.
// "Normal Sheep" plus every owned character 1..51; between 3 and 52.
int CountOwnedCharacters(eng::Store& store);
// The run's random pick: "Normal Sheep", then every owned character 1..51 in catalogue order.
std::vector<std::string_view> OwnedCharactersForRandomPick(eng::Store& store);
// The daily bonus's gifts: characters 1..49 not yet owned, in catalogue order.
std::vector<std::string_view> CharactersNotYetOwned(eng::Store& store);
// "07 / 52": the carousel's count text.
std::string FormatCharacterCount(int count);

// The collection count behind the `ContaChars` operation of the carousel, the machine and the daily bonus: counts the owned
// characters, fires "celebrate_diversity" and "gotta_catch_em_all" through the caller's pop-up slots, and
// keeps "Character_Unlock" following the count while either is locked. Returns the count.
int CountCharactersAndFire(eng::Engine& engine, eng::ObjectRef& AchievementPopUp, AchievementSlots& AchievementObject);

template <class Firing>
int CountCharactersAndFire(Firing& self) {
    return CountCharactersAndFire(self.engine(), self.AchievementPopUp, self.AchievementObject);
}
