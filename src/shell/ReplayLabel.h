#pragma once
#include "engine/Component.h"

// The "Replay" mark of the run screen: it shows only while the run is a replay of a kept run, and steps aside
// while the figure lies dead, when the end of the run and the continue offer take the screen's middle.
class ReplayLabel : public eng::Behaviour<ReplayLabel> {
public:
    static constexpr std::string_view kTypeName = "ReplayLabel";
    void awake() override;
    void update() override;
    void describe(eng::FieldVisitor&) override {}

private:
    bool shown_ = true;
};
