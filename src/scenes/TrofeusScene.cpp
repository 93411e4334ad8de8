// The trophies table: every achievement as a row of a list the player drags up and down.
#include <array>
#include <string>
#include <string_view>

#include "AchievementPopUpKit.h"
#include "SceneKit.h"
#include "Scenes.h"
#include "engine/Collider.h"
#include "progression/AchievementTable.h"
#include "progression/ClassAchievment.h"
#include "progression/TabelaTrofeus.h"
#include "run/GameEngine.h"
#include "shell/HUDManager.h"
#include "state/Layers.h"

namespace {

using eng::Vec3;
using eng::View;

constexpr float kRowHeight = 2.45f;
constexpr float kFirstRowY = 2.4f;
constexpr eng::Color kShadow{0, 0, 0, 255};

// What each row asks of the player, in the table's order.
constexpr std::array<std::string_view, TabelaTrofeus::kRows> kDescriptions{
    "Cross five lanes",
    "Get run over without a single lane",
    "Get run over by cars 10 times",
    "Get run over by SUVs 10 times",
    "Get run over by vans 10 times",
    "Get run over by pickups 10 times",
    "Get run over by buses 10 times",
    "Get run over by trucks 10 times",
    "Get run over by tankers 10 times",
    "Get run over 100 times",
    "Get run over 10 more times within 40 seconds",
    "Get 30 different characters run over",
    "Cross 5 lanes in 10 seconds",
    "Cross 50 lanes in 30 seconds",
    "Cross 100 lanes in 75 seconds",
    "Reach lane 57",
    "Reach lane 120",
    "Reach lane 208",
    "Reach lane 329",
    "Reach lane 509",
    "Cross 5000 lanes in all",
    "Cross 100000 lanes in all",
    "Meet the rarest random sheep",
    "Hold a coin in the machine for 10 seconds",
    "Take 15 prizes from the machine",
    "Own 10 characters",
    "Own 50 characters",
    "Play with your friends",
    "Join the herd online",
    "Play for an hour",
    "Beat 3 friends",
    "Lose to a friend",
    "Beat 10 friends",
    "Pick up 10 coins in one run",
    "Collect a daily bonus",
    "Collect the third day's bonus",
    "Collect daily bonuses on all seven weekdays",
    "Rate the game",
    "Watch 5 bonus videos",
    "Visit every screen",
    "Come back to play again",
    "Unlock every other achievement",
};

// A text and its black shadow copy, named Name and Name1.
eng::TextMesh* shadowed(eng::Engine& e, const std::string& name, const std::string& value, Vec3 pos, float size,
                        eng::GameObject& parent, eng::TextMesh** shadow = nullptr) {
    eng::GameObject& back = kit::text(e, name + "1", value, pos + Vec3{0.03f, -0.03f, 0.01f}, size, &parent);
    back.get<eng::TextMesh>()->color = kShadow;
    if (shadow) *shadow = back.get<eng::TextMesh>();
    return kit::text(e, name, value, pos, size, &parent).get<eng::TextMesh>();
}

eng::SpriteRenderer* part(eng::Engine& e, const char* name, const char* look, Vec3 pos, eng::GameObject& row) {
    return kit::sprite(e, name, look, pos, View::Hud, &row).get<eng::SpriteRenderer>();
}

// One locked row: back plate, medal place, coin place, title, description, coins paid and progress. The row
// is narrow enough for the portrait screen, medal and coin included.
eng::GameObject& row(eng::Engine& e, size_t i, eng::GameObject& list, GameEngine& driver) {
    const TabelaTrofeus::Row& r = TabelaTrofeus::Table()[i];
    const AchievementEntry* a = FindAchievement(r.key);
    eng::GameObject& obj = e.create(std::string(r.name), &list);
    obj.setLocalPosition({0, kFirstRowY - kRowHeight * static_cast<float>(i), -0.1f});
    auto& parts = obj.add<ClassAchievment>();
    parts.Fundo = part(e, "Fundo", "PlacaTrofeuBloqueada", {0, 0, 0}, obj);
    parts.Fundo->gameObject().setLocalScale({0.9f, 1, 1});
    parts.Logo = part(e, "Logo", "LogoBloqueado", {-4.3f, 0, -0.1f}, obj);
    parts.Moeda = part(e, "Moeda", "", {3.9f, 0.35f, -0.1f}, obj);
    shadowed(e, "Titulo", a ? std::string(a->title) : std::string(), {-0.6f, 0.45f, -0.1f}, 0.5f, obj);
    eng::TextMesh* descriptionShadow = nullptr;
    eng::TextMesh* description =
        shadowed(e, "Descricao", std::string(kDescriptions[i]), {-0.6f, -0.25f, -0.1f}, 0.32f, obj, &descriptionShadow);
    shadowed(e, "Valor", a ? std::to_string(a->value * 10) : std::string(), {3.9f, -0.4f, -0.1f}, 0.35f, obj);
    eng::TextMesh* progressShadow = nullptr;
    parts.Progresso = shadowed(e, "Progresso", "", {3.9f, 0.35f, -0.12f}, 0.35f, obj, &progressShadow);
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
    s.hud->TituloTxt = &kit::title(e, "Achievements", {0, 4.2f, -2});

    // The finger grabs the list anywhere on the screen; the list itself scrolls under it.
    eng::GameObject& area = e.create("ScrollArea");
    area.setLayer(kTapLayer);
    area.add<eng::BoxCollider>(eng::Vec2{20, 20});

    eng::GameObject& list = e.create("Trofeus");
    list.setLocalPosition({0, 0, 0});
    auto& table = list.add<TabelaTrofeus>();
    for (size_t i = 0; i < table.Rows.size(); ++i) table.Rows[i] = &row(e, i, list, driver);
}
