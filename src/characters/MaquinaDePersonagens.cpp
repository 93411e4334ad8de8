/*
 * Runs one round of a claw machine, from the coin going in to the prize on show. A single stage
 * number, kept in the shared variables, says what moves: MeterMoeda starts the count, CoinStages
 * brings the arm to its start, Steering follows the joystick, and after the button press RunStage
 * plays one stage per frame, each moving the number on when its motion arrives. The prize is drawn
 * and saved when the claw reaches the bottom, well before Reveal shows it. ResetMaquina has to run
 * between rounds, since it puts the stage back to Idle and the parts back in place.
 */
#include "MaquinaDePersonagens.h"

#include "characters/CharacterCatalogue.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"
#include "engine/Saturate.h"

namespace {

const std::string kForward = "Roda A Roda";
const std::string kBackward = "Roda Inverso";
const std::string kInsertCoin = "InsertCoin";
const std::string kCoinSpins = "Moeda Roda";

constexpr int kCoinPrice = 100;  // what one draw costs; the touch dispatcher takes it from the wallet
// The speeds are in units per second, as each is multiplied by the frame time where it is used. At
// 10 the arm crosses its whole steering range, 12.5 units from -0.7 to 11.8, in 1.25 seconds.
constexpr float kSteerSpeed = 10;
constexpr float kToStartSpeed = 5;
constexpr float kClawSpeed = 10;
constexpr float kArmHomeSpeed = 10;
constexpr float kPrizeSpeed = 12;
constexpr float kPrizeGrowSpeed = 9;
// A frame of 1/60 second gives a step of about 8.3, more than the whole way from 0.03 to 3, so the
// backdrop reaches full size almost at once.
constexpr float kBackdropGrowSpeed = 500;
constexpr float kConfettiUpSpeed = 30;
constexpr float kConfettiGrowSpeed = 9;
constexpr float kConfettiDownSpeed = 8;
constexpr float kChoiceSeconds = 10;
constexpr int kGamblingDraws = 15;

constexpr eng::Vec3 kPrizeShownAt{1, 0.75f, -3};
constexpr eng::Vec3 kPrizeShownScale{2, 2, 1};
constexpr eng::Vec3 kBackdropScale{3, 3, 1};
constexpr eng::Vec3 kConfettiTop{0, 7, -1};
constexpr eng::Vec3 kConfettiScale{2.5f, 2.5f, 1};
constexpr eng::Vec3 kConfettiBottom{0, -25, -1};
constexpr float kHiddenScale = 0.03f;

// The order of the values matters, since MeterMoeda gets from Idle to ArmToStart by adding one.
// ClawGoesDown covers two situations told apart by BotaoAtivado: the player still steering, and
// the claw on its way down.
enum Stage {
    Idle = -2,
    ArmToStart = -1,
    ClawGoesDown = 0,
    ClawGoesUp,
    ArmGoesHome,
    PrizeFalls,
    PrizeGrows,
    BackdropGrowing,
    ConfettiRising,
    ConfettiFalling
};

// Returns a reference, so assigning to it or incrementing it changes the shared number itself.
int& stage() { return shared().MaquinaDePersonagens.NumeroDaTarefa; }

eng::Animator* animatorOf(const eng::ObjectRef& o) {
    eng::GameObject* g = o.get();
    return g ? g->get<eng::Animator>() : nullptr;
}

// Enables the controller and plays the state; a state already playing goes on, since the joystick asks for
// it again in every frame it is held.
void run(const eng::ObjectRef& o, const std::string& state) {
    eng::Animator* a = animatorOf(o);
    if (!a) return;
    a->setEnabled(true);
    if (a->currentState() != state) a->play(state);
}

// Only disables the animator; run() enables it again before it compares states.
void halt(const eng::ObjectRef& o) {
    if (eng::Animator* a = animatorOf(o)) a->setEnabled(false);
}

void show(const eng::ObjectRef& o, bool on) {
    if (eng::GameObject* g = o.get()) g->setActive(on);
}

void moveLocal(eng::GameObject& o, eng::Vec3 to, float step) {
    o.setLocalPosition(eng::moveTowards(o.localPosition(), to, step));
}

void scaleLocal(eng::GameObject& o, eng::Vec3 to, float step) {
    o.setLocalScale(eng::moveTowards(o.localScale(), to, step));
}

}  // namespace

