// The character machine's objects for the game-over screen.
#include "MachineKit.h"

#include <array>

#include "AchievementPopUpKit.h"
#include "SceneKit.h"
#include "characters/AnimacoesDaMaquina.h"
#include "characters/CharacterCatalogue.h"
#include "characters/MaquinaDePersonagens.h"
#include "characters/PremioNaGarra.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "shell/ChangeBack.h"
#include "shell/LayoutSwitch.h"
#include "state/Layers.h"

namespace {
using eng::Vec3;

constexpr float kCabinetScale = 0.3f;  // the arm's and claw's travel, in the machine's own units, fits the screen
constexpr float kHiddenScale = 0.03f;
constexpr float kPortraitShift = 1;  // see machine()
constexpr float kPortraitDrop = -0.35f;

eng::GameObject& touchTarget(eng::Engine& e, const char* name, const char* look, Vec3 at, eng::Vec2 size,
                             eng::GameObject& parent) {
    eng::GameObject& o = kit::sprite(e, name, look, at, eng::View::Hud, &parent);
    o.setLayer(kMachineLayer);
    o.add<eng::BoxCollider>(size);
    return o;
}

// A text and its four outline copies, all filled alike by the machine and laid out together.
std::array<eng::TextMesh*, 5> outlinedText(eng::Engine& e, LayoutSwitch& layout, const std::string& name,
                                           eng::Vec2 landscape, eng::Vec2 portrait, eng::GameObject& parent) {
    static constexpr std::array<eng::Vec2, 5> offsets{
        {{0, 0}, {0.01f, 0.01f}, {-0.01f, 0.01f}, {0.01f, -0.01f}, {-0.01f, -0.01f}}};
    std::array<eng::TextMesh*, 5> out{};
    for (size_t i = 0; i < offsets.size(); ++i) {
        std::string n = i == 0 ? name : name + std::to_string(i);
        // Just in front of the backdrop's sun and cloud, and behind the confetti.
        eng::GameObject& t = kit::text(e, std::move(n), "", {0, 0, i == 0 ? -0.03f : -0.025f}, 0.22f, &parent);
        layout.place(t, landscape + offsets[i], portrait + offsets[i]);
        out[i] = t.get<eng::TextMesh>();
        out[i]->color = i == 0 ? eng::Color{255, 255, 255, 255} : eng::Color{30, 30, 30, 255};
    }
    return out;
}

// What a reveal button does, under it: white words over a dark copy, as the screen's other texts.
void caption(eng::Engine& e, const std::string& name, const char* say, eng::GameObject& button) {
    constexpr float kBelow = -0.95f, kSize = 0.34f;
    for (int copy = 1; copy >= 0; --copy) {
        const float shift = copy ? 0.03f : 0;
        eng::GameObject& t = kit::text(e, copy ? name + "1" : name, say, {shift, kBelow - shift, -0.05f + 0.01f * copy},
                                       kSize, &button);
        t.get<eng::TextMesh>()->color = copy ? eng::Color{30, 30, 30, 255} : eng::Color{255, 255, 255, 255};
    }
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
void cabinetParts(eng::Engine& e, MaquinaDePersonagens& m, eng::GameObject& body) {
    eng::GameObject& cabinet = e.create("MaquinaCabine", &body);
    cabinet.setLocalPosition({-0.75f, 0, 0});
    cabinet.setLocalScale({kCabinetScale, kCabinetScale, 1});

    eng::GameObject& arm = e.create("Braco", &cabinet);
    arm.setLocalPosition({-6.1f, 11, 0});
    look(e, "BracoLook", "Braco", 3, arm);
    eng::GameObject& claw = kit::sprite(e, "Garra", "Garra", {0, -4.2f, -0.1f}, eng::View::Hud, &arm);
    claw.setLocalScale({4, 4, 1});
    m.Braco = &arm;
    m.Garra = &claw;
    m.GarraDireita = &kit::sprite(e, "GarraDireita", "GarraDireita", {0.28f, -0.2f, 0}, eng::View::Hud, &claw);
    m.GarraEsquerda = &kit::sprite(e, "GarraEsquerda", "GarraEsquerda", {-0.28f, -0.2f, 0}, eng::View::Hud, &claw);
    m.RodaDentadaHorizontal = &gear(e, "RodaDentadaHorizontal", {-9.5f, 13, -0.2f}, cabinet);
    // The claw's gear rides on the arm, low enough to pass under the marquee's title.
    m.RodaDentadaVertical = &gear(e, "RodaDentadaVertical", {1.5f, 0, -0.2f}, arm);
}

// Either side of the joystick: an arrow that points its way, and the touch area beyond the stick's own
// box (which turns with the stick) up to the next control.
void steeringSide(eng::Engine& e, const char* name, float arrowX, float x0, float x1, bool left,
                  eng::GameObject& body) {
    constexpr float kY = -4.05f, kZ = -0.9f, kHeight = 1.4f;
    eng::GameObject& arrow = kit::sprite(e, std::string(name) + "Look", "TutorialArrow", {arrowX, kY, kZ},
                                         eng::View::Hud, &body);
    arrow.setLocalScale({0.36f, 0.36f, 1});
    arrow.get<eng::SpriteRenderer>()->flipX = left;
    eng::GameObject& side = e.create(name, &body);
    side.setLocalPosition({(x0 + x1) / 2, kY, kZ});
    side.setLayer(kMachineLayer);
    side.add<eng::BoxCollider>(eng::Vec2{x1 - x0, kHeight});
}

// Prizes heaped on the floor behind the glass, for the claw to dig into; only a look.
void prizeHeap(eng::Engine& e, eng::GameObject& body) {
    struct Heaped {
        int number;
        Vec3 at;
        float angle;
    };
    static constexpr std::array<Heaped, 11> heap{{{7, {-2.2f, -2.05f, 0.08f}, 12},
                                                  {19, {-0.6f, -2.0f, 0.08f}, -8},
                                                  {31, {1.0f, -2.05f, 0.08f}, 6},
                                                  {42, {2.5f, -2.0f, 0.08f}, -14},
                                                  {3, {-2.9f, -2.55f, 0.05f}, -6},
                                                  {12, {-1.45f, -2.5f, 0.05f}, 10},
                                                  {25, {0.1f, -2.55f, 0.05f}, -4},
                                                  {36, {1.7f, -2.5f, 0.05f}, 9},
                                                  {47, {2.95f, -2.55f, 0.05f}, -10},
                                                  {15, {-0.75f, -2.75f, 0.04f}, 4},
                                                  {28, {0.95f, -2.75f, 0.04f}, -7}}};
    eng::GameObject& pile = e.create("PremiosNoVidro", &body);
    for (const Heaped& h : heap) {
        const std::string sprite(CharacterCatalogue::byNumber(h.number).prizeSprite);
        eng::GameObject& p = kit::sprite(e, "PremioNoVidro", sprite.c_str(), h.at, eng::View::Hud, &pile);
        p.setLocalScale({0.9f, 0.9f, 1});
        p.setLocalAngle(h.angle);
    }
}

// The cabinet: its body, the heap and the claw behind the glass, the glass, and on the front panel under the
// glass, left to right: the prize chute, the joystick, the drop button and the coin slot.
void cabinet(eng::Engine& e, MaquinaDePersonagens& m, eng::GameObject& body) {
    // The body is the coin slot's touch target; its box covers the slot and the coin hovering over it.
    eng::GameObject& front = kit::sprite(e, "ForeGround", "MachineBody", {0, -0.4f, 0.2f}, eng::View::Hud, &body);
    front.setLocalScale({1.3f, 1.3f, 1});
    front.setLayer(kMachineLayer);
    auto& slot = front.add<eng::BoxCollider>(eng::Vec2{1.0f, 1.7f});
    slot.offset = {1.885f, -2.54f};
    m.CaixaDaMaquina = &slot;
    // In front of the claw and of the prize it carries (-0.85), behind the panel's controls and the reveal.
    kit::sprite(e, "Vidro", "MachineGlass", {0, 0.6f, -1.08f}, eng::View::Hud, &front);
    // The stand the cabinet sits on, tucked under its foot. The screen's machine and video buttons stay on
    // behind the open machine (a turn of the device even lays them out again), and in portrait the foot
    // alone leaves their lower edge showing: the stand reaches well below them.
    struct Slab {
        const char* name;
        eng::Color colour;
        float width, top, bottom;
    };
    static constexpr std::array<Slab, 2> stand{{{"MaquinaBaseContorno", {90, 16, 48, 255}, 6.56f, -4.5f, -5.68f},
                                                {"MaquinaBase", {176, 32, 96, 255}, 6.4f, -4.5f, -5.6f}}};
    const eng::SpriteInfo* white = e.resources().sprite("White");
    const eng::Vec2 side = white ? white->size : eng::Vec2{1, 1};
    for (size_t i = 0; i < stand.size(); ++i) {
        const Slab& s = stand[i];
        eng::GameObject& slab = kit::sprite(e, s.name, "White", {0, (s.top + s.bottom) / 2, 0.3f - 0.02f * i},
                                            eng::View::Hud, &body);
        slab.setLocalScale({s.width / side.x, (s.top - s.bottom) / side.y, 1});
        slab.get<eng::SpriteRenderer>()->color = s.colour;
    }

    prizeHeap(e, body);
    cabinetParts(e, m, body);

    // The coin spins over the slot and drops into it.
    eng::GameObject& mouth = e.create("RanhuraDaMoeda", &body);
    mouth.setLocalPosition({2.5f, -3.75f, 0});
    mouth.setLocalScale({0.1f, 0.1f, 1});
    eng::GameObject& coin = kit::sprite(e, "MoedaMaquina", "Moeda", {-0.49f, 11, -1.1f}, eng::View::Hud, &mouth);
    coin.setLocalScale({1.8f, 1.8f, 1});
    coin.add<eng::Animator>().controller = e.resources().controller("MaquinaMoeda");
    coin.add<AnimacoesDaMaquina>();
    m.Moeda = &coin;

    constexpr float kStickX = -0.625f, kStickHalf = 0.7f, kArrowFromStick = 0.64f;
    constexpr float kChuteEdge = -1.99f, kButtonX = 0.8f, kButtonHalf = 0.52f;
    // The stick is drawn upright; the machine turns the joystick to 270 degrees at rest.
    eng::GameObject& stick = e.create("JoyStick", &body);
    stick.setLocalPosition({kStickX, -4.05f, -0.9f});
    stick.setLayer(kMachineLayer);
    stick.add<eng::BoxCollider>(eng::Vec2{2 * kStickHalf, 2 * kStickHalf});
    stick.setLocalAngle(270);
    look(e, "JoyStickLook", "Joystick", 1.2f, stick).setLocalAngle(90);
    m.Joystick = &stick;
    // A finger on either side of the stick holds it too, and steers to that side: from the chute to the
    // stick, and from the stick to the button, whose box is its look's.
    steeringSide(e, "JoyStickLeft", kStickX - kArrowFromStick, kChuteEdge, kStickX - kStickHalf, true, body);
    steeringSide(e, "JoyStickRight", kStickX + kArrowFromStick, kStickX + kStickHalf, kButtonX - kButtonHalf, false,
                 body);
    eng::GameObject& button = touchTarget(e, "Botoes", "BotaoAzul", {kButtonX, -4.1f, -0.9f}, {0.8f, 0.8f}, body);
    button.setLocalScale({1.3f, 1.3f, 1});
    m.BotaoPress = button.get<eng::SpriteRenderer>();
}

// The reveal, over the whole screen: in landscape the texts sit left of the prize and the buttons round it; in
// portrait the message is above the prize, the name below it and the three buttons in a row at the bottom.
void result(eng::Engine& e, MaquinaDePersonagens& m, LayoutSwitch& layout, eng::GameObject& root) {
    eng::GameObject& prize = kit::sprite(e, "Premio", "", {-2.58f, 1.564f, -0.85f}, eng::View::Hud, &root);
    prize.setActive(false);
    m.Premio = &prize;

    // In front of the cabinet's controls; the confetti (-1) falls in front of it.
    eng::GameObject& backdrop = kit::sprite(e, "Fundo", "Laranja", {0, 0, -0.95f}, eng::View::Hud, &root);
    backdrop.setLocalScale({kHiddenScale, kHiddenScale, 1});
    m.Fundo = &backdrop;
    m.BackGround = backdrop.get<eng::SpriteRenderer>();
    // Behind the prize, which the machine shows at (1, 0.75) at three times the backdrop's units.
    m.Sol = &kit::sprite(e, "Sol", "Sol", {0.333f, 0.25f, -0.02f}, eng::View::Hud, &backdrop);
    m.Nuvem = &kit::sprite(e, "Nuvem", "Nuvem", {0.333f, 0.25f, -0.02f}, eng::View::Hud, &backdrop);
    m.Sol->setActive(false);
    m.Nuvem->setActive(false);
    const std::array<eng::Ref<eng::TextMesh>*, 5> nameRefs{&m.NomeDaChar, &m.NomeDaChar1, &m.NomeDaChar2,
                                                           &m.NomeDaChar3, &m.NomeDaChar4};
    const std::array<eng::Ref<eng::TextMesh>*, 5> messageRefs{&m.GodOrBad, &m.GodOrBad1, &m.GodOrBad2, &m.GodOrBad3,
                                                              &m.GodOrBad4};
    auto names = outlinedText(e, layout, "NomeDaChar", {-1.3f, 0.1f}, {0.333f, -1.05f}, backdrop);
    auto messages = outlinedText(e, layout, "GodOrBad", {-1.3f, 1.0f}, {0.333f, 1.65f}, backdrop);
    for (size_t i = 0; i < names.size(); ++i) {
        *nameRefs[i] = names[i];
        *messageRefs[i] = messages[i];
    }
    backdrop.setActive(false);

    eng::GameObject& confetti = kit::sprite(e, "Confetis", "Confetti", {0, 0, -1}, eng::View::Hud, &root);
    confetti.setLocalScale({kHiddenScale, kHiddenScale, 1});
    confetti.setActive(false);
    m.Confetis = &confetti;

    // Landscape: the exit low on the left, under the reveal's message and name and left of the cabinet, play
    // again and play right of it. Portrait: the three in a row under the cabinet, clear of the screen's own
    // buttons at the top. Never over the cabinet's controls, whose boxes still take touches under the reveal.
    // Each says what it does underneath.
    m.SairBotao = &touchTarget(e, "Sair", "Sair", {0, 0, -2}, {1.4f, 1.4f}, root);
    layout.place(*m.SairBotao.get(), {-6.2f, -1.6f}, {-3 + kPortraitShift, -6.6f});
    caption(e, "SairTexto", "Close", *m.SairBotao.get());
    eng::GameObject& play = touchTarget(e, "Play", "PlayPrize", {0, 0, -2}, {2.6f, 1.3f}, root);
    layout.place(play, {6.2f, -1.6f}, {3 + kPortraitShift, -6.6f});
    caption(e, "PlayTexto", "Play with it", play);
    auto& press = play.add<ChangeBack>();
    press.BackBotao = play.get<eng::SpriteRenderer>();
    press.BotaoPress = "PlayPrizePressed";
    press.BotaoUnpress = "PlayPrize";
    play.setActive(false);
    m.BotaoPlay = &play;
    eng::GameObject& again = touchTarget(e, "Mais100", "Mais100", {0, 0, -2}, {2.6f, 1.3f}, root);
    layout.place(again, {6.2f, 0.5f}, {0 + kPortraitShift, -6.6f});
    caption(e, "Mais100Texto", "Another go", again);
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
    auto& carry = root.add<PremioNaGarra>();  // after the machine, so it follows the claw the machine moved
    // In portrait the whole machine sits one unit left, so the prize, which the reveal shows one unit right
    // of the machine's centre, is in the middle of the narrow screen; the cabinet moves back by as much. It
    // also sits a little lower there, so its foot covers the screen's video button, which stays on behind it.
    auto& layout = root.add<LayoutSwitch>();
    layout.place(root, {0, 0}, {-kPortraitShift, kPortraitDrop});
    eng::GameObject& body = e.create("MaquinaCorpo", &root);
    layout.place(body, {0, 0}, {kPortraitShift, 0});
    cabinet(e, m, body);
    result(e, m, layout, root);
    carry.Garra = m.Garra;
    carry.Premio = m.Premio;
    root.setActive(false);
    return m;
}

}  // namespace kit
