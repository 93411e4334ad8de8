// The character machine's objects for the game-over screen.
#include "MachineKit.h"

#include <array>

#include "AchievementPopUpKit.h"
#include "SceneKit.h"
#include "characters/AnimacoesDaMaquina.h"
#include "characters/MaquinaDePersonagens.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "shell/ChangeBack.h"
#include "state/Layers.h"

namespace {
using eng::Vec3;

constexpr float kCabinetScale = 0.3f;  // the arm's and claw's travel, in the machine's own units, fits the screen
constexpr float kHiddenScale = 0.03f;

eng::GameObject& touchTarget(eng::Engine& e, const char* name, const char* look, Vec3 at, eng::Vec2 size,
                             eng::GameObject& parent) {
    eng::GameObject& o = kit::sprite(e, name, look, at, eng::View::Hud, &parent);
    o.setLayer(kMachineLayer);
    o.add<eng::BoxCollider>(size);
    return o;
}

// A text and its four outline copies, all filled alike by the machine.
std::array<eng::TextMesh*, 5> outlinedText(eng::Engine& e, const std::string& name, Vec3 at, eng::GameObject& parent) {
    static constexpr std::array<eng::Vec2, 5> offsets{{{0, 0}, {0.01f, 0.01f}, {-0.01f, 0.01f}, {0.01f, -0.01f},
                                                      {-0.01f, -0.01f}}};
    std::array<eng::TextMesh*, 5> out{};
    for (size_t i = 0; i < offsets.size(); ++i) {
        std::string n = i == 0 ? name : name + std::to_string(i);
        Vec3 p{at.x + offsets[i].x, at.y + offsets[i].y, at.z + (i == 0 ? 0 : 0.01f)};
        eng::GameObject& t = kit::text(e, std::move(n), "", p, 0.22f, &parent);
        out[i] = t.get<eng::TextMesh>();
        out[i]->color = i == 0 ? eng::Color{255, 255, 255, 255} : eng::Color{30, 30, 30, 255};
    }
    return out;
}

eng::GameObject& gear(eng::Engine& e, const char* name, Vec3 at, eng::GameObject& parent) {
    eng::GameObject& g = kit::sprite(e, name, "RodaDentada", at, eng::View::Hud, &parent);
    g.setLocalScale({2.5f, 2.5f, 1});
    auto& a = g.add<eng::Animator>();
    a.controller = e.resources().controller("MaquinaRoda");
    a.setEnabled(false);  // the gears turn only while the arm or the claw moves
    return g;
}

// A look of its own under a moving part, so the look can be sized without changing the part's travel.
eng::GameObject& look(eng::Engine& e, const char* name, const char* sprite, float scale, eng::GameObject& part) {
    eng::GameObject& l = kit::sprite(e, name, sprite, {0, 0, 0}, eng::View::Hud, &part);
    l.setLocalScale({scale, scale, 1});
    return l;
}

// The arm, the claw and the gears in the machine's own units (the arm travels from -6.1 to 11.8 and the claw
// from -4.2 to -18.9), scaled into the cabinet's window.
void cabinetParts(eng::Engine& e, MaquinaDePersonagens& m, eng::GameObject& root) {
    eng::GameObject& cabinet = e.create("MaquinaCabine", &root);
    cabinet.setLocalPosition({-0.75f, 0, 0});
    cabinet.setLocalScale({kCabinetScale, kCabinetScale, 1});

    eng::GameObject& arm = e.create("Braco", &cabinet);
    arm.setLocalPosition({-6.1f, 11, 0});
    look(e, "BracoLook", "Braco", 3, arm);
    eng::GameObject& claw = kit::sprite(e, "Garra", "Garra", {0, -4.2f, -0.1f}, eng::View::Hud, &arm);
    claw.setLocalScale({3, 3, 1});
    m.Braco = &arm;
    m.Garra = &claw;
    m.GarraDireita = &kit::sprite(e, "GarraDireita", "GarraDireita", {0.28f, -0.2f, 0}, eng::View::Hud, &claw);
    m.GarraEsquerda = &kit::sprite(e, "GarraEsquerda", "GarraEsquerda", {-0.28f, -0.2f, 0}, eng::View::Hud, &claw);
    m.RodaDentadaHorizontal = &gear(e, "RodaDentadaHorizontal", {-9.5f, 13, -0.2f}, cabinet);
    // The claw's gear rides on the arm.
    m.RodaDentadaVertical = &gear(e, "RodaDentadaVertical", {1.5f, 0.8f, -0.2f}, arm);
}

void controls(eng::Engine& e, MaquinaDePersonagens& m, eng::GameObject& root) {
    // The cabinet's front is the coin slot's touch target; its box sits over the slot at its top right.
    eng::GameObject& front = kit::sprite(e, "ForeGround", "MachineBody", {0, -0.4f, 0.2f}, eng::View::Hud, &root);
    front.setLocalScale({1.3f, 1.3f, 1});
    front.setLayer(kMachineLayer);
    auto& slot = front.add<eng::BoxCollider>(eng::Vec2{1.23f, 1.38f});
    slot.offset = {2.31f, 3.08f};
    m.CaixaDaMaquina = &slot;

    // The coin drops from the slot's mouth into the cabinet.
    eng::GameObject& mouth = e.create("RanhuraDaMoeda", &root);
    mouth.setLocalPosition({3.29f, -2.4f, 0});
    mouth.setLocalScale({0.6f, 0.6f, 1});
    eng::GameObject& coin = kit::sprite(e, "MoedaMaquina", "Moeda", {-0.49f, 11, -1.1f}, eng::View::Hud, &mouth);
    coin.setLocalScale({1.8f, 1.8f, 1});
    coin.add<eng::Animator>().controller = e.resources().controller("MaquinaMoeda");
    coin.add<AnimacoesDaMaquina>();
    m.Moeda = &coin;

    // The stick is drawn upright; the machine turns the joystick to 270 degrees at rest.
    eng::GameObject& stick = e.create("JoyStick", &root);
    stick.setLocalPosition({-6.2f, -0.8f, -0.3f});
    stick.setLayer(kMachineLayer);
    stick.add<eng::BoxCollider>(eng::Vec2{1.8f, 1.8f});
    stick.setLocalAngle(270);
    look(e, "JoyStickLook", "Joystick", 1, stick).setLocalAngle(90);
    m.Joystick = &stick;
    eng::GameObject& button = touchTarget(e, "Botoes", "BotaoAzul", {-6.2f, -3.2f, -0.3f}, {1.6f, 1.6f}, root);
    m.BotaoPress = button.get<eng::SpriteRenderer>();
}

void result(eng::Engine& e, MaquinaDePersonagens& m, eng::GameObject& root) {
    eng::GameObject& prize = kit::sprite(e, "Premio", "", {-2.58f, 1.564f, -0.85f}, eng::View::Hud, &root);
    prize.setActive(false);
    m.Premio = &prize;

    eng::GameObject& backdrop = kit::sprite(e, "Fundo", "Laranja", {0, 0, -0.5f}, eng::View::Hud, &root);
    backdrop.setLocalScale({kHiddenScale, kHiddenScale, 1});
    m.Fundo = &backdrop;
    m.BackGround = backdrop.get<eng::SpriteRenderer>();
    m.Sol = &kit::sprite(e, "Sol", "Sol", {0.33f, 0.25f, -0.1f}, eng::View::Hud, &backdrop);
    m.Nuvem = &kit::sprite(e, "Nuvem", "Nuvem", {0.33f, 0.25f, -0.1f}, eng::View::Hud, &backdrop);
    m.Sol->setActive(false);
    m.Nuvem->setActive(false);
    const std::array<eng::Ref<eng::TextMesh>*, 5> nameRefs{&m.NomeDaChar, &m.NomeDaChar1, &m.NomeDaChar2,
                                                           &m.NomeDaChar3, &m.NomeDaChar4};
    const std::array<eng::Ref<eng::TextMesh>*, 5> messageRefs{&m.GodOrBad, &m.GodOrBad1, &m.GodOrBad2,
                                                              &m.GodOrBad3, &m.GodOrBad4};
    auto names = outlinedText(e, "NomeDaChar", {-1.3f, 0.1f, -0.2f}, backdrop);
    auto messages = outlinedText(e, "GodOrBad", {-1.3f, 1.0f, -0.2f}, backdrop);
    for (size_t i = 0; i < names.size(); ++i) {
        *nameRefs[i] = names[i];
        *messageRefs[i] = messages[i];
    }
    backdrop.setActive(false);

    eng::GameObject& confetti = kit::sprite(e, "Confetis", "Confetti", {0, 0, -1}, eng::View::Hud, &root);
    confetti.setLocalScale({kHiddenScale, kHiddenScale, 1});
    confetti.setActive(false);
    m.Confetis = &confetti;

    // Below the screen's sound button, which stays on while the machine is open.
    m.SairBotao = &touchTarget(e, "Sair", "Sair", {-6.2f, 1.5f, -2}, {1.4f, 1.4f}, root);
    eng::GameObject& play = touchTarget(e, "Play", "PlayPrize", {4.2f, -3.4f, -2}, {2.6f, 1.3f}, root);
    auto& press = play.add<ChangeBack>();
    press.BackBotao = play.get<eng::SpriteRenderer>();
    press.BotaoPress = "PlayPrizePressed";
    press.BotaoUnpress = "PlayPrize";
    play.setActive(false);
    m.BotaoPlay = &play;
    eng::GameObject& again = touchTarget(e, "Mais100", "Mais100", {0.6f, -3.4f, -2}, {2.6f, 1.3f}, root);
    again.setActive(false);
    m.BotaoMaquina = &again;
}

}  // namespace

namespace kit {

MaquinaDePersonagens& machine(eng::Engine& e, eng::GameObject* playNormal) {
    eng::GameObject* popUp = e.findAny("AchievementPopUp");
    if (!popUp || !popUp->isTemplate()) popUp = &achievementPopUp(e);

    eng::GameObject& root = e.create("MaquinaCompletaDasPersonagens");
    root.setPosition({0, 0, -6});
    auto& m = root.add<MaquinaDePersonagens>();
    root.add<eng::AudioSource>();
    m.AchievementPopUp = popUp;
    m.PlayNormal = playNormal;
    controls(e, m, root);
    cabinetParts(e, m, root);
    result(e, m, root);
    root.setActive(false);
    return m;
}

}  // namespace kit
