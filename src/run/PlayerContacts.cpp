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
#include "state/SaveKeys.h"
#include "engine/Saturate.h"

namespace {

// Ties a vehicle's base name to the store counter of deaths by it, the achievement that ends the
// counting, and the operation fired to unlock it.
struct VehicleKind {
    std::string_view base;
    keys::IntKey counter;
    keys::AchievementKey achievement;
    std::string_view operation;
};
// The order does not matter: isKind compares the whole base name, so "Carrinha" and "Carro" cannot
// be mistaken for each other.
constexpr std::array<VehicleKind, 7> kKinds{{
    {"Bus", keys::Times_Kill_By_Bus, keys::bus_addict, "Bus_addict"},
    {"Camiao", keys::Times_Kill_By_Truck, keys::truck_addict, "Truck_addict"},
    {"Cisterna", keys::Times_Kill_By_Tanker, keys::tanker_addict, "Tanker_addict"},
    {"Carrinha", keys::Times_Kill_By_Van, keys::vanaddict, "Vanaddict"},
    {"Carro", keys::Times_Kill_By_Car, keys::car_breaker, "Car_Breaker"},
    {"Jeep", keys::Times_Kill_By_SUV, keys::suvaddict, "SuvAddict"},
    {"Pickup", keys::Times_Kill_By_Pickup, keys::pickupaddict, "Pickupaddict"},
}};

// One of the six instance names of a kind: skin prefix, base, direction, "(Clone)".
bool isKind(std::string_view name, std::string_view base) {
    constexpr std::string_view clone = "(Clone)";
    // Peels the name from the end, then drops an optional skin: "JellyBus_Down(Clone)" becomes
    // "JellyBus_Down", "JellyBus" and finally "Bus". Without the clone ending or a direction it is
    // no match.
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

// Returns null for a name that fits no kind; such a death still counts towards the totals in
// DeathStatistics.
const VehicleKind* kindOf(std::string_view name) {
    for (auto& k : kKinds)
        if (isKind(name, k.base)) return &k;
    return nullptr;
}
}  // namespace

void PlayerScript::onTriggerEnter(eng::Collider& other) {
    // VehicleDeath sets Dead, so overlapping a second vehicle cannot count the same death twice.
    // Nothing is collected while dead or paused either.
    if (shared().PlayerScript.Dead || shared().HUDManager.InPause) return;
    eng::GameObject& obj = other.gameObject();
    // A vehicle whose x equals ContinueX exactly does not kill; that is the column where Revive
    // puts the figure back.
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
    // The column to revive in, worked out from the score: 0 points give -4, the starting column,
    // and 10 points give 13.5.
    p.ContinueX = shared().HUDManager.Points * 1.75f - 4;
    // Revive flips this a second time, which restores the direction held before the death.
    DirectionDown = !DirectionDown;
    DeathStatistics(vehicle);
    CountDeathForAds();
}

// Each block checks its achievement first, so its counter stops growing once that is unlocked.
// Until then, an operation past its threshold is fired again on every further death that reaches
// it.
void PlayerScript::DeathStatistics(eng::GameObject& vehicle) {
    eng::Store& store = engine().store();
    const int points = shared().HUDManager.Points;

    if (const VehicleKind* kind = kindOf(vehicle.name()); kind && kind->achievement.get(store) != 1) {
        int n = eng::addSat(kind->counter.get(store), 1);
        kind->counter.set(store, n);
        // n already includes this death, so the tenth one fires.
        if (n > 9) FireAchievement(*this, kind->operation);
    }

    if (keys::beat_zero.get(store) != 1 && points == 0) FireAchievement(*this, "Beat_Zero");

    if (keys::genosheep.get(store) != 1) {
        int n = eng::addSat(keys::Times_Kill.get(store), 1);
        keys::Times_Kill.set(store, n);
        if (n > 99) FireAchievement(*this, "Genosheep");
    }

    if (keys::roadkill.get(store) != 1) {
        if (const CharacterEntry* c = CharacterCatalogue::byName(shared().PlayerScript.Personagem))
            if (keys::Kill(c->killKey).get(store) != 1) {
                // The mark per character makes Number_roadkill count different characters: dying
                // twice with the same one adds 1, not 2.
                keys::Kill(c->killKey).set(store, 1);
                keys::Number_roadkill.set(store, eng::addSat(keys::Number_roadkill.get(store), 1));
            }
        if (keys::Number_roadkill.get(store) >= 30) FireAchievement(*this, "Roadkill");
    }

    if (keys::ghost.get(store) != 1) GhostWindow();
}

// Counts deaths in a fixed window of 40 seconds, measured from the death that opened it. With a
// start at second 1000, a death at 1040 still counts and one at 1041 opens a new window.
void PlayerScript::GhostWindow() {
    eng::Store& store = engine().store();
    const int now = engine().clock().now().secondOfDay();
    const int start = keys::LastDataActualemSegundos.get(store);
    // A clock that went past midnight reads smaller than the window's start and opens a new window.
    if (now < start || now - start > 40) {
        keys::LastDataActualemSegundos.set(store, now);
        // The opening death is not counted itself, so the operation fires on the tenth death after
        // it.
        keys::Times_Kill_Ghost.set(store, 0);
        return;
    }
    int n = eng::addSat(keys::Times_Kill_Ghost.get(store), 1);
    keys::Times_Kill_Ghost.set(store, n);
    if (n > 9) FireAchievement(*this, "Ghost");
}

void PlayerScript::CatchFruit(eng::GameObject& fruit) {
    if (shared().HUDManager.SoundOn == 1) PlaySound(CatchFruits);
    if (auto* hud = Hud()) hud->UpdateDaily();
    engine().destroy(fruit);
}

void PlayerScript::CatchCoin(eng::GameObject& coin) {
    // The coin count is kept in the component and is not written to the store here; the tenth coin
    // fires the operation.
    if (keys::ten_chiinng.get(engine().store()) != 1) {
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
    // A coin is worth 10, and the saturating add holds a full wallet at its maximum instead of
    // wrapping to a negative amount.
    int coins = eng::addSat(keys::Carteira.get(store), 10);
    shared().HUDManager.ValorDasMoedas = coins;
    SetWallet(store, coins);
}