void MaquinaDePersonagens::describe(eng::FieldVisitor& v) {
    v.ref("Braco", Braco);
    v.ref("Garra", Garra);
    v.ref("GarraDireita", GarraDireita);
    v.ref("GarraEsquerda", GarraEsquerda);
    v.ref("Joystick", Joystick);
    v.ref("BotaoPress", BotaoPress);
    v.ref("Moeda", Moeda);
    v.ref("RodaDentadaHorizontal", RodaDentadaHorizontal);
    v.ref("RodaDentadaVertical", RodaDentadaVertical);
    v.ref("Premio", Premio);
    v.ref("SairBotao", SairBotao);
    v.ref("BotaoPlay", BotaoPlay);
    v.ref("BotaoMaquina", BotaoMaquina);
    v.ref("Confetis", Confetis);
    v.ref("Fundo", Fundo);
    v.ref("BackGround", BackGround);
    v.ref("Sol", Sol);
    v.ref("Nuvem", Nuvem);
    v.ref("NomeDaChar", NomeDaChar);
    v.ref("NomeDaChar1", NomeDaChar1);
    v.ref("NomeDaChar2", NomeDaChar2);
    v.ref("NomeDaChar3", NomeDaChar3);
    v.ref("NomeDaChar4", NomeDaChar4);
    v.ref("GodOrBad", GodOrBad);
    v.ref("GodOrBad1", GodOrBad1);
    v.ref("GodOrBad2", GodOrBad2);
    v.ref("GodOrBad3", GodOrBad3);
    v.ref("GodOrBad4", GodOrBad4);
    v.ref("PlayNormal", PlayNormal);
    v.ref("CaixaDaMaquina", CaixaDaMaquina);
    v.ref("AchievementPopUp", AchievementPopUp);
    eng::describeRefs(v, "AchievementObject", AchievementObject, true);
    v.field("Laranja", Laranja);
    v.field("Cizento", Cizento);
    v.field("BotaoVermelho", BotaoVermelho);
    v.field("BotaoAzul", BotaoAzul);
    v.field("Silence", Silence);
    v.field("VerificaRepetido", VerificaRepetido);
    v.field("CharName", CharName);
    v.field("AuxSound", AuxSound);
    v.field("BracoXStart", BracoXStart);
    v.field("BracoXBegin", BracoXBegin);
    v.field("BracoXEnd", BracoXEnd);
    v.field("GarraYStart", GarraYStart);
    v.field("GarraYEnd", GarraYEnd);
    v.field("PremioYCai", PremioYCai);
    v.field("Direcao", Direcao);
    v.field("BotaoAtivado", BotaoAtivado);
    v.field("MetiMoeda", MetiMoeda);
    v.field("XJoystick", XJoystick);
    v.field("TempoDeEscolhaGarra", TempoDeEscolhaGarra);
    // These can be called by name. Each captures this, so none may be called after the component
    // is gone. PosicaoJoyStick takes a side and is not among them.
    v.op("MeterMoeda", [this] { MeterMoeda(); });
    v.op("CarregarNoBotao", [this] { CarregarNoBotao(); });
    v.op("RandomChar", [this] { RandomChar(); });
    v.op("ContaChars", [this] { ContaChars(); });
    v.op("ResetMaquina", [this] { ResetMaquina(); });
    v.op("SetPlayNormal", [this] { SetPlayNormal(); });
    v.op("DisablePlayNormal", [this] { DisablePlayNormal(); });
}

// ---- creation and the touch operations ---------------------------------------------------------------------

void MaquinaDePersonagens::awake() {
    AchievementObject = {};
    TempoDeEscolhaGarra = 0;
    VerificaRepetido = false;
    // The stage lives outside this object and could still hold the number of an earlier round.
    stage() = Idle;
    BotaoAtivado = false;
    MetiMoeda = false;
    if (eng::GameObject* j = Joystick.get()) XJoystick = j->position().x;
    // The limits are the machine's own, whatever the scene says.
    BracoXStart = -6.1f;
    BracoXBegin = -0.7f;
    BracoXEnd = 11.8f;
    GarraYStart = -4.2f;
    GarraYEnd = -18.9f;
    PremioYCai = -4;
}

