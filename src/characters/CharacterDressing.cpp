#include "CharacterDressing.h"

namespace {
using D = PlayerCharacterData;
using X = RunExtra;

constexpr DressingRow kRows[] = {
    {"Normal Sheep", nullptr, &D::NormalSheepShout, nullptr, X::None},
    {"Naked Sheep", &D::NakedSheep, &D::NormalSheepShout, nullptr, X::None},
    {"Jelly Sheep", &D::JellySheep, &D::JellySheepShot, nullptr, X::None},
    {"16bits Sheep", &D::Sheep16Bit, &D::NormalSheepShout, nullptr, X::None},
    {"Goku Sheep", &D::GokuSheep, &D::GokuSheepShot, nullptr, X::Goku},
    {"Baby Sheep", &D::BabySheep, &D::BabySheepShot, nullptr, X::None},
    {"Pink Sheep", &D::PinkSheep, &D::PinkSheepShot, nullptr, X::None},
    {"Space Sheep", &D::SpaceSheep, &D::SpaceSheepShot, nullptr, X::None},
    {"Zombie Sheep", &D::ZombieSheep, &D::ZombieSheepShot, nullptr, X::None},
    {"Fat Sheep", &D::FatSheep, &D::NormalSheepShout, nullptr, X::Rollout},
    {"Pika Sheep", &D::PikaSheep, &D::PikaSheepShot, nullptr, X::None},
    {"Motto Sheep", &D::MotoSheep, &D::NormalSheepShout, nullptr, X::None},
    {"Paper Sheep", &D::PaperSheep, &D::NormalSheepShout, nullptr, X::None},
    {"Super Sheep", &D::SuperSheep, &D::SuperSheepShot, nullptr, X::None},
    {"Robo Sheep", &D::RoboSheep, &D::RoboSheepShot, nullptr, X::None},
    {"Teddy Sheep", &D::TeddySheep, &D::NormalSheepShout, nullptr, X::None},
    {"Iced Sheep", &D::IcedSheep, &D::IcedSheepShot, nullptr, X::None},
    {"Hello Sheepy", &D::HelloSheepy, nullptr, nullptr, X::None},
    {"Ghost Sheep", &D::GhostSheep, &D::GhostSheepShot, nullptr, X::NightGradient},
    {"Tea Sheep", &D::SheepInACup, &D::NormalSheepShout, nullptr, X::None},
    {"Black Sheep", &D::BlackSheep, &D::NormalSheepShout, nullptr, X::None},
    {"Where's Sheep", &D::WallySheep, &D::NormalSheepShout, nullptr, X::None},
    {"Drunk Sheep", &D::DrunkSheep, &D::DrunkSheepShot, nullptr, X::None},
    {"Cowboy Sheep", &D::CowboySheep, &D::NormalSheepShout, nullptr, X::None},
    {"Ninja Sheep", &D::NinjaSheep, &D::NormalSheepShout, &D::NinjaSheepPuffShot, X::None},
    {"Elvis Sheep", &D::ElvisSheep, &D::ElvisSheepShot, nullptr, X::None},
    {"Red Hood Girl", &D::RedWood, &D::RedWoodShot, nullptr, X::None},
    {"Blind", &D::Blind, nullptr, nullptr, X::BlindShadow},
    {"Sheep Craft", &D::SheepCraft, &D::NormalSheepShout, nullptr, X::None},
    {"EGGame", &D::EGGame, &D::EGGameShot1, &D::EGGameShot2, X::None},
    {"Butterfly", &D::Butterfly, &D::ButterflyShot, nullptr, X::ButterflyWings},
    {"Barcelos Cock", &D::BarcelosCock, &D::BarcelosCockShot, nullptr, X::None},
    {"MJ", &D::MJ, &D::MJShot, &D::MJShot2, X::None},
    {"Dragon", &D::Dragon, nullptr, nullptr, X::None},
    {"Car", &D::Car, nullptr, nullptr, X::None},
    {"Paper Airplane", &D::PaperPlane, nullptr, nullptr, X::None},
    {"Chess Horse", &D::ChessHorse, &D::ChessHorseShot, nullptr, X::None},
    {"Nokia", &D::Nokia, &D::NokiaShot, nullptr, X::None},
    {"Penguin Jim", &D::PenguinJim, &D::PenguinJimShot1, &D::PenguinJimShot2, X::None},
    {"Clip", &D::OfficeClip, nullptr, nullptr, X::None},
    {"Stickman", &D::Stickman, nullptr, nullptr, X::None},
    {"Wolf", &D::Wolf, &D::WolfShot, &D::WolfShot2, X::None},
    {"Nyan Sheep", &D::NyahSheep, &D::NormalSheepShout, nullptr, X::NyanRainbow},
    {"Fairy", &D::Fairy, &D::FairyShot1, &D::FairyShot2, X::FairyWings},
    {"Dinosaur", &D::Dinosaur, &D::DinosaurShot, nullptr, X::None},
    {"Frankenstein", &D::Frankeistein, &D::FrankeisteinShot, nullptr, X::None},
    {"The Death", &D::TheDeath, &D::TheDeathShot, nullptr, X::None},
    {"Jiggly", &D::Kirpuf, &D::KirpufShot, nullptr, X::None},
    {"Uni Clown", &D::UniClown, nullptr, nullptr, X::None},
    {"Snowman", &D::Snowman, nullptr, nullptr, X::None},
    {"Money Leecher", &D::MoneyLeecher, &D::MoneyLeecherShot, nullptr, X::None},
    {"GoldSheep", &D::GoldenSheep, &D::NormalSheepShout, nullptr, X::None},
    {"Random", &D::RandomSheep, &D::NormalSheepShout, nullptr, X::None},
};
}  // namespace

std::span<const DressingRow> DressingTable() { return kRows; }

const DressingRow* DressingOf(std::string_view character) {
    for (const DressingRow& r : kRows)
        if (r.character == character) return &r;
    return nullptr;
}
