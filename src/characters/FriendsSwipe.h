#pragma once
#include "engine/Component.h"

// A vertical list of friend entries that scrolls by the carousel's drag rules, without taps. Nothing in the
// game raises SwipeLimit from 0, so the list stays at its rest position.
class FriendsSwipe : public eng::Behaviour<FriendsSwipe> {
public:
    static constexpr std::string_view kTypeName = "FriendsSwipe";

    float SwipeLimit = 0;  // the highest local y the list may scroll to
    bool Press = false;
    float DistanciaYInicio = 0;
    float DistanciaYFim = 0;
    float DragSide = 0;
    float DragSpeed = 0;

    void awake() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

private:
    void Touches();
    void Movement();
};
