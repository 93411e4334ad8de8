/*
 * Pins down the character catalogue and the ownership rules built on it. The plain tests check the
 * fixed rows: numbers, carousel slots, kill keys and prize texts. The CollectionTest cases work on
 * the progression fixture's store: they grant characters, then check what is counted, which
 * achievements fire and which names the owned and not-owned lists return. Three characters count
 * as owned from the start, so most expected totals are the granted number plus 3.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../progression/ProgressionFixture.h"
#include "characters/CharacterCatalogue.h"

namespace cat = CharacterCatalogue;

TEST(CharacterCatalogue, FiftyTwoNumberedCharactersThenRandom) {
    const auto all = cat::all();
    ASSERT_EQ(all.size(), 53u);
    // For the first 52 rows the number is also the index. Random sits last with number -1, so the
    // loop stops before it. Comparing addresses shows that byNumber hands out the table's own row
    // and not a copy.
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(all[static_cast<size_t>(i)].number, i);
        EXPECT_EQ(&cat::byNumber(i), &all[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(all.back().name, "Random");
    EXPECT_EQ(all.back().number, -1);
    EXPECT_EQ(cat::characters().size(), 52u);
    EXPECT_EQ(cat::byNumber(0).name, "Normal Sheep");
    EXPECT_EQ(cat::byNumber(50).name, "Money Leecher");
    EXPECT_EQ(cat::byNumber(51).name, "GoldSheep");
}

TEST(CharacterCatalogue, NamesSlotsAndKillKeysAreUnique) {
    std::set<std::string_view> names, keys;
    std::set<int> slots;
    for (const auto& c : cat::all()) {
        names.insert(c.name);
        keys.insert(c.killKey);
        slots.insert(c.slot);
        EXPECT_EQ(cat::byName(c.name), &c);
    }
    EXPECT_EQ(names.size(), 53u);
    EXPECT_EQ(keys.size(), 53u);
    // Fatal, because begin() and rbegin() are dereferenced next. Being 53 distinct whole numbers,
    // the slots must fill 0 to 52 without a gap once the lowest is 0 and the highest 52.
    ASSERT_EQ(slots.size(), 53u);
    EXPECT_EQ(*slots.begin(), 0);  // the carousel's 53 places, no gaps
    EXPECT_EQ(*slots.rbegin(), 52);
    // Slots follow an order of their own: Random is the last row but takes slot 0, which moves
    // Normal Sheep, number 0, to slot 1.
    EXPECT_EQ(cat::byName("Random")->slot, 0);
    EXPECT_EQ(cat::byName("Normal Sheep")->slot, 1);
    EXPECT_EQ(cat::byName("nobody"), nullptr);
}

// The kill key is the name with blanks as underscores and "_Kill", with one exception.
TEST(CharacterCatalogue, KillKeysFollowTheNameRule) {
    for (const auto& c : cat::all()) {
        // The rule would give "Where's_Sheep_Kill", while the key drops the apostrophe and the s;
        // it is checked by itself after the loop.
        if (c.name == "Where's Sheep") continue;
        std::string expected(c.name);
        for (char& ch : expected)
            if (ch == ' ') ch = '_';
        EXPECT_EQ(c.killKey, expected + "_Kill") << c.name;
    }
    EXPECT_EQ(cat::byName("Where's Sheep")->killKey, "Where_Sheep_Kill");
    EXPECT_EQ(cat::byName("Random")->killKey, "Random_Kill");
    EXPECT_EQ(cat::byName("GoldSheep")->killKey, "GoldSheep_Kill");
    EXPECT_EQ(cat::byName("Normal Sheep")->killKey, "Normal_Sheep_Kill");
}

TEST(CharacterCatalogue, PrizeTextsAndAssets) {
    struct Differs {
        std::string_view name, menu, prize;
    };
    // The obtainable characters whose prize text is not their menu text, be it by a line break or
    // by capitals. The loop below requires the two texts to be equal for every other obtainable
    // one.
    const Differs differs[] = {{"Zombie Sheep", "Zombie\nSheep", "Zombie Sheep"},
                               {"Super Sheep", "SuperSheep", "Supersheep"},
                               {"Car", "OutATime", "Outatime"},
                               {"Nyan Sheep", "Nyan\nSheep", "Nyan Sheep"}};
    for (const auto& d : differs) {
        EXPECT_EQ(cat::byName(d.name)->menuName, d.menu);
        EXPECT_EQ(cat::byName(d.name)->prizeText, d.prize);
    }
    for (const auto& c : cat::all()) {
        const bool obtainable = cat::isObtainable(c);
        // Numbers 1 to 49 can be won. That leaves out four rows: Normal Sheep (0), Money Leecher
        // (50), GoldSheep (51) and Random (-1).
        EXPECT_EQ(obtainable, c.number >= 1 && c.number <= 49);
        // Only the characters the machine and the daily bonus give have prize texts and assets.
        EXPECT_EQ(!c.prizeText.empty(), obtainable) << c.name;
        EXPECT_EQ(!c.prizeSprite.empty(), obtainable) << c.name;
        EXPECT_EQ(!c.prizeSound.empty(), obtainable) << c.name;
        EXPECT_EQ(c.animationSet.empty(), c.name == "Normal Sheep") << c.name;
        bool listed = false;
        for (const auto& d : differs) listed |= d.name == c.name;
        if (obtainable && !listed) {
            EXPECT_EQ(c.prizeText, c.menuName) << c.name;
        }
    }
    EXPECT_EQ(cat::byName("Ninja Sheep")->prizeText, "Ninja Sheep");
    EXPECT_EQ(cat::byName("Ninja Sheep")->prizeSound, "NormalSheepShot");
    EXPECT_EQ(cat::byName("Nyan Sheep")->prizeSound, "NormalSheepShot");
    EXPECT_EQ(cat::byName("Random")->animationSet, "RandomSheep");
    EXPECT_EQ(cat::byName("Hello Sheepy")->prizeSound, "Silence");
}

class CollectionTest : public ProgressionTest {
protected:
    // Owns the first n obtainable characters.
    void own(int n) {
        // Starts at 1 and takes n up to 49, the obtainable range. The three characters owned
        // anyway lie outside it, so own(7) on a fresh store makes a count of 10.
        for (int i = 1; i <= n; ++i) GrantCharacter(store, cat::byNumber(i).name);
    }
};

TEST_F(CollectionTest, OwnershipTest) {
    EXPECT_TRUE(IsCharacterOwned(store, "GoldSheep"));
    EXPECT_TRUE(IsCharacterOwned(store, "Money Leecher"));
    // Clearing the flag changes nothing for GoldSheep, whose ownership does not depend on the
    // store.
    store.setInt("GoldSheep", 0);
    EXPECT_TRUE(IsCharacterOwned(store, "GoldSheep"));
    EXPECT_FALSE(IsCharacterOwned(store, "Wolf"));
    store.setInt("Wolf", 2);  // only 1 means owned
    EXPECT_FALSE(IsCharacterOwned(store, "Wolf"));
    GrantCharacter(store, "Wolf");
    EXPECT_TRUE(IsCharacterOwned(store, "Wolf"));
}

TEST_F(CollectionTest, RandomAndTheNormalSheepFlagAreNeverCounted) {
    store.setInt("Random", 1);
    store.setInt("Normal Sheep", 0);
    // The 3 are Normal Sheep, Money Leecher and GoldSheep. Setting Random's flag adds nothing, and
    // Normal Sheep counts the same with its flag at 0 or 1.
    EXPECT_EQ(CountOwnedCharacters(store), 3);
    store.setInt("Normal Sheep", 1);
    EXPECT_EQ(CountOwnedCharacters(store), 3);
}

TEST(CharacterCount, Text) {
    EXPECT_EQ(FormatCharacterCount(3), "03 / 52");
    EXPECT_EQ(FormatCharacterCount(7), "07 / 52");
    EXPECT_EQ(FormatCharacterCount(52), "52 / 52");
}

TEST_F(CollectionTest, CountAndTheTwoCollectionAchievements) {
    struct Case {
        int owned;  // obtainable characters owned
        bool celebrateBefore, gottaBefore;
        int unlockBefore;
        int count, unlockAfter;
        bool celebrateAfter, gottaAfter;
        size_t popUps;
    };
    // The count is owned + 3, so 7 owned reaches 10, where celebrate_diversity unlocks, and 47
    // reaches 50, where gotta_catch_em_all does. The rows on either side, 6 and 46, stay one
    // short. An achievement already unlocked brings no second pop-up.
    const Case cases[] = {
        {0, false, false, 0, 3, 3, false, false, 0},  // a fresh store
        {6, false, false, 3, 9, 9, false, false, 0},
        {7, false, false, 9, 10, 10, true, false, 1},  // step 5 writes 10 after the firing
        {7, true, false, 10, 10, 10, true, false, 0},
        {46, true, false, 10, 49, 49, true, false, 0},
        {47, true, false, 49, 50, 49, true, true, 1},
        {47, false, false, 5, 50, 5, true, true, 2},  // both at once; nothing written
        {49, true, true, 49, 52, 49, true, true, 0},  // both unlocked: the progress stays
    };
    for (const auto& c : cases) {
        // All cases share one fixture, so each first wipes what the last one left: ownership
        // flags, shared variables and pop-ups. The wipe must come before own(), or the new grants
        // would be lost, and leftover pop-ups would spoil the clones() count.
        for (const auto& ch : cat::characters()) store.setInt(ch.name, 0);
        resetSharedVariables();
        for (auto* p : clones()) engine.destroy(*p);
        frame();
        own(c.owned);
        store.setInt("celebrate_diversity", c.celebrateBefore ? 1 : 0);
        store.setInt("gotta_catch_em_all", c.gottaBefore ? 1 : 0);
        store.setInt("Character_Unlock", c.unlockBefore);
        const std::string at = "owning " + std::to_string(c.owned);

        EXPECT_EQ(CountCharactersAndFire(*firing), c.count) << at;
        EXPECT_EQ(store.getInt("Character_Unlock"), c.unlockAfter) << at;
        EXPECT_EQ(store.getInt("celebrate_diversity"), c.celebrateAfter ? 1 : 0) << at;
        EXPECT_EQ(store.getInt("gotta_catch_em_all"), c.gottaAfter ? 1 : 0) << at;
        EXPECT_EQ(clones().size(), c.popUps) << at;
    }
}

TEST_F(CollectionTest, CelebrateDiversityFiresOnceOverRepeatedCounts) {
    own(7);
    CountCharactersAndFire(*firing);
    CountCharactersAndFire(*firing);
    // Raises the count to 9 + 3 = 12. Character_Unlock still follows it there although the
    // achievement is already unlocked, and the number of pop-ups stays at 1.
    own(9);
    CountCharactersAndFire(*firing);
    EXPECT_EQ(clones().size(), 1u);
    EXPECT_EQ(store.getInt("Carteira"), 200);
    EXPECT_EQ(store.getInt("Character_Unlock"), 12);
}

TEST_F(CollectionTest, WalksInCatalogueOrder) {
    using List = std::vector<std::string_view>;
    EXPECT_EQ(OwnedCharactersForRandomPick(store), (List{"Normal Sheep", "Money Leecher", "GoldSheep"}));
    // Granted in reverse on purpose: Snowman comes first here but after Naked Sheep in the
    // expected list, which shows that the order is the catalogue's and not that of the grants.
    GrantCharacter(store, "Snowman");
    GrantCharacter(store, "Naked Sheep");
    EXPECT_EQ(OwnedCharactersForRandomPick(store),
              (List{"Normal Sheep", "Naked Sheep", "Snowman", "Money Leecher", "GoldSheep"}));

    const List notOwned = CharactersNotYetOwned(store);
    // 52 characters less the 5 owned by now; Random is in neither list. Uni Clown comes last
    // because the two rows after it, Money Leecher and GoldSheep, are always owned.
    ASSERT_EQ(notOwned.size(), 47u);
    EXPECT_EQ(notOwned.front(), "Jelly Sheep");
    EXPECT_EQ(notOwned.back(), "Uni Clown");
    own(49);
    EXPECT_TRUE(CharactersNotYetOwned(store).empty());
    EXPECT_EQ(OwnedCharactersForRandomPick(store).size(), 52u);
}
