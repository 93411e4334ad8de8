#pragma once
#include <string_view>

// Names of the sprites, clips and sounds that the scenes may ask for, where the game leaves the name to the art.
// Names the game itself fixes (character clips, prize pictures and sounds, road tiles, medals, music) come
// from their own tables; these lists add the rest, and the art tests check that every one of them exists.
namespace art::names {

// Vehicles: the body sprite is skin + kind (drawn facing up: a vehicle going down is the same sprite mirrored
// in y), the paint layer skin + kind + "Paint" + 1..7 over it.
inline constexpr std::string_view kVehicleKinds[] = {"Pickup", "Carro",    "Jeep",  "Carrinha",
                                                     "Bus",    "Cisterna", "Camiao"};
inline constexpr std::string_view kVehicleSkins[] = {"", "Jelly", "Paper"};
inline constexpr int kPaintColours = 7;
// Special traffic with a paint layer of their own; "Sheep" and "WhereSheep" are walking figures.
inline constexpr std::string_view kSpecialVehicles[] = {"Asteroid", "Car16Bit"};

// The seven surfaces, the seven transition tiles and the four start tiles: 8.75 units (five lanes) wide and
// 17.5 tall, lane lines every 1.75 from the left edge; start tiles have the pavement on their left fifth.
inline constexpr std::string_view kRoadTiles[] = {"Asfalto",      "Gravila",         "Terra",
                                                  "Deserto",      "Pantano",         "Neve",
                                                  "Espaco",       "AsfaltoGravila",  "GravilaTerra",
                                                  "TerraDeserto", "DesertoPantano",  "PantanoNeve",
                                                  "NeveAsfalto",  "DesertoAsfalto",  "PrimeiroAsfalto",
                                                  "PrimeiraNeve", "PrimeiroDeserto", "PrimeiroSpace"};

inline constexpr std::string_view kWorldSprites[] = {
    // traffic extras and pickups
    "Arrow", "CarOnFire", "Explosion0", "Explosion1", "Explosion2", "Coin", "LaneLine", "FruitMonday", "FruitTuesday",
    "FruitWednesday", "FruitThursday", "FruitFriday", "FruitSaturday", "FruitSunday", "FruitIconMonday",
    "FruitIconTuesday", "FruitIconWednesday", "FruitIconThursday", "FruitIconFriday", "FruitIconSaturday",
    "FruitIconSunday",
    // character effects
    "Rosa", "Hearts", "Ice", "Rainbow", "RainbowGroth", "ReverseRainbowGroth", "NightGradient", "Shine", "GokuAura",
    "ThunderPika", "ThunderFrank", "Fire", "ButterflyLeftWing", "ButterflyRightWing", "FairyLeftWing", "FairyRightWing",
    "Shadow", "NinjaPuff", "Wood", "Sushi", "Rize", "Rollout", "BolaAreia", "MusicNotes", "MinecraftBox", "ClipBalon",
    "AsaDireita", "AsaEsquerda", "GOKU", "Confetti", "CoinBurst", "ColisionBoxHelp", "White", "Dot"};

// The interface. Every button has its pressed face under its name + "Pressed".
inline constexpr std::string_view kButtons[] = {"Play",          "PausePlay",   "HomeB",      "Back",
                                                "SSoundOn",      "SSoundOff",   "Maquina",    "VideoBonus",
                                                "VideoResurect", "Certo",       "Errado",     "Options",
                                                "Trofeus",       "LeaderBoard", "MultiPlay",  "Credits",
                                                "BSite",         "BFiveStar",   "Disclaimer", "CharacterButton",
                                                "Sair",          "Mais100",     "PlayPrize",  "Resume",
                                                "Share",         "SharePill",   "NamePill"};
inline constexpr std::string_view kInterfaceSprites[] = {"Board",
                                                         "PlacaPlovrin",
                                                         "PlacaPlay",
                                                         "PlacaMultiPlay",
                                                         "PlacaFrutas",
                                                         "PauseBoard",
                                                         "QuitBoard",
                                                         "ContinueBoard",
                                                         "AchievementBoard",
                                                         "AchievementPlaca",
                                                         "YouLose",
                                                         "TutorialPlovrin",
                                                         "TutorialGameOver",
                                                         "MachineHint",
                                                         "CoinIcon",
                                                         "Lock",
                                                         "Burro",
                                                         "Bronze",
                                                         "Prata",
                                                         "Ouro",
                                                         "Platina",
                                                         "LogoBurro",
                                                         "LogoBronze",
                                                         "LogoPrata",
                                                         "LogoGold",
                                                         "LogoPlatina",
                                                         "PlacaTraseiraTrofeu",
                                                         "TrophyRow",
                                                         "PlacaTrofeuBloqueada",
                                                         "LogoBloqueado",
                                                         "MedalBurro",
                                                         "MedalBronze",
                                                         "MedalPrata",
                                                         "MedalOuro",
                                                         "MedalPlatina",
                                                         "GoldCoin",
                                                         "MarkOn",
                                                         "MarkOff",
                                                         "MarkOffPressed",
                                                         "BoardPressed",
                                                         "MachineBody",
                                                         "MachineGlass",
                                                         "Braco",
                                                         "Garra",
                                                         "GarraDireita",
                                                         "GarraEsquerda",
                                                         "Joystick",
                                                         "RodaDentada",
                                                         "Moeda",
                                                         "BotaoVermelho",
                                                         "BotaoAzul",
                                                         "Laranja",
                                                         "Cizento",
                                                         "Sol",
                                                         "Nuvem",
                                                         "DailyPanel",
                                                         "TabuaDaily",
                                                         "TabuaDailyLit",
                                                         "Trevo",
                                                         "Feito",
                                                         "PremioMisterio",
                                                         "Pressed",
                                                         "ZantorqLogo",
                                                         "ZantorqD",
                                                         "ZantorqTeeth",
                                                         "LoadingBack",
                                                         "LoadingSheep",
                                                         "RotationCover",
                                                         "TutorialArrow"};

// What the splash and the main menu show, with the plain sheep's frames: the atlas's first page, the one the
// browser loads before its first frame. Every other sprite is on a page it loads later.
inline constexpr std::string_view kFirstScreens[] = {
    "ZantorqLogo", "ZantorqD",        "ZantorqTeeth", "LoadingBack",      "LoadingSheep", "PlacaPlovrin",
    "PlacaPlay",   "PlacaMultiPlay",  "Play",         "PlayPressed",      "MultiPlay",    "MultiPlayPressed",
    "SSoundOn",    "SSoundOnPressed", "SSoundOff",    "SSoundOffPressed", "HomeB",        "HomeBPressed",
    "Options",     "OptionsPressed",  "Trofeus",      "TrofeusPressed",   "LeaderBoard",  "LeaderBoardPressed",
    "CoinIcon",    "Pressed"};

// Sounds besides the characters' shouts and prize sounds.
inline constexpr std::string_view kSounds[] = {"Death",           "CatchFruits", "CatchCoins",
                                               "Click",           "Victory",     "Mascar",
                                               "Numbers",         "Go",          "Kame",
                                               "Silence",         "CoinInsert",  "Claw",
                                               "AchievementSound"};
// Every shout and second sound a character plays, and every prize sound.
inline constexpr std::string_view kShouts[] = {
    "NormalSheepShout",     "PinkSheepShot",    "DrunkSheepShot",  "GhostSheepShot",  "IcedSheepShot",
    "JellySheepShot",       "ZombieSheepShot",  "GokuSheepShot",   "SpaceSheepShot",  "BabySheepShot",
    "ElvisSheepShot",       "PikaSheepShot",    "RoboSheepShot",   "SuperSheepShot",  "NinjaSheepPuffShot",
    "ButterflyShot",        "DinosaurShot",     "FairyShot1",      "FairyShot2",      "FrankeisteinShot",
    "MoneyLeecherShot",     "BarcelosCockShot", "MJShot",          "MJShot2",         "OfficeClipShot",
    "EGGameShot1",          "EGGameShot2",      "PenguinJimShot1", "PenguinJimShot2", "RedWoodShot",
    "ChessHorseShot",       "NokiaShot",        "WolfShot",        "WolfShot2",       "TheDeathShot",
    "KirpufShot",           "ElectrickSound",   "GokuAuraShoot",   "DragonFireSound", "ElvisAcodeShot",
    "MinecraftObjectShout", "NormalSheepShot",  "IronSheepShot",   "RedHoodGirlShot", "NormanShot",
    "ChickenShot",          "DragonShot",       "ClipShot",        "PenguinJimShot",  "FairyShot",
    "FrankensteinShot",     "JigglyShot"};
// Menu music and the run's music for every character with a track of its own; "Background" for the rest.
inline constexpr std::string_view kMusic[] = {"Intro",   "MenuLonge",   "Background", "Nyan Cat", "Moto",   "Snowman",
                                              "Beat it", "Sheep16bits", "UniClown",   "CarSheep", "Cowboy", "Cock"};

}  // namespace art::names
