#pragma once
// The one table of the characters: who they are, how they look and sound, and what they do in a run. The
// game, the art generator and the tests all read it; behaviour picks its branch from a column, never from a
// character's name. The names are the ownership keys of the save, so the table sits with the state; only the
// standard library is included, so the art generator can read it too.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The objects a character brings into the run scene besides its looks.
enum class RunExtra : std::uint8_t {
    None,
    NightGradient,   // the ghost's darkness, which follows it forward
    Goku,            // the transformation, its effect and a camera shake; taps wait for it
    NyanRainbow,     // the rainbow trail starts (in every scene) and grows at every hop
    Rollout,         // the fat sheep's rolling body
    ButterflyWings,  // flap at hops, turn with the walk
    FairyWings,      // as the butterfly's, and the fairy sparkles
    BlindShadow,     // the shadow that warns of traffic ahead
};

// The effects some characters scatter now and then while a run is scored.
enum class RandomEffect : std::uint8_t {
    None,
    Roses,
    Hearts,
    Ice,
    CameraShake,
    ThunderPika,
    ThunderFrank,
    ClipBalon,
    GokuAura,
    DragonFire,
    Rainbow,
    BolaAreia,
    MusicNotes,
    MinecraftBox,
};

// How the walking shout goes with the hops.
enum class ShoutRule : std::uint8_t {
    EveryFifteen,               // the shout every fifteenth hop
    Silent,                     // no shout, and the hop count is left alone
    EverySecond,                // the shout every second hop
    EverySecondAndSecondSound,  // as above, with the second sound in between
    EitherSound,                // every fifteenth hop, the shout or the second sound at random
    WithPuff,                   // the second sound at every hop, both together every fifteenth
};

// Where the death wings go, relative to the dead figure.
enum class DeathWings : std::uint8_t {
    Usual,      // just above the middle, in front
    None,       // no wings, and the figure does not float
    Head,       // beside the head
    Above,      // both on the top of the head
    High,       // both well above
    Shoulders,  // both at the shoulders
    Sides,      // left and right of the middle
    Crest,      // wide and high, over a tall figure
    Comb,       // on the crest of a bird
    Roof,       // over a car's roof
    Turning,    // turn with the spinning figure and stay on it; no float
    OnVehicle,  // on what ran the figure over, which floats instead
};

// What the road's traffic is made of.
enum class Traffic : std::uint8_t { Cars, JellyCars, PaperCars, WhereSheep, Sheep, Asteroids, PixelCars };

// The road's surfaces from the start line on.
enum class Road : std::uint8_t { Usual, FromSnow, FromSnowToSwamp, FromDesert, Space };

// What a character does in a run beyond its looks; every field has the plain sheep's value by default.
struct CharacterPowers {
    std::string_view shout = {};   // sound field for the walking shout; empty: it keeps its scene value
    std::string_view second = {};  // sound field for the second sound; empty: it keeps its scene value
    ShoutRule shoutRule = ShoutRule::EveryFifteen;
    RunExtra extra = RunExtra::None;
    bool spins = false;  // turns about itself all the time, dead or paused too
    bool sways = false;  // drifts sideways while it walks
    bool puffs = false;  // vanishes in a puff at every hop and shows again on arrival
    RandomEffect effect = RandomEffect::None;
    int chance = 0;                     // 1 in `chance` per frame; 0: the effect has its own rule
    std::string_view effectSound = {};  // sound field played with the effect; empty: silent
    float coolDown = 2;                 // seconds until the next effect may happen
    DeathWings wings = DeathWings::Usual;
    Traffic traffic = Traffic::Cars;
    Road road = Road::Usual;
    std::string_view music = {};  // the run's music; empty: "Background"
    bool bigInMenu = false;       // drawn at the larger size in the carousel
    bool facesUpInMenu = false;   // the carousel shows it walking up
    bool alwaysOwned = false;
    bool sheepCoins = false;  // the road's coins come in the sheep's own pattern
};

