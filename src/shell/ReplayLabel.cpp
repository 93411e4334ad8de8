#include "ReplayLabel.h"

#include "engine/GameObject.h"
#include "state/SharedVariables.h"

// The run scene is built after the tape knows whether it replays, so the mark decides once.
void ReplayLabel::awake() { gameObject().setActive(shared().RunTape.Replaying); }
