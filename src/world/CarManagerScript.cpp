/*
 * Builds the road one lane at a time: Create_Cars places a possible pickup, picks a slot pattern,
 * spreads it over 18 slots and fills them, then moves on one lane and flips the direction. start()
 * runs it in a loop for the opening stretch, and update() once per frame in which the shared
 * CreateACarArray flag is up. The methods work through shared members: auxiliar is the current
 * slot, CoordenadeY the height reached in the lane, and TempCarType the template that a Choose
 * method leaves for TrataCarObject. The order of random draws matters, because on a shared road
 * each lane restarts the generator from its own seed.
 */
#include "CarManagerScript.h"

#include <cmath>
#include <span>

#include "characters/CharacterCatalogue.h"
#include "CarScript.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

namespace {
constexpr float kLanePitch = 1.75f;
// 18 slots of 1.6 make 28.8, the length of the loop that CarScript drives.
constexpr float kSlot = 1.6f;
// Holds the same slot values as pattern 10 but has its own index, because Create_Cars compares
// against it to place arrows instead of vehicles. No score band lists it, so it appears in
// tutorial lanes only.
constexpr int kArrowPattern = 11;

// The six slot values of each pattern (1 to 13); the lane repeats them three times.
constexpr std::array<std::array<int, 6>, 14> kPatterns{{
    {0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 0},
    {1, 1, 1, 1, 0, 0},
    {1, 1, 1, 0, 0, 0},
    {1, 1, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0},
    {1, 1, 1, 0, 1, 0},
    {1, 1, 0, 1, 1, 0},
    {1, 1, 0, 1, 0, 0},
    {1, 1, 0, 0, 1, 0},
    {1, 0, 1, 0, 1, 0},
    {1, 0, 1, 0, 1, 0},
    {1, 0, 1, 0, 0, 0},
    {1, 0, 0, 1, 0, 0},
}};

// Score bands: from this score on, a draw of 1..N picks the pattern at index draw - 1.
struct Band {
    int fromPoints;
    // A pattern listed twice is twice as likely: in kBand0, pattern 12 comes up in 2 draws of 7.
    std::span<const int> patterns;
};
constexpr int kBand0[] = {3, 4, 5, 12, 12, 13, 13};
constexpr int kBand45[] = {3, 4, 5, 8, 9, 10, 12, 13};
constexpr int kBand95[] = {2, 3, 4, 5, 8, 9, 10, 12, 13, 6, 7};
constexpr int kBand195[] = {2, 3, 7, 1, 8, 9, 10, 12, 13, 6};
constexpr int kBand295[] = {2, 6, 7, 1, 10, 9, 8, 13};
constexpr int kBand395[] = {2, 2, 6, 6, 7, 7, 1, 1, 10, 10, 9, 8, 13};
// Highest threshold first, because ChoosePattern takes the first band the score reaches: 200
// points fail 395 and 295 and stop at 195.
constexpr Band kBands[] = {{395, kBand395}, {295, kBand295}, {195, kBand195},
                           {95, kBand95},   {45, kBand45},   {0, kBand0}};

// Indexed by Kind, so the order must follow that enum; kSkinNames follows Skin in the same way.
constexpr std::string_view kKindNames[] = {"Pickup", "Carro", "Jeep", "Carrinha", "Bus", "Cisterna", "Camiao"};
constexpr std::string_view kSkinNames[] = {"", "Jelly", "Paper"};

Traffic trafficOf(const std::string& who) { return CarManagerScript::TrafficOnRoad(who); }

// Numbers lanes from 1: x = -2.25 gives 1.75 / 1.75 = 1, and x = 1.25 gives 3. Rounding keeps a
// tiny float error from landing on the neighbouring lane.
int laneNumber(float x) { return static_cast<int>(std::lround((x + 4.0f) / kLanePitch)); }

// Characters with their own traffic: only one-slot vehicles of their special pair.
bool specialTraffic(const std::string& who) {
    // On a shared road TrafficOnRoad has already turned the special kinds into Cars, so this is
    // false there and long vehicles are allowed.
    const Traffic t = trafficOf(who);
    return t != Traffic::Cars && t != Traffic::JellyCars && t != Traffic::PaperCars;
}
}  // namespace

std::string CarManagerScript::TemplateField(Skin s, Kind k, bool down) {
    return std::string(kSkinNames[s]) + std::string(kKindNames[k]) + (down ? "Down" : "Up");
}

