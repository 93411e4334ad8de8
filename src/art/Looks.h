#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace art {

// Pixels of the atlas per world unit.
inline constexpr float kPixelsPerUnit = 64.0f;

// One character's looks: its animation set (the four clips the player swaps in) and its prize picture.
struct Look {
    std::string_view character;  // the catalogue name
    std::string_view set;        // animation set; "Sheep" for the plain sheep, whose clips are the controller's own
    std::string_view prize;      // prize sprite; empty for the characters that are never a prize
};

// Every character in catalogue order, then "Random".
std::span<const Look> looks();
const Look* lookOfSet(std::string_view set);

enum class Pose { Up, Down, Right, Roadkill };
inline constexpr std::array<Pose, 4> kPoses{Pose::Up, Pose::Down, Pose::Right, Pose::Roadkill};
// Frames drawn per pose: a two-step walk, the hop, the flattened figure.
int framesOf(Pose pose);

// Clip names of an animation set in the order up, down, right, run over. The plain sheep's (set "Sheep" or
// empty) are "SheepUp", "SheepDown", "SheepRight" and "roadkill"; any other set's are the set's name followed
// by "Up", "Down", "Right" and "Roadkill".
std::array<std::string, 4> animationSetClips(std::string_view set);
// The sprite of one frame of a pose, e.g. "PinkSheep_Down1".
std::string frameSprite(std::string_view set, Pose pose, int frame);

}  // namespace art
