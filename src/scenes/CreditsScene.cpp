// The credits: the makers' picture and the links to their site and to the game's store page.
#include "SceneKit.h"
#include "Scenes.h"
#include "shell/HUDManager.h"

void buildCredits(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    HUDManager& hud = *s.hud;
    hud.TituloTxt = &kit::title(e, "Credits", {0, 3.85f, -1});
    eng::GameObject& picture = kit::sprite(e, "ImagemCreditos", "Board", {2.7f, -0.4f, -1});
    picture.setLocalScale({1.25f, 1.25f, 1});
    kit::text(e, "CreditosTexto", "Made with love\nby the herd", {0, 0, -0.1f}, 0.5f, &picture);
    hud.ImagemCreditos = &picture;
    // The two links say where they lead: the makers' site, and the store page to rate the game.
    hud.BotaoWeb = &kit::button(e, "BSite", "BSite", {-4, 1.4f, -1}, kit::kLinkLayer, {2.5f, 0.9f});
    hud.BotaoEstrela = &kit::button(e, "BFiveStar", "BFiveStar", {-4, -1.4f, -1}, kit::kLinkLayer, {2.5f, 0.9f});
}
