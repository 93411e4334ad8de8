// The leaderboard: its title, the device's ten best runs as rows down the screen, and the board that stands
// there while no run has been kept.
#include "SceneKit.h"
#include "Scenes.h"
#include "engine/Collider.h"
#include "shell/BoardStanding.h"
#include "shell/HUDManager.h"
#include "shell/LayoutSwitch.h"
#include "shell/LeaderBoardScriptPlovrin.h"
#include "shell/LinhasPlovrin.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// The rows run from under the title to the screen's bottom; portrait has the room to space them further.
constexpr float kFirstRowY = 3.0f, kRowPitch = 0.8f;
constexpr float kPortraitFirstRowY = 5.0f, kPortraitRowPitch = 1.25f;
// A row is as wide as the portrait screen allows; its strip is the trophies' row plate (8 by 1.2) at this size.
constexpr float kRowWidth = 9.0f, kRowHeight = 0.66f;
// The board's standing: a column left of the rows in landscape, the room under the last row in portrait.
constexpr float kStandingX = -6.7f, kStandingWidth = 3.7f, kPortraitStandingY = -7.0f;
constexpr float kFriendPitch = 0.5f, kPortraitFriendPitch = 0.4f;

eng::TextMesh& field(eng::Engine& e, const char* name, float x, float size, float width, eng::GameObject& row) {
    auto& t = *kit::text(e, name, "", {x, 0, -0.1f}, size, &row).get<eng::TextMesh>();
    t.maxWidth = width;
    return t;
}

eng::GameObject& row(eng::Engine& e, int i, eng::GameObject& board, LayoutSwitch& layout) {
    eng::GameObject& obj = e.create("Linha" + std::to_string(i + 1), &board);
    obj.setLayer(kit::kMenuLayer);
    obj.add<eng::BoxCollider>(Vec2{kRowWidth, kRowHeight});
    layout.place(obj, {0, kFirstRowY - kRowPitch * static_cast<float>(i)},
                 {0, kPortraitFirstRowY - kPortraitRowPitch * static_cast<float>(i)});
    auto& line = obj.add<LinhasPlovrin>();
    eng::GameObject& strip = kit::sprite(e, "CenaDoTescu", "TrophyRow", {0, 0, 0}, eng::View::Hud, &obj);
    strip.setLocalScale({kRowWidth / 8, kRowHeight / 1.2f, 1});
    line.CenaDoTescu = strip.get<eng::SpriteRenderer>();
    line.avatar = &kit::sprite(e, "avatar", "Sheep_Down0", {-3.15f, 0.02f, -0.1f}, eng::View::Hud, &obj);
    line.avatar->setLocalScale({0.7f, 0.7f, 1});
    line.Posicao = &field(e, "Posicao", -4.0f, 0.45f, 0.7f, obj);
    line.Pontos = &field(e, "Pontos", -1.7f, 0.5f, 1.9f, obj);
    line.Data = &field(e, "Data", 0.65f, 0.4f, 1.8f, obj);
    line.Estrada = &field(e, "Estrada", 2.95f, 0.4f, 2.4f, obj);
    eng::TextMesh& notice = field(e, "Aviso", 1.8f, 0.38f, 4.4f, obj);
    notice.text = "Can't be replayed";
    notice.color = {255, 220, 120, 255};
    notice.gameObject().setActive(false);
    line.Aviso = &notice;
    return obj;
}

}  // namespace

void buildLeaderBoard(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    HUDManager& hud = *s.hud;
    hud.TituloTxt = &kit::title(e, "Leaderboard", {0, 4.2f, -1});

    eng::GameObject& board = e.create("LeaderBoardPlovrin");
    board.setPosition({0, 0, -1});
    auto& rows = board.add<LeaderBoardScriptPlovrin>();
    auto& layout = board.add<LayoutSwitch>();
    // The screen manager places the empty board in each layout.
    eng::GameObject& frame = kit::sprite(e, "LeaderBoardFacebookFrame", "Board", {0, -0.3f, 0}, eng::View::Hud, &board);
    frame.setLocalScale({1.5f, 1.5f, 1});
    kit::text(e, "LeaderBoardTexto", "Play a run\nto fill the board", {0, 0, -0.1f}, 0.3f, &frame);
    hud.LeaderBoardFacebookFrame = &frame;
    rows.Vazio = &frame;
    for (int i = 0; i < 10; ++i) rows.Linhas[i] = &row(e, i, board, layout);

    // The online board's word on the day: beside the runs in landscape, under them in portrait.
    auto& standing = board.add<BoardStanding>();
    standing.Layout = &board;
    standing.LandscapeWidth = kStandingWidth;
    standing.PortraitWidth = kRowWidth - 1;
    eng::GameObject& today = kit::text(e, "BoardToday", "", {0, 0, -0.1f}, 0.34f, &board);
    layout.place(today, {kStandingX, kFirstRowY - 0.1f}, {0, kPortraitStandingY});
    standing.Today = &today;
    for (size_t i = 0; i <= std::size(standing.FriendRows); ++i) {
        // The heading first, then a line a friend.
        const float down = static_cast<float>(i);
        eng::GameObject& line = kit::text(e, i == 0 ? "BoardFriends" : "BoardFriend" + std::to_string(i), "",
                                          {0, 0, -0.1f}, 0.3f, &board);
        layout.place(line, {kStandingX, kFirstRowY - 0.8f - kFriendPitch * down},
                     {0, kPortraitStandingY - 0.42f - kPortraitFriendPitch * down});
        (i == 0 ? standing.Friends : standing.FriendRows[i - 1]) = &line;
    }
}
