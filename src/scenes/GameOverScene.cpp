// The game over: the run's score and the best score, the play board, the machine and ad buttons, the
// character machine itself and the daily bonus menu.
#include "CoinBurstKit.h"
#include "DailyBonusKit.h"
#include "MachineKit.h"
#include "PlovrinCharacters.h"
#include "SceneKit.h"
#include "engine/Collider.h"
#include "Scenes.h"
#include "characters/CharacterResources.h"
#include "characters/MaquinaDePersonagens.h"
#include "engine/AudioSource.h"
#include "run/PlayerScript.h"
#include "shell/DailyQuests.h"
#include "shell/HUDManager.h"
#include "shell/RaceResult.h"
#include "shell/oClick.h"

namespace {
// The score lines sit above the machine tutorial's board, which comes up to y = 0.6 in landscape.
constexpr float kScoreY = 2.9f, kRecordY = 2.05f, kNewBestY = 1.3f;
constexpr float kLineWidth = 8;
// Between the home button and the coin counter of the top row.
constexpr float kRaceY = 3.7f, kRaceWidth = 6.2f;

eng::TextMesh* line(eng::Engine& e, const char* name, eng::Vec3 at, float size, eng::Color colour) {
    eng::TextMesh* t = kit::text(e, name, "", at, size).get<eng::TextMesh>();
    t->color = colour;
    t->maxWidth = kLineWidth;
    return t;
}

constexpr eng::Color kInk{70, 45, 20, 255};

// A tutorial board: dark words on the cream board, each kept within it, the board wide enough for its longest
// line at the least size a narrow window draws.
eng::GameObject& tutorialStep(eng::Engine& e, const char* name, const char* title, const char* say) {
    constexpr float kWidth = 4.9f;
    eng::GameObject& t = e.createTemplate(name);
    t.add<eng::SpriteRenderer>().sprite = "TutorialGameOver";
    t.get<eng::SpriteRenderer>()->view = eng::View::Hud;
    auto words = [&](const std::string& what, const char* value, float y, float size) {
        eng::TextMesh* m = kit::text(e, std::string(name) + what, value, {0, y, -0.1f}, size, &t).get<eng::TextMesh>();
        m->color = kInk;
        m->maxWidth = kWidth;
    };
    words("Title", title, 0.5f, 0.5f);
    words("Text", say, -0.3f, 0.36f);
    return t;
}

// The machine's hints: one dark line on a plain strip, so they say only what they say.
eng::GameObject& machineHint(eng::Engine& e, const char* name, const char* say) {
    eng::GameObject& t = e.createTemplate(name);
    t.add<eng::SpriteRenderer>().sprite = "MachineHint";
    t.get<eng::SpriteRenderer>()->view = eng::View::Hud;
    eng::TextMesh* line = kit::text(e, std::string(name) + "Text", say, {0, 0, -0.1f}, 0.36f, &t).get<eng::TextMesh>();
    line->color = kInk;
    line->maxWidth = 4.2f;  // the strip is 4.6 wide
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
    hud.Ponto = line(e, "Ponto", {0, kScoreY, -1}, 0.7f, kWhite);
    hud.Ponto1 = line(e, "Ponto1", {0.04f, kScoreY - 0.04f, -0.9f}, 0.7f, kOutline);
    hud.Record = line(e, "Record", {0, kRecordY, -1}, 0.6f, kWhite);
    hud.Record1 = line(e, "Record1", {0.04f, kRecordY - 0.04f, -0.9f}, 0.6f, kOutline);
    hud.NovoRecorde = line(e, "NovoRecorde", {0, kNewBestY, -1}, 0.5f, {255, 220, 40, 255});
    hud.NovoRecorde1 = line(e, "NovoRecorde1", {0.04f, kNewBestY - 0.04f, -0.9f}, 0.5f, kOutline);

    // In portrait the quit board comes up over the record line; the score lines step aside while it is open.
    for (eng::TextMesh* t : {hud.Ponto.get(), hud.Ponto1.get(), hud.Record.get(), hud.Record1.get(),
                             hud.NovoRecorde.get(), hud.NovoRecorde1.get()})
        hud.UnderQuitPopup.push_back(&t->gameObject());

    // A race on a shared road says how it went above the score, clear of the boards that come up below it.
    eng::GameObject& result = e.create("RaceResult");
    auto& race = result.add<RaceResult>();
    eng::TextMesh* said = line(e, "RaceResultTxt", {0, kRaceY, -1}, 0.5f, {255, 220, 40, 255});
    eng::TextMesh* outline = line(e, "RaceResultTxt1", {0.04f, kRaceY - 0.04f, -0.9f}, 0.5f, kOutline);
    race.Line = said;
    race.Line1 = outline;
    for (eng::TextMesh* t : {said, outline}) {
        t->maxWidth = kRaceWidth;
        hud.UnderQuitPopup.push_back(&t->gameObject());
    }

    eng::GameObject& board = kit::sprite(e, "PlacaPlay", "PlacaPlay", {0, -2.9f, -1});
    // The round play button sits at the board's right end, clear of its title; the whole board takes the touch.
    kit::button(e, "Play", "Play", {0.95f, 0, -0.1f}, kMenuLayer, {3, 1.2f}, &board).get<eng::BoxCollider>()->offset = {
        -0.95f, 0};
    kit::button(e, "Share", "Share", {2.6f, 0, -0.1f}, kMenuLayer, {1.2f, 1.2f}, &board);
    hud.PlacaPlay = &board;

    // Both buttons start at the centre; the screen manager decides which show and where.
    hud.BotaoMaquinaPersonagens = &kit::button(e, "Maquina", "Maquina", {0, -4.24f, -1}, kMenuLayer, {2.4f, 1});
    // The ad button starts hidden, so it shows only beside the machine button; it sits just in front of the
    // play board's share button, which it overlaps when placed on the right.
    hud.PublicidadeB = &kit::button(e, "Publicidade", "VideoBonus", {0, -4.24f, -1.2f}, kMenuLayer, {2.4f, 1});
    hud.PublicidadeB->setActive(false);

    // Shown only with 100 coins or more, so what it says holds for any such wallet.
    hud.TutorialGameOver = &tutorialStep(e, "TutorialGameOver", "TRY THE CLAW",
                                         "A play costs 100 coins:\ntouch CLAW below!");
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

    // The player's figure, made as the run makes it: its creation step dresses it (a stored "Random" is drawn
    // anew, and may be the random figure itself) and then hides it, as it does on every game over.
    AddMissingCharacterResources(e.resources());
    eng::GameObject& player = e.create("PLAYER");
    player.add<eng::SpriteRenderer>().sprite = "SheepRight";
    player.add<eng::CircleCollider>(0.3f);
    player.add<eng::AudioSource>();
    player.add<eng::Animator>().controller = e.resources().controller("PlayerSheep");
    auto& figure = player.add<PlayerScript>();
    figure.AchievementPopUp = s.popUp;
    addCharacterLooks(figure);
    figure.SheepWalking = figure.NormalSheepShout;
}
