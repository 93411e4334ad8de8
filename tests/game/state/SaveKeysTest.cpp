// The save keys are one typed table: game code reaches the store only through it, a key of one kind cannot be
// read or written as another, and the wallet, ownership and achievement flags have one door each.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "characters/CharacterCatalogue.h"
#include "characters/MaquinaDePersonagens.h"
#include "game/GameSources.h"
#include "engine/MemoryStore.h"
#include "progression/AchievementTable.h"
#include "progression/TabelaTrofeus.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "state/SaveKeys.h"

namespace {

// A read gives the key's kind; a number of another kind, or a write to a key with its own door, does not compile.
template <class K, class V>
concept Settable = requires(K k, eng::Store& s, V v) {
    // Nothing runs here: the concept is true when this call would compile for a value of type V
    // and false when it would not.
    k.set(s, v);
};
static_assert(std::is_same_v<decltype(keys::TempoJogo.get(std::declval<eng::Store&>())), float>);
static_assert(std::is_same_v<decltype(keys::Score.get(std::declval<eng::Store&>())), int>);
static_assert(std::is_same_v<decltype(keys::OldWeekDay.get(std::declval<eng::Store&>())), std::string>);
// An ordinary int parameter would accept a float or a bool by conversion. These lines fail the
// build if a key's set ever becomes that lenient.
static_assert(Settable<keys::IntKey, int> && !Settable<keys::IntKey, float> && !Settable<keys::IntKey, bool>);
static_assert(Settable<keys::FloatKey, float> && !Settable<keys::FloatKey, int> && !Settable<keys::FloatKey, double>);
static_assert(Settable<keys::StringKey, std::string> && !Settable<keys::StringKey, int>);
// These three kinds offer no set that takes an int; SetWallet, GrantCharacter and
// UnlockAchievement write them instead.
static_assert(!Settable<keys::WalletKey, int> && !Settable<keys::OwnershipKey, int> &&
              !Settable<keys::AchievementKey, int>);

// Searches the text of the game's sources line by line. The first pattern finds direct calls such
// as store.getInt( or store()->setFloat(, and any call of has on the store.
TEST(SaveKeys, NoGameCodeUsesAKeyOutsideTheTable) {
    // The store's own calls, and a key object or family made from a quoted name.
    const std::regex raw(
        R"(store(\(\))?\s*(\.|->)\s*(get|set)(Int|Float|String)\s*\(|store(\(\))?\s*(\.|->)\s*has\s*\()");
    // Finds a key made on the spot from a literal: Owned("Wolf") matches, while Owned(name) does
    // not, since families are meant to be used with names from the catalogue.
    const std::regex made(
        R"(\b(Key<\w+>|IntKey|FloatKey|StringKey|GuardedKey|WalletKey|OwnershipKey|AchievementKey|Owned|Kill|Achievement)\s*[({]\s*")");
    std::vector<std::string> found;
    // The two files that define the table are left out, because they have to spell the names.
    for (const auto& [where, line] : gameSourceLines({"SaveKeys.h", "SaveKeys.cpp"}))
        if (std::regex_search(line, raw) || std::regex_search(line, made)) found.push_back(where + ": " + line);
    std::string list;
    for (const std::string& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "store keys outside state/SaveKeys.h:" << list;
}

TEST(SaveKeys, EveryNameIsOneKeyOfOneKind) {
    std::set<std::string_view> names;
    // insert reports false in second for a name already present, so two keys sharing a name fail
    // here whatever their kinds.
    for (const keys::Listed& k : keys::listed()) EXPECT_TRUE(names.insert(k.name).second) << k.name;
    // The families of the character table do not land on a listed key ("Car" is a character, not a counter).
    for (const CharacterEntry& c : CharacterCatalogue::all()) {
        // A character's name is also its ownership key. If it matched a listed key, buying the
        // character and using that key would overwrite each other's value.
        EXPECT_FALSE(names.count(c.name)) << c.name;
        EXPECT_FALSE(names.count(c.killKey)) << c.killKey;
    }
    // The achievement table's keys are the table's achievement flags, all 42.
    int flags = 0;
    // Works on the set filled above: each achievement must already be listed, and the count
    // catches a table that has grown or shrunk against kAchievementCount.
    for (const AchievementEntry& a : Achievements()) {
        EXPECT_TRUE(names.count(a.key)) << a.key;
        ++flags;
    }
    EXPECT_EQ(flags, kAchievementCount);
}

// The achievement flags' names on disk, in the list's order, as every save so far has written them.
TEST(SaveKeys, AchievementFlagsKeepTheirNamesOnDisk) {
    // Changing a spelling here would make the flag read as locked for every player who had already
    // earned it.
    constexpr std::string_view kOnDisk[] = {"baby_steps",
                                            "beat_zero",
                                            "car_breaker",
                                            "suvaddict",
                                            "vanaddict",
                                            "pickupaddict",
                                            "bus_addict",
                                            "truck_addict",
                                            "tanker_addict",
                                            "genosheep",
                                            "ghost",
                                            "roadkill",
                                            "flash",
                                            "usain_sheep_bolt",
                                            "mach_seven",
                                            "gravel",
                                            "dust",
                                            "desert",
                                            "swamp",
                                            "santas_land",
                                            "five_hundred_mile",
                                            "around_world",
                                            "random_encounter",
                                            "difficult_choice",
                                            "gambling_addict",
                                            "celebrate_diversity",
                                            "gotta_catch_em_all",
                                            "facefriends",
                                            "joining_herd",
                                            "time_waster",
                                            "welcome_friend",
                                            "bite_the_dust",
                                            "not_so_friendly",
                                            "ten_chiinng",
                                            "love_fruits",
                                            "deserved",
                                            "healthy",
                                            "we_love_you",
                                            "ad_friend",
                                            "watch_sheep",
                                            "comeback",
                                            "god_sheep"};
    // Has to stop the test on a mismatch, since the loop indexes the tables by the length of this
    // list.
    ASSERT_EQ(Achievements().size(), std::size(kOnDisk));
    for (size_t i = 0; i < std::size(kOnDisk); ++i) {
        EXPECT_EQ(Achievements()[i].key, kOnDisk[i]) << i;
        // The trophy table must run in the same order as the achievements, entry for entry,
        // because both are checked by one index.
        EXPECT_EQ(TabelaTrofeus::Table()[i].key, kOnDisk[i]) << i;
    }
    EXPECT_EQ(keys::tanker_addict.name(), "tanker_addict");
    EXPECT_EQ(keys::god_sheep.name(), "god_sheep");
}

// Nothing declared is missing from the list the checks walk: every achievement, and every key SaveKeys.h
// spells out.
TEST(SaveKeys, EveryDeclaredKeyIsListed) {
    std::map<std::string_view, eng::Store::Kind> listed;
    for (const keys::Listed& k : keys::listed()) listed.emplace(k.name, k.kind);
    for (const AchievementEntry& a : Achievements()) {
        ASSERT_TRUE(listed.count(a.key)) << a.key;
        // Flags are stored as integers, 1 once unlocked, so a key listed under another kind would
        // be checked wrongly.
        EXPECT_EQ(listed.at(a.key), eng::Store::Kind::Int) << a.key;
    }
    // Declarations cannot be enumerated at run time, so the header is read as text.
    // PLOVRIN_SOURCE_DIR has to come from the build and point at the source tree.
    std::ifstream header(std::string(PLOVRIN_SOURCE_DIR) + "/src/state/SaveKeys.h");
    ASSERT_TRUE(header) << "src/state/SaveKeys.h";
    // Matches an opening brace followed by a quoted name, as in {"Carteira", and captures the
    // name. The re delimiter is needed because the pattern itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    const std::regex quotedKey(R"re(\{\s*"(\w+)")re");
    std::string line;
    int spelled = 0;
    while (std::getline(header, line)) {
        // Cuts the line at its comment, so a name quoted in a remark does not count as declared.
        if (line.find("//") != std::string::npos) line.erase(line.find("//"));
        for (auto it = std::sregex_iterator(line.begin(), line.end(), quotedKey); it != std::sregex_iterator(); ++it) {
            EXPECT_TRUE(listed.count((*it)[1].str())) << (*it)[1].str() << " is declared but not listed";
            ++spelled;
        }
    }
    // If the header's style changed and nothing matched, the loop would check nothing and pass;
    // this makes that a failure.
    EXPECT_GT(spelled, 0) << "no keys read from SaveKeys.h";
}

TEST(SaveKeys, AFreshStoreReadsTheFirstLaunch) {
    eng::MemoryStore store;
    // These two default to on, unlike a plain missing integer, which reads 0. A new player starts
    // with sound and notifications.
    EXPECT_EQ(keys::SoundOn.get(store), 1);
    EXPECT_EQ(keys::Notification.get(store), 1);
    EXPECT_EQ(keys::Carteira.get(store), 0);
    EXPECT_EQ(keys::LastGameCharacter.get(store), "");
    EXPECT_EQ(keys::LastGameCharacter.getOr(store, "Normal Sheep"), "Normal Sheep");
    EXPECT_EQ(keys::TempoJogo.get(store), 0.0f);
    // -1 stands for no record, because 0 is a wallet a player can really have.
    EXPECT_EQ(keys::CarteiraAntesDaMoeda.get(store), -1);
    // Comes after all the reads above: falling back to a default must not store it, or has would
    // no longer tell a fresh save from a used one.
    for (const keys::Listed& k : keys::listed()) EXPECT_FALSE(store.has(k.name)) << k.name << ": reads wrote";
}

TEST(SaveKeys, EachDoorWritesItsKey) {
    eng::MemoryStore store;
    SetWallet(store, 250);
    GrantCharacter(store, "Wolf");
    UnlockAchievement(store, keys::baby_steps);
    // Read back by raw name instead of through the keys, so the names on disk are checked too.
    EXPECT_EQ(store.getInt("Carteira"), 250);
    EXPECT_EQ(store.getInt("Wolf"), 1);
    EXPECT_EQ(keys::Owned("Wolf").get(store), 1);
    EXPECT_EQ(store.getInt("baby_steps"), 1);
    // Three calls, three entries: no door writes anything besides its own key.
    EXPECT_EQ(store.entries().size(), 3u);
}

TEST(SaveKeys, TrophyCountersHoldKeysOfTheirKind) {
    for (const TabelaTrofeus::Row& row : TabelaTrofeus::Table()) {
        using C = TabelaTrofeus::Counter;
        // counterKey is a variant whose held type must agree with the row's counter. A row whose
        // counter is neither Int nor Seconds must hold neither of these two keys.
        const bool isInt = std::holds_alternative<keys::IntKey>(row.counterKey);
        const bool isFloat = std::holds_alternative<keys::FloatKey>(row.counterKey);
        EXPECT_EQ(isInt, row.counter == C::Int) << row.key;
        EXPECT_EQ(isFloat, row.counter == C::Seconds) << row.key;
    }
}

// The launch's refund of a machine coin, from the save a killed game left.
TEST(SaveKeys, TheRefundGivesBackOnlyACoinTheWalletPaid) {
    // The refund needs the mark and a sign that the wallet paid: a balance below the recorded one,
    // or no record at all. It adds 100 to the present balance and does not restore the record, so
    // 940 becomes 1040 and the 60 earned since are kept.
    struct Case {
        const char* what;
        int wallet, before, mark;  // before -1: the save has no record of the wallet (older saves)
        bool refunded;
        int walletAfter;
    } cases[] = {
        {"no coin in the machine", 900, 1000, 0, false, 900},
        {"marked, the wallet not yet paid", 1000, 1000, 1, false, 1000},
        {"marked and paid", 900, 1000, 1, true, 1000},
        {"marked and paid, then coins earned", 940, 1000, 1, true, 1040},
        {"an older save: marked, no record", 900, -1, 1, true, 1000},
    };
    for (const Case& c : cases) {
        eng::MemoryStore store;
        store.setInt("Carteira", c.wallet);
        store.setInt("MoedaNaMaquina", c.mark);
        // For -1 the key is not written at all, which is how an older save looks.
        if (c.before >= 0) store.setInt("CarteiraAntesDaMoeda", c.before);
        EXPECT_EQ(MaquinaDePersonagens::ReturnUnplayedCoin(store), c.refunded) << c.what;
        EXPECT_EQ(store.getInt("Carteira"), c.walletAfter) << c.what;
        // The mark is cleared whether or not a coin came back, so a second launch cannot refund it
        // again.
        EXPECT_EQ(store.getInt("MoedaNaMaquina"), 0) << c.what;
    }
}

// One logged write. The value stays text until the replay converts it according to kind.
struct Write {
    char kind;
    std::string key, value;
};

// The writes of a session's log, in order (`<kind> <key length> <key> <value>`).
std::vector<Write> readLog(const std::string& path) {
    std::vector<Write> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        Write w;
        size_t length = 0;
        ls >> w.kind >> length;
        // Skips the one blank after the length. The key is then read by its length, since names
        // such as Pink Sheep contain blanks and >> would stop at the first.
        ls.get();
        w.key.resize(length);
        ls.read(w.key.data(), static_cast<std::streamsize>(length));
        ls.get();
        // Takes the rest of the line, so a string value may contain blanks or be empty.
        std::getline(ls, w.value);
        out.push_back(w);
    }
    return out;
}

// The game killed after any write of a coin going in: the next launch has the coins it had before.
TEST(SaveKeys, AKillAfterAnyWriteOfTheCoinLosesNoCoinAndMakesNone) {
    // The process id keeps test runs going on at the same time from sharing a log.
    const std::string log = (std::filesystem::temp_directory_path() /
                             ("plovrin-savekeys-coin-" + std::to_string(::getpid()) + ".log"))
                                .string();
    // A log left by an earlier process with the same id would add its writes to this one.
    std::remove(log.c_str());
    {
        // The session lives in a block of its own, so it is destroyed before its log is read. The
        // script starts with 1000 coins, puts one coin in the machine for 100, and ends with 900
        // and the mark set.
        sim::Session s({}, log, false);
        std::vector<sim::Line> lines;
        sim::ParseError err;
        ASSERT_TRUE(sim::parseScript("coin",
                                     "store int Carteira 1000\nstore int Tutorial2 1\nstore int Tutorial3 1\n"
                                     "store int difficult_choice 1\nscene gameover\nframes 1\n"
                                     "touch Maquina\ntouch ForeGround\nframes 5\n"
                                     "expect store int Carteira 900\nexpect store int MoedaNaMaquina 1\n",
                                     lines, err))
            << err.where << ": " << err.reason;
        std::string at;
        const sim::Outcome out = s.run(lines, &at);
        ASSERT_EQ(out.code, 0) << at << ": " << out.message;
    }
    const std::vector<Write> writes = readLog(log);
    // Removed before the checks, so that a failing one leaves no file behind.
    std::remove(log.c_str());
    ASSERT_FALSE(writes.empty());
    // The replay starts from one write, and the wallet must be in it; otherwise the shortest save
    // would have 0 coins and the expected 1000 would mean nothing.
    ASSERT_EQ(writes[0].key, "Carteira");
    // Each pass builds the save as it stood after the first cut writes, as if the game had been
    // killed right there.
    for (size_t cut = 1; cut <= writes.size(); ++cut) {
        eng::MemoryStore next;
        for (size_t i = 0; i < cut; ++i) {
            const Write& w = writes[i];
            if (w.kind == 'i') next.setInt(w.key, std::stoi(w.value));
            else if (w.kind == 'f') next.setFloat(w.key, std::stof(w.value));
            else next.setString(w.key, w.value);
        }
        // Does what the next launch does. Before the payment the wallet holds 1000 and must stay
        // so; after it, 900 gets 100 back. This holds only if the mark is written before the
        // wallet is charged: the other order would leave a save with 900 and no mark, and the coin
        // would be lost.
        MaquinaDePersonagens::ReturnUnplayedCoin(next);
        EXPECT_EQ(next.getInt("Carteira"), 1000) << "killed after write " << cut << " (" << writes[cut - 1].key << ")";
    }
}

}  // namespace
