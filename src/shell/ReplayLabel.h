#pragma once
#include "engine/Component.h"

// The "Replay" mark of the run screen: it shows only while the run is a replay of a kept run.
class ReplayLabel : public eng::Behaviour<ReplayLabel> {
public:
    static constexpr std::string_view kTypeName = "ReplayLabel";
    void awake() override;
    void describe(eng::FieldVisitor&) override {}
};
