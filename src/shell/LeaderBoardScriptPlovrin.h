#pragma once
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

// The rows of the leaderboard road; it has no operations of its own.
class LeaderBoardScriptPlovrin : public eng::Behaviour<LeaderBoardScriptPlovrin> {
public:
    static constexpr std::string_view kTypeName = "LeaderBoardScriptPlovrin";
    eng::ObjectRef Linhas[10];
    void describe(eng::FieldVisitor& v) override { eng::describeRefs(v, "Linhas", Linhas); }
};