std::string CarManagerScript::TemplateName(Skin s, Kind k, bool down) {
    return std::string(kSkinNames[s]) + std::string(kKindNames[k]) + (down ? "_Down" : "_Up");
}

// From 1 the speed takes about 200 hops to reach 2, then about 333 more to reach 3, where it
// stays.
float CarManagerScript::NextSpeed(float speed) {
    if (speed < 2) return speed + 0.005f;
    if (speed < 3) return speed + 0.003f;
    return speed;
}

// Replays the hops one by one so that the result matches a speed raised by NextSpeed at each hop;
// three hops give 1.015. It stops at the top speed, so a large count costs no more, and zero hops
// give 1.
float CarManagerScript::SpeedAfter(int hops) {
    float speed = 1;
    for (int i = 0; i < hops && speed < 3; ++i) speed = NextSpeed(speed);
    return speed;
}

bool CarManagerScript::SharedRoad() { return shared().RunTape.Recording.road != RecordedRun::Road::Free; }

Traffic CarManagerScript::TrafficOnRoad(const std::string& who) {
    const Traffic t = CharacterCatalogue::rowOrDefault(who).powers.traffic;
    // Jelly and paper traffic differs from Cars only in the templates CharacterSkin picks, so it
    // can stay; sheep, for instance, would change what stands in each slot and becomes Cars.
    if (!SharedRoad() || t == Traffic::JellyCars || t == Traffic::PaperCars) return t;
    return Traffic::Cars;
}

void CarManagerScript::describe(eng::FieldVisitor& v) {
    v.field("CoordenateX", CoordenateX);
    v.field("DirectionDown", DirectionDown);
    v.field("CarIteration", CarIteration);
    v.field("auxiliar", auxiliar);
    v.field("CoordenadeY", CoordenadeY);
    v.field("RandomIteration", RandomIteration);
    v.field("ContaTutorial", ContaTutorial);
    v.field("Starting", Starting);
    v.ref("TempCarType", TempCarType);
    v.optionalRef("text1", text1);  // scene data, gone from the start of a returning player's run
    for (int s = 0; s < SkinCount; ++s)
        for (int k = 0; k < KindCount; ++k)
            for (bool down : {false, true})
                v.ref(TemplateField(Skin(s), Kind(k), down), Vehicles[VehicleIndex(Skin(s), Kind(k), down)]);
    v.ref("WhereSheepUp", WhereSheepUp);
    v.ref("WhereSheepDown", WhereSheepDown);
    v.ref("SheepUp", SheepUp);
    v.ref("SheepDown", SheepDown);
    v.ref("AsteroidUp", AsteroidUp);
    v.ref("AsteroidDown", AsteroidDown);
    v.ref("Car16BitUp", Car16BitUp);
    v.ref("Car16BitDown", Car16BitDown);
    v.ref("Arrow_Up", Arrow_Up);
    v.ref("Arrow_Down", Arrow_Down);
    v.ref("Moedas", Moedas);
    v.ref("DailyCoinsSegunda", DailyCoinsSegunda);
    v.ref("DailyCoinsTerca", DailyCoinsTerca);
    v.ref("DailyCoinsQuarta", DailyCoinsQuarta);
    v.ref("DailyCoinsQuinta", DailyCoinsQuinta);
    v.ref("DailyCoinsSexta", DailyCoinsSexta);
    v.ref("DailyCoinsSabado", DailyCoinsSabado);
    v.ref("DailyCoinsDomingo", DailyCoinsDomingo);
    v.op("Create_Cars", [this] { Create_Cars(); });
    v.op("RandomCoin", [this] { RandomCoin(); });
    v.op("RandomSheepCoin", [this] { RandomSheepCoin(); });
}

void CarManagerScript::start() {
    // The score goes back to zero before any lane is built, because ChoosePattern reads it for the
    // opening lanes too.
    shared().HUDManager.Points = 0;
    Starting = true;
    DirectionDown = false;
    CarIteration = 5;
    shared().CarManagerScript.CreateACarArray = false;
    auxiliar = 0;
    ContaTutorial = 0;
    CoordenateX = -2.25f;
    if (keys::baby_steps.get(engine().store()) == 1)
        if (auto* t = text1.get()) engine().destroy(*t);
    // Each call moves CoordenateX on by 1.75, which is what ends the loop: the ninth lane is built
    // at 11.75 and leaves it at 13.5.
    while (Starting) {
        Create_Cars();
        if (CoordenateX >= 12.7f) Starting = false;
    }
}