void MaquinaDePersonagens::MeterMoeda() {
    run(RodaDentadaHorizontal, kForward);
    if (eng::Animator* coin = animatorOf(Moeda)) {
        coin->setEnabled(true);
        coin->play(kInsertCoin);
    }
    // Takes Idle (-2) to ArmToStart (-1). From the ArmToStart that EndOfRound leaves, the same
    // step would land on ClawGoesDown and skip the arm's move to its start, so ResetMaquina must
    // come first.
    ++stage();
    if (auto* box = CaixaDaMaquina.get()) box->setEnabled(false);
    MetiMoeda = true;
    // On record before the wallet pays it (the caller takes the coin next), with the wallet as it stands,
    // so that a kill in between neither loses the coin nor gives back one that never left the wallet.
    eng::Store& store = engine().store();
    // The amount goes in before the flag, because ReturnUnplayedCoin reads it only when the flag
    // is 1. The other way round, a stop between the two lines could leave the flag set beside the
    // amount of an earlier coin.
    keys::CarteiraAntesDaMoeda.set(store, keys::Carteira.get(store));
    keys::MoedaNaMaquina.set(store, 1);
    show(SairBotao, false);
}

// Takes -1, 1 or, for anything else, the centre, and tilts the stick 25 degrees to either side of
// 270. It only records the direction and starts or stops the gear; the arm itself is moved by
// Steering. At a limit the direction is still recorded but the gear is not started. A missing arm
// counts as x = 0, which lies between the limits.
void MaquinaDePersonagens::PosicaoJoyStick(int Lado) {
    eng::GameObject* stick = Joystick.get();
    eng::GameObject* arm = Braco.get();
    const float armX = arm ? arm->localPosition().x : 0;
    const std::string* gear = nullptr;
    if (Lado == -1) {
        if (stick) stick->setLocalAngle(295);
        Direcao = -1;
        if (armX <= BracoXBegin) return;
        gear = &kBackward;
    } else if (Lado == 1) {
        if (stick) stick->setLocalAngle(245);
        Direcao = 1;
        if (armX >= BracoXEnd) return;
        gear = &kForward;
    } else {
        if (stick) stick->setLocalAngle(270);
        Direcao = 0;
        halt(RodaDentadaHorizontal);
        return;
    }
    if (!BotaoAtivado && stage() == ClawGoesDown) run(RodaDentadaHorizontal, *gear);
}

// Ignored until a coin is in and the arm has reached its start. The stage does not change here:
// setting BotaoAtivado is what ends the steering and lets RunStage lower the claw.
void MaquinaDePersonagens::CarregarNoBotao() {
    if (!MetiMoeda || stage() != ClawGoesDown) return;
    if (auto* button = BotaoPress.get()) button->sprite = BotaoVermelho;
    BotaoAtivado = true;
    run(RodaDentadaVertical, kForward);
}

void MaquinaDePersonagens::RandomChar() {
    eng::Store& store = engine().store();
    const CharacterEntry& prize = CharacterCatalogue::byNumber(
        engine().random().range(CharacterCatalogue::kFirstObtainable, CharacterCatalogue::kLastObtainable));
    // Ownership has to be read before the grant, or every prize would count as a repeat. The grant
    // in turn comes before the coin's record is cleared, so a stop in between can return the coin
    // but cannot lose both coin and prize.
    VerificaRepetido = IsCharacterOwned(store, prize.name);
    if (!VerificaRepetido) GrantCharacter(store, prize.name);
    // The coin has bought its draw.
    if (keys::MoedaNaMaquina.get(store) == 1) keys::MoedaNaMaquina.set(store, 0);
    shared().MaquinaDePersonagens.Personagem = std::string(prize.name);
    if (eng::GameObject* p = Premio.get())
        if (auto* sr = p->get<eng::SpriteRenderer>()) sr->sprite = std::string(prize.prizeSprite);
    CharName = std::string(prize.prizeText);
    AuxSound = std::string(prize.prizeSound);
}

// Example: the coin went in with 250 in the wallet. If the wallet now holds 150, the coin was paid
// and 100 goes back; if it still holds 250, only the record is cleared. The refund comes before
// the clearing, and it brings the wallet back to the recorded 250, so a stop between the two does
// not lead to a second refund.
bool MaquinaDePersonagens::ReturnUnplayedCoin(eng::Store& store) {
    if (keys::MoedaNaMaquina.get(store) != 1) return false;
    // The wallet still as it was when the coin went in: the game stopped before it paid the coin.
    const bool paid = keys::Carteira.get(store) != keys::CarteiraAntesDaMoeda.get(store);
    if (paid) SetWallet(store, eng::addSat(keys::Carteira.get(store), kCoinPrice));
    keys::MoedaNaMaquina.set(store, 0);
    return paid;
}

