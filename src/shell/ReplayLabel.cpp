#include "ReplayLabel.h"

#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "state/SharedVariables.h"

// The run scene is built after the tape knows whether it replays, so whether it shows at all is decided once.
void ReplayLabel::awake() { gameObject().setActive(shared().RunTape.Replaying); }

void ReplayLabel::update() {
    const bool show = !shared().PlayerScript.Dead;
    if (show == shown_) return;
    shown_ = show;
    if (auto* t = gameObject().get<eng::TextMesh>()) t->setEnabled(show);
    for (eng::GameObject* c : gameObject().children()) c->setActive(show);
}
