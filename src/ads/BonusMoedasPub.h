#pragma once
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// A coin burst: thirty coins fly out from the burst's centre towards a ring around it, and the burst goes
// away once the coins on the right have got far enough.
class BonusMoedasPub : public eng::Behaviour<BonusMoedasPub> {
public:
    static constexpr std::string_view kTypeName = "BonusMoedasPub";
    static constexpr size_t kCoins = 30;

    // The coin images, Moeda1 to Moeda30; each flies to its own target.
    std::array<eng::ObjectRef, kCoins> Moeda{};
    int Speed = 5;  // units per second, every coin alike

    void update() override;
    void describe(eng::FieldVisitor& v) override;

    // Where each coin ends, in the burst's own space.
    static eng::Vec3 Target(size_t i);
};
