// The game over: the run's score and the best score, the play board, the machine and ad buttons, the
// character machine itself and the daily bonus menu.
#include "CoinBurstKit.h"
#include "DailyBonusKit.h"
#include "MachineKit.h"
#include "SceneKit.h"
#include "engine/Collider.h"
#include "Scenes.h"
#include "characters/MaquinaDePersonagens.h"
#include "progression/DailyQuests.h"
#include "shell/HUDManager.h"
#include "shell/oClick.h"

namespace {
eng::TextMesh* line(eng::Engine& e, const char* name, eng::Vec3 at, eng::Color colour) {
    eng::GameObject& t = kit::text(e, name, "", at, 0.7f);
    t.get<eng::TextMesh>()->color = colour;
    return t.get<eng::TextMesh>();
}

eng::GameObject& tutorialStep(eng::Engine& e, const char* name, const char* say) {
    eng::GameObject& t = e.createTemplate(name);
    t.add<eng::SpriteRenderer>().sprite = "TutorialGameOver";
    t.get<eng::SpriteRenderer>()->view = eng::View::Hud;
    kit::text(e, std::string(name) + "Text", say, {0, 0, -0.1f}, 0.45f, &t);
    return t;
}

// The machine's hints: one dark line on a plain strip, so they say only what they say.
eng::GameObject& machineHint(eng::Engine& e, const char* name, const char* say) {
    eng::GameObject& t = e.createTemplate(name);
    t.add<eng::SpriteRenderer>().sprite = "MachineHint";
    t.get<eng::SpriteRenderer>()->view = eng::View::Hud;
    kit::text(e, std::string(name) + "Text", say, {0, 0, -0.1f}, 0.36f, &t).get<eng::TextMesh>()->color = {70, 40, 20, 255};
    return t;
}
}  // namespace

void buildGameOver(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    HUDManager& hud = *s.hud;
    oClick& click = *s.click;
    using kit::kMenuLayer;

    constexpr eng::Color kWhite{255, 255, 255, 255};
    constexpr eng::Color kOutline{40, 40, 40, 255};
    hud.Ponto = line(e, "Ponto", {0, 1.2f, -1}, kWhite);
    hud.Ponto1 = line(e, "Ponto1", {0.04f, 1.16f, -0.9f}, kOutline);
    hud.Record = line(e, "Record", {0, 0.2f, -1}, kWhite);
    hud.Record1 = line(e, "Record1", {0.04f, 0.16f, -0.9f}, kOutline);

    eng::GameObject& board = kit::sprite(e, "PlacaPlay", "PlacaPlay", {0, -2.9f, -1});
    // The round play button sits at the board's right end, clear of its title; the whole board takes the touch.
    kit::button(e, "Play", "Play", {0.95f, 0, -0.1f}, kMenuLayer, {3, 1.2f}, &board).get<eng::BoxCollider>()->offset = {-0.95f, 0};
    kit::button(e, "Share", "Share", {2.6f, 0, -0.1f}, kMenuLayer, {1.2f, 1.2f}, &board);
    hud.PlacaPlay = &board;

    // Both buttons start at the centre; the screen manager decides which show and where.
    hud.BotaoMaquinaPersonagens = &kit::button(e, "Maquina", "Maquina", {0, -4.24f, -1}, kMenuLayer, {2.4f, 1});
    // The ad button starts hidden, so it shows only beside the machine button; it sits just in front of the
    // play board's share button, which it overlaps when placed on the right.
    hud.PublicidadeB = &kit::button(e, "Publicidade", "VideoBonus", {0, -4.24f, -1.2f}, kMenuLayer, {2.4f, 1});
    hud.PublicidadeB->setActive(false);

    hud.TutorialGameOver = &tutorialStep(e, "TutorialGameOver", "You have 100 coins!\nTry the machine");
    click.FirstMaquinaTutorial = &machineHint(e, "FirstMaquinaTutorial", "Put a coin in the slot");
    click.SecondMaquinaTutorial = &machineHint(e, "SecondMaquinaTutorial", "Steer, then press the button");

    MaquinaDePersonagens& machine = kit::machine(e, &board);
    click.MaquinaCompletaDasPersonagens = &machine.gameObject();

    // The coin bursts of the bonus video and of the daily bonus are the same two templates.
    eng::GameObject& burstLeft = kit::coinBurst(e, "ExplosaoMoedaPubEsquerda");
    eng::GameObject& burstRight = kit::coinBurst(e, "ExplosaoMoedaPubDireita");
    DailyQuests& daily = kit::dailyBonusPanel(e, hud, s.popUp, &burstLeft, &burstRight);
    click.TheDailyQuests = &daily;
    hud.DailyQuestMenu = &daily.gameObject();
    click.ExplosaoMoedaPubEsquerda = &burstLeft;
    click.ExplosaoMoedaPubDireita = &burstRight;
}
