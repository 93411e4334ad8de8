#include "scenes/DailyBonusKit.h"

#include <array>
#include <string>

#include "shell/DailyQuests.h"
#include "scenes/SceneKit.h"
#include "shell/HUDManager.h"
#include "state/Layers.h"

namespace kit {

namespace {

using eng::Vec3;
using eng::View;

// On an unlit label the shadow is the lighter of the two, 170 against 70. Unlit fruit keeps its
// own colours and is faded instead, to an alpha of 70 out of 255.
constexpr eng::Color kUnlitBoard{110, 110, 110, 255};
constexpr eng::Color kUnlitLabel{70, 70, 70, 255};
constexpr eng::Color kUnlitShadow{170, 170, 170, 255};
constexpr eng::Color kUnlitFruit{255, 255, 255, 70};
constexpr Vec3 kShadowOffset{0.03f, -0.03f, 0.01f};
constexpr float kPanelY = -1.9f, kPanelScale = 0.8f;

// The object must already carry a sprite renderer, because callers use the result without a null
// check.
eng::SpriteRenderer* spriteOf(eng::GameObject& o) { return o.get<eng::SpriteRenderer>(); }

// A label and its shadow copy just behind it, in their unlit colours.
void label(eng::Engine& e, const std::string& name, const std::string& shadowName, const std::string& value, Vec3 pos,
           float size, eng::GameObject& parent, eng::Ref<eng::TextMesh>& front, eng::Ref<eng::TextMesh>& back) {
    eng::GameObject& b = text(e, shadowName, value, pos + kShadowOffset, size, &parent);
    b.get<eng::TextMesh>()->color = kUnlitShadow;
    back = b.get<eng::TextMesh>();
    eng::GameObject& f = text(e, name, value, pos, size, &parent);
    f.get<eng::TextMesh>()->color = kUnlitLabel;
    front = f.get<eng::TextMesh>();
}

eng::SpriteRenderer* coin(eng::Engine& e, const char* name, Vec3 pos, eng::GameObject& board) {
    eng::GameObject& c = sprite(e, name, "Coin", pos, View::Hud, &board);
    spriteOf(c)->color = kUnlitBoard;
    return spriteOf(c);
}

// Plainer than kit::coinBurst: just the flash, with no coins and no BonusMoedasPub.
eng::GameObject& burst(eng::Engine& e, const char* name) {
    eng::GameObject& t = e.createTemplate(name);
    auto& sr = t.add<eng::SpriteRenderer>();
    sr.sprite = "CoinBurst";
    sr.view = View::Hud;
    return t;
}

}  // namespace

DailyQuests& dailyBonusPanel(eng::Engine& e, HUDManager& hud, eng::GameObject* popUp, eng::GameObject* burstLeft,
                             eng::GameObject* burstRight) {
    // The panel takes the place of the play board and the buttons under it, below the score lines, drawn a
    // little smaller so the note under it stays on a landscape screen.
    eng::GameObject& panel = sprite(e, "DailyQuestMenu", "DailyPanel", {0, kPanelY, -3});
    panel.setLocalScale({kPanelScale, kPanelScale, 1});
    panel.setLayer(kBonusLayer);
    // A touch anywhere on or around the panel takes the bonus; the area stays on a landscape screen and within
    // the width of a portrait one.
    panel.add<eng::BoxCollider>(eng::Vec2{12, 7.5f});
    auto& daily = panel.add<DailyQuests>();
    daily.TheHUDManager = &hud;
    daily.AchievementPopUp = popUp;
    daily.ExplosaoMoedaPubEsquerda = burstLeft ? burstLeft : &burst(e, "ExplosaoMoedaPubEsquerda");
    daily.ExplosaoMoedaPubDireita = burstRight ? burstRight : &burst(e, "ExplosaoMoedaPubDireita");

    // The boards stand inside the panel, below its title, so the panel fits the portrait screen too.
    constexpr std::array<float, 3> kBoardX{-2.9f, 0, 2.9f};
    // Low enough to leave the painted title a clear line of its own.
    constexpr float kBoardY = -0.6f, kBoardScale = 0.85f;
    std::array<eng::GameObject*, 3> boards{};
    for (size_t i = 0; i < boards.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        eng::GameObject& board = sprite(e, "TabuaDaily" + n, "TabuaDaily", {kBoardX[i], kBoardY, -0.1f}, View::Hud,
                                        &panel);
        board.setLocalScale({kBoardScale, kBoardScale, 1});
        spriteOf(board)->color = kUnlitBoard;
        daily.TabuaDaily[i] = spriteOf(board);
        label(e, "TextDaily" + n, "Text1Daily" + n, "Day " + n, {0, 1.2f, -0.1f}, 0.45f, board, daily.TextDaily[i],
              daily.Text1Daily[i]);
        label(e, "ValorDaily" + n, "Valor1Daily" + n, "", {0, -1.2f, -0.1f}, 0.45f, board, daily.ValorDaily[i],
              daily.Valor1Daily[i]);
        boards[i] = &board;
    }
    daily.MoedaDaily1 = coin(e, "MoedaDaily1", {0, 0, -0.1f}, *boards[0]);
    daily.MoedaDaily2 = coin(e, "MoedaDaily2", {-0.35f, -0.15f, -0.1f}, *boards[1]);
    daily.MoedaDaily2_1 = coin(e, "MoedaDaily2_1", {0.35f, -0.15f, -0.1f}, *boards[1]);
    daily.MoedaDaily2_2 = coin(e, "MoedaDaily2_2", {0, 0.25f, -0.11f}, *boards[1]);

    eng::GameObject& prize = sprite(e, "PremioDaily3", "PremioMisterio", {0, 0, -0.1f}, View::Hud, boards[2]);
    auto& bob = prize.add<eng::Animator>();
    bob.controller = e.resources().controller("PremioDaily3");
    bob.setEnabled(false);
    daily.PremioDaily3 = &prize;
    eng::GameObject& coinIcon = sprite(e, "IconMoeda3", "Coin", {0, 0, -0.1f}, View::Hud, boards[2]);
    coinIcon.setActive(false);
    daily.IconMoeda3 = &coinIcon;

    eng::GameObject& clover = sprite(e, "Trevo", "Trevo", {0, -2.3f, -0.5f}, View::Hud, &panel);
    auto& spin = clover.add<eng::Animator>();
    spin.controller = e.resources().controller("Trevo");
    daily.Trevo = &clover;
    daily.TrevoRoda = &spin;

    eng::GameObject& comeBack = text(e, "ComeBackTXT", "Come back tomorrow!", {0, -3.3f, -0.1f}, 0.5f, &panel);
    comeBack.setActive(false);
    daily.ComeBackTXT = &comeBack;
    daily.TapToCollectTXT = &text(e, "TapToCollectTXT", "Tap to collect", {0, -3.3f, -0.1f}, 0.5f, &panel);

    panel.setActive(false);
    hud.DailyQuestMenu = &panel;
    return daily;
}

eng::GameObject& dailyFruitBoard(eng::Engine& e, HUDManager& hud) {
    eng::GameObject& board = sprite(e, "PlacaFrutas", "PlacaFrutas", {0, 4, -1});
    std::array<eng::ObjectRef*, 5> icons{&hud.Daily1, &hud.Daily2, &hud.Daily3, &hud.Daily4, &hud.Daily5};
    for (size_t i = 0; i < icons.size(); ++i) {
        // Evenly spaced, so the inner icons reach the middle with the outer ones at half their speed.
        eng::GameObject& icon = sprite(e, "Daily" + std::to_string(i + 1), "",
                                       {(static_cast<float>(i) - 2) * 0.9f, 0, -0.1f}, View::Hud, &board);
        spriteOf(icon)->color = kUnlitFruit;
        *icons[i] = &icon;
    }
    eng::GameObject& done = sprite(e, "Feito", "Feito", {0, 0, -0.2f}, View::Hud, &board);
    done.setActive(false);
    hud.Feito = &done;
    eng::GameObject& shadow = text(e, "DailyQuestTXT1", "Daily Quest", Vec3{0, 0.66f, -0.1f} + kShadowOffset, 0.3f,
                                   &board);
    shadow.get<eng::TextMesh>()->color = {0, 0, 0, 255};
    hud.DailyQuestTXT1 = shadow.get<eng::TextMesh>();
    hud.DailyQuestTXT = text(e, "DailyQuestTXT", "Daily Quest", {0, 0.66f, -0.1f}, 0.3f, &board).get<eng::TextMesh>();
    return board;
}

}  // namespace kit
