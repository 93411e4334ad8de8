#pragma once
#include "state/Layers.h"

// How the drag strips feel under the finger: the carousel of characters and the friends list share it.
namespace swipe {
inline constexpr int kDragLayer = kTapLayer;  // a press must begin on the drag area
inline constexpr float kRayLength = 100;
inline constexpr float kDeadZone = 0.2f;  // finger moves up to this between steps do not move the strip
inline constexpr float kDragStep = 0.6f;
inline constexpr float kDragSpeedFactor = 0.9f;
inline constexpr float kGlide = 0.9f;
}  // namespace swipe
