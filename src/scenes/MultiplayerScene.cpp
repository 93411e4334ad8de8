// The multiplayer screen: its title, laid out as the screen opens.
#include "SceneKit.h"
#include "Scenes.h"
#include "shell/HUDManager.h"

void buildMultiplayer(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    s.hud->TituloTxt = &kit::title(e, "Multiplayer", {0, 4.2f, -1});
    kit::text(e, "MultiplayerTexto", "Friends are on their way", {0, 0, -1}, 0.6f);
}
