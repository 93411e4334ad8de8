#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
}

// The touch dispatcher: turns the beginning of a touch into the named objects under the finger, layer by
// layer in a fixed order, so that one touch performs at most one action.
class oClick : public eng::Behaviour<oClick> {
public:
    static constexpr std::string_view kTypeName = "oClick";

    // The touch layers in the order a touch is tried on them.
    static constexpr std::array<int, 9> kTouchLayers{12, 20, 16, 27, 25, 26, 13, 15, 19};

    bool Handled = false;  // lives for one touch-begin frame
    eng::ObjectRef rewardAuxObject;  // the continue-video button touched last

    void update() override;
    void describe(eng::FieldVisitor& v) override;

    // Reward of the continue video: the run may go on.
    void RewardVideoGame();

private:
    void TouchBegin();
    void OnLayer(int layer, eng::GameObject& hit);
    void PopUp(eng::GameObject& hit);
    void TapArea(eng::GameObject& hit);
};
