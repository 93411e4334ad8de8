#pragma once
#include "Contacts.h"
#include "FixedStep.h"
#include "LocalAdNetwork.h"
#include "engine/Engine.h"

namespace plat {

// Runs the fixed steps of one displayed frame, each a sixtieth of a second. What came in since the last step
// goes to the first; the ones after it take only what the contacts held back for them (the release of a tap
// whose press came with it), so no press counts twice. With no step due nothing is taken and what came waits.
// Only the last step draws, as the display shows one picture a frame whatever the count. `beforeStep` runs
// once a step's input is in, before the engine steps (the window's recorder writes the step then).
template <class BeforeStep>
void runFrameSteps(int steps, eng::Engine& engine, eng::FrameDrawer& drawer, Contacts& input, LocalAdNetwork& ads,
                   BeforeStep&& beforeStep) {
    for (int i = 0; i < steps; ++i) {
        input.beginFrame();
        ads.advance(FixedStep::kStepSeconds);
        beforeStep();
        engine.setDrawer(i + 1 == steps ? &drawer : nullptr);
        engine.step(float(FixedStep::kStepSeconds));
        input.endFrame();
    }
}

}  // namespace plat
