#pragma once
#include "engine/Engine.h"

class MaquinaDePersonagens;

namespace kit {

// The character machine of the game-over screen on the object "MaquinaCompletaDasPersonagens", hidden until
// the machine button opens it. Its touch targets are on kMachineLayer: "ForeGround" (the coin slot, whose box is
// the machine's CaixaDaMaquina), "JoyStick", "Botoes", and the result's "Sair", "Play" and "Mais100"; "Play"
// carries the press feedback. `playNormal` is the screen's own play button, which the machine hides while it
// is open. The machine fires achievements through the scene's pop-up template "AchievementPopUp", made here
// when the scene has none yet.
MaquinaDePersonagens& machine(eng::Engine& e, eng::GameObject* playNormal = nullptr);

}  // namespace kit
