#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// The run being raced on a shared road (the day's best, a friend's run on a shared road), hopping alongside as a
// translucent figure with its name and score. Its path is played from its taps once, headless, as the run
// starts; it touches nothing and nothing touches it. Where its run ended it stays, greyed, as a marker.
class RunGhost : public eng::Behaviour<RunGhost> {
public:
    static constexpr std::string_view kTypeName = "RunGhost";

    eng::Ref<eng::SpriteRenderer> Figure;
    eng::Ref<eng::TextMesh> Label;

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

private:
    std::vector<eng::Vec3> path_;
    uint64_t startFrame_ = 0;
    bool ended_ = false;
};
