/*
 * Fills the trophy rows once in start() and afterwards only scrolls them. Table entry i and
 * Rows[i] belong together, so start() walks both by one index. An unlocked row goes to
 * UnlockAchievment; a locked one with a counter goes through CounterValue and FormatProgress to
 * one of the two UpdatingProgress methods, and these three writers share setProgress for the text.
 * update() runs Drag, whose Press, start height, side and speed carry over from frame to frame, so
 * a glide goes on after the finger lifts.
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
// Distance of the target that Drag sets in front of the list each frame, so it also caps a frame's
// travel: a finger move of 1 gives speed 0.9, but the list advances 0.6.
constexpr float kStep = 0.6f;
constexpr float kFling = 0.9f;     // share of the finger's move taken as speed, and the glide's slow-down
constexpr float kTop = 102;
constexpr float kBottom = 0;

// The order is the index into Rows, and the name column is the field name describe() binds, so a
// change to either changes which object a row fills. The array size is fixed at kRows, and too few
// entries would compile and leave blank rows at the end. Two rows may share a counter, as the two
// on Number_of_Lanes do. The limit is only shown; nothing in this class compares a counter with
// it.
const std::array<TabelaTrofeus::Row, TabelaTrofeus::kRows> kTable{{
    {keys::baby_steps.name(), "Baby_Steps", "LogoBurro", C::None, {}, 0, "", false},
    {keys::beat_zero.name(), "Beat_Zero", "LogoBurro", C::None, {}, 0, "", false},
    {keys::car_breaker.name(), "Car_Breaker", "LogoBronze", C::Int, keys::Times_Kill_By_Car, 2, "10", false},
    {keys::suvaddict.name(), "SUV_Addict", "LogoBronze", C::Int, keys::Times_Kill_By_SUV, 2, "10", false},
    {keys::vanaddict.name(), "Van_Addict", "LogoBronze", C::Int, keys::Times_Kill_By_Van, 2, "10", false},
    {keys::pickupaddict.name(), "Pickup_Addict", "LogoBronze", C::Int, keys::Times_Kill_By_Pickup, 2, "10", false},
    {keys::bus_addict.name(), "Bus_Addict", "LogoBronze", C::Int, keys::Times_Kill_By_Bus, 2, "10", false},
    {keys::truck_addict.name(), "Truck_Addict", "LogoBronze", C::Int, keys::Times_Kill_By_Truck, 2, "10", false},
    {keys::tanker_addict.name(), "Tanker_Addict", "LogoBronze", C::Int, keys::Times_Kill_By_Tanker, 2, "10", false},
    {keys::genosheep.name(), "Genosheep", "LogoPrata", C::Int, keys::Times_Kill, 4, "1000", false},
    {keys::ghost.name(), "Ghost", "LogoGold", C::None, {}, 0, "", false},
    {keys::roadkill.name(), "Roadkill", "LogoPrata", C::Int, keys::Number_roadkill, 2, "30", false},
    {keys::flash.name(), "Flash", "LogoBronze", C::None, {}, 0, "", false},
    {keys::usain_sheep_bolt.name(), "Usain_Sheep_Bolt", "LogoPrata", C::None, {}, 0, "", false},
    {keys::mach_seven.name(), "Mach_7", "LogoGold", C::None, {}, 0, "", false},
    {keys::gravel.name(), "Gravel", "LogoBronze", C::None, {}, 0, "", false},
    {keys::dust.name(), "Dust", "LogoPrata", C::None, {}, 0, "", false},
    {keys::desert.name(), "Desert", "LogoPrata", C::None, {}, 0, "", false},
    {keys::swamp.name(), "Swamp", "LogoGold", C::None, {}, 0, "", false},
    {keys::santas_land.name(), "Santa_s_Land", "LogoGold", C::None, {}, 0, "", false},
    {keys::five_hundred_mile.name(), "Miles_500", "LogoPrata", C::Int, keys::Number_of_Lanes, 4, "5000", false},
    {keys::around_world.name(), "Around_the_world", "LogoGold", C::Int, keys::Number_of_Lanes, 6, "100000", true},
    {keys::random_encounter.name(), "Random_Encounter", "LogoGold", C::None, {}, 0, "", false},
    {keys::difficult_choice.name(), "Difficult_Choice", "LogoBronze", C::None, {}, 0, "", false},
    {keys::gambling_addict.name(), "Gambling_Addict", "LogoBronze", C::Int, keys::Times_Using_Gambling_Machine, 2, "15", false},
    {keys::celebrate_diversity.name(), "Celebrate_Diversity", "LogoBronze", C::Int, keys::Character_Unlock, 2, "10", false},
    {keys::gotta_catch_em_all.name(), "Gotta_Catch_em_All", "LogoGold", C::Int, keys::Character_Unlock, 2, "50", false},
    {keys::facefriends.name(), "Face_Friends", "LogoPrata", C::None, {}, 0, "", false},
    {keys::joining_herd.name(), "Joining_the_Herd", "LogoPrata", C::None, {}, 0, "", false},
    {keys::time_waster.name(), "Time_Waster", "LogoPrata", C::Seconds, keys::Time_in_Game, 4, "3600", false},
    {keys::welcome_friend.name(), "Welcome_Friend", "LogoGold", C::Int, keys::Amigos_Vencidos, 1, "3", false},
    {keys::bite_the_dust.name(), "Bite_the_dust", "LogoBronze", C::None, {}, 0, "", false},
    {keys::not_so_friendly.name(), "Not_so_friendly", "LogoPrata", C::Int, keys::Beat_Friends, 2, "10", false},
    {keys::ten_chiinng.name(), "Ten_Chiinng", "LogoBronze", C::None, {}, 0, "", false},
    {keys::love_fruits.name(), "Love_Fruits", "LogoBronze", C::None, {}, 0, "", false},
    {keys::deserved.name(), "Deserved", "LogoGold", C::None, {}, 0, "", false},
    {keys::healthy.name(), "Healthy", "LogoGold", C::WeekdayMarks, {}, 0, "7", false},
    {keys::we_love_you.name(), "We_Love_You", "LogoBronze", C::None, {}, 0, "", false},
    {keys::ad_friend.name(), "Ad_Friend", "LogoPrata", C::Int, keys::Ad_Friend_Clicks, 0, "5", false},
    {keys::watch_sheep.name(), "Watch_Sheep", "LogoBronze", C::None, {}, 0, "", false},
    {keys::comeback.name(), "Comeback", "LogoBronze", C::None, {}, 0, "", false},
    {keys::god_sheep.name(), "God_Sheep", "LogoPlatina", C::Int, keys::Contador_Achievement_GodSheep, 2, "41", false},
}};

// Both text parts get the same string. A row without ClassAchievment, or with one of the texts
// unset, is passed over silently.
void setProgress(eng::GameObject& row, const std::string& s) {
    if (auto* parts = row.get<ClassAchievment>()) {
        if (auto* t = parts->Progresso.get()) t->text = s;
        if (auto* t = parts->Progresso1.get()) t->text = s;
    }
}

}  // namespace

const std::array<TabelaTrofeus::Row, TabelaTrofeus::kRows>& TabelaTrofeus::Table() { return kTable; }

// Pads the digits and puts the sign in front afterwards, so the minus does not use up a place:
// with 2 digits, 7 gives "07", -5 gives "-05" and 123 stays "123".
std::string TabelaTrofeus::FormatProgress(int value, int digits) {
    // Widened before negating, because the smallest int has no positive counterpart in int.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    std::string s = std::to_string(magnitude);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

// Finds the index by table name and returns the object at the same index. The result is also null
// when the name is known but its reference is empty.
eng::GameObject* TabelaTrofeus::RowNamed(std::string_view name) const {
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].name == name) return Rows[i].get();
    return nullptr;
}

// Maps the table's medal text to the sprite field of the same name, so a scene can replace the
// sprite. Text that matches none of the four tests gets the platinum sprite. The reference points
// into this component and must not outlive it.
const std::string& TabelaTrofeus::MedalSprite(std::string_view medal) const {
    if (medal == "LogoBurro") return LogoBurro;
    if (medal == "LogoBronze") return LogoBronze;
    if (medal == "LogoPrata") return LogoPrata;
    if (medal == "LogoGold") return LogoGold;
    return LogoPlatina;
}

int TabelaTrofeus::ContaDailyQuest() { return DailyWeek::CountMarks(engine().store()); }

// The row's counter kind must agree with the key type held in counterKey; if they differ, get_if
// yields null and the row shows 0 instead of failing.
int TabelaTrofeus::CounterValue(const Row& row, eng::Store& store) {
    switch (row.counter) {
        case Counter::Int:
            if (auto* k = std::get_if<keys::IntKey>(&row.counterKey)) return k->get(store);
            break;
        case Counter::Seconds:
            // Rounds to the nearest whole second, so 59.6 shows as 60 where a plain cast would
            // give 59.
            if (auto* k = std::get_if<keys::FloatKey>(&row.counterKey)) return static_cast<int>(std::lround(k->get(store)));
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
        // An unwired row is skipped without shifting the others, since the index still advances.
        if (!obj) continue;
        // Only a stored value of exactly 1 counts as unlocked. A locked row without a counter
        // falls through both branches and keeps the look the scene gave it.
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

// Swaps the medal, plate and coin sprites, each only if that part is wired, then blanks the
// progress text, since an unlocked row has nothing left to count.
void TabelaTrofeus::UnlockAchievment(eng::GameObject& Trophie, const std::string& Medal) {
    auto* parts = Trophie.get<ClassAchievment>();
    if (!parts) return;
    if (auto* sr = parts->Logo.get()) sr->sprite = Medal;
    if (auto* sr = parts->Fundo.get()) sr->sprite = PlacaTraseiraTrofeu;
    if (auto* sr = parts->Moeda.get()) sr->sprite = GoldCoin;
    setProgress(Trophie, "");
}

void TabelaTrofeus::UpdatingProgress(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit) {
    setProgress(Trophie, Progress + "/" + Limit);
}

void TabelaTrofeus::UpdatingProgress1(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit) {
    setProgress(Trophie, Progress + "/\n" + Limit);
}

void TabelaTrofeus::update() { Drag(); }

// Turns finger movement into a side and a speed, then moves the list by them, also in frames
// without a touch. A finger move of 0.5 gives side 0.6 and speed 0.45; once released, the list
// moves 0.45, then 0.405, then about 0.36.
void TabelaTrofeus::Drag() {
    eng::Engine& e = engine();
    eng::Input& in = e.input();
    const float fingerY = e.screenToWorld(in.pointerPosition()).y;
    if (in.pointerDown()) {
        const eng::Vec3 w = e.screenToWorld(in.pointerPosition());
        // The direction is zero, so this tests the touched point itself. A drag starts only when
        // the touch lands on something in the tap layer; otherwise Press stays false and later
        // movement is ignored.
        if (e.raycast({w.x, w.y}, {0, 0}, kRayLength, kTapLayer)) {
            Press = true;
            DistanciaYInicio = fingerY;
        }
    }
    if (in.pointerHeld() && Press) {
        DistanciaYFim = fingerY;
        const float d = DistanciaYFim - DistanciaYInicio;
        if (std::fabs(d) > kDeadZone) {
            DragSide = d > 0 ? kStep : -kStep;
            DragSpeed = std::fabs(d) * kFling;
            // The reference height moves on only after a scroll, so slow movement adds up: two
            // frames of 0.15 each do nothing, then scroll by a distance of 0.30.
            DistanciaYInicio = fingerY;
        } else {
            // Resting the finger also clears the speed, so lifting it after a pause leaves no
            // glide.
            DragSide = DragSpeed = 0;
        }
    }
    if (in.pointerUp()) {
        // DragSide and DragSpeed are left alone here, because the glide after release runs on
        // them.
        Press = false;
        DistanciaYInicio = DistanciaYFim = 0;
    }

    eng::GameObject& list = gameObject();
    eng::Vec3 p = list.localPosition();
    // The bounds themselves pass this test, so a list clamped to 0 or 102 can still be dragged
    // back.
    if (p.y < kBottom || p.y > kTop) return;
    p = eng::moveTowards(p, {p.x, p.y + DragSide, p.z}, DragSpeed);
    // Slows the glide only after release; while the finger is down, the held branch sets the speed
    // afresh each frame.
    if (!Press) DragSpeed *= kFling;
    p.y = std::clamp(p.y, kBottom, kTop);
    list.setLocalPosition(p);
}

void TabelaTrofeus::describe(eng::FieldVisitor& v) {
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
