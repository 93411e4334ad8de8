// The daily quest on the screen manager: the day change, the run's five fruit icons and their closing slide,
// and the game-over bonus menu's opening and closing. The buttons it hides and shows belong to the screen
// manager's other parts and are asked for by operation name.
#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "shell/HUDManager.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"
#include "engine/Saturate.h"

namespace {

// Counts the day's fruits up to the bonus, mirrors the count in five icons and opens and closes
// the game-over bonus menu. DailyDayChangeStep loads the stored counts and picks today's picture,
// so it must come before DailyRunIconsStep, which paints from those fields. UpdateDaily adds one
// fruit per call and saves it; the fifth raises AnimacaoDaily, which DailySlideStep works off
// frame by frame. The game-over step reads the store rather than the fields, and DailyOff reverses
// what it set.
constexpr int kFruitsADay = 5;
constexpr int kLongestStreak = 3;
constexpr float kOuterSlide = 4;  // units per second of the outer icons; the inner ones go half as fast
constexpr float kInnerSlide = 2;
constexpr eng::Color kLit{255, 255, 255, 255};

void show(eng::ObjectRef& obj, bool on) {
    if (eng::GameObject* o = obj.get()) o->setActive(on);
}

void slideTowardsCentre(eng::ObjectRef& icon, float step) {
    if (eng::GameObject* o = icon.get()) {
        eng::Vec3 p = o->localPosition();
        o->setLocalPosition({eng::moveTowards(p.x, 0.0f, step), p.y, p.z});
    }
}

}  // namespace

void HUDManager::DailyDayChangeStep() {
    eng::Store& store = engine().store();
    const eng::DateTime now = engine().clock().now();
    const std::string weekday(eng::weekdayName(now.weekday));

    // A new day is told by the weekday's name alone.
    if (keys::OldWeekDay.get(store) != weekday) {
        keys::DailyFeita.set(store, 0);
        keys::DailyQuest.set(store, 0);
        keys::OldWeekDay.set(store, weekday);
        // OldYearDay is the day the fifth fruit was last reached, so the streak survives only if
        // that was yesterday. Completed on day 120 and opened on 121, 121 - 1 matches and the
        // streak stays; opened on 122, it drops to 0.
        if (keys::OldYearDay.get(store) != now.dayOfYear - 1) keys::ContaDailys.set(store, 0);
    }
    ValorDosDailys = keys::DailyQuest.get(store);
    ContaDailys = keys::ContaDailys.get(store);

    // Sunday comes first because the weekday number is the index: 3 picks Quarta. The clamp keeps
    // an out-of-range number inside the seven entries.
    const std::array<const std::string*, 7> pictures{&Domingo, &Segunda, &Terca, &Quarta, &Quinta, &Sexta, &Sabado};
    Dia = *pictures[static_cast<size_t>(std::clamp(now.weekday, 0, 6))];
}

void HUDManager::DailyRunIconsStep() {
    std::array<eng::ObjectRef*, 5> icons{&Daily1, &Daily2, &Daily3, &Daily4, &Daily5};
    for (eng::ObjectRef* icon : icons)
        if (eng::GameObject* o = icon->get())
            if (auto* sr = o->get<eng::SpriteRenderer>()) sr->sprite = Dia;
    // The day's set was already complete when the icons are prepared, so the finished look is
    // applied at once. Clearing AnimacaoDaily keeps DailySlideStep from running for icons
    // destroyed here.
    if (ValorDosDailys >= kFruitsADay) {
        if (auto* t = DailyQuestTXT.get()) t->text = "More Tomorrow";
        if (auto* t = DailyQuestTXT1.get()) t->text = "More Tomorrow";
        show(Feito, true);
        AnimacaoDaily = false;
        for (eng::ObjectRef* icon : icons)
            if (eng::GameObject* o = icon->get()) engine().destroy(*o);
        return;
    }
    // The count is below five here, so the index stays inside the array; zero or a negative count
    // lights nothing.
    for (int i = 0; i < ValorDosDailys; ++i)
        if (eng::GameObject* o = icons[static_cast<size_t>(i)]->get())
            if (auto* sr = o->get<eng::SpriteRenderer>()) sr->color = kLit;
}

// Works from n, the count before this fruit: with n at 2 it lights Daily3 and stores 3. The
// addition saturates, so a huge count stays at the top instead of overflowing.
void HUDManager::UpdateDaily() {
    const int n = ValorDosDailys;
    ValorDosDailys = eng::addSat(n, 1);
    std::array<eng::ObjectRef*, 5> icons{&Daily1, &Daily2, &Daily3, &Daily4, &Daily5};
    if (n >= 0 && n < kFruitsADay)
        if (eng::GameObject* o = icons[static_cast<size_t>(n)]->get())
            if (auto* sr = o->get<eng::SpriteRenderer>()) sr->color = kLit;

    eng::Store& store = engine().store();
    // Only the step from 4 to 5 counts towards the streak, so further fruits on the same day raise
    // the stored total but neither extend the streak nor restart the slide.
    if (n == kFruitsADay - 1) {
        AnimacaoDaily = true;
        // A third day never collected must not push the streak past the last reward it can pay.
        ContaDailys = std::min(ContaDailys + 1, kLongestStreak);
        keys::ContaDailys.set(store, ContaDailys);
        keys::OldYearDay.set(store, engine().clock().now().dayOfYear);
    }
    keys::DailyQuest.set(store, ValorDosDailys);
}

