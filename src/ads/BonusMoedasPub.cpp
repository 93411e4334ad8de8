/*
 * Each frame moves the coins in straight lines, at one shared speed, towards fixed points around
 * the burst's centre, and destroys the burst's object once either of the last two coins is far
 * enough right.
 */
#include "BonusMoedasPub.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
// Roughly a ring of radius 10 around the centre, going round from the lower right.
constexpr std::array<eng::Vec2, BonusMoedasPub::kCoins> kTargets{{
    {9.11f, -5.59f},   {7.83f, -7.12f},  {5.85f, -8.49f},  {3.91f, -9.34f},  {2.25f, -9.93f},  {-0.17f, -10.23f},
    {-2.33f, -10.06f}, {-4.3f, -9.07f},  {-6.58f, -7.81f}, {-8.69f, -6.36f}, {-10.03f, -4.3f}, {-10.7f, -2.2f},
    {-11.28f, -0.38f}, {-10.89f, 1.72f}, {-9.89f, 3.42f},  {-8.84f, 5.02f},  {-7.64f, 6.82f},  {-6.15f, 8.25f},
    {-4.14f, 9.37f},   {-1.78f, 10.1f},  {0.13f, 10.33f},  {1.83f, 9.83f},   {4.03f, 9.13f},   {5.69f, 8.16f},
    {7.33f, 6.86f},    {8.56f, 4.92f},   {9.73f, 3.06f},   {9.96f, 0.98f},   {10.13f, -0.84f}, {10, -2.73f},
}};

// The burst is over once coin 29 or coin 30 is this far right.
constexpr float kEndX29 = 9.47f;
constexpr float kEndX30 = 10;
}  // namespace

eng::Vec3 BonusMoedasPub::Target(size_t i) { return {kTargets[i].x, kTargets[i].y, 0}; }

void BonusMoedasPub::describe(eng::FieldVisitor& v) {
    // Field names count from 1 and the array from 0: "Moeda1" fills Moeda[0].
    for (size_t i = 0; i < kCoins; ++i) v.ref("Moeda" + std::to_string(i + 1), Moeda[i]);
    v.field("Speed", Speed);
}

void BonusMoedasPub::update() {
    const float step = static_cast<float>(Speed) * engine().deltaTime();
    for (size_t i = 0; i < kCoins; ++i)
        if (eng::GameObject* coin = Moeda[i].get())
            coin->setLocalPosition(eng::moveTowards(coin->localPosition(), Target(i), step));

    const eng::GameObject* c29 = Moeda[28].get();
    const eng::GameObject* c30 = Moeda[29].get();
    // Either coin is enough, and an empty reference is passed over.
    if ((c29 && c29->localPosition().x >= kEndX29) || (c30 && c30->localPosition().x >= kEndX30))
        engine().destroy(gameObject());
}
