/*
 * Fills the trophies table and scrolls it. The rows come from AchievementList.h at compile time,
 * and kTable[i] describes the object in Rows[i], which describe binds by the row's field name. On
 * start each row is set from the store: an unlocked one gets its medal, plate and coin, a locked
 * one with a counter gets its progress text. After that update only handles dragging, so the rows
 * are not read again there.
 */
#include "progression/TabelaTrofeus.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "progression/ClassAchievment.h"
#include "progression/DailyWeek.h"
#include "state/Layers.h"
#include "state/SaveKeys.h"

namespace {

using C = TabelaTrofeus::Counter;

constexpr float kRayLength = 100;
constexpr float kDeadZone = 0.2f;  // finger moves this small per frame do not scroll
constexpr float kStep = 0.6f;
constexpr float kFling = 0.9f;  // share of the finger's move taken as speed, and the glide's slow-down
constexpr float kTop = 102;
constexpr float kBottom = 0;

// What a locked row shows, as the list's progress column gives it.
struct Progress {
    C counter = C::None;
    // Must hold the type that counter calls for, IntKey for Int and FloatKey for Seconds;
    // CounterValue gives 0 on a mismatch.
    std::variant<std::monostate, keys::IntKey, keys::FloatKey> counterKey;
    int digits = 0;
    std::string_view limit;
    bool lineBreak = false;
};
constexpr Progress NoProgress{};
constexpr Progress Count(keys::IntKey k, int digits, std::string_view limit) { return {C::Int, k, digits, limit}; }
constexpr Progress CountOnTwoLines(keys::IntKey k, int digits, std::string_view limit) {
    return {C::Int, k, digits, limit, true};
}
constexpr Progress Seconds(keys::FloatKey k, int digits, std::string_view limit) {
    return {C::Seconds, k, digits, limit};
}
constexpr Progress WeekdayMarks(std::string_view limit) { return {C::WeekdayMarks, {}, 0, limit}; }

// A row's own medal, in the medals' order, or Same: the pop-up's.
enum class RowMedal { Burro, Bronze, Prata, Ouro, Platina, Same };
// row() casts a RowMedal straight to a Medal, so both enums must number the medals alike. A medal
// added before Platina in only one of them stops the build here.
static_assert(static_cast<int>(RowMedal::Platina) == static_cast<int>(Medal::Platina));

// Gives the name of a sprite field, not the sprite itself, because the table is built before any
// scene values exist; MedalSprite turns the name into the field's value. Ouro has index 3 and
// gives "LogoGold".
constexpr std::string_view medalSprite(Medal m) {
    constexpr std::string_view kSprites[] = {"LogoBurro", "LogoBronze", "LogoPrata", "LogoGold", "LogoPlatina"};
    return kSprites[static_cast<int>(m)];
}

constexpr TabelaTrofeus::Row row(std::string_view key, std::string_view name, Medal medal, RowMedal own,
                                 const Progress& p, std::string_view description) {
    const std::string_view sprite = medalSprite(own == RowMedal::Same ? medal : static_cast<Medal>(own));
    return {key, name, sprite, p.counter, p.counterKey, p.digits, p.limit, p.lineBreak, description};
}

// The rowMedal and progress columns are pasted in as code, so RowMedal and the helpers above must
// keep the names the list uses.
constexpr std::array<TabelaTrofeus::Row, TabelaTrofeus::kRows> kTable{{
#define ACHIEVEMENT(key, title, medal, value, operation, field, rowMedal, progress, description) \
    row(keys::key.name(), field, Medal::medal, RowMedal::rowMedal, progress, description),
#include "state/AchievementList.h"
#undef ACHIEVEMENT
}};

void setProgress(eng::GameObject& row, const std::string& s) {
    if (auto* parts = row.get<ClassAchievment>()) {
        if (auto* t = parts->Progresso.get()) t->text = s;
        if (auto* t = parts->Progresso1.get()) t->text = s;
    }
}

}  // namespace

const std::array<TabelaTrofeus::Row, TabelaTrofeus::kRows>& TabelaTrofeus::Table() { return kTable; }

// Pads with zeros up to digits, not counting the sign, and never cuts: with 3 digits, 7 gives
// "007", -7 gives "-007" and 1234 stays "1234". The magnitude is widened first because the lowest
// int has no positive counterpart in int.
std::string TabelaTrofeus::FormatProgress(int value, int digits) {
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    std::string s = std::to_string(magnitude);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

eng::GameObject* TabelaTrofeus::RowNamed(std::string_view name) const {
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].name == name) return Rows[i].get();
    return nullptr;
}

const std::string& TabelaTrofeus::MedalSprite(std::string_view medal) const {
    if (medal == "LogoBurro") return LogoBurro;
    if (medal == "LogoBronze") return LogoBronze;
    if (medal == "LogoPrata") return LogoPrata;
    if (medal == "LogoGold") return LogoGold;
    // Any name not matched above ends up as platinum.
    return LogoPlatina;
}

int TabelaTrofeus::ContaDailyQuest() { return DailyWeek::CountMarks(engine().store()); }

