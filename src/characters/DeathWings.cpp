#include "DeathWings.h"

#include <algorithm>
#include <iterator>

namespace {
struct Group {
    std::string_view characters[13];  // unused places stay empty
    WingOffsets at;
};

const Group kGroups[] = {
    {{"Red Hood Girl", "EGGame", "MJ", "Dragon", "Paper Airplane", "Clip", "Fairy", "The Death", "Jiggly",
      "Uni Clown", "Snowman", "Sheep Craft", "Money Leecher"},
     {{0.05f, 0.2f, 0.1f}, {-0.05f, 0.2f, 0.1f}}},
    {{"Stickman", "Motto Sheep", "Wolf"}, {{0, 0.2f, 0.1f}, {0, 0.2f, 0.1f}}},
    {{"Chess Horse", "Frankenstein"}, {{0, 0.5f, 0.1f}, {0, 0.5f, 0.1f}}},
    {{"Blind"}, {{0, 0.35f, 0.1f}, {0, 0.35f, 0.1f}}},
    {{"Penguin Jim"}, {{0.05f, 0, 0.1f}, {-0.05f, 0, 0.1f}}},
    {{"Dinosaur"}, {{0.2f, 0.8f, 0.1f}, {-0.2f, 0.8f, 0.1f}}},
    {{"Barcelos Cock"}, {{0.1f, 0.4f, 0.1f}, {-0.1f, 0.4f, 0.1f}}},
    {{"Car"}, {{0.3f, 0.3f, 0.1f}, {-0.3f, 0.3f, 0.1f}}},
    {{"Space Sheep"}, {{0.1f, 0.05f, 0.1f}, {-0.1f, 0.05f, 0.1f}}},
};
constexpr WingOffsets kEveryOther{{0.1f, 0.05f, 0.01f}, {-0.1f, 0.05f, 0.01f}};

constexpr std::string_view kNokiaCars[] = {"Carro_Up(Clone)",     "Carro_Down(Clone)",  "Carrinha_Down(Clone)",
                                           "Carrinha_Up(Clone)",  "Pickup_Down(Clone)", "Pickup_Up(Clone)",
                                           "Jeep_Down(Clone)",    "Jeep_Up(Clone)"};
bool isSmallCar(std::string_view touched) {
    return std::find(std::begin(kNokiaCars), std::end(kNokiaCars), touched) != std::end(kNokiaCars);
}
}  // namespace

WingOffsets DeathWingOffsets(std::string_view character) {
    for (const Group& g : kGroups)
        if (!character.empty() && std::find(std::begin(g.characters), std::end(g.characters), character) != std::end(g.characters)) return g.at;
    return kEveryOther;
}

WingOffsets NokiaWingOffsets(std::string_view touched) {
    if (isSmallCar(touched)) return {{0.3f, 0.3f, 0.1f}, {-0.3f, 0.3f, 0.1f}};
    if (touched == "PLAYER") return {{0.1f, 0.1f, 0.1f}, {-0.1f, 0.1f, 0.1f}};
    return {{0.5f, 0.7f, 0.1f}, {-0.5f, 0.7f, 0.1f}};
}
