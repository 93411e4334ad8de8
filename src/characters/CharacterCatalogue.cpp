#include "characters/CharacterCatalogue.h"

#include <cstdio>

#include "engine/Engine.h"
#include "state/SaveKeys.h"

namespace {
constexpr const auto& kCatalogue = CharacterTable::kRows;
}  // namespace

namespace CharacterCatalogue {

std::span<const CharacterEntry> all() { return kCatalogue; }

std::span<const CharacterEntry> characters() { return std::span(kCatalogue).first(kCharacters); }

// at() checks the index. The cast turns a negative number into a huge one, so that throws as well
// instead of reading before the table.
const CharacterEntry& byNumber(int number) { return kCatalogue.at(static_cast<size_t>(number)); }

const CharacterEntry* byName(std::string_view name) {
    for (const auto& c : kCatalogue)
        if (c.name == name) return &c;
    return nullptr;
}

const CharacterEntry& rowOrDefault(std::string_view name) {
    // Static, because the function returns a reference to it.
    static constexpr CharacterEntry kNobody{-2, "", "", "", "", -1, "", "", "", {}};
    const CharacterEntry* c = byName(name);
    return c ? *c : kNobody;
}

}  // namespace CharacterCatalogue

bool IsCharacterOwned(eng::Store& store, std::string_view name) {
    return CharacterCatalogue::isAlwaysOwned(name) || keys::Owned(name).get(store) == 1;
}

int CountOwnedCharacters(eng::Store& store) {
    int count = 1;  // "Normal Sheep": its flag is not read
    for (const auto& c : CharacterCatalogue::characters().subspan(1))
        if (IsCharacterOwned(store, c.name)) ++count;
    return count;
}

std::vector<std::string_view> OwnedCharactersForRandomPick(eng::Store& store) {
    // Number 0 goes in without a look at the store, so the list is not empty even for a new
    // player.
    std::vector<std::string_view> out{CharacterCatalogue::byNumber(0).name};
    for (const auto& c : CharacterCatalogue::characters().subspan(1))
        if (IsCharacterOwned(store, c.name)) out.push_back(c.name);
    return out;
}

std::vector<std::string_view> CharactersNotYetOwned(eng::Store& store) {
    std::vector<std::string_view> out;
    for (const auto& c : CharacterCatalogue::characters())
        if (CharacterCatalogue::isObtainable(c) && !IsCharacterOwned(store, c.name)) out.push_back(c.name);
    return out;
}

std::string FormatCharacterCount(int count) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d / %d", count, CharacterCatalogue::kCharacters);
    return buf;
}

int CountCharactersAndFire(eng::Engine& engine, eng::ObjectRef& AchievementPopUp, AchievementSlots& AchievementObject) {
    auto& store = engine.store();
    const int count = CountOwnedCharacters(store);
    struct Milestone {
        keys::AchievementKey key;
        int needed;
    };
    static constexpr Milestone kMilestones[] = {{keys::celebrate_diversity, 10}, {keys::gotta_catch_em_all, 50}};
    for (const auto& m : kMilestones) {
        if (m.key.get(store) == 1) continue;
        if (count >= m.needed) FireAchievement(engine, AchievementPopUp, AchievementObject, m.key.name());
        else keys::Character_Unlock.set(store, count);
    }
    return count;
}
