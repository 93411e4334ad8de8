/*
 * Pays out an unlocked achievement and plays its pop-up. FireAchievement calls Unlock on the
 * template, which fills in the template's own medal and texts, and then instantiates it, so the
 * copy starts out filled. In start each copy draws a number from a counter in the shared
 * variables, and update leaves it waiting until the shared position reaches that number. The copy
 * that has played moves the position on just before it is destroyed, so pop-ups play one at a
 * time.
 */
#include "progression/POPUPAchievement.h"

#include "engine/Engine.h"
#include "progression/ClassAchievementPOPUP.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"
#include "engine/Saturate.h"

namespace {

constexpr float kDepth = -29.2f;
constexpr float kSlide = 3.0f;  // how far the pop-up comes down into view
constexpr float kSpeed = 4.0f;  // units per second, both ways
constexpr float kHold = 1.5f;
constexpr float kTurnShift = 6.0f;  // start heights differ by this between portrait and landscape

bool isLandscape(std::string_view o) { return o == "landscape-left" || o == "landscape-right"; }

void setText(const eng::Ref<eng::TextMesh>& t, const std::string& s) {
    if (auto* m = t.get()) m->text = s;
}

}  // namespace

const std::string& POPUPAchievement::medalSprite(Medal m) const {
    switch (m) {
        case Medal::Burro: return Burro;
        case Medal::Bronze: return Bronze;
        case Medal::Prata: return Prata;
        case Medal::Ouro: return Ouro;
        case Medal::Platina: return Platina;
    }
    // Reached only by a value outside the enum.
    return Burro;
}

void POPUPAchievement::ChangePopUp(const std::string& Logo, std::string_view Titulo, int Valor_Moeda) {
    auto& store = engine().store();
    auto* parts = gameObject().get<ClassAchievementPOPUP>();
    // A value of 5 shows and pays 50. The payment below does not depend on the display parts being
    // there.
    const int paid = Valor_Moeda * 10;
    if (parts) {
        if (auto* logo = parts->LogoTitulo.get()) logo->sprite = Logo;
        const std::string title(Titulo), value = std::to_string(paid);
        setText(parts->TituloTexto, title);
        setText(parts->TituloTexto1, title);
        setText(parts->ValorMoeda, value);
        setText(parts->ValorMoeda1, value);
    }
    keys::Contador_Achievement_GodSheep.set(store, eng::addSat(keys::Contador_Achievement_GodSheep.get(store), 1));
    SetWallet(store, eng::addSat(keys::Carteira.get(store), paid));
    if (auto* hud = engine().find("HUDManager")) hud->sendMessage("UpdateMoedaHud");
}

// Does not check whether the achievement is already unlocked, and would pay again; FireAchievement
// makes that check before calling.
void POPUPAchievement::Unlock(const AchievementEntry& a) {
    ChangePopUp(medalSprite(a.medal), a.title, a.value);
    UnlockAchievement(engine().store(), keys::Achievement(a.key));
}

void POPUPAchievement::start() {
    auto& queue = shared().DontDestroyVariables;
    const std::string_view orientation = eng::orientationName(engine().screen().orientation());
    eng::Vec3 p = gameObject().position();
    // Any other orientation leaves the pop-up at the height it was created with.
    if (orientation == "portrait") gameObject().setPosition({p.x, 10.0f, kDepth});
    else if (isLandscape(orientation)) gameObject().setPosition({p.x, 7.0f, kDepth});
    // The number is taken and the counter raised in one step, so no two pop-ups share a turn.
    // FireAchievement reads the same counter to choose a slot.
    LugarNaPilha = queue.ContadorDeAchievements++;
    OrientacaoEcran = std::string(orientation);
    MoveAchievmentDown = true;
    YDoPopUpAchievement = gameObject().position().y - kSlide;
    TempoAchievement = kHold;
    Show(LugarNaPilha == queue.PosicaoDosAchievements);
}