// Daily3 is not moved: the others close in on x 0. The outer pair goes twice as fast, so icons
// starting at 2 and 1 units from the centre both arrive after half a second.
void HUDManager::DailySlideStep() {
    if (!AnimacaoDaily) return;
    const float dt = engine().deltaTime();
    slideTowardsCentre(Daily1, kOuterSlide * dt);
    slideTowardsCentre(Daily5, kOuterSlide * dt);
    slideTowardsCentre(Daily2, kInnerSlide * dt);
    slideTowardsCentre(Daily4, kInnerSlide * dt);
    // Daily5 alone decides the end: while its x is above 0 the slide goes on, and the other icons'
    // positions are not checked.
    eng::GameObject* last = Daily5.get();
    if (last && last->localPosition().x > 0) return;
    // Without its last icon the slide has nothing left to wait for.
    show(Feito, true);
    for (eng::ObjectRef* icon : {&Daily1, &Daily2, &Daily3, &Daily4, &Daily5})
        if (eng::GameObject* o = icon->get()) engine().destroy(*o);
    AnimacaoDaily = false;
}

// Returns true when it has opened the menu, and false when fewer than five fruits are stored or
// DailyFeita is no longer 0.
bool HUDManager::DailyGameOverMenuStep() {
    eng::Store& store = engine().store();
    if (keys::DailyQuest.get(store) < kFruitsADay || keys::DailyFeita.get(store) != 0) return false;
    show(DailyQuestMenu, true);
    show(PlacaPlay, false);
    callOperation("FullScreenActive");
    // Stays set until DailyOff, so a layout change in between does not bring the two buttons back
    // through SetMaquinaAndPub.
    AuxiliarDailys = true;
    callOperation("DesativaPublicidade");
    callOperation("DesativaMaquinaBotao");
    return true;
}

void HUDManager::DailyGameOverTutorialStep() { GameOverTutorial(); }

void HUDManager::GameOverTutorial() {
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    if (keys::Tutorial2.get(store) != 0) return;
    // The same 100 coins that SetMaquinaAndPub asks for before showing the machine button. With 60
    // coins Tutorial2 becomes 1, and later calls return at the check above.
    if (keys::Carteira.get(store) < 100) {
        keys::Tutorial2.set(store, 1);
        return;
    }
    const eng::Orientation o = e.screen().orientation();
    const bool landscape = o == eng::Orientation::LandscapeLeft || o == eng::Orientation::LandscapeRight;
    // Without its template the tutorial could never be dismissed, so it is not flagged as showing.
    if (eng::GameObject* t = TutorialGameOver.get()) {
        TutorialGameOver1 = &e.instantiate(*t, {0, landscape ? -0.6f : -1.38f, -1.1f});
        shared().GameEngine.Tutorial2Showing = true;
    }
}

void HUDManager::DailyOff() {
    show(PlacaPlay, true);
    callOperation("FullScreenDesactive");
    // Must be cleared before SetMaquinaAndPub is called, which would otherwise take its
    // panel-still-open branch and hide both buttons again.
    AuxiliarDailys = false;
    callOperation("SetMaquinaAndPub");
}

void HUDManager::describeDaily(eng::FieldVisitor& v) {
    v.field("ValorDosDailys", ValorDosDailys);
    v.field("ContaDailys", ContaDailys);
    v.field("AuxiliarDailys", AuxiliarDailys);
    v.field("AnimacaoDaily", AnimacaoDaily);
    v.ref("Daily1", Daily1);
    v.ref("Daily2", Daily2);
    v.ref("Daily3", Daily3);
    v.ref("Daily4", Daily4);
    v.ref("Daily5", Daily5);
    v.field("Segunda", Segunda);
    v.field("Terca", Terca);
    v.field("Quarta", Quarta);
    v.field("Quinta", Quinta);
    v.field("Sexta", Sexta);
    v.field("Sabado", Sabado);
    v.field("Domingo", Domingo);
    v.field("Dia", Dia);
    v.ref("Feito", Feito);
    v.ref("DailyQuestTXT", DailyQuestTXT);
    v.ref("DailyQuestTXT1", DailyQuestTXT1);
    v.ref("DailyQuestMenu", DailyQuestMenu);
    v.ref("PlacaPlay", PlacaPlay);
    v.ref("TutorialGameOver", TutorialGameOver);
    v.ref("TutorialGameOver1", TutorialGameOver1);
    v.op("UpdateDaily", [this] { UpdateDaily(); });
    v.op("DailyOff", [this] { DailyOff(); });
}