// One row of the character table. An empty asset or prize text means the character has none.
struct CharacterEntry {
    int number;                  // catalogue number 0..51; -1 for "Random"
    std::string_view name;       // identity everywhere, and the ownership key
    std::string_view menuName;   // shown under the carousel item
    std::string_view prizeText;  // shown when the machine gives it
    std::string_view killKey;
    int slot;                       // place in the carousel
    std::string_view animationSet;  // PlayerScript slot: up, down, right, run over clips; empty: the controller's own
    std::string_view prizeSprite;   // slot in the machine and the daily bonus
    std::string_view prizeSound;    // machine slot played when the claw catches it
    CharacterPowers powers{};

    // The carousel shows the wings of those that wear them in a run.
    constexpr bool hasWingsInMenu() const {
        return powers.extra == RunExtra::ButterflyWings || powers.extra == RunExtra::FairyWings;
    }
};

namespace CharacterTable {

inline constexpr int kCharacters = 52;                   // numbered 0..51; "Random" is extra
inline constexpr std::string_view kPlainLook = "Sheep";  // the frames of the controller's own clips

using W = DeathWings;
using X = RunExtra;
using E = RandomEffect;
using S = ShoutRule;

// Catalogue order; "Random" comes last and has no number.
inline constexpr std::array<CharacterEntry, kCharacters + 1> kRows{{
    {0,
     "Normal Sheep",
     "Sheep",
     "",
     "Normal_Sheep_Kill",
     1,
     "",
     "",
     "",
     {.shout = "NormalSheepShout", .wings = W::None}},
    {1,
     "Naked Sheep",
     "Streaker",
     "Streaker",
     "Naked_Sheep_Kill",
     23,
     "NakedSheep",
     "NakedSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout"}},
    {2,
     "Jelly Sheep",
     "Jelly\nSheep",
     "Jelly\nSheep",
     "Jelly_Sheep_Kill",
     39,
     "JellySheep",
     "JellySheep",
     "JellySheepShot",
     {.shout = "JellySheepShot", .traffic = Traffic::JellyCars}},
    {3,
     "16bits Sheep",
     "Classic\nSheep",
     "Classic\nSheep",
     "16bits_Sheep_Kill",
     14,
     "Sheep16Bit",
     "BitsSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .traffic = Traffic::PixelCars, .music = "Sheep16bits"}},
    {4,
     "Goku Sheep",
     "Sheepoku",
     "Sheepoku",
     "Goku_Sheep_Kill",
     29,
     "GokuSheep",
     "GokuSheep",
     "GokuSheepShot",
     {.shout = "GokuSheepShot",
      .extra = X::Goku,
      .effect = E::GokuAura,
      .chance = 550,
      .effectSound = "GokuAuraShoot"}},
    {5,
     "Baby Sheep",
     "Sheepy",
     "Sheepy",
     "Baby_Sheep_Kill",
     6,
     "BabySheep",
     "BabySheep",
     "BabySheepShot",
     {.shout = "BabySheepShot"}},
    {6,
     "Pink Sheep",
     "Pink\nSheep",
     "Pink\nSheep",
     "Pink_Sheep_Kill",
     10,
     "PinkSheep",
     "PinkSheep",
     "PinkSheepShot",
     {.shout = "PinkSheepShot", .effect = E::Roses, .chance = 100}},
    {7,
     "Space Sheep",
     "Neil\nSheepstrong",
     "Neil\nSheepstrong",
     "Space_Sheep_Kill",
     8,
     "SpaceSheep",
     "SpaceSheep",
     "SpaceSheepShot",
     {.shout = "SpaceSheepShot",
      .spins = true,
      .wings = W::Turning,
      .traffic = Traffic::Asteroids,
      .road = Road::Space}},
    {8,
     "Zombie Sheep",
     "Zombie\nSheep",
     "Zombie Sheep",
     "Zombie_Sheep_Kill",
     37,
     "ZombieSheep",
     "ZombieSheep",
     "ZombieSheepShot",
     {.shout = "ZombieSheepShot"}},
    {9,
     "Fat Sheep",
     "Fat\nSheep",
     "Fat\nSheep",
     "Fat_Sheep_Kill",
     33,
     "FatSheep",
     "BallSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .extra = X::Rollout}},
    {10,
     "Pika Sheep",
     "Pikasheep",
     "Pikasheep",
     "Pika_Sheep_Kill",
     26,
     "PikaSheep",
     "PikaSheep",
     "PikaSheepShot",
     {.shout = "PikaSheepShot", .effect = E::ThunderPika, .chance = 500, .effectSound = "ElectrickSound"}},
    {11,
     "Motto Sheep",
     "Moto\nSheep",
     "Moto\nSheep",
     "Motto_Sheep_Kill",
     18,
     "MotoSheep",
     "MottoSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .wings = W::Above, .music = "Moto"}},
    {12,
     "Paper Sheep",
     "Sheepaper",
     "Sheepaper",
     "Paper_Sheep_Kill",
     4,
     "PaperSheep",
     "PaperSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .traffic = Traffic::PaperCars}},
    {13,
     "Super Sheep",
     "SuperSheep",
     "Supersheep",
     "Super_Sheep_Kill",
     38,
     "SuperSheep",
     "SuperSheep",
     "SuperSheepShot",
     {.shout = "SuperSheepShot"}},
    {14,
     "Robo Sheep",
     "Sh3-3p",
     "Sh3-3p",
     "Robo_Sheep_Kill",
     30,
     "RoboSheep",
     "IronSheep",
     "IronSheepShot",
     {.shout = "RoboSheepShot", .shoutRule = S::EverySecond}},
    {15,
     "Teddy Sheep",
     "Little Big\nSheep",
     "Little Big\nSheep",
     "Teddy_Sheep_Kill",
     5,
     "TeddySheep",
     "TeddySheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout"}},
    {16,
     "Iced Sheep",
     "Cool\nSheep",
     "Cool\nSheep",
     "Iced_Sheep_Kill",
     17,
     "IcedSheep",
     "IcedSheep",
     "IcedSheepShot",
     {.shout = "IcedSheepShot", .shoutRule = S::EverySecond, .effect = E::Ice, .coolDown = 0.3f}},
    {17,
     "Hello Sheepy",
     "Hello\nSheepy",
     "Hello\nSheepy",
     "Hello_Sheepy_Kill",
     11,
     "HelloSheepy",
     "HelloSheepy",
     "Silence",
     {.shoutRule = S::Silent, .effect = E::Hearts, .chance = 100}},
    {18,
     "Ghost Sheep",
     "Ghost\nSheep",
     "Ghost\nSheep",
     "Ghost_Sheep_Kill",
     36,
     "GhostSheep",
     "GhostSheep",
     "GhostSheepShot",
     {.shout = "GhostSheepShot", .extra = X::NightGradient}},
    {19,
     "Tea Sheep",
     "Sheepresso",
     "Sheepresso",
     "Tea_Sheep_Kill",
     13,
     "SheepInACup",
     "SheepInaCup",
     "NormalSheepShot",
     {.shout = "NormalSheepShout"}},
    {20,
     "Black Sheep",
     "Black\nSheep",
     "Black\nSheep",
     "Black_Sheep_Kill",
     28,
     "BlackSheep",
     "BlackSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout"}},
    {21,
     "Where's Sheep",
     "Walsheep?",
     "Walsheep?",
     "Where_Sheep_Kill",
     25,
     "WallySheep",
     "WallySheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .traffic = Traffic::WhereSheep}},
    {22,
     "Drunk Sheep",
     "Drunk\nSheep",
     "Drunk\nSheep",
     "Drunk_Sheep_Kill",
     9,
     "DrunkSheep",
     "DrunkSheep",
     "DrunkSheepShot",
     {.shout = "DrunkSheepShot", .sways = true}},
    {23,
     "Cowboy Sheep",
     "Sheep\nThe Kid",
     "Sheep\nThe Kid",
     "Cowboy_Sheep_Kill",
     22,
     "CowboySheep",
     "CowboySheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .effect = E::BolaAreia, .chance = 100, .road = Road::FromDesert, .music = "Cowboy"}},
    {24,
     "Ninja Sheep",
     "Ninja Sheep",
     "Ninja Sheep",
     "Ninja_Sheep_Kill",
     24,
     "NinjaSheep",
     "NinjaSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .second = "NinjaSheepPuffShot", .shoutRule = S::WithPuff, .puffs = true}},
    {25,
     "Elvis Sheep",
     "Sheep\nThe King",
     "Sheep\nThe King",
     "Elvis_Sheep_Kill",
     7,
     "ElvisSheep",
     "ElvisSheep",
     "ElvisSheepShot",
     {.shout = "ElvisSheepShot", .effect = E::MusicNotes, .chance = 200, .effectSound = "ElvisAcodeShot"}},
    {26,
     "Red Hood Girl",
     "Red Hood",
     "Red Hood",
     "Red_Hood_Girl_Kill",
     27,
     "RedWood",
     "RedHoodGirl",
     "RedHoodGirlShot",
     {.shout = "RedWoodShot", .wings = W::Head}},
    {27,
     "Blind",
     "Stevie\nWonderful",
     "Stevie\nWonderful",
     "Blind_Kill",
     50,
     "Blind",
     "Blind",
     "Silence",
     {.extra = X::BlindShadow, .wings = W::Shoulders}},
    {28,
     "Sheep Craft",
     "Sheep\nSteve",
     "Sheep\nSteve",
     "Sheep_Craft_Kill",
     44,
     "SheepCraft",
     "SheepCraft",
     "NormalSheepShot",
     {.shout = "NormalSheepShout",
      .effect = E::MinecraftBox,
      .chance = 100,
      .effectSound = "MinecraftObjectShout",
      .wings = W::Head}},
    {29,
     "EGGame",
     "Eggame",
     "Eggame",
     "EGGame_Kill",
     48,
     "EGGame",
     "Norman",
     "NormanShot",
     {.shout = "EGGameShot1", .second = "EGGameShot2", .shoutRule = S::EitherSound, .wings = W::Head}},
    {30,
     "Butterfly",
     "Butterfly",
     "Butterfly",
     "Butterfly_Kill",
     47,
     "Butterfly",
     "Butterfly",
     "ButterflyShot",
     {.shout = "ButterflyShot",
      .shoutRule = S::EverySecond,
      .extra = X::ButterflyWings,
      .effect = E::Roses,
      .chance = 100,
      .facesUpInMenu = true}},
    {31,
     "Barcelos Cock",
     "Portuguese\nCock",
     "Portuguese\nCock",
     "Barcelos_Cock_Kill",
     3,
     "BarcelosCock",
     "Chicken",
     "ChickenShot",
     {.shout = "BarcelosCockShot", .wings = W::Comb, .music = "Cock", .bigInMenu = true}},
    {32,
     "MJ",
     "M Jeckson",
     "M Jeckson",
     "MJ_Kill",
     16,
     "MJ",
     "MJ",
     "MJShot",
     {.shout = "MJShot", .second = "MJShot2", .shoutRule = S::EitherSound, .wings = W::Head, .music = "Beat it"}},
    {33,
     "Dragon",
     "Spyke",
     "Spyke",
     "Dragon_Kill",
     21,
     "Dragon",
     "Dragon",
     "DragonShot",
     {.shoutRule = S::Silent,
      .effect = E::DragonFire,
      .chance = 100,
      .effectSound = "DragonFireSound",
      .wings = W::Head}},
    {34,
     "Car",
     "OutATime",
     "Outatime",
     "Car_Kill",
     35,
     "Car",
     "Car",
     "Silence",
     {.wings = W::Roof, .traffic = Traffic::Sheep, .music = "CarSheep"}},
    {35,
     "Paper Airplane",
     "A3",
     "A3",
     "Paper_Airplane_Kill",
     45,
     "PaperPlane",
     "PaperAirplane",
     "Silence",
     {.shoutRule = S::Silent, .wings = W::Head}},
    {36,
     "Chess Horse",
     "Lusitano",
     "Lusitano",
     "Chess_Horse_Kill",
     46,
     "ChessHorse",
     "ChessHorse",
     "ChessHorseShot",
     {.shout = "ChessHorseShot", .wings = W::High, .bigInMenu = true}},
    {37,
     "Nokia",
     "Fanfa 3310",
     "Fanfa 3310",
     "Nokia_Kill",
     20,
     "Nokia",
     "Nokia",
     "NokiaShot",
     {.shout = "NokiaShot", .wings = W::OnVehicle}},
    {38,
     "Penguin Jim",
     "Penguin Jim",
     "Penguin Jim",
     "Penguin_Jim_Kill",
     32,
     "PenguinJim",
     "PenguinJim",
     "PenguinJimShot",
     {.shout = "PenguinJimShot1",
      .second = "PenguinJimShot2",
      .shoutRule = S::EitherSound,
      .wings = W::Sides,
      .road = Road::FromSnowToSwamp}},
    {39,
     "Clip",
     "Helpy",
     "Helpy",
     "Clip_Kill",
     42,
     "OfficeClip",
     "Clip",
     "ClipShot",
     {.shoutRule = S::Silent,
      .effect = E::ClipBalon,
      .chance = 150,
      .effectSound = "OfficeClipShot",
      .wings = W::Head}},
    {40,
     "Stickman",
     "Bob",
     "Bob",
     "Stickman_Kill",
     43,
     "Stickman",
     "Stickman",
     "Silence",
     {.shoutRule = S::Silent, .wings = W::Above}},
    {41,
     "Wolf",
     "Fluffy",
     "Fluffy",
     "Wolf_Kill",
     12,
     "Wolf",
     "Wolf",
     "WolfShot",
     {.shout = "WolfShot", .second = "WolfShot2", .shoutRule = S::EitherSound, .wings = W::Above}},
    {42,
     "Nyan Sheep",
     "Nyan\nSheep",
     "Nyan Sheep",
     "Nyan_Sheep_Kill",
     19,
     "NyahSheep",
     "NyanSheep",
     "NormalSheepShot",
     {.shout = "NormalSheepShout", .extra = X::NyanRainbow, .effect = E::Rainbow, .coolDown = 0, .music = "Nyan Cat"}},
    {43,
     "Fairy",
     "Tinky",
     "Tinky",
     "Fairy_Kill",
     2,
     "Fairy",
     "Fairy",
     "FairyShot",
     {.shout = "FairyShot1",
      .second = "FairyShot2",
      .shoutRule = S::EverySecondAndSecondSound,
      .extra = X::FairyWings,
      .wings = W::Head}},
    {44,
     "Dinosaur",
     "Dino",
     "Dino",
     "Dinosaur_Kill",
     41,
     "Dinosaur",
     "Dinosaur",
     "DinosaurShot",
     {.shout = "DinosaurShot", .effect = E::CameraShake, .chance = 200, .wings = W::Crest, .bigInMenu = true}},
    {45,
     "Frankenstein",
     "Frank",
     "Frank",
     "Frankenstein_Kill",
     40,
     "Frankeistein",
     "Frankenstein",
     "FrankensteinShot",
     {.shout = "FrankeisteinShot",
      .effect = E::ThunderFrank,
      .chance = 500,
      .effectSound = "ElectrickSound",
      .wings = W::High}},
    {46,
     "The Death",
     "Undertaker",
     "Undertaker",
     "The_Death_Kill",
     49,
     "TheDeath",
     "TheDeath",
     "TheDeathShot",
     {.shout = "TheDeathShot", .wings = W::Head}},
    {47,
     "Jiggly",
     "Kyirpuff",
     "Kyirpuff",
     "Jiggly_Kill",
     31,
     "Kirpuf",
     "Jiggly",
     "JigglyShot",
     {.shout = "KirpufShot", .wings = W::Head}},
    {48,
     "Uni Clown",
     "Mc Ronalds",
     "Mc Ronalds",
     "Uni_Clown_Kill",
     34,
     "UniClown",
     "UniClown",
     "Silence",
     {.shoutRule = S::Silent, .wings = W::Head, .music = "UniClown"}},
    {49,
     "Snowman",
     "Frosty",
     "Frosty",
     "Snowman_Kill",
     15,
     "Snowman",
     "SnowMan",
     "Silence",
     {.shoutRule = S::Silent,
      .effect = E::Ice,
      .coolDown = 0.3f,
      .wings = W::Head,
      .road = Road::FromSnow,
      .music = "Snowman"}},
    {50,
     "Money Leecher",
     "Piggy\nBank",
     "",
     "Money_Leecher_Kill",
     51,
     "MoneyLeecher",
     "",
     "",
     {.shout = "MoneyLeecherShot", .shoutRule = S::EverySecond, .wings = W::Head, .alwaysOwned = true}},
    {51,
     "GoldSheep",
     "Gold\nSheep",
     "",
     "GoldSheep_Kill",
     52,
     "GoldenSheep",
     "",
     "",
     {.shout = "NormalSheepShout", .alwaysOwned = true}},
    {-1,
     "Random",
     "Random",
     "",
     "Random_Kill",
     0,
     "RandomSheep",
     "",
     "",
     {.shout = "NormalSheepShout", .sheepCoins = true}},
}};

// The look whose frames a character's clips show: its animation set, or the plain sheep's.
constexpr std::string_view lookOf(const CharacterEntry& c) {
    return c.animationSet.empty() ? kPlainLook : c.animationSet;
}

constexpr const CharacterEntry* byLook(std::string_view look) {
    for (const CharacterEntry& c : kRows)
        if (lookOf(c) == look) return &c;
    return nullptr;
}

// ---- the four poses every look is drawn in -------------------------------------------------------------------

enum class Pose { Up, Down, Right, Roadkill };
inline constexpr std::array<Pose, 4> kPoses{Pose::Up, Pose::Down, Pose::Right, Pose::Roadkill};
inline constexpr std::array<std::string_view, 4> kPoseSuffix{"Up", "Down", "Right", "Roadkill"};

// Frames per pose: a two-step walk, the hop, the flattened figure.
constexpr int framesOf(Pose pose) { return pose == Pose::Roadkill ? 1 : 2; }

// Clip names of a look in the order up, down, right, run over. The plain sheep's are "SheepUp", "SheepDown",
// "SheepRight" and "roadkill"; any other look's are its name followed by "Up", "Down", "Right", "Roadkill".
inline std::array<std::string, 4> poseClips(std::string_view look) {
    if (look.empty() || look == kPlainLook) return {"SheepUp", "SheepDown", "SheepRight", "roadkill"};
    std::array<std::string, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = std::string(look) + std::string(kPoseSuffix[i]);
    return out;
}

// The sprite of one frame of a pose, e.g. "PinkSheep_Down1".
inline std::string frameSprite(std::string_view look, Pose pose, int frame) {
    return std::string(look) + "_" + std::string(kPoseSuffix[static_cast<size_t>(pose)]) + std::to_string(frame);
}

}  // namespace CharacterTable
