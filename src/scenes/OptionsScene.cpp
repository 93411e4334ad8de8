// The options: the social group, the three preference toggles with their marks, and the way to the credits.
#include <array>

#include "SceneKit.h"
#include "Scenes.h"
#include "shell/HUDManager.h"

void buildOptions(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    HUDManager& hud = *s.hud;
    hud.TituloTxt = &kit::title(e, "Options", {0, 3.85f, -1});

    eng::GameObject& social = e.create("SocialPlace");
    social.setPosition({0, 0.8f, -1});
    kit::button(e, "Disclaimer", "Disclaimer", {-1.2f, 0, -0.1f}, kit::kLinkLayer, {1.6f, 1.2f}, &social);
    kit::button(e, "Share", "Share", {1.2f, 0, -0.1f}, kit::kMenuLayer, {1.6f, 1.2f}, &social);
    hud.SocialPlace = &social;

    // Each toggle has its label and a mark that shows while the option is on; marks start hidden.
    struct Toggle {
        const char* name;
        const char* label;
        float x;
        eng::ObjectRef HUDManager::*mark;
        const char* markName;
    };
    const std::array<Toggle, 3> toggles{{
        {"Colision Box", "Boxes", -2.6f, &HUDManager::ColliderMarked, "ColliderMarked"},
        {"Auto-Lock", "Rotate", 0, &HUDManager::AutoLockMarked, "AutoLockMarked"},
        {"Notification", "Notify", 2.6f, &HUDManager::NotificationMarked, "NotificationMarked"},
    }};
    eng::GameObject& prefs = e.create("PreferencePlace");
    prefs.setPosition({0, -1.95f, -1});
    for (const Toggle& t : toggles) {
        eng::GameObject& b = kit::button(e, t.name, "MarkOff", {t.x, 0, -0.1f}, kit::kMenuLayer, {1.2f, 1.2f}, &prefs);
        kit::text(e, std::string(t.name) + " Label", t.label, {0, -0.9f, -0.1f}, 0.4f, &b);
        eng::GameObject& mark = kit::sprite(e, t.markName, "MarkOn", {0, 0, -0.05f}, eng::View::Hud, &b);
        mark.setActive(false);
        hud.*t.mark = &mark;
    }
    hud.PreferencePlace = &prefs;

    hud.CreditsBoton = &kit::button(e, "Creditos", "Credits", {1.5f, -4.28f, -1}, kit::kMenuLayer, {2.4f, 1});
}
