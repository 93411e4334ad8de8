#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

class oClick;

// A challenge the game was started with (a link opened on the desktop) waits for the main menu, then goes to
// the multiplayer screen, which opens it. A player who has not made a first run keeps it until they have.
class LaunchChallenge : public eng::Behaviour<LaunchChallenge> {
public:
    static constexpr std::string_view kTypeName = "LaunchChallenge";
    eng::Ref<oClick> TheClick;

    void start() override;
    void describe(eng::FieldVisitor& v) override { v.ref("TheClick", TheClick); }
};