// Switches the renderers, not the object, so update goes on running while the pop-up is hidden and
// can notice its turn.
void POPUPAchievement::Show(bool on) {
    Hidden = !on;
    auto showOne = [on](eng::Component* c) {
        if (c) c->setEnabled(on);
    };
    showOne(gameObject().get<eng::SpriteRenderer>());
    if (auto* parts = gameObject().get<ClassAchievementPOPUP>()) {
        showOne(parts->LogoTitulo.get());
        for (auto* t : {&parts->TituloTexto, &parts->TituloTexto1, &parts->ValorMoeda, &parts->ValorMoeda1})
            showOne(t->get());
    }
}

void POPUPAchievement::update() {
    auto& queue = shared().DontDestroyVariables;
    // This also skips followOrientation: a screen turn during the wait is made up for at the end
    // of the first update that plays.
    if (LugarNaPilha != queue.PosicaoDosAchievements) return;  // not our turn yet
    if (Hidden) Show(true);

    auto& obj = gameObject();
    const eng::Vec3 p = obj.position();
    const eng::Vec3 target{p.x, YDoPopUpAchievement, kDepth};
    const float step = kSpeed * engine().deltaTime();
    // In portrait the pop-up starts at 10 and comes down to 7, holds for 1.5 seconds, then returns
    // to 10; at 4 units per second each slide takes about 0.75 seconds.
    if (MoveAchievmentDown) {
        obj.setPosition(eng::moveTowards(p, target, step));
        if (obj.position().y <= YDoPopUpAchievement) {
            obj.setPosition(target);
            MoveAchievmentDown = false;
            RegistaYPopUp = true;
        }
    } else if (TempoAchievement >= 0) {
        TempoAchievement -= engine().deltaTime();
        // Runs once, on the first frame of the hold, and turns the target back to the start
        // height. The rising branch needs this done first: with the old target it would count as
        // arrived at once and vanish.
        if (RegistaYPopUp) {
            YDoPopUpAchievement += kSlide;
            RegistaYPopUp = false;
        }
    } else {
        obj.setPosition(eng::moveTowards(p, target, step));
        if (obj.position().y >= YDoPopUpAchievement) {
            obj.setPosition(target);
            MoveAchievmentDown = true;
            // Without this step every later pop-up would wait for good.
            ++queue.PosicaoDosAchievements;
            engine().destroy(obj);
            // The object is on its way out, so it must not be moved again by followOrientation.
            return;
        }
    }
    followOrientation();
}

void POPUPAchievement::followOrientation() {
    const std::string_view now = eng::orientationName(engine().screen().orientation());
    if (now == OrientacaoEcran) return;
    const bool shift = now == "portrait" || (now == "landscape-right" && OrientacaoEcran != "landscape-left") ||
                       (now == "landscape-left" && OrientacaoEcran != "landscape-right");
    // The target and the object move by the same amount, so a slide or hold goes on from where it
    // was. Turning from one landscape side to the other moves nothing.
    if (shift) {
        const float dy = now == "portrait" ? kTurnShift : -kTurnShift;
        YDoPopUpAchievement += dy;
        gameObject().translate({0, dy, 0});
    }
    OrientacaoEcran = std::string(now);
}

void POPUPAchievement::describe(eng::FieldVisitor& v) {
    v.field("Burro", Burro);
    v.field("Bronze", Bronze);
    v.field("Prata", Prata);
    v.field("Ouro", Ouro);
    v.field("Platina", Platina);
    v.field("YDoPopUpAchievement", YDoPopUpAchievement);
    v.field("TempoAchievement", TempoAchievement);
    v.field("MoveAchievmentDown", MoveAchievmentDown);
    v.field("RegistaYPopUp", RegistaYPopUp);
    v.field("LugarNaPilha", LugarNaPilha);
    v.field("OrientacaoEcran", OrientacaoEcran);
    // The reference is to an element of the static table, so it outlives the operation that
    // captures it.
    for (const auto& a : Achievements()) v.op(a.operation, [this, &a] { Unlock(a); });
}
