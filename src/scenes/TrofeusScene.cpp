// The trophies table: every achievement as a row of a list the player drags up and down.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "AchievementPopUpKit.h"
#include "SceneKit.h"
#include "Scenes.h"
#include "engine/Collider.h"
#include "progression/AchievementTable.h"
#include "progression/ClassAchievment.h"
#include "progression/TabelaTrofeus.h"
#include "run/GameEngine.h"
#include "shell/HUDManager.h"
#include "shell/LayoutSwitch.h"
#include "state/Layers.h"

namespace {

using eng::Vec3;
using eng::View;

// The list travels 102 between its ends, so this spacing brings the last row to where the first row starts.
constexpr float kRowHeight = 102.0f / (TabelaTrofeus::kRows - 1);
constexpr float kFirstRowY = 2.45f;
constexpr float kTitleY = 4.2f;    // the title's landscape place
constexpr float kPanelGap = 0.8f;  // from the title down to the top of the list's panel
// The panel reaches down to a margin above the screen's bottom (5 and 8.9 below the middle in landscape and
// portrait) and is as wide as the rows and their medals, so the panel, not the screen's edge, cuts the rows.
constexpr float kPanelMargin = 0.3f;
constexpr float kPanelWidth = 9.4f;
constexpr float kPortraitTitleY = 6.3f;
constexpr float kLandscapeBottom = -5 + kPanelMargin, kPortraitBottom = -8.9f + kPanelMargin;
constexpr eng::Color kShadow{0, 0, 0, 255};

// A text and its black shadow copy, named Name and Name1, both kept within `width`.
eng::TextMesh* shadowed(eng::Engine& e, const std::string& name, const std::string& value, Vec3 pos, float size,
                        eng::GameObject& parent, eng::TextMesh** shadow, float width) {
    eng::TextMesh* back =
        kit::text(e, name + "1", value, pos + Vec3{0.03f, -0.03f, 0.01f}, size, &parent).get<eng::TextMesh>();
    back->color = kShadow;
    back->maxWidth = width;
    if (shadow) *shadow = back;
    eng::TextMesh* front = kit::text(e, name, value, pos, size, &parent).get<eng::TextMesh>();
    front->maxWidth = width;
    return front;
}

eng::SpriteRenderer* part(eng::Engine& e, const char* name, const char* look, Vec3 pos, eng::GameObject& row) {
    return kit::sprite(e, name, look, pos, View::Hud, &row).get<eng::SpriteRenderer>();
}

// One locked row: back plate with the medal place on its left and the coin place, coins paid and progress on its
// right, title and description between. The row is narrow enough for the portrait screen, and each text is
// kept to its part of the plate.
eng::GameObject& row(eng::Engine& e, size_t i, eng::GameObject& list, GameEngine& driver) {
    const TabelaTrofeus::Row& r = TabelaTrofeus::Table()[i];
    const AchievementEntry* a = FindAchievement(r.key);
    eng::GameObject& obj = e.create(std::string(r.name), &list);
    obj.setLocalPosition({0, kFirstRowY - kRowHeight * static_cast<float>(i), -0.1f});
    auto& parts = obj.add<ClassAchievment>();
    parts.Fundo = part(e, "Fundo", "PlacaTrofeuBloqueada", {0, 0, 0}, obj);
    parts.Fundo->gameObject().setLocalScale({1, 1.5f, 1});
    parts.Logo = part(e, "Logo", "LogoBloqueado", {-3.35f, 0, -0.1f}, obj);
    parts.Moeda = part(e, "Moeda", "", {3.1f, 0.4f, -0.1f}, obj);
    constexpr float kMiddleX = -0.35f, kMiddleWidth = 4.9f;
    constexpr float kRightX = 3.1f, kRightWidth = 1.4f;
    shadowed(e, "Titulo", a ? std::string(a->title) : std::string(), {kMiddleX, 0.4f, -0.1f}, 0.45f, obj, nullptr,
             kMiddleWidth);
    eng::TextMesh* descriptionShadow = nullptr;
    eng::TextMesh* description = shadowed(e, "Descricao", std::string(r.description), {kMiddleX, -0.35f, -0.1f}, 0.3f,
                                          obj, &descriptionShadow, kMiddleWidth);
    shadowed(e, "Valor", a ? std::to_string(a->value * 10) : std::string(), {kRightX, -0.4f, -0.1f}, 0.35f, obj,
             nullptr, kRightWidth);
    eng::TextMesh* progressShadow = nullptr;
    parts.Progresso = shadowed(e, "Progresso", "", {kRightX, 0.4f, -0.12f}, 0.3f, obj, &progressShadow, kRightWidth);
    parts.Progresso1 = progressShadow;
    if (r.name == "Joining_the_Herd") {
        driver.DescricaoJoiningTheHerd = description;
        driver.DescricaoJoiningTheHerd1 = descriptionShadow;
    }
    return obj;
}

}  // namespace

void buildTrofeus(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    GameEngine& driver = *s.driver;
    eng::GameObject& title = kit::title(e, "Achievements", {0, kTitleY, -2});
    s.hud->TituloTxt = &title;

    // The finger grabs the list anywhere on the screen; the list itself scrolls under it.
    eng::GameObject& area = e.create("ScrollArea");
    area.setLayer(kTapLayer);
    area.add<eng::BoxCollider>(eng::Vec2{20, 20});

    // The list's panel hangs under the title, so the list starts below the title in either layout; the panel
    // sits at the origin in landscape and clips the rows to the space under the title and the top buttons.
    eng::GameObject& panel = e.create("PainelTrofeus", &title);
    panel.setLocalPosition({0, -kTitleY, 2});
    // The mask's area is the panel's own; the panel rides with the title, which sits higher in portrait.
    auto panelArea = [](float titleY, float bottom) {
        const float top = titleY - kPanelGap, height = top - bottom;
        return std::pair{eng::Vec2{kPanelWidth, height}, eng::Vec2{0, kTitleY - kPanelGap - height / 2}};
    };
    auto& mask = panel.add<eng::RectMask>();
    const auto [landSize, landOffset] = panelArea(kTitleY, kLandscapeBottom);
    const auto [portSize, portOffset] = panelArea(kPortraitTitleY, kPortraitBottom);
    panel.add<LayoutSwitch>().clip(mask, landSize, landOffset, portSize, portOffset);
    eng::GameObject& list = e.create("Trofeus", &panel);
    list.setLocalPosition({0, 0, 0});
    auto& table = list.add<TabelaTrofeus>();
    for (size_t i = 0; i < table.Rows.size(); ++i) table.Rows[i] = &row(e, i, list, driver);
}