void CarManagerScript::update() {
    // The request is a flag and not a count, so several made before one update still build a
    // single lane.
    if (shared().CarManagerScript.CreateACarArray) Create_Cars();
    shared().CarManagerScript.CreateACarArray = false;
}

int CarManagerScript::ChoosePattern() {
    const int points = shared().HUDManager.Points;
    for (const Band& band : kBands)
        if (points >= band.fromPoints) {
            RandomIteration = engine().random().range(1, static_cast<int>(band.patterns.size()));
            return band.patterns[RandomIteration - 1];
        }
    // Reached only with a score below zero, since the last band starts at 0.
    return 5;
}

void CarManagerScript::Create_Cars() {
    eng::Engine& e = engine();
    const float x = CoordenateX;
    // Reseeded before the lane's first draw, pickup included, so random numbers used elsewhere
    // between two lanes cannot shift this one.
    if (SharedRoad()) e.random().reseed(laneSeed(shared().RunTape.Recording.seed, laneNumber(x)));
    // Covers a new player's first five lanes: arrows at x = -2.25, -0.5 and 1.25, then sparse
    // traffic at 3 and 4.75. The count is then 5 and ordinary lanes follow.
    const bool tutorial = ContaTutorial <= 4 && keys::baby_steps.get(e.store()) != 1;
    if (tutorial) {
        if (x <= 1.25f) {
            CarIteration = kArrowPattern;
            ContaTutorial += 1;
            // The exact comparison works because the start and the pitch are both exact in binary.
            // RandomCoin tests the same x, and there it places a fruit whatever it has drawn.
            if (x == 1.25f) RandomCoin();
        } else if (x <= 4.75f) {
            CarIteration = 5;
            ContaTutorial += 1;
        }
    } else if (x == -2.25f) {
        // The first lane of a run without the tutorial gets the sparse pattern 5 and no pickup.
        CarIteration = 5;
    } else {
        if (CharacterCatalogue::rowOrDefault(shared().PlayerScript.Personagem).powers.sheepCoins) RandomSheepCoin();
        else RandomCoin();
        CarIteration = ChoosePattern();
    }

    // Pattern 5 fills slots 0, 6 and 12. Every pattern ends in an empty slot, so no row of
    // vehicles runs on into the next repeat and slot 17 stays free.
    for (int i = 0; i < 18; ++i) InterationArray[i] = kPatterns[CarIteration][i % 6];

    // Upward lanes are filled from the top down, downward lanes from the bottom up.
    const float sign = DirectionDown ? 1.0f : -1.0f;
    CoordenadeY = DirectionDown ? -12.8f : 12.8f;
    // The counter is a member because PutCar looks one slot ahead from it and steps it over the
    // second slot of a long vehicle.
    for (auxiliar = 0; auxiliar < 18; ++auxiliar) {
        const bool occupied = InterationArray[auxiliar] == 1;
        if (CarIteration == kArrowPattern) {
            if (occupied) {
                if (auto* arrow = (DirectionDown ? Arrow_Down : Arrow_Up).get())
                    e.instantiate(*arrow, {x, CoordenadeY, 2});
                CoordenadeY += sign * kSlot;
            } else {
                // An empty slot is narrower among arrows, so arrows stand 2.8 apart instead of
                // 3.2.
                CoordenadeY += sign * 1.2f;
            }
        } else if (occupied) {
            // Draws 1 to 3 ask for a long vehicle, a third of the time; PutCar decides whether one
            // fits.
            int randTruck = e.random().range(1, 9);
            if (DirectionDown) PutCarDown(randTruck);
            else PutCarUp(randTruck);
        } else {
            CoordenadeY += sign * kSlot;
        }
    }
    // Moved on only at the end, since pickups, vehicles and arrows of this lane all read the
    // current x and direction.
    CoordenateX += kLanePitch;
    DirectionDown = !DirectionDown;
}

void CarManagerScript::PutCarUp(int RandTruck) { PutCar(RandTruck, -1.0f); }
void CarManagerScript::PutCarDown(int RandTruck) { PutCar(RandTruck, 1.0f); }

