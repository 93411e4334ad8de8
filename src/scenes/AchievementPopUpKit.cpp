#include "scenes/AchievementPopUpKit.h"

#include "progression/ClassAchievementPOPUP.h"
#include "progression/POPUPAchievement.h"
#include "scenes/SceneKit.h"

namespace kit {

namespace {

constexpr eng::Vec3 kShadowOffset{0.04f, -0.04f, 0.01f};
// The board and its parts hang this far below the pop-up's place (the board's sprite has its pivot above its
// middle), so that where the pop-up rests in portrait, y 7, its board clears the buttons and the coin counter
// along the top of the screen, and where it rests in landscape, y 4, the score under the fruit board.
constexpr float kDrop = 0.3f;

// A text with its shadow copy just behind it: the copy is named with a trailing "1" and drawn in black.
eng::Ref<eng::TextMesh> shadowedText(eng::Engine& e, const std::string& name, eng::Vec3 pos, float size,
                                     eng::GameObject& parent, eng::Ref<eng::TextMesh>& shadow) {
    // Both copies start empty, so a new text has to be written to both or the shadow will not
    // match.
    eng::GameObject& back = text(e, name + "1", "", pos + kShadowOffset, size, &parent);
    auto* backText = back.get<eng::TextMesh>();
    backText->color = {0, 0, 0, 255};
    backText->sortingOrder = 1;
    shadow = backText;
    eng::GameObject& front = text(e, name, "", pos, size, &parent);
    front.get<eng::TextMesh>()->sortingOrder = 2;
    return front.get<eng::TextMesh>();
}

}  // namespace

eng::GameObject& achievementPopUp(eng::Engine& e) {
    eng::GameObject& root = e.createTemplate("AchievementPopUp");
    root.setPosition({0, 0, -29.2f});
    auto& board = root.add<eng::SpriteRenderer>();
    board.sprite = "AchievementPlaca";
    board.view = eng::View::Hud;

    auto& popUp = root.add<POPUPAchievement>();
    popUp.Burro = "MedalBurro";
    popUp.Bronze = "MedalBronze";
    popUp.Prata = "MedalPrata";
    popUp.Ouro = "MedalOuro";
    popUp.Platina = "MedalPlatina";

    auto& parts = root.add<ClassAchievementPOPUP>();
    eng::GameObject& logo = sprite(e, "AchievementLogo", popUp.Burro, {-2.6f, -kDrop, -0.01f}, eng::View::Hud, &root);
    logo.get<eng::SpriteRenderer>()->sortingOrder = 1;
    parts.LogoTitulo = logo.get<eng::SpriteRenderer>();
    parts.TituloTexto = shadowedText(e, "AchievementTitulo", {0.4f, 0.25f - kDrop, -0.01f}, 0.45f, root,
                                     parts.TituloTexto1);
    parts.ValorMoeda = shadowedText(e, "AchievementValor", {0.4f, -0.3f - kDrop, -0.01f}, 0.4f, root,
                                    parts.ValorMoeda1);
    return root;
}

}  // namespace kit
