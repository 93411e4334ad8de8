#pragma once
#include <gtest/gtest.h>

#include <string>

#include "characters/MaquinaDePersonagens.h"
#include "engine/Engine.h"
#include "scenes/MachineKit.h"
#include "scenes/Scenes.h"
#include "shell/HUDManager.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "state/SharedVariables.h"
#include "support/RunScript.h"

// A headless game whose game-over screen holds the character machine, driven by scenario lines and by the
// calls the touch dispatcher makes on the machine.
class MachineTest : public ::testing::Test {
protected:
    MachineTest() {
        s.engine().registerScene("gameover", [](eng::Engine& e) {
            buildGameOver(e);
            if (e.findComponent<MaquinaDePersonagens>()) return;
            eng::GameObject* play = e.find("PlacaPlay");
            if (!play) play = &e.create("PlacaPlay");
            kit::machine(e, play);
        });
    }

    // Runs scenario lines; a line that does not come out fine fails the test with its place and reason.
    void run(const std::string& script) { runScript(s, script, "machine"); }

    MaquinaDePersonagens& m() { return *s.engine().findComponent<MaquinaDePersonagens>(); }
    HUDManager& hud() { return *s.engine().find("HUDManager")->get<HUDManager>(); }

    // What the machine button does to the machine: show it and hide the screen's own play button.
    void open() {
        m().gameObject().setActive(true);
        m().DisablePlayNormal();
    }
    // What a touch on the coin slot does.
    void coin() {
        m().MeterMoeda();
        hud().Moedas(100, false);
    }
    // Holds the joystick to one side for some frames, as the dispatcher does while a finger holds it.
    void hold(int side, int frames) {
        for (int i = 0; i < frames; ++i) {
            m().PosicaoJoyStick(side);
            s.frame();
        }
    }
    eng::Vec3 local(const eng::ObjectRef& o) { return o->localPosition(); }
    int stage() const { return shared().MaquinaDePersonagens.NumeroDaTarefa; }

    sim::Session s;
};
