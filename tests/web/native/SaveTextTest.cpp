#include <gtest/gtest.h>

#include <cmath>

#include "engine/MemoryStore.h"
#include "platform/web/SaveText.h"

using eng::MemoryStore;

// Every kind of value, and the awkward ones, comes back from the text as it went in.
TEST(SaveText, EveryValueComesBack) {
    MemoryStore a;
    a.setInt("Carteira", 3320);
    a.setInt("HiScore", -2147483647 - 1);
    a.setFloat("TempoJogo", 13.5f);
    a.setFloat("Tiny", 1e-30f);
    a.setFloat("Odd", std::nanf(""));
    a.setFloat("Far", -INFINITY);
    a.setString("LastGameCharacter", "Space Sheep");
    a.setString("Quoted \"key\"\n", "line\nbreak, \"quotes\" and \xc3\xa9");
    a.setString("Empty", "");
    MemoryStore b;
    std::string why;
    ASSERT_TRUE(plat::saveFromText(plat::saveToText(a), b, why)) << why;
    EXPECT_EQ(b.getInt("Carteira"), 3320);
    EXPECT_EQ(b.getInt("HiScore"), -2147483647 - 1);
    EXPECT_EQ(b.getFloat("TempoJogo"), 13.5f);
    EXPECT_EQ(b.getFloat("Tiny"), 1e-30f);
    EXPECT_TRUE(std::isnan(b.getFloat("Odd")));
    EXPECT_EQ(b.getFloat("Far"), -INFINITY);
    EXPECT_EQ(b.getString("LastGameCharacter"), "Space Sheep");
    EXPECT_EQ(b.getString("Quoted \"key\"\n"), "line\nbreak, \"quotes\" and \xc3\xa9");
    EXPECT_TRUE(b.has("Empty"));
    // A float key read as an int reads the default, as in every store.
    EXPECT_EQ(b.getInt("TempoJogo", 7), 7);
    EXPECT_EQ(b.entries().size(), a.entries().size());
}

// A string that is not UTF-8 does not lose the rest of the save.
TEST(SaveText, BytesThatAreNotUtf8KeepTheSave) {
    MemoryStore a, b;
    a.setInt("Carteira", 10);
    a.setString("Name", "\xff\xfe");
    std::string why;
    ASSERT_TRUE(plat::saveFromText(plat::saveToText(a), b, why)) << why;
    EXPECT_EQ(b.getInt("Carteira"), 10);
    EXPECT_TRUE(b.has("Name"));
}

// Anything that is not a whole save of ours is refused with a reason, and the store is left untouched.
TEST(SaveText, ForeignOrDamagedTextsAreRefused) {
    const char* texts[] = {
        "",
        "{not a save",
        "[1, 2, 3]",
        "{\"other-app\": 1, \"entries\": []}",
        "{\"plovrin-save\": 2, \"entries\": []}",
        "{\"plovrin-save\": 1, \"entries\": {}}",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\"]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", \"ten\"]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 1.5]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 99999999999]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"T\", \"f\", \"fast\"]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"S\", \"s\", 3]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"X\", \"q\", 3]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 5], 7]}",
    };
    for (const char* text : texts) {
        MemoryStore into;
        into.setInt("Kept", 1);
        std::string why;
        EXPECT_FALSE(plat::saveFromText(text, into, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_EQ(into.getInt("Kept"), 1) << text;
        EXPECT_FALSE(into.has("Carteira")) << text;
    }
}
