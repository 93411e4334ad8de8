// The main menu: the title, the play and multiplayer boards with the menu's buttons, the dancing sheep, and a
// play area: a touch that no button takes starts a run.
#include "SceneKit.h"
#include "Scenes.h"
#include "engine/Collider.h"
#include "shell/HUDManager.h"
#include "shell/LaunchChallenge.h"
#include "shell/LayoutSwitch.h"
#include "shell/oClick.h"

void buildMainMenu(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    HUDManager& hud = *s.hud;
    using kit::kMenuLayer;

    // Asks for a first run before the multiplayer screen opens. Made before the buttons it covers, so a
    // touch on it is its own.
    eng::GameObject& notYet = kit::button(e, "TutorialPOPUP", "Board", {0, 0, -5}, kMenuLayer, {7, 4});
    kit::text(e, "TutorialPOPUPText", "Play a run first!", {0, 0, -0.1f}, 0.6f, &notYet)
        .get<eng::TextMesh>()
        ->maxWidth = 3.6f;
    // It lies on the play board in either layout, which it hides whole, clear of the versus board below.
    notYet.add<LayoutSwitch>().place(notYet, {0, 0}, {0, 1});
    notYet.setActive(false);
    s.click->PlayFirstTheMultiplayerPopUp = &notYet;

    hud.PlacaPlovrin = &kit::sprite(e, "PlacaPlovrin", "PlacaPlovrin", {0, 3, -1});

    // The boards' round buttons sit at their right end, clear of the titles; a touch anywhere on the board
    // is still the button's.
    constexpr float kButtonX = 0.95f;
    eng::GameObject& play = kit::sprite(e, "PlacaPlay", "PlacaPlay", {0, 0, -1});
    kit::button(e, "Play", "Play", {kButtonX, 0, -0.1f}, kMenuLayer, {3, 1.6f}, &play).get<eng::BoxCollider>()->offset =
        {-kButtonX, 0};
    hud.PlacaPlay = &play;

    // The three small buttons ride under the multiplayer board, so both layouts carry them along.
    eng::GameObject& multi = kit::sprite(e, "PlacaMultiPlay", "PlacaMultiPlay", {0, -2.2f, -1});
    kit::button(e, "MultiPlay", "MultiPlay", {kButtonX, 0, -0.1f}, kMenuLayer, {3, 1.1f}, &multi)
        .get<eng::BoxCollider>()
        ->offset = {-kButtonX, 0};
    // Each small button has its name under it.
    struct Small {
        const char* name;
        const char* sprite;
        const char* label;
        float x;
    };
    for (const Small& b : {Small{"Option", "Options", "Options", -2}, Small{"Achievements", "Trofeus", "Trophies", 0},
                           Small{"LeaderBoard", "LeaderBoard", "Scores", 2}}) {
        eng::GameObject& button = kit::button(e, b.name, b.sprite, {b.x, -1.6f, -0.1f}, kMenuLayer, {1.2f, 1.2f},
                                              &multi);
        eng::TextMesh* label = kit::text(e, std::string(b.name) + " Label", b.label, {0, -0.68f, -0.1f}, 0.3f, &button)
                                   .get<eng::TextMesh>();
        label->maxWidth = 1.8f;
    }
    hud.PlacaMultiPlay = &multi;
    // The quit board opens over the play and versus boards, which would show round its edges.
    hud.UnderQuitPopup = {&play, &multi};

    hud.DanceSheep = &kit::sprite(e, "DanceSheep", "SheepRight", {5, -3, -1});

    e.create("LaunchChallenge").add<LaunchChallenge>().TheClick = s.click;

    eng::GameObject& area = e.create("PlayArea");
    area.setLayer(kit::kPlayAreaLayer);
    area.add<eng::BoxCollider>(eng::Vec2{40, 40});
}