void MaquinaDePersonagens::ContaChars() { CountCharactersAndFire(*this); }

// Puts the parts back where the next round expects them: PrizeDrops and PrizeShown start from the
// prize's place set here, BackdropGrows and ConfettiUp from the small scale. The prize stays
// hidden until ClawDown shows it. Missing parts are skipped.
void MaquinaDePersonagens::ResetMaquina() {
    // The prize and the coin take their z scale from the backdrop, or 1 when there is none.
    const float depthScale = Fundo ? Fundo->localScale().z : 1;
    for (const eng::ObjectRef* r : {&Fundo, &Confetis})
        if (eng::GameObject* o = r->get()) {
            o->setLocalPosition({0, 0, o->localPosition().z});
            o->setLocalScale({kHiddenScale, kHiddenScale, o->localScale().z});
            o->setActive(false);
        }
    for (const eng::ObjectRef* r : {&Sol, &Nuvem, &BotaoPlay, &BotaoMaquina}) show(*r, false);
    if (eng::GameObject* p = Premio.get()) {
        p->setLocalPosition({-2.58f, 1.564f, -0.85f});
        p->setLocalScale({1, 1, depthScale});
        p->setActive(false);
    }
    if (eng::GameObject* coin = Moeda.get()) {
        if (auto* a = coin->get<eng::Animator>()) a->play(kCoinSpins);
        coin->setLocalPosition({-0.49f, 11, -1.1f});
        coin->setLocalScale({1.8f, 1.8f, depthScale});
        coin->setActive(true);
    }
    VerificaRepetido = false;
    if (auto* box = CaixaDaMaquina.get()) box->setEnabled(true);
    stage() = Idle;
    TempoDeEscolhaGarra = 0;
    BotaoAtivado = false;
}

void MaquinaDePersonagens::SetPlayNormal() { show(PlayNormal, true); }

void MaquinaDePersonagens::DisablePlayNormal() { show(PlayNormal, false); }

// ---- per-frame step ----------------------------------------------------------------------------------------

void MaquinaDePersonagens::update() {
    const float dt = engine().deltaTime();
    Steering(dt);
    if (MetiMoeda) CoinStages(dt);
    if (BotaoAtivado) RunStage(dt);
}

// Works only between the arm's arrival and the button press. The target is the limit itself, so a
// long frame does not carry the arm past it.
void MaquinaDePersonagens::Steering(float dt) {
    eng::GameObject* arm = Braco.get();
    if (!arm || stage() != ClawGoesDown || BotaoAtivado) return;
    const eng::Vec3 at = arm->localPosition();
    if (Direcao == 1 && at.x < BracoXEnd) moveLocal(*arm, {BracoXEnd, at.y, 0}, kSteerSpeed * dt);
    else if (Direcao == -1 && at.x > BracoXBegin) moveLocal(*arm, {BracoXBegin, at.y, 0}, kSteerSpeed * dt);
}

// Covers the time between the coin and the button. The arm first travels from -6.1, where ArmHome
// leaves it, to -0.7, which at 5 units per second takes about 1.1 seconds.
void MaquinaDePersonagens::CoinStages(float dt) {
    if (stage() == ArmToStart) {
        eng::GameObject* arm = Braco.get();
        if (!arm) return;
        const eng::Vec3 at = arm->localPosition();
        moveLocal(*arm, {BracoXBegin, at.y, 0}, kToStartSpeed * dt);
        run(RodaDentadaHorizontal, kForward);
        if (arm->localPosition().x >= BracoXBegin) {
            halt(RodaDentadaHorizontal);
            // Set to the exact limit, so that Steering finds no room to the left.
            arm->setLocalPosition({BracoXBegin, at.y, 0});
            stage() = ClawGoesDown;
        }
    } else if (stage() == ClawGoesDown && !BotaoAtivado && keys::difficult_choice.get(engine().store()) != 1) {
        // Adds up the waiting time until the button is pressed, whether or not the arm is being
        // steered. It is no longer counted once difficult_choice is 1, and ResetMaquina sets it
        // back to 0.
        TempoDeEscolhaGarra += dt;
        if (TempoDeEscolhaGarra >= kChoiceSeconds) FireAchievement(*this, "Difficult_Choice");
    }
}

