// The options: the player's name, the social group, the three preference toggles with their marks, and the
// way to the credits.
#include <array>

#include "SceneKit.h"
#include "engine/Collider.h"
#include "Scenes.h"
#include "shell/HUDManager.h"
#include "shell/NameEntry.h"

void buildOptions(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    HUDManager& hud = *s.hud;
    hud.TituloTxt = &kit::title(e, "Options", {0, 3.85f, -1});

    // The name is written over its pill, left of the middle after the pill's figure; while it is being typed,
    // a line under the pill says how to finish.
    eng::GameObject& namePlace = e.create("NamePlace");
    namePlace.setPosition({0, 2.45f, -1});
    eng::GameObject& nameButton = kit::button(e, "Name", "NamePill", {0, 0, -0.1f}, kit::kMenuLayer, {6.0f, 0.9f},
                                              &namePlace);
    auto* nameLabel = kit::text(e, "NameLabel", "", {-2.15f, 0, -0.1f}, 0.4f, &nameButton).get<eng::TextMesh>();
    nameLabel->anchor = eng::TextAnchor::Left;
    nameLabel->maxWidth = 4.9f;
    eng::GameObject& nameHint = kit::text(e, "NameHint", "Type a name: Enter keeps it, Esc cancels", {0, -0.72f, -0.1f},
                                          0.3f, &namePlace);
    nameHint.setActive(false);
    auto& entry = nameButton.add<NameEntry>();
    entry.Label = nameLabel;
    entry.Hint = &nameHint;
    hud.NamePlace = &namePlace;

    eng::GameObject& social = e.create("SocialPlace");
    social.setPosition({0, 0.8f, -1});
    kit::button(e, "Disclaimer", "Disclaimer", {-1.55f, 0, -0.1f}, kit::kLinkLayer, {2.9f, 0.9f}, &social);
    kit::button(e, "Share", "SharePill", {1.3f, 0, -0.1f}, kit::kMenuLayer, {2.0f, 0.9f}, &social);
    hud.SocialPlace = &social;

    // Each toggle is a row: its box, with a mark that shows while the option is on (marks start hidden), and
    // the words saying what it does. The whole row takes the touch.
    struct Toggle {
        const char* name;
        const char* label;
        float y;
        eng::ObjectRef HUDManager::*mark;
        const char* markName;
    };
    const std::array<Toggle, 3> toggles{{
        {"Colision Box", "Show hit boxes", 0.85f, &HUDManager::ColliderMarked, "ColliderMarked"},
        {"Auto-Lock", "Turn with the device", 0, &HUDManager::AutoLockMarked, "AutoLockMarked"},
        {"Notification", "Notifications", -0.85f, &HUDManager::NotificationMarked, "NotificationMarked"},
    }};
    constexpr float kBoxX = -2.3f, kRowWidth = 5.4f;
    eng::GameObject& prefs = e.create("PreferencePlace");
    prefs.setPosition({0, -1.95f, -1});
    for (const Toggle& t : toggles) {
        eng::GameObject& b = kit::button(e, t.name, "MarkOff", {kBoxX, t.y, -0.1f}, kit::kMenuLayer, {kRowWidth, 0.75f},
                                         &prefs);
        b.get<eng::BoxCollider>()->offset = {kRowWidth / 2 - 0.4f, 0};
        eng::TextMesh* label =
            kit::text(e, std::string(t.name) + " Label", t.label, {0.5f, 0, -0.1f}, 0.42f, &b).get<eng::TextMesh>();
        label->anchor = eng::TextAnchor::Left;
        label->maxWidth = kRowWidth - 0.9f;
        eng::GameObject& mark = kit::sprite(e, t.markName, "MarkOn", {0, 0, -0.05f}, eng::View::Hud, &b);
        mark.setActive(false);
        hud.*t.mark = &mark;
    }
    hud.PreferencePlace = &prefs;

    hud.CreditsBoton = &kit::button(e, "Creditos", "Credits", {1.5f, -4.28f, -1}, kit::kMenuLayer, {2.4f, 1});
}
