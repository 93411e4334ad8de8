#include "characters/CharacterCatalogue.h"

#include <array>
#include <cstdio>

#include "engine/Engine.h"

namespace {

// Catalogue order; "Random" comes last and has no number.
constexpr std::array<CharacterEntry, CharacterCatalogue::kCharacters + 1> kCatalogue{{
    {0, "Normal Sheep", "Sheep", "", "Normal_Sheep_Kill", 1, "", "", ""},
    {1, "Naked Sheep", "Streaker", "Streaker", "Naked_Sheep_Kill", 23, "NakedSheep", "NakedSheep", "NormalSheepShot"},
    {2, "Jelly Sheep", "Jelly\nSheep", "Jelly\nSheep", "Jelly_Sheep_Kill", 39, "JellySheep", "JellySheep", "JellySheepShot"},
    {3, "16bits Sheep", "Classic\nSheep", "Classic\nSheep", "16bits_Sheep_Kill", 14, "Sheep16Bit", "BitsSheep", "NormalSheepShot"},
    {4, "Goku Sheep", "Sheepoku", "Sheepoku", "Goku_Sheep_Kill", 29, "GokuSheep", "GokuSheep", "GokuSheepShot"},
    {5, "Baby Sheep", "Sheepy", "Sheepy", "Baby_Sheep_Kill", 6, "BabySheep", "BabySheep", "BabySheepShot"},
    {6, "Pink Sheep", "Pink\nSheep", "Pink\nSheep", "Pink_Sheep_Kill", 10, "PinkSheep", "PinkSheep", "PinkSheepShot"},
    {7, "Space Sheep", "Neil\nSheepstrong", "Neil\nSheepstrong", "Space_Sheep_Kill", 8, "SpaceSheep", "SpaceSheep", "SpaceSheepShot"},
    {8, "Zombie Sheep", "Zombie\nSheep", "Zombie Sheep", "Zombie_Sheep_Kill", 37, "ZombieSheep", "ZombieSheep", "ZombieSheepShot"},
    {9, "Fat Sheep", "Fat\nSheep", "Fat\nSheep", "Fat_Sheep_Kill", 33, "FatSheep", "BallSheep", "NormalSheepShot"},
    {10, "Pika Sheep", "Pikasheep", "Pikasheep", "Pika_Sheep_Kill", 26, "PikaSheep", "PikaSheep", "PikaSheepShot"},
    {11, "Motto Sheep", "Moto\nSheep", "Moto\nSheep", "Motto_Sheep_Kill", 18, "MotoSheep", "MottoSheep", "NormalSheepShot"},
    {12, "Paper Sheep", "Sheepaper", "Sheepaper", "Paper_Sheep_Kill", 4, "PaperSheep", "PaperSheep", "NormalSheepShot"},
    {13, "Super Sheep", "SuperSheep", "Supersheep", "Super_Sheep_Kill", 38, "SuperSheep", "SuperSheep", "SuperSheepShot"},
    {14, "Robo Sheep", "Sh3-3p", "Sh3-3p", "Robo_Sheep_Kill", 30, "RoboSheep", "IronSheep", "IronSheepShot"},
    {15, "Teddy Sheep", "Little Big\nSheep", "Little Big\nSheep", "Teddy_Sheep_Kill", 5, "TeddySheep", "TeddySheep", "NormalSheepShot"},
    {16, "Iced Sheep", "Cool\nSheep", "Cool\nSheep", "Iced_Sheep_Kill", 17, "IcedSheep", "IcedSheep", "IcedSheepShot"},
    {17, "Hello Sheepy", "Hello\nSheepy", "Hello\nSheepy", "Hello_Sheepy_Kill", 11, "HelloSheepy", "HelloSheepy", "Silence"},
    {18, "Ghost Sheep", "Ghost\nSheep", "Ghost\nSheep", "Ghost_Sheep_Kill", 36, "GhostSheep", "GhostSheep", "GhostSheepShot"},
    {19, "Tea Sheep", "Sheepresso", "Sheepresso", "Tea_Sheep_Kill", 13, "SheepInACup", "SheepInaCup", "NormalSheepShot"},
    {20, "Black Sheep", "Black\nSheep", "Black\nSheep", "Black_Sheep_Kill", 28, "BlackSheep", "BlackSheep", "NormalSheepShot"},
    {21, "Where's Sheep", "Walsheep?", "Walsheep?", "Where_Sheep_Kill", 25, "WallySheep", "WallySheep", "NormalSheepShot"},
    {22, "Drunk Sheep", "Drunk\nSheep", "Drunk\nSheep", "Drunk_Sheep_Kill", 9, "DrunkSheep", "DrunkSheep", "DrunkSheepShot"},
    {23, "Cowboy Sheep", "Sheep\nThe Kid", "Sheep\nThe Kid", "Cowboy_Sheep_Kill", 22, "CowboySheep", "CowboySheep", "NormalSheepShot"},
    {24, "Ninja Sheep", "Ninja Sheep", "Ninja Sheep", "Ninja_Sheep_Kill", 24, "NinjaSheep", "NinjaSheep", "NormalSheepShot"},
    {25, "Elvis Sheep", "Sheep\nThe King", "Sheep\nThe King", "Elvis_Sheep_Kill", 7, "ElvisSheep", "ElvisSheep", "ElvisSheepShot"},
    {26, "Red Hood Girl", "Red Hood", "Red Hood", "Red_Hood_Girl_Kill", 27, "RedWood", "RedHoodGirl", "RedHoodGirlShot"},
    {27, "Blind", "Stevie\nWonderful", "Stevie\nWonderful", "Blind_Kill", 50, "Blind", "Blind", "Silence"},
    {28, "Sheep Craft", "Sheep\nSteve", "Sheep\nSteve", "Sheep_Craft_Kill", 44, "SheepCraft", "SheepCraft", "NormalSheepShot"},
    {29, "EGGame", "Eggame", "Eggame", "EGGame_Kill", 48, "EGGame", "Norman", "NormanShot"},
    {30, "Butterfly", "Butterfly", "Butterfly", "Butterfly_Kill", 47, "Butterfly", "Butterfly", "ButterflyShot"},
    {31, "Barcelos Cock", "Portuguese\nCock", "Portuguese\nCock", "Barcelos_Cock_Kill", 3, "BarcelosCock", "Chicken", "ChickenShot"},
    {32, "MJ", "M Jeckson", "M Jeckson", "MJ_Kill", 16, "MJ", "MJ", "MJShot"},
    {33, "Dragon", "Spyke", "Spyke", "Dragon_Kill", 21, "Dragon", "Dragon", "DragonShot"},
    {34, "Car", "OutATime", "Outatime", "Car_Kill", 35, "Car", "Car", "Silence"},
    {35, "Paper Airplane", "A3", "A3", "Paper_Airplane_Kill", 45, "PaperPlane", "PaperAirplane", "Silence"},
    {36, "Chess Horse", "Lusitano", "Lusitano", "Chess_Horse_Kill", 46, "ChessHorse", "ChessHorse", "ChessHorseShot"},
    {37, "Nokia", "Fanfa 3310", "Fanfa 3310", "Nokia_Kill", 20, "Nokia", "Nokia", "NokiaShot"},
    {38, "Penguin Jim", "Penguin Jim", "Penguin Jim", "Penguin_Jim_Kill", 32, "PenguinJim", "PenguinJim", "PenguinJimShot"},
    {39, "Clip", "Helpy", "Helpy", "Clip_Kill", 42, "OfficeClip", "Clip", "ClipShot"},
    {40, "Stickman", "Bob", "Bob", "Stickman_Kill", 43, "Stickman", "Stickman", "Silence"},
    {41, "Wolf", "Fluffy", "Fluffy", "Wolf_Kill", 12, "Wolf", "Wolf", "WolfShot"},
    {42, "Nyan Sheep", "Nyan\nSheep", "Nyan Sheep", "Nyan_Sheep_Kill", 19, "NyahSheep", "NyanSheep", "NormalSheepShot"},
    {43, "Fairy", "Tinky", "Tinky", "Fairy_Kill", 2, "Fairy", "Fairy", "FairyShot"},
    {44, "Dinosaur", "Dino", "Dino", "Dinosaur_Kill", 41, "Dinosaur", "Dinosaur", "DinosaurShot"},
    {45, "Frankenstein", "Frank", "Frank", "Frankenstein_Kill", 40, "Frankeistein", "Frankenstein", "FrankensteinShot"},
    {46, "The Death", "Undertaker", "Undertaker", "The_Death_Kill", 49, "TheDeath", "TheDeath", "TheDeathShot"},
    {47, "Jiggly", "Kyirpuff", "Kyirpuff", "Jiggly_Kill", 31, "Kirpuf", "Jiggly", "JigglyShot"},
    {48, "Uni Clown", "Mc Ronalds", "Mc Ronalds", "Uni_Clown_Kill", 34, "UniClown", "UniClown", "Silence"},
    {49, "Snowman", "Frosty", "Frosty", "Snowman_Kill", 15, "Snowman", "SnowMan", "Silence"},
    {50, "Money Leecher", "Piggy\nBank", "", "Money_Leecher_Kill", 51, "MoneyLeecher", "", ""},
    {51, "GoldSheep", "Gold\nSheep", "", "GoldSheep_Kill", 52, "GoldenSheep", "", ""},
    {-1, "Random", "Random", "", "Random_Kill", 0, "RandomSheep", "", ""},
}};

}  // namespace

