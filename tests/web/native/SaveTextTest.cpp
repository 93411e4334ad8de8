#include <gtest/gtest.h>

#include <cmath>

#include "engine/MemoryStore.h"
#include "platform/web/SaveText.h"

using eng::MemoryStore;
using namespace std::string_literals;

namespace {
plat::SaveReading roundTrip(MemoryStore& a, MemoryStore& b) { return plat::saveFromText(plat::saveToText(a), b); }
}  // namespace

// Every kind of value, and the awkward ones, comes back from the text as it went in.
TEST(SaveText, EveryValueComesBack) {
    MemoryStore a;
    a.setInt("Carteira", 3320);
    a.setInt("HiScore", -2147483647 - 1);
    a.setInt("Top", 2147483647);
    a.setFloat("TempoJogo", 13.5f);
    a.setFloat("Tiny", 1e-30f);
    a.setFloat("Odd", std::nanf(""));
    a.setFloat("Far", -INFINITY);
    a.setString("LastGameCharacter", "Space Sheep");
    a.setString("Quoted \"key\"\n", "line\nbreak, \"quotes\", \xf0\x9f\x90\x91 and \xc3\xa9");
    a.setString("Nul", std::string("a\0b", 3));
    a.setString("Empty", "");
    MemoryStore b;
    plat::SaveReading r = roundTrip(a, b);
    ASSERT_TRUE(r.isSave) << r.why;
    EXPECT_TRUE(r.damaged.empty());
    EXPECT_EQ(b.getInt("Carteira"), 3320);
    EXPECT_EQ(b.getInt("HiScore"), -2147483647 - 1);
    EXPECT_EQ(b.getInt("Top"), 2147483647);
    EXPECT_EQ(b.getFloat("TempoJogo"), 13.5f);
    EXPECT_EQ(b.getFloat("Tiny"), 1e-30f);
    EXPECT_TRUE(std::isnan(b.getFloat("Odd")));
    EXPECT_EQ(b.getFloat("Far"), -INFINITY);
    EXPECT_EQ(b.getString("LastGameCharacter"), "Space Sheep");
    EXPECT_EQ(b.getString("Quoted \"key\"\n"), "line\nbreak, \"quotes\", \xf0\x9f\x90\x91 and \xc3\xa9");
    EXPECT_EQ(b.getString("Nul"), std::string("a\0b", 3));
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
    plat::SaveReading r = roundTrip(a, b);
    ASSERT_TRUE(r.isSave) << r.why;
    EXPECT_TRUE(r.damaged.empty());
    EXPECT_EQ(b.getInt("Carteira"), 10);
    EXPECT_TRUE(b.has("Name"));
}

// Anything that is not a save of ours is refused with a reason, and the store is left untouched.
TEST(SaveText, ForeignTextsAreRefused) {
    const char* texts[] = {
        "",
        "{not a save",
        "[1, 2, 3]",
        "{\"other-app\": 1, \"entries\": []}",
        "{\"plovrin-save\": 2, \"entries\": []}",
        "{\"plovrin-save\": 99999999999999999999, \"entries\": []}",
        "{\"plovrin-save\": 1, \"entries\": {}}",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 5]]",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 5]], \"x\": \"open",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 5], [\"a\", \"s\", \"\\x\"]]}",
        "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 5]] trailing",
        "{\"plovrin-save\xff\": 1, \"entries\": [[\"Carteira\", \"i\", 5]]}",
    };
    for (const char* text : texts) {
        MemoryStore into;
        into.setInt("Kept", 1);
        plat::SaveReading r = plat::saveFromText(text, into);
        EXPECT_FALSE(r.isSave) << text;
        EXPECT_FALSE(r.why.empty()) << text;
        EXPECT_EQ(into.getInt("Kept"), 1) << text;
        EXPECT_FALSE(into.has("Carteira")) << text;
    }
}

// One entry that does not read, beside a wallet of 900 and a best score, costs only itself: the rest reads and
// the bad one is named.
TEST(SaveText, OneBadEntryCostsOnlyItself) {
    const std::string bad[] = {
        "[\"Big\", \"i\", 2147483648]",
        "[\"Big\", \"i\", -2147483649]",
        "[\"Big\", \"i\", 18446744073709551615]",
        "[\"Big\", \"i\", 1e300]",
        "[\"Big\", \"i\", 1.5]",
        "[\"Big\", \"i\", \"ten\"]",
        "[\"T\", \"f\", \"abc\"]",
        "[\"T\", \"f\", null]",
        "[\"S\", \"s\", 3]",
        "[\"X\", \"q\", 3]",
        "[\"Carteira\", \"i\"]",
        "[\"Carteira\", \"i\", 5, 6]",
        "7",
        "[7, \"i\", 5]",
        "[\"Name\", \"s\", \"\\ud800\"]",
        "[\"Name\", \"s\", \"x\\udc00y\"]",
        "[\"Name\", \"s\", \"\\ud800\\u0041\"]",
        "[\"\\ud83d\", \"s\", \"key\"]",
        "[\"Name\", \"s\", \"\xed\xa0\x80\"]",  // a lone surrogate as the page's encoder writes it
        "[\"Name\", \"s\", \"\xc0\xaf\"]",
        "[\"Name\", \"s\", \"\xff\"]",
        "[\"Name\", \"s\", \"a\x01"
        "b\"]",
        "[\"Name\", \"s\", \"a\0b\"]"s,
    };
    for (const std::string& entry : bad) {
        const std::string text = "{\"plovrin-save\": 1, \"entries\": [[\"Carteira\", \"i\", 900], " + entry +
                                 ", [\"HiScore\", \"i\", 57], [\"Who\", \"s\", \"\\ud83d\\udc11\"]]}";
        MemoryStore into;
        into.setInt("Old", 1);
        plat::SaveReading r = plat::saveFromText(text, into);
        ASSERT_TRUE(r.isSave) << entry << ": " << r.why;
        ASSERT_EQ(r.damaged.size(), 1u) << entry;
        EXPECT_FALSE(r.damaged[0].empty()) << entry;
        EXPECT_EQ(into.getInt("Carteira"), 900) << entry;
        EXPECT_EQ(into.getInt("HiScore"), 57) << entry;
        EXPECT_EQ(into.getString("Who"), "\xf0\x9f\x90\x91") << entry;
        EXPECT_EQ(into.entries().size(), 3u) << entry;
        EXPECT_FALSE(into.has("Old")) << entry;
    }
}
