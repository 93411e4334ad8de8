// Coin and fruit placement: a lane may get one pickup in its middle band as it is built.
#include "CarManagerScript.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

eng::ObjectRef* CarManagerScript::FruitOfTheDay() {
    // Read at the moment of placement, so the fruit changes with the day even in the middle of a run.
    switch (engine().clock().now().weekday) {
        case 0: return &DailyCoinsDomingo;
        case 1: return &DailyCoinsSegunda;
        case 2: return &DailyCoinsTerca;
        case 3: return &DailyCoinsQuarta;
        case 4: return &DailyCoinsQuinta;
        case 5: return &DailyCoinsSexta;
        default: return &DailyCoinsSabado;
    }
}

namespace {
// Lanes' worth of room past the view's edge, so nothing is let go of while any part of it could show.
constexpr float kBehindMargin = 3.5f;
}  // namespace

void CarManagerScript::PlacePickup(eng::ObjectRef* what, float y) {
    if (eng::GameObject* t = what->get())
        placedPickups_.push_back(engine().instantiate(*t, {CoordenateX, y, 2.1f}).id());
}

// Pickups the run camera has left behind can never be seen again, so they go as passed vehicles do: a long
// run keeps only the road ahead. While a new player's early death can still carry the camera back to the
// start, nothing is let go of.
void CarManagerScript::ForgetPickupsBehind() {
    eng::Engine& e = engine();
    std::erase_if(placedPickups_, [&](eng::ObjectId id) { return !e.resolve(id); });
    if (shared().HUDManager.Points <= 4 && keys::baby_steps.get(e.store()) == 0) return;
    const eng::Camera* cam = e.camera(eng::View::World);
    if (!cam) return;
    const eng::Vec2 screen = e.screen().size();
    const float behind = cam->gameObject().position().x - cam->halfWidth(screen.x, screen.y) - kBehindMargin;
    std::erase_if(placedPickups_, [&](eng::ObjectId id) {
        eng::GameObject* pickup = e.resolve(id);
        if (pickup->position().x >= behind) return false;
        e.destroy(*pickup);
        return true;
    });
}

void CarManagerScript::RandomCoin() {
    ForgetPickupsBehind();
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    const int a = e.random().range(1, 20);
    const int b = e.random().range(1, 7);
    if (CoordenateX == 1.25f && keys::baby_steps.get(store) != 1) {
        PlacePickup(FruitOfTheDay(), -0.74f);
        return;
    }
    if (a > 7) return;
    const bool coin = a > 3 || shared().HUDManager.Points < 5 || keys::DailyQuest.get(store) > 4;
    PlacePickup(coin ? &Moedas : FruitOfTheDay(), static_cast<float>(b - 4));
}

void CarManagerScript::RandomSheepCoin() {
    ForgetPickupsBehind();
    eng::Engine& e = engine();
    const int a = e.random().range(1, 2);
    const int b = e.random().range(1, 7);
    const bool fruit = a == 1 && shared().HUDManager.Points > 4 && keys::DailyQuest.get(e.store()) < 5;
    PlacePickup(fruit ? FruitOfTheDay() : &Moedas, static_cast<float>(b - 4));
}