namespace CharacterCatalogue {

std::span<const CharacterEntry> all() { return kCatalogue; }

std::span<const CharacterEntry> characters() { return std::span(kCatalogue).first(kCharacters); }

const CharacterEntry& byNumber(int number) { return kCatalogue.at(static_cast<size_t>(number)); }

const CharacterEntry* byName(std::string_view name) {
    for (const auto& c : kCatalogue)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace CharacterCatalogue

bool IsCharacterOwned(eng::Store& store, std::string_view name) {
    return CharacterCatalogue::isAlwaysOwned(name) || store.getInt(name, 0) == 1;
}

void GrantCharacter(eng::Store& store, std::string_view name) { store.setInt(name, 1); }

int CountOwnedCharacters(eng::Store& store) {
    int count = 1;  // "Normal Sheep": its flag is not read
    for (const auto& c : CharacterCatalogue::characters().subspan(1))
        if (IsCharacterOwned(store, c.name)) ++count;
    return count;
}

std::vector<std::string_view> OwnedCharactersForRandomPick(eng::Store& store) {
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

int CountCharactersAndFire(eng::Engine& engine, eng::ObjectRef& AchievementPopUp,
                           AchievementSlots& AchievementObject) {
    auto& store = engine.store();
    const int count = CountOwnedCharacters(store);
    struct Milestone {
        std::string_view key;
        int needed;
    };
    static constexpr Milestone kMilestones[] = {{"celebrate_diversity", 10}, {"gotta_catch_em_all", 50}};
    for (const auto& m : kMilestones) {
        if (store.getInt(m.key, 0) == 1) continue;
        if (count >= m.needed)
            FireAchievement(engine, AchievementPopUp, AchievementObject, m.key);
        else
            store.setInt("Character_Unlock", count);
    }
    return count;
}
