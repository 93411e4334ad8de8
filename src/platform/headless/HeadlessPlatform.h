#pragma once
#include "HeadlessAds.h"
#include "HeadlessClock.h"
#include "HeadlessInput.h"
#include "HeadlessRandom.h"
#include "HeadlessScreen.h"
#include "Recorder.h"
#include "ScriptedBoard.h"
#include "engine/Engine.h"

namespace plat {

// Every headless backend in one place; the store is lent separately (memory or SQLite file).
struct HeadlessPlatform {
    HeadlessClock clock;
    HeadlessRandom random;
    HeadlessInput input;
    HeadlessScreen screen;
    Recorder recorder;
    HeadlessAds ads;
    ScriptedBoard board;
    bool boardConfigured = false;  // a script's first board line configures it

    eng::Services services(eng::Store& store) {
        return {&store,    &clock,    &random,   &input, &screen,
                &recorder, &recorder, &recorder, &ads,   boardConfigured ? &board : nullptr};
    }
    // Runs one frame of `dt` seconds and lets time and the platform move on.
    void frame(eng::Engine& engine, float dt) {
        clock.advance(dt);
        engine.step(dt);
        input.endFrame();
        ads.endFrame(dt);
        board.endFrame();
    }
};

}  // namespace plat
