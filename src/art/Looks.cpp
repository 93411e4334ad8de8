/*
 * Holds the fixed table of characters and builds the clip and sprite names that go with an
 * animation set. lookOfSet finds a row by its set, while animationSetClips and frameSprite join a
 * set's name to the same pose suffixes. Nothing here changes at run time, so the calls can come in
 * any order.
 */
#include "art/Looks.h"

#include <array>

namespace art {
namespace {

// The strings of a row are separate keys and cannot be derived from each other: "16bits Sheep"
// stands beside "Sheep16Bit" and "BitsSheep". The size is written out, so a new row needs it
// raised.
constexpr std::array<Look, 53> kLooks{{
    {"Normal Sheep", "Sheep", ""},          {"Naked Sheep", "NakedSheep", "NakedSheep"},
    {"Jelly Sheep", "JellySheep", "JellySheep"}, {"16bits Sheep", "Sheep16Bit", "BitsSheep"},
    {"Goku Sheep", "GokuSheep", "GokuSheep"}, {"Baby Sheep", "BabySheep", "BabySheep"},
    {"Pink Sheep", "PinkSheep", "PinkSheep"}, {"Space Sheep", "SpaceSheep", "SpaceSheep"},
    {"Zombie Sheep", "ZombieSheep", "ZombieSheep"}, {"Fat Sheep", "FatSheep", "BallSheep"},
    {"Pika Sheep", "PikaSheep", "PikaSheep"}, {"Motto Sheep", "MotoSheep", "MottoSheep"},
    {"Paper Sheep", "PaperSheep", "PaperSheep"}, {"Super Sheep", "SuperSheep", "SuperSheep"},
    {"Robo Sheep", "RoboSheep", "IronSheep"}, {"Teddy Sheep", "TeddySheep", "TeddySheep"},
    {"Iced Sheep", "IcedSheep", "IcedSheep"}, {"Hello Sheepy", "HelloSheepy", "HelloSheepy"},
    {"Ghost Sheep", "GhostSheep", "GhostSheep"}, {"Tea Sheep", "SheepInACup", "SheepInaCup"},
    {"Black Sheep", "BlackSheep", "BlackSheep"}, {"Where's Sheep", "WallySheep", "WallySheep"},
    {"Drunk Sheep", "DrunkSheep", "DrunkSheep"}, {"Cowboy Sheep", "CowboySheep", "CowboySheep"},
    {"Ninja Sheep", "NinjaSheep", "NinjaSheep"}, {"Elvis Sheep", "ElvisSheep", "ElvisSheep"},
    {"Red Hood Girl", "RedWood", "RedHoodGirl"}, {"Blind", "Blind", "Blind"},
    {"Sheep Craft", "SheepCraft", "SheepCraft"}, {"EGGame", "EGGame", "Norman"},
    {"Butterfly", "Butterfly", "Butterfly"}, {"Barcelos Cock", "BarcelosCock", "Chicken"},
    {"MJ", "MJ", "MJ"},                     {"Dragon", "Dragon", "Dragon"},
    {"Car", "Car", "Car"},                  {"Paper Airplane", "PaperPlane", "PaperAirplane"},
    {"Chess Horse", "ChessHorse", "ChessHorse"}, {"Nokia", "Nokia", "Nokia"},
    {"Penguin Jim", "PenguinJim", "PenguinJim"}, {"Clip", "OfficeClip", "Clip"},
    {"Stickman", "Stickman", "Stickman"},   {"Wolf", "Wolf", "Wolf"},
    {"Nyan Sheep", "NyahSheep", "NyanSheep"}, {"Fairy", "Fairy", "Fairy"},
    {"Dinosaur", "Dinosaur", "Dinosaur"},   {"Frankenstein", "Frankeistein", "Frankenstein"},
    {"The Death", "TheDeath", "TheDeath"},  {"Jiggly", "Kirpuf", "Jiggly"},
    {"Uni Clown", "UniClown", "UniClown"},  {"Snowman", "Snowman", "SnowMan"},
    {"Money Leecher", "MoneyLeecher", ""},  {"GoldSheep", "GoldenSheep", ""},
    {"Random", "RandomSheep", ""},
}};

// frameSprite indexes this by the numeric value of the pose, so the order here has to follow that
// of Pose.
constexpr std::array<std::string_view, 4> kPoseSuffix{"Up", "Down", "Right", "Roadkill"};

}  // namespace

// The span views the static table, so it stays valid for the whole run and nothing is copied.
std::span<const Look> looks() { return kLooks; }

// Compares exactly, case included, and gives the first match or null. The pointer leads into the
// static table and must not be freed.
const Look* lookOfSet(std::string_view set) {
    for (const auto& l : kLooks)
        if (l.set == set) return &l;
    return nullptr;
}

int framesOf(Pose pose) { return pose == Pose::Roadkill ? 1 : 2; }

// The plain sheep is the exception to set + suffix: its last clip is "roadkill" in lower case, and
// an empty set means the same sheep. "Wolf" gives "WolfUp", "WolfDown", "WolfRight" and
// "WolfRoadkill".
std::array<std::string, 4> animationSetClips(std::string_view set) {
    if (set.empty() || set == "Sheep") return {"SheepUp", "SheepDown", "SheepRight", "roadkill"};
    std::array<std::string, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = std::string(set) + std::string(kPoseSuffix[i]);
    return out;
}

// "Wolf" with the suffix "Up" and frame 1 gives "Wolf_Up1". Neither an empty set nor the frame
// number is checked, and "Sheep" gets no special case here.
std::string frameSprite(std::string_view set, Pose pose, int frame) {
    return std::string(set) + "_" + std::string(kPoseSuffix[static_cast<size_t>(pose)]) + std::to_string(frame);
}

}  // namespace art
