#pragma once
#include "engine/Engine.h"

// The four ways the game sets the screen's orientation and the rotations the display may follow.
// Portrait upside-down is never allowed.
class DataChange {
public:
    static void LockPortraitView(eng::Engine& e);
    static void LockLandScapeLeft(eng::Engine& e);
    static void LockLandScapeRigth(eng::Engine& e);
    static void AutoRotation(eng::Engine& e);
};