// A stage set by one of these calls is first acted on in the next frame. The negative stages fall
// through to default, so nothing moves here during them.
void MaquinaDePersonagens::RunStage(float dt) {
    switch (stage()) {
        case ClawGoesDown: ClawDown(dt); break;
        case ClawGoesUp: ClawUp(dt); break;
        case ArmGoesHome: ArmHome(dt); break;
        case PrizeFalls: PrizeDrops(dt); break;
        case PrizeGrows: PrizeShown(dt); break;
        case BackdropGrowing: BackdropGrows(dt); break;
        case ConfettiRising: ConfettiUp(dt); break;
        case ConfettiFalling: ConfettiDown(dt); break;
        default: break;
    }
}

// The halves turn as mirror images: 15 gives -15 on the right and 15 on the left, and 0 brings
// both level again.
void MaquinaDePersonagens::SetClawHalves(float angle) {
    if (eng::GameObject* right = GarraDireita.get()) right->setLocalAngle(-angle);
    if (eng::GameObject* left = GarraEsquerda.get()) left->setLocalAngle(angle);
}

void MaquinaDePersonagens::ClawDown(float dt) {
    eng::GameObject* claw = Garra.get();
    if (!claw) return;
    const eng::Vec3 at = claw->localPosition();
    moveLocal(*claw, {at.x, GarraYEnd, at.z}, kClawSpeed * dt);
    // The turning point lies 0.1 above the target of -18.9, so the claw need not arrive exactly.
    // GarraYEnd has to stay below -18.8, or this stage would never end.
    if (claw->localPosition().y >= -18.8f) return;
    stage() = ClawGoesUp;
    SetClawHalves(15);
    show(Premio, true);
    // Must come before the sound is played, because the draw is what fills AuxSound.
    RandomChar();
    if (shared().HUDManager.SoundOn == 1)
        if (auto* src = gameObject().get<eng::AudioSource>()) src->playOneShot(AuxSound);
    run(RodaDentadaVertical, kBackward);
    keys::Tutorial2.set(engine().store(), 1);
}

void MaquinaDePersonagens::ClawUp(float dt) {
    eng::GameObject* claw = Garra.get();
    if (!claw) return;
    const eng::Vec3 at = claw->localPosition();
    moveLocal(*claw, {at.x, GarraYStart, at.z}, kClawSpeed * dt);
    if (claw->localPosition().y < GarraYStart) return;
    claw->setLocalPosition({at.x, GarraYStart, at.z});
    stage() = ArmGoesHome;
    halt(RodaDentadaVertical);
    run(RodaDentadaHorizontal, kBackward);
}

// From the far right the way home is 17.9 units, about 1.8 seconds. The round moves on only when
// the arm has arrived, and the button then gets its blue sprite back.
void MaquinaDePersonagens::ArmHome(float dt) {
    eng::GameObject* arm = Braco.get();
    if (!arm) return;
    const eng::Vec3 at = arm->localPosition();
    moveLocal(*arm, {BracoXStart, at.y, 0}, kArmHomeSpeed * dt);
    if (arm->localPosition().x > BracoXStart) return;
    arm->setLocalPosition({BracoXStart, at.y, 0});
    stage() = PrizeFalls;
    halt(RodaDentadaHorizontal);
    SetClawHalves(0);
    if (auto* button = BotaoPress.get()) button->sprite = BotaoAzul;
}

void MaquinaDePersonagens::PrizeDrops(float dt) {
    eng::GameObject* prize = Premio.get();
    if (!prize) return;
    const eng::Vec3 at = prize->localPosition();
    moveLocal(*prize, {at.x, PremioYCai, at.z}, kPrizeSpeed * dt);
    if (prize->localPosition().y > PremioYCai) return;
    stage() = PrizeGrows;
    // The z of -3 is that of kPrizeShownAt, so the next stage moves the prize only in x and y.
    prize->setLocalPosition({at.x, PremioYCai, -3});
}

void MaquinaDePersonagens::PrizeShown(float dt) {
    eng::GameObject* prize = Premio.get();
    if (!prize) return;
    moveLocal(*prize, kPrizeShownAt, kPrizeSpeed * dt);
    scaleLocal(*prize, kPrizeShownScale, kPrizeGrowSpeed * dt);
    // Testing x is enough for the position, since the prize moves in a straight line and both
    // coordinates arrive together, after about 6 units or half a second. The scale is done sooner,
    // and Reveal sets both to their final values anyway.
    if (prize->localPosition().x >= kPrizeShownAt.x) Reveal();
}

