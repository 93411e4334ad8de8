// The leaderboard: its title and the board's frame with a road of rows placed by score.
#include "SceneKit.h"
#include "Scenes.h"
#include "shell/HUDManager.h"
#include "shell/LeaderBoardScriptPlovrin.h"
#include "shell/LinhasPlovrin.h"

void buildLeaderBoard(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    HUDManager& hud = *s.hud;
    hud.TituloTxt = &kit::title(e, "Leaderboard", {0, 4.2f, -1});

    // The frame is placed by its position on the board, in board units: the board is drawn at a quarter of
    // its size, which keeps the frame near the middle of the screen in both layouts.
    constexpr float kBoardScale = 0.25f;
    eng::GameObject& board = e.create("LeaderBoardPlovrin");
    board.setPosition({1.725f, -1.3f, 0});
    board.setLocalScale({kBoardScale, kBoardScale, 1});
    auto& rows = board.add<LeaderBoardScriptPlovrin>();
    eng::GameObject& frame = kit::sprite(e, "LeaderBoardFacebookFrame", "Board", {-6.9f, 4.3f, -1}, eng::View::Hud, &board);
    frame.setLocalScale({1.5f / kBoardScale, 1.5f / kBoardScale, 1});
    kit::text(e, "LeaderBoardTexto", "Play with your friends\nto fill the board", {0, 0, -0.1f}, 0.3f, &frame);
    hud.LeaderBoardFacebookFrame = &frame;
    for (int i = 0; i < 10; ++i) {
        eng::GameObject& row = e.create("Linha" + std::to_string(i + 1), &board);
        auto& line = row.add<LinhasPlovrin>();
        eng::GameObject& road = kit::sprite(e, "CenaDoTescu", "Asfalto", {0, 0, 0}, eng::View::Hud, &row);
        road.get<eng::SpriteRenderer>()->setEnabled(false);
        line.CenaDoTescu = road.get<eng::SpriteRenderer>();
        line.avatar = &kit::sprite(e, "avatar", "SheepRight", {0, 0.8f, -0.1f}, eng::View::Hud, &row);
        line.avatar->get<eng::SpriteRenderer>()->setEnabled(false);
        rows.Linhas[i] = &row;
    }
}
