// The player's contacts: vehicles kill and feed the death statistics, fruits feed the daily quest, coins
// feed the wallet.
#include <array>
#include <string_view>

#include "PlayerScript.h"
#include "characters/CharacterCatalogue.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "shell/HUDManager.h"
#include "state/SharedVariables.h"
#include "state/Layers.h"
#include "engine/Saturate.h"

namespace {

struct VehicleKind {
    std::string_view base;
    std::string_view counter;
    std::string_view achievement;
    std::string_view operation;
};
constexpr std::array<VehicleKind, 7> kKinds{{
    {"Bus", "Times_Kill_By_Bus", "bus_addict", "Bus_addict"},
    {"Camiao", "Times_Kill_By_Truck", "truck_addict", "Truck_addict"},
    {"Cisterna", "Times_Kill_By_Tanker", "tanker_addict", "Tanker_addict"},
    {"Carrinha", "Times_Kill_By_Van", "vanaddict", "Vanaddict"},
    {"Carro", "Times_Kill_By_Car", "car_breaker", "Car_Breaker"},
    {"Jeep", "Times_Kill_By_SUV", "suvaddict", "SuvAddict"},
    {"Pickup", "Times_Kill_By_Pickup", "pickupaddict", "Pickupaddict"},
}};

// One of the six instance names of a kind: skin prefix, base, direction, "(Clone)".
bool isKind(std::string_view name, std::string_view base) {
    constexpr std::string_view clone = "(Clone)";
    if (!name.ends_with(clone)) return false;
    name.remove_suffix(clone.size());
    if (name.ends_with("_Down")) name.remove_suffix(5);
    else if (name.ends_with("_Up")) name.remove_suffix(3);
    else return false;
    if (name.starts_with("Jelly") || name.starts_with("Paper")) {
        if (name.substr(5) == base) return true;
    }
    return name == base;
}

const VehicleKind* kindOf(std::string_view name) {
    for (auto& k : kKinds)
        if (isKind(name, k.base)) return &k;
    return nullptr;
}
}  // namespace

void PlayerScript::onTriggerEnter(eng::Collider& other) {
    if (shared().PlayerScript.Dead || shared().HUDManager.InPause) return;
    eng::GameObject& obj = other.gameObject();
    if (obj.layer() == kVehicleLayer && obj.position().x != shared().PlayerScript.ContinueX) VehicleDeath(obj);
    else if (obj.layer() == kFruitLayer) CatchFruit(obj);
    else if (obj.layer() == kCoinLayer) CatchCoin(obj);
}

void PlayerScript::VehicleDeath(eng::GameObject& vehicle) {
    auto& p = shared().PlayerScript;
    DeathFeedback();
    if (Powers().puffs)
        if (auto* sr = gameObject().get<eng::SpriteRenderer>()) sr->color = {255, 255, 255, 255};
    p.Dead = true;
    SetAnimation(3);
    PoeAsasChar(vehicle);
    p.ContinueX = shared().HUDManager.Points * 1.75f - 4;
    DirectionDown = !DirectionDown;
    DeathStatistics(vehicle);
    CountDeathForAds();
}

void PlayerScript::DeathStatistics(eng::GameObject& vehicle) {
    eng::Store& store = engine().store();
    const int points = shared().HUDManager.Points;

    if (const VehicleKind* kind = kindOf(vehicle.name()); kind && store.getInt(kind->achievement) != 1) {
        int n = eng::addSat(store.getInt(kind->counter), 1);
        store.setInt(kind->counter, n);
        if (n > 9) FireAchievement(*this, kind->operation);
    }

    if (store.getInt("beat_zero") != 1 && points == 0) FireAchievement(*this, "Beat_Zero");

    if (store.getInt("genosheep") != 1) {
        int n = eng::addSat(store.getInt("Times_Kill"), 1);
        store.setInt("Times_Kill", n);
        if (n > 99) FireAchievement(*this, "Genosheep");
    }

    if (store.getInt("roadkill") != 1) {
        if (const CharacterEntry* c = CharacterCatalogue::byName(shared().PlayerScript.Personagem))
            if (store.getInt(c->killKey) != 1) {
                store.setInt(c->killKey, 1);
                store.setInt("Number_roadkill", eng::addSat(store.getInt("Number_roadkill"), 1));
            }
        if (store.getInt("Number_roadkill") >= 30) FireAchievement(*this, "Roadkill");
    }

    if (store.getInt("ghost") != 1) GhostWindow();
}

void PlayerScript::GhostWindow() {
    eng::Store& store = engine().store();
    const int now = engine().clock().now().secondOfDay();
    const int start = store.getInt("LastDataActualemSegundos");
    // A clock that went past midnight reads smaller than the window's start and opens a new window.
    if (now < start || now - start > 40) {
        store.setInt("LastDataActualemSegundos", now);
        store.setInt("Times_Kill_Ghost", 0);
        return;
    }
    int n = eng::addSat(store.getInt("Times_Kill_Ghost"), 1);
    store.setInt("Times_Kill_Ghost", n);
    if (n > 9) FireAchievement(*this, "Ghost");
}

void PlayerScript::CatchFruit(eng::GameObject& fruit) {
    if (shared().HUDManager.SoundOn == 1) PlaySound(CatchFruits);
    if (auto* hud = Hud()) hud->UpdateDaily();
    engine().destroy(fruit);
}

void PlayerScript::CatchCoin(eng::GameObject& coin) {
    if (engine().store().getInt("ten_chiinng") != 1) {
        ContadorDeMoedasParaAchievement += 1;
        if (ContadorDeMoedasParaAchievement > 9) FireAchievement(*this, "Ten_Chiinng");
    }
    if (shared().HUDManager.SoundOn == 1) PlaySound(CatchCoins);
    UpdateCarteira();
    engine().destroy(coin);
}

void PlayerScript::UpdateCarteira() {
    // The wallet's own operation when the screen manager has it; otherwise the coin goes straight in.
    if (auto* hud = Hud(); hud && hud->callOperation("UpdateCarteira")) return;
    eng::Store& store = engine().store();
    int coins = eng::addSat(store.getInt("Carteira"), 10);
    shared().HUDManager.ValorDasMoedas = coins;
    store.setInt("Carteira", coins);
}