void CarManagerScript::PutCar(int RandTruck, float sign) {
    // A long vehicle needs this slot and the next; it sits in the middle of the two.
    if (auxiliar <= 16 && RandTruck <= 3 && InterationArray[auxiliar + 1] == 1 &&
        !specialTraffic(shared().PlayerScript.Personagem)) {
        // The moves of 0.8 and 2.4 add up to two slots. In an upward lane at 12.8 the vehicle sits
        // at 12.0 and the next slot is at 9.6. The extra step of auxiliar keeps the loop from
        // filling the second slot again.
        ChooseTruckType();
        CoordenadeY += sign * 0.8f;
        TrataCarObject();
        CoordenadeY += sign * 2.4f;
        auxiliar += 1;
        return;
    }
    ChooseCarType();
    TrataCarObject();
    CoordenadeY += sign * kSlot;
}

CarManagerScript::Skin CarManagerScript::CharacterSkin() const {
    switch (trafficOf(shared().PlayerScript.Personagem)) {
        case Traffic::JellyCars: return Jelly;
        case Traffic::PaperCars: return Paper;
        default: return Regular;
    }
}

// Null means ordinary vehicles, and ChooseCarType then draws a kind and a skin.
eng::ObjectRef* CarManagerScript::SpecialTemplate(bool down) {
    switch (trafficOf(shared().PlayerScript.Personagem)) {
        case Traffic::WhereSheep: return down ? &WhereSheepDown : &WhereSheepUp;
        case Traffic::Sheep: return down ? &SheepDown : &SheepUp;
        case Traffic::Asteroids: return down ? &AsteroidDown : &AsteroidUp;
        case Traffic::PixelCars: return down ? &Car16BitDown : &Car16BitUp;
        default: return nullptr;
    }
}

void CarManagerScript::ChooseCarType() {
    if (eng::ObjectRef* special = SpecialTemplate(DirectionDown)) {
        TempCarType = special->get();
        return;
    }
    static constexpr Kind cars[] = {Pickup, Carro, Jeep, Carrinha};
    RandomIteration = engine().random().range(1, 4);
    TempCarType = Vehicles[VehicleIndex(CharacterSkin(), cars[RandomIteration - 1], DirectionDown)].get();
}

void CarManagerScript::ChooseTruckType() {
    // No special template is looked for here, because PutCar does not ask for a long vehicle when
    // the traffic is special.
    static constexpr Kind trucks[] = {Bus, Cisterna, Camiao};
    RandomIteration = engine().random().range(1, 3);
    TempCarType = Vehicles[VehicleIndex(CharacterSkin(), trucks[RandomIteration - 1], DirectionDown)].get();
}

void CarManagerScript::TrataCarObject() {
    eng::GameObject* t = TempCarType.get();
    // Without a template the slot stays empty, but PutCar still moves past it, so the rest of the
    // lane keeps its places.
    if (!t) return;
    eng::Engine& e = engine();
    const Traffic traffic = trafficOf(shared().PlayerScript.Personagem);
    if (traffic == Traffic::WhereSheep || traffic == Traffic::Sheep) {
        // Two sheep share one slot, 0.8 apart around its centre. They need no JoinSharedRoad,
        // because sheep traffic does not occur on a shared road.
        e.instantiate(*t, {CoordenateX, CoordenadeY + 0.4f, 0});
        e.instantiate(*t, {CoordenateX, CoordenadeY - 0.4f, 0});
    } else {
        eng::GameObject& vehicle = e.instantiate(*t, {CoordenateX, CoordenadeY, 0});
        if (SharedRoad()) JoinSharedRoad(vehicle);
    }
}

// A lane built later than another player built it still shows its traffic where theirs was: each lane drives
// at the speed its own number gives, and a vehicle starts where the run's clock has taken it.
void CarManagerScript::JoinSharedRoad(eng::GameObject& vehicle) {
    auto* car = vehicle.get<CarScript>();
    if (!car) return;
    // Lane 3 drives at 1.015, so with the clock at 10 its vehicles start 10.15 further along,
    // wrapped by DriveBy. A LaneSpeed above zero also overrides the run's speed from then on.
    car->LaneSpeed = SpeedAfter(laneNumber(CoordenateX));
    car->DriveBy(car->LaneSpeed * shared().RunTape.Clock);
}
