#pragma once
#include "engine/Component.h"

// The launch-wide object made by the splash: applies the saved orientation lock once per launch and resets
// the launch counters. An instance in any other scene does nothing and dies with its scene.
class DontDestroyVariables : public eng::Behaviour<DontDestroyVariables> {
public:
    static constexpr std::string_view kTypeName = "DontDestroyVariables";
    void awake() override;
};
