#pragma once
// The art's view of the character table: the looks it draws, the poses and the frames of each.
#include "state/CharacterTable.h"

namespace art {

// Pixels of the atlas per world unit.
inline constexpr float kPixelsPerUnit = 64.0f;

using CharacterTable::framesOf;
using CharacterTable::frameSprite;
using CharacterTable::kPoses;
using CharacterTable::Pose;

}  // namespace art
