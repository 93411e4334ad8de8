#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// The game over's line about a race on a shared road: who won a challenge and by how much, or the best of
// the day's road so far. After a run on the player's own road it says nothing.
class RaceResult : public eng::Behaviour<RaceResult> {
public:
    static constexpr std::string_view kTypeName = "RaceResult";
    eng::Ref<eng::TextMesh> Line, Line1;  // the line and its outline copy

    void start() override;
    void describe(eng::FieldVisitor& v) override;

private:
    // What the line says after a run of `score` on the road of the run just recorded.
    std::string Said(int score);
};
