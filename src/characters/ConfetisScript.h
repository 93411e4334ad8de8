#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"

// Confetti: it bursts up and open with a cheer, then falls away and is gone.
class ConfetisScript : public eng::Behaviour<ConfetisScript> {
public:
    static constexpr std::string_view kTypeName = "ConfetisScript";

    std::string Victory;
    int auxiliar = 0;  // 1 once the cheer has played (or been skipped)

    void awake() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;
};
