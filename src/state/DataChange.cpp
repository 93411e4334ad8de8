/*
 * Each call pairs the orientation to show with the rotations the screen may follow, and one helper
 * sets the allowed rotations before the orientation.
 */
#include "DataChange.h"

using eng::AllowedRotations;
using eng::Orientation;

namespace {
void apply(eng::Engine& e, Orientation o, AllowedRotations a) {
    e.screen().setAllowed(a);
    e.screen().setOrientation(o);
}
}  // namespace

void DataChange::LockPortraitView(eng::Engine& e) { apply(e, Orientation::Portrait, {true, false, false, false}); }
void DataChange::LockLandScapeLeft(eng::Engine& e) {
    apply(e, Orientation::LandscapeLeft, {false, false, true, false});
}
void DataChange::LockLandScapeRigth(eng::Engine& e) {
    apply(e, Orientation::LandscapeRight, {false, false, false, true});
}
// The second flag, false in all four sets, is upside-down portrait.
void DataChange::AutoRotation(eng::Engine& e) { apply(e, Orientation::AutoRotation, {true, false, true, true}); }
