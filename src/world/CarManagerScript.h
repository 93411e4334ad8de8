#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "state/CharacterTable.h"

// The traffic spawner: builds the road's lanes of traffic, nine at the start of a run and one more at each
// hop once the score is above 2, filling each lane by a slot pattern that grows denser with the score, and
// drops a coin or the fruit of the day on it now and then.
class CarManagerScript : public eng::Behaviour<CarManagerScript> {
public:
    static constexpr std::string_view kTypeName = "CarManagerScript";

    enum Kind { Pickup, Carro, Jeep, Carrinha, Bus, Cisterna, Camiao, KindCount };
    enum Skin { Regular, Jelly, Paper, SkinCount };
    // Template field and object names: skin prefix, kind, direction ("JellyBusUp" holds "JellyBus_Up").
    static std::string TemplateField(Skin s, Kind k, bool down);
    static std::string TemplateName(Skin s, Kind k, bool down);
    // The run's speed after one more hop, and after `hops` of them from the start.
    static float NextSpeed(float speed);
    static float SpeedAfter(int hops);
    // The traffic a character meets on the road being played: on a road shared with others (the day's, a
    // challenge's) the vehicles are where everyone's are, so only a change of paint is kept.
    static Traffic TrafficOnRoad(const std::string& who);
    // On a shared road a lane's traffic depends on nothing but the road's seed, the lane's number and the
    // run's clock.
    static bool SharedRoad();

    float CoordenateX = -2.25f;
    bool DirectionDown = false;
    int CarIteration = 5;
    std::array<int, 18> InterationArray{};
    int auxiliar = 0;
    float CoordenadeY = 0;
    int RandomIteration = 0;
    int ContaTutorial = 0;
    bool Starting = false;
    eng::ObjectRef TempCarType;
    eng::ObjectRef text1;

    // Vehicle templates, indexed by VehicleIndex.
    std::array<eng::ObjectRef, std::size_t{KindCount} * SkinCount * 2> Vehicles;
    eng::ObjectRef WhereSheepUp, WhereSheepDown, SheepUp, SheepDown, AsteroidUp, AsteroidDown, Car16BitUp, Car16BitDown,
        Arrow_Up, Arrow_Down;
    // Pickups.
    eng::ObjectRef Moedas;
    eng::ObjectRef DailyCoinsSegunda, DailyCoinsTerca, DailyCoinsQuarta, DailyCoinsQuinta, DailyCoinsSexta,
        DailyCoinsSabado, DailyCoinsDomingo;

    static constexpr size_t VehicleIndex(Skin s, Kind k, bool down) {
        return (static_cast<size_t>(s) * KindCount + k) * 2 + (down ? 1 : 0);
    }

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    void Create_Cars();
    void ChooseCarType();
    void ChooseTruckType();
    void PutCarUp(int RandTruck);
    void PutCarDown(int RandTruck);
    void TrataCarObject();
    void RandomCoin();
    void RandomSheepCoin();

private:
    int ChoosePattern();
    void PutCar(int RandTruck, float sign);
    eng::ObjectRef* SpecialTemplate(bool down);
    Skin CharacterSkin() const;
    eng::ObjectRef* FruitOfTheDay();
    void PlacePickup(eng::ObjectRef* what, float y);
    void JoinSharedRoad(eng::GameObject& vehicle);
    void ForgetPickupsBehind();
    std::vector<eng::ObjectId> placedPickups_;  // not yet collected nor let go of
};
