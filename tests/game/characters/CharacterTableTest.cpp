// The character table is the one place of every character: its columns name fields that exist, and no game
// code picks a behaviour by writing a character's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "characters/CharacterCatalogue.h"
#include "characters/CharacterDressing.h"
#include "characters/DeathWings.h"
#include "characters/RandomEffects.h"
#include "game/GameSources.h"

namespace {

// A template so that the player's animation sets and sounds, two lists with different member
// types, share one search by name.
template <class T>
bool hasField(std::span<const PlayerCharacterData::Named<T>> fields, std::string_view name) {
    for (const auto& f : fields)
        if (f.name == name) return true;
    return false;
}

TEST(CharacterTable, EveryLookAndSoundItNamesIsAPlayerField) {
    for (const CharacterEntry& c : CharacterTable::kRows) {
        const std::string who(c.name);
        // An empty column means that the row names no look of its own, so there is nothing to
        // resolve; the sound columns below work the same way.
        if (!c.animationSet.empty()) {
            EXPECT_TRUE(hasField(PlayerCharacterData::AnimationSets(), c.animationSet))
                << who << ": " << c.animationSet;
        }
        for (std::string_view sound : {c.powers.shout, c.powers.second, c.powers.effectSound}) {
            if (!sound.empty()) {
                EXPECT_TRUE(hasField(PlayerCharacterData::Sounds(), sound)) << who << ": " << sound;
            }
        }
    }
    // The other way round: every animation set of the player belongs to a character.
    for (const auto& set : PlayerCharacterData::AnimationSets())
        EXPECT_NE(CharacterTable::byLook(set.name), nullptr) << set.name;
}

TEST(CharacterTable, RandomEffectsDrawOrFollowTheirOwnRule) {
    for (const CharacterEntry& c : CharacterTable::kRows) {
        const CharacterPowers& p = c.powers;
        // Ice and Rainbow are the effects with a rule of their own. The check below runs both
        // ways: these two must have chance 0, and every other effect must have a chance to draw
        // with. Rows without an effect leave the loop before it.
        const bool ownRule = p.effect == RandomEffect::Ice || p.effect == RandomEffect::Rainbow;
        if (p.effect == RandomEffect::None) {
            EXPECT_EQ(RandomEffectOf(c.name), nullptr) << c.name;
            continue;
        }
        EXPECT_EQ(p.chance == 0, ownRule) << c.name;
        const RandomEffectRow* row = RandomEffectOf(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        // The row's sound pointer must be set exactly when the table names an effect sound, so a
        // named sound that was not resolved fails, as does one that appears from nowhere.
        EXPECT_EQ(row->sound != nullptr, !p.effectSound.empty()) << c.name;
    }
}

// The columns that replaced the name comparisons, for the characters the run treats apart.
TEST(CharacterTable, TheSpecialCharactersKeepTheirPowers) {
    // Dereferences the result of byName, which is null for an unknown name, so pass only names
    // that are in the catalogue.
    auto of = [](std::string_view name) { return CharacterCatalogue::byName(name)->powers; };
    EXPECT_TRUE(of("Space Sheep").spins);
    EXPECT_TRUE(of("Drunk Sheep").sways);
    EXPECT_TRUE(of("Ninja Sheep").puffs);
    EXPECT_EQ(of("Nokia").wings, DeathWings::OnVehicle);
    // None has to be written in this character's row, because the default is Usual, as the
    // nameless row below shows.
    EXPECT_EQ(of("Normal Sheep").wings, DeathWings::None);
    EXPECT_EQ(of("Where's Sheep").traffic, Traffic::WhereSheep);
    EXPECT_EQ(of("Car").traffic, Traffic::Sheep);
    EXPECT_EQ(of("Penguin Jim").road, Road::FromSnowToSwamp);
    EXPECT_EQ(of("Nyan Sheep").music, "Nyan Cat");
    // The flags are added up as 0 or 1. Fixed totals catch a row that gains or loses one by
    // accident; a deliberate change to the table has to change them too.
    int alwaysOwned = 0, wearsWings = 0;
    for (const CharacterEntry& c : CharacterTable::kRows) {
        alwaysOwned += c.powers.alwaysOwned;
        wearsWings += c.hasWingsInMenu();
    }
    EXPECT_EQ(alwaysOwned, 2);
    EXPECT_EQ(wearsWings, 2);
    // A name without a row gets every default: the usual wings, cars, road and music.
    const CharacterEntry& nobody = CharacterCatalogue::rowOrDefault("Nobody");
    EXPECT_EQ(nobody.powers.wings, DeathWings::Usual);
    EXPECT_EQ(nobody.powers.traffic, Traffic::Cars);
    EXPECT_TRUE(nobody.powers.music.empty());
    const WingOffsets usual = DeathWingOffsets("Nobody");
    EXPECT_FLOAT_EQ(usual.right.z, 0.01f);
}

TEST(CharacterTable, NoGameCodeWritesACharactersName) {
    std::vector<std::string> quoted;
    // The quotes are part of the search text, so only a whole literal matches: "Car" is found as a
    // name, while "CarSheep" or the identifier CarScript is not.
    for (const CharacterEntry& c : CharacterTable::kRows) quoted.push_back('"' + std::string(c.name) + '"');
    std::vector<std::string> found;
    // CharacterTable.h is named here because it is the one place where the names belong. A line
    // that holds two names is reported twice, once for each.
    for (const auto& [where, line] : gameSourceLines({"CharacterTable.h"}))
        for (const std::string& q : quoted)
            if (line.find(q) != std::string::npos) found.push_back(where + ": " + q);
    std::string list;
    for (const std::string& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "character names outside the character table:" << list;
}

}  // namespace