// Entries are null for texts that are not set, so the caller has to check each one.
std::array<eng::TextMesh*, 5> MaquinaDePersonagens::NameTexts() const {
    return {NomeDaChar.get(), NomeDaChar1.get(), NomeDaChar2.get(), NomeDaChar3.get(), NomeDaChar4.get()};
}

std::array<eng::TextMesh*, 5> MaquinaDePersonagens::MessageTexts() const {
    return {GodOrBad.get(), GodOrBad1.get(), GodOrBad2.get(), GodOrBad3.get(), GodOrBad4.get()};
}

// Happens once per round, because it moves the stage on to BackdropGrowing. It relies on
// VerificaRepetido and CharName as RandomChar left them.
void MaquinaDePersonagens::Reveal() {
    eng::Store& store = engine().store();
    if (keys::gambling_addict.get(store) != 1) {
        // Draws are counted only until gambling_addict is 1. With 14 on record this one makes 15
        // and fires the achievement.
        const int draws = eng::addSat(keys::Times_Using_Gambling_Machine.get(store), 1);
        keys::Times_Using_Gambling_Machine.set(store, draws);
        if (draws >= kGamblingDraws) FireAchievement(*this, "Gambling_Addict");
    }
    if (eng::GameObject* prize = Premio.get()) {
        prize->setLocalPosition(kPrizeShownAt);
        prize->setLocalScale(kPrizeShownScale);
    }
    show(Fundo, true);
    for (eng::TextMesh* t : NameTexts())
        if (t) t->text = CharName;
    const std::string message = VerificaRepetido ? "Bad Luck\nTry Again" : "Congratulations\nNew Character";
    for (eng::TextMesh* t : MessageTexts())
        if (t) t->text = message;
    if (auto* bg = BackGround.get()) bg->sprite = VerificaRepetido ? Cizento : Laranja;
    show(VerificaRepetido ? Nuvem : Sol, true);
    // A repeat leaves the collection as it was, so there is nothing to count again. A new
    // character was already granted by RandomChar.
    if (!VerificaRepetido) ContaChars();
    stage() = BackdropGrowing;
    show(SairBotao, true);
    show(BotaoPlay, true);
    // Another round is offered only to a player who can pay for it: 99 coins leave the button
    // hidden. The figure has to stay equal to kCoinPrice.
    if (shared().HUDManager.ValorDasMoedas >= 100) show(BotaoMaquina, true);
}

void MaquinaDePersonagens::BackdropGrows(float dt) {
    eng::GameObject* backdrop = Fundo.get();
    if (!backdrop) return;
    scaleLocal(*backdrop, kBackdropScale, kBackdropGrowSpeed * dt);
    if (backdrop->localScale().x < kBackdropScale.x) return;
    backdrop->setLocalScale(kBackdropScale);
    stage() = ConfettiRising;
    // The stage is set first because EndOfRound overwrites it. A repeated character ends the round
    // here, without confetti.
    if (VerificaRepetido) EndOfRound();
    else show(Confetis, true);
}

void MaquinaDePersonagens::ConfettiUp(float dt) {
    eng::GameObject* confetti = Confetis.get();
    if (!confetti) return;
    moveLocal(*confetti, kConfettiTop, kConfettiUpSpeed * dt);
    scaleLocal(*confetti, kConfettiScale, kConfettiGrowSpeed * dt);
    // Growing takes about 0.4 seconds and rising 7 units about 0.23, so the scale is the one to
    // wait for.
    if (confetti->localScale().y < kConfettiScale.y) return;
    confetti->setLocalPosition(kConfettiTop);
    confetti->setLocalScale(kConfettiScale);
    stage() = ConfettiFalling;
}

// The fall from 7 to -25 takes 4 seconds, and the round ends only after it. The confetti stays
// active until ResetMaquina hides it.
void MaquinaDePersonagens::ConfettiDown(float dt) {
    eng::GameObject* confetti = Confetis.get();
    if (!confetti) return;
    moveLocal(*confetti, kConfettiBottom, kConfettiDownSpeed * dt);
    if (confetti->localPosition().y <= kConfettiBottom.y) EndOfRound();
}

// With both flags down neither CoinStages nor RunStage is called, so the arm stays at home
// although the stage reads ArmToStart.
void MaquinaDePersonagens::EndOfRound() {
    stage() = ArmToStart;
    BotaoAtivado = false;
    MetiMoeda = false;
}
