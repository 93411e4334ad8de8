#include "progression/TabelaTrofeus.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "progression/ClassAchievment.h"
#include "progression/DailyWeek.h"
#include "state/Layers.h"

namespace {

using C = TabelaTrofeus::Counter;

constexpr float kRayLength = 100;
constexpr float kDeadZone = 0.2f;  // finger moves this small per frame do not scroll
constexpr float kStep = 0.6f;
constexpr float kFling = 0.9f;     // share of the finger's move taken as speed, and the glide's slow-down
constexpr float kTop = 102;
constexpr float kBottom = 0;

const std::array<TabelaTrofeus::Row, TabelaTrofeus::kRows> kTable{{
    {"baby_steps", "Baby_Steps", "LogoBurro", C::None, "", 0, "", false},
    {"beat_zero", "Beat_Zero", "LogoBurro", C::None, "", 0, "", false},
    {"car_breaker", "Car_Breaker", "LogoBronze", C::Int, "Times_Kill_By_Car", 2, "10", false},
    {"suvaddict", "SUV_Addict", "LogoBronze", C::Int, "Times_Kill_By_SUV", 2, "10", false},
    {"vanaddict", "Van_Addict", "LogoBronze", C::Int, "Times_Kill_By_Van", 2, "10", false},
    {"pickupaddict", "Pickup_Addict", "LogoBronze", C::Int, "Times_Kill_By_Pickup", 2, "10", false},
    {"bus_addict", "Bus_Addict", "LogoBronze", C::Int, "Times_Kill_By_Bus", 2, "10", false},
    {"truck_addict", "Truck_Addict", "LogoBronze", C::Int, "Times_Kill_By_Truck", 2, "10", false},
    {"tanker_addict", "Tanker_Addict", "LogoBronze", C::Int, "Times_Kill_By_Tanker", 2, "10", false},
    {"genosheep", "Genosheep", "LogoPrata", C::Int, "Times_Kill", 4, "1000", false},
    {"ghost", "Ghost", "LogoGold", C::None, "", 0, "", false},
    {"roadkill", "Roadkill", "LogoPrata", C::Int, "Number_roadkill", 2, "30", false},
    {"flash", "Flash", "LogoBronze", C::None, "", 0, "", false},
    {"usain_sheep_bolt", "Usain_Sheep_Bolt", "LogoPrata", C::None, "", 0, "", false},
    {"mach_seven", "Mach_7", "LogoGold", C::None, "", 0, "", false},
    {"gravel", "Gravel", "LogoBronze", C::None, "", 0, "", false},
    {"dust", "Dust", "LogoPrata", C::None, "", 0, "", false},
    {"desert", "Desert", "LogoPrata", C::None, "", 0, "", false},
    {"swamp", "Swamp", "LogoGold", C::None, "", 0, "", false},
    {"santas_land", "Santa_s_Land", "LogoGold", C::None, "", 0, "", false},
    {"five_hundred_mile", "Miles_500", "LogoPrata", C::Int, "Number_of_Lanes", 4, "5000", false},
    {"around_world", "Around_the_world", "LogoGold", C::Int, "Number_of_Lanes", 6, "100000", true},
    {"random_encounter", "Random_Encounter", "LogoGold", C::None, "", 0, "", false},
    {"difficult_choice", "Difficult_Choice", "LogoBronze", C::None, "", 0, "", false},
    {"gambling_addict", "Gambling_Addict", "LogoBronze", C::Int, "Times_Using_Gambling_Machine", 2, "15", false},
    {"celebrate_diversity", "Celebrate_Diversity", "LogoBronze", C::Int, "Character_Unlock", 2, "10", false},
    {"gotta_catch_em_all", "Gotta_Catch_em_All", "LogoGold", C::Int, "Character_Unlock", 2, "50", false},
    {"facefriends", "Face_Friends", "LogoPrata", C::None, "", 0, "", false},
    {"joining_herd", "Joining_the_Herd", "LogoPrata", C::None, "", 0, "", false},
    {"time_waster", "Time_Waster", "LogoPrata", C::Seconds, "Time_in_Game", 4, "3600", false},
    {"welcome_friend", "Welcome_Friend", "LogoGold", C::Int, "Amigos_Vencidos", 1, "3", false},
    {"bite_the_dust", "Bite_the_dust", "LogoBronze", C::None, "", 0, "", false},
    {"not_so_friendly", "Not_so_friendly", "LogoPrata", C::Int, "Beat_Friends", 2, "10", false},
    {"ten_chiinng", "Ten_Chiinng", "LogoBronze", C::None, "", 0, "", false},
    {"love_fruits", "Love_Fruits", "LogoBronze", C::None, "", 0, "", false},
    {"deserved", "Deserved", "LogoGold", C::None, "", 0, "", false},
    {"healthy", "Healthy", "LogoGold", C::WeekdayMarks, "", 0, "7", false},
    {"we_love_you", "We_Love_You", "LogoBronze", C::None, "", 0, "", false},
    {"ad_friend", "Ad_Friend", "LogoPrata", C::Int, "Ad_Friend_Clicks", 0, "5", false},
    {"watch_sheep", "Watch_Sheep", "LogoBronze", C::None, "", 0, "", false},
    {"comeback", "Comeback", "LogoBronze", C::None, "", 0, "", false},
    {"god_sheep", "God_Sheep", "LogoPlatina", C::Int, "Contador_Achievement_GodSheep", 2, "41", false},
}};

void setProgress(eng::GameObject& row, const std::string& s) {
    if (auto* parts = row.get<ClassAchievment>()) {
        if (auto* t = parts->Progresso.get()) t->text = s;
        if (auto* t = parts->Progresso1.get()) t->text = s;
    }
}

}  // namespace

const std::array<TabelaTrofeus::Row, TabelaTrofeus::kRows>& TabelaTrofeus::Table() { return kTable; }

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
    return LogoPlatina;
}

int TabelaTrofeus::ContaDailyQuest() { return DailyWeek::CountMarks(engine().store()); }

int TabelaTrofeus::CounterValue(const Row& row, eng::Store& store) {
    switch (row.counter) {
        case Counter::Int: return store.getInt(row.counterKey);
        case Counter::Seconds: return static_cast<int>(std::lround(store.getFloat(row.counterKey)));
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
        if (!obj) continue;
        if (store.getInt(row.key) == 1) {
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
    setProgress(Trophie, "");
}

void TabelaTrofeus::UpdatingProgress(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit) {
    setProgress(Trophie, Progress + "/" + Limit);
}

void TabelaTrofeus::UpdatingProgress1(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit) {
    setProgress(Trophie, Progress + "/\n" + Limit);
}

void TabelaTrofeus::update() { Drag(); }

void TabelaTrofeus::Drag() {
    eng::Engine& e = engine();
    eng::Input& in = e.input();
    const float fingerY = e.screenToWorld(in.pointerPosition()).y;
    if (in.pointerDown()) {
        const eng::Vec3 w = e.screenToWorld(in.pointerPosition());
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
            DistanciaYInicio = fingerY;
        } else {
            DragSide = DragSpeed = 0;
        }
    }
    if (in.pointerUp()) {
        Press = false;
        DistanciaYInicio = DistanciaYFim = 0;
    }

    eng::GameObject& list = gameObject();
    eng::Vec3 p = list.localPosition();
    if (p.y < kBottom || p.y > kTop) return;
    p = eng::moveTowards(p, {p.x, p.y + DragSide, p.z}, DragSpeed);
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