int TabelaTrofeus::CounterValue(const Row& row, eng::Store& store) {
    switch (row.counter) {
        case Counter::Int:
            if (auto* k = std::get_if<keys::IntKey>(&row.counterKey)) return k->get(store);
            break;
        case Counter::Seconds:
            if (auto* k = std::get_if<keys::FloatKey>(&row.counterKey))
                return static_cast<int>(std::lround(k->get(store)));
            break;
        case Counter::WeekdayMarks: return ContaDailyQuest();
        case Counter::None: break;
    }
    return 0;
}

void TabelaTrofeus::start() {
    eng::Store& store = engine().store();
    for (size_t i = 0; i < kTable.size(); ++i) {
        const Row& row = kTable[i];
        eng::GameObject* obj = Rows[i].get();
        // A row with no object bound is skipped and the others are still filled.
        if (!obj) continue;
        if (keys::Achievement(row.key).get(store) == 1) {
            UnlockAchievment(*obj, MedalSprite(row.medal));
        } else if (row.counter != Counter::None) {
            const std::string progress = FormatProgress(CounterValue(row, store), row.digits);
            const std::string limit(row.limit);
            if (row.lineBreak) UpdatingProgress1(*obj, progress, limit);
            else UpdatingProgress(*obj, progress, limit);
        }
    }
}

void TabelaTrofeus::UnlockAchievment(eng::GameObject& Trophie, const std::string& Medal) {
    auto* parts = Trophie.get<ClassAchievment>();
    if (!parts) return;
    if (auto* sr = parts->Logo.get()) sr->sprite = Medal;
    if (auto* sr = parts->Fundo.get()) sr->sprite = PlacaTraseiraTrofeu;
    if (auto* sr = parts->Moeda.get()) sr->sprite = GoldCoin;
    // Clears the progress, which has no meaning once the trophy is won.
    setProgress(Trophie, "");
}

void TabelaTrofeus::UpdatingProgress(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit) {
    setProgress(Trophie, Progress + "/" + Limit);
}

void TabelaTrofeus::UpdatingProgress1(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit) {
    setProgress(Trophie, Progress + "/\n" + Limit);
}

void TabelaTrofeus::update() { Drag(); }

// Scrolls in three steps each frame: note where a press began, turn the finger's movement into a
// direction and speed, then move the list. The speed outlives the press, which makes the glide
// after release.
void TabelaTrofeus::Drag() {
    eng::Engine& e = engine();
    eng::Input& in = e.input();
    const float fingerY = e.screenToWorld(in.pointerPosition()).y;
    if (in.pointerDown()) {
        const eng::Vec3 w = e.screenToWorld(in.pointerPosition());
        // Only a press that hits something on kTapLayer starts a drag; any other leaves a running
        // glide alone.
        if (e.raycast({w.x, w.y}, {0, 0}, kRayLength, kTapLayer)) {
            Press = true;
            DistanciaYInicio = fingerY;
        }
    }
    if (in.pointerHeld() && Press) {
        DistanciaYFim = fingerY;
        const float d = DistanciaYFim - DistanciaYInicio;
        // The reference height moves on only when the dead zone is passed, so slow movement adds
        // up. With 0.15 per frame, the first frame gives no scroll, the second has d = 0.3 and
        // sets DragSide to 0.6 and DragSpeed to 0.27.
        if (std::fabs(d) > kDeadZone) {
            DragSide = d > 0 ? kStep : -kStep;
            DragSpeed = std::fabs(d) * kFling;
            DistanciaYInicio = fingerY;
        } else {
            // A finger held still on the list also stops a glide left from an earlier drag.
            DragSide = DragSpeed = 0;
        }
    }
    if (in.pointerUp()) {
        // DragSide and DragSpeed are kept on purpose, as the glide runs on them.
        Press = false;
        DistanciaYInicio = DistanciaYFim = 0;
    }

    eng::GameObject& list = gameObject();
    eng::Vec3 p = list.localPosition();
    // A list that begins outside the range is not moved at all; one inside cannot leave it,
    // because of the clamp below.
    if (p.y < kBottom || p.y > kTop) return;
    // DragSide sets the target and DragSpeed the largest step towards it, so the list moves at
    // most 0.6 per frame however fast the finger goes.
    p = eng::moveTowards(p, {p.x, p.y + DragSide, p.z}, DragSpeed);
    // The slow-down is per frame, not per second: 0.27 becomes 0.243, then about 0.219.
    if (!Press) DragSpeed *= kFling;
    p.y = std::clamp(p.y, kBottom, kTop);
    list.setLocalPosition(p);
}

void TabelaTrofeus::describe(eng::FieldVisitor& v) {
    // The list's field column serves as the field name, so renaming it there changes which
    // reference a row is bound to.
    for (size_t i = 0; i < kTable.size(); ++i) v.ref(kTable[i].name, Rows[i]);
    v.field("PlacaTraseiraTrofeu", PlacaTraseiraTrofeu);
    v.field("LogoBurro", LogoBurro);
    v.field("LogoBronze", LogoBronze);
    v.field("LogoPrata", LogoPrata);
    v.field("LogoGold", LogoGold);
    v.field("LogoPlatina", LogoPlatina);
    v.field("GoldCoin", GoldCoin);
    v.field("Press", Press);
    v.field("DistanciaYInicio", DistanciaYInicio);
    v.field("DistanciaYFim", DistanciaYFim);
    v.field("DragSide", DragSide);
    v.field("DragSpeed", DragSpeed);
}
