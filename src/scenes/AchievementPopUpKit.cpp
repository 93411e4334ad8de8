/*
 * Builds the pop-up template from the back forwards: the board on the root, then the medal at the
 * left, then the title and value to its right, each text made as a front and shadow pair. The
 * root's two components split the data: one keeps the medal sprite names, the other keeps
 * references to the child parts.
 */
#include "scenes/AchievementPopUpKit.h"

#include "progression/ClassAchievementPOPUP.h"
#include "progression/POPUPAchievement.h"
#include "scenes/SceneKit.h"

namespace kit {

namespace {

// The texts sit at z -0.01, so their shadows land at z 0, level with the board; the sorting orders
// below keep shadow and front apart.
constexpr eng::Vec3 kShadowOffset{0.04f, -0.04f, 0.01f};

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
    board.sprite = "AchievementBoard";
    board.view = eng::View::Hud;

    auto& popUp = root.add<POPUPAchievement>();
    popUp.Burro = "MedalBurro";
    popUp.Bronze = "MedalBronze";
    popUp.Prata = "MedalPrata";
    popUp.Ouro = "MedalOuro";
    popUp.Platina = "MedalPlatina";

    auto& parts = root.add<ClassAchievementPOPUP>();
    // popUp.Burro must be filled in before this, as it is the medal's starting picture.
    eng::GameObject& logo = sprite(e, "AchievementLogo", popUp.Burro, {-2.6f, 0, -0.01f}, eng::View::Hud, &root);
    logo.get<eng::SpriteRenderer>()->sortingOrder = 1;
    parts.LogoTitulo = logo.get<eng::SpriteRenderer>();
    parts.TituloTexto = shadowedText(e, "AchievementTitulo", {0.4f, 0.3f, -0.01f}, 0.45f, root, parts.TituloTexto1);
    parts.ValorMoeda = shadowedText(e, "AchievementValor", {0.4f, -0.4f, -0.01f}, 0.4f, root, parts.ValorMoeda1);
    return root;
}

}  // namespace kit
