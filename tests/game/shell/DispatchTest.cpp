/*
 * Runs the game in a headless engine and checks who gets a touch when several objects or layers
 * lie under it. Each test opens a scene, aims the pointer at an object's collider, sets the
 * pointer flags and runs one frame. The fixture then clears the flags that last one frame, so each
 * new press or release has to be set again. Results are read from the shared variables, the store
 * and the active scene.
 */
#include <gtest/gtest.h>

#include "characters/MaquinaDePersonagens.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "engine/MemoryStore.h"
#include "scenes/Scenes.h"
#include "shell/HUDManager.h"
#include "shell/oClick.h"
#include "state/Layers.h"
#include "state/SharedVariables.h"

namespace {
// A pointer that can go down and up within one frame, as a quick tap on a slow frame does.
class FrameInput : public eng::Input {
public:
    const std::vector<eng::Touch>& touches() const override { return touches_; }
    bool pointerDown() const override { return down; }
    bool pointerHeld() const override { return held; }
    bool pointerUp() const override { return up; }
    eng::Vec2 pointerPosition() const override { return pos; }
    bool backPressed() const override { return false; }
    bool keyPressed(eng::Key) const override { return false; }
    bool keyHeld(eng::Key) const override { return false; }
    eng::Vec2 wheel() const override { return {}; }
    // down and up stand for one frame's edges and are cleared by Dispatch::frame; held stays as it
    // is until the test changes it.
    bool down = false, held = false, up = false;
    eng::Vec2 pos;

private:
    std::vector<eng::Touch> touches_;
};
}  // namespace

class Dispatch : public ::testing::Test {
protected:
    Dispatch() : engine(services()) {
        registerScenes(engine);
        startWithoutSplash(engine);
    }
    // Puts the test's own pointer in place of the platform's input before the engine is built with
    // these services.
    eng::Services services() {
        eng::Services s = platform.services(store);
        s.input = &input;
        return s;
    }
    void open(std::string_view sceneName) {
        engine.loadSceneNow(sceneName);
        frame();
    }
    void frame() {
        platform.frame(engine, 1.0f / 60);
        // Cleared after the engine has run, so a press or release is seen by exactly one frame.
        input.down = input.up = false;
    }
    // Aims at the collider's centre, not the object's position, since the two can differ. The
    // object must have a collider: the pointer is not checked.
    eng::Vec2 screenAt(eng::GameObject& o) {
        eng::Vec2 c = o.get<eng::Collider>()->worldCenter();
        return engine.worldToScreen({c.x, c.y, 0});
    }
    oClick& click() { return *engine.findComponent<oClick>(); }

    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    FrameInput input;
    // Declared last because its initialiser calls services(), which uses platform, store and
    // input; they must exist before it and outlive it.
    eng::Engine engine;
};

TEST_F(Dispatch, APressAndReleaseInOneFrameOnTheJoystickEndsAtRest) {
    store.setInt("Carteira", 250);
    store.setInt("Tutorial2", 1);
    open("gameover");
    click().MaquinaCompletaDasPersonagens->setActive(true);
    frame();
    auto& machine = *engine.findComponent<MaquinaDePersonagens>();
    eng::GameObject& stick = *engine.find("JoyStick");

    input.pos = screenAt(stick);
    input.down = input.held = true;
    frame();
    // Held exactly on its rest x counts as a push to the right.
    EXPECT_TRUE(click().JoyStickPress);
    EXPECT_EQ(machine.Direcao, 1);
    EXPECT_FLOAT_EQ(click().DistanciaXInicio, machine.XJoystick);

    // The finger has moved nowhere: letting go alone must bring Direcao back from 1 to 0.
    input.held = false;
    input.up = true;
    frame();
    EXPECT_FALSE(click().JoyStickPress);
    EXPECT_EQ(machine.Direcao, 0);

    // held stays false, so this frame has only the two edges. Were the release handled before the
    // press, the joystick would stay pressed.
    input.down = input.up = true;  // down, joystick and up all in this one frame
    frame();
    EXPECT_FALSE(click().JoyStickPress);
    EXPECT_EQ(machine.Direcao, 0);
    EXPECT_FLOAT_EQ(click().DistanciaXInicio, 0);
}

TEST_F(Dispatch, TheConnectionNoticeGoesOnATouchAButtonTookAndEndsThePause) {
    open("Main Menu");
    eng::GameObject& sound = *engine.find("Sound");
    eng::GameObject& notice = engine.create("PutInternetOn(Clone)");
    notice.setLayer(kNoticeLayer);
    // Same place as the button, so one tap falls on both.
    notice.setPosition(sound.position());
    notice.add<eng::BoxCollider>(eng::Vec2{2, 2});
    shared().HUDManager.InPause = true;

    input.pos = screenAt(sound);
    input.down = input.up = true;
    frame();
    // A save without this key reads as sound on, so 0 shows that the tap reached the button.
    EXPECT_EQ(shared().HUDManager.SoundOn, 0);  // the button acted first
    EXPECT_FALSE(shared().HUDManager.InPause);
    EXPECT_EQ(engine.find("PutInternetOn(Clone)"), nullptr);
    EXPECT_EQ(engine.activeScene(), "Main Menu");
}

TEST_F(Dispatch, AnUnownedCharacterOnTheCarouselLeavesTheTouchToLaterLayers) {
    open("Main Menu");
    eng::GameObject& item = engine.create("CharPlay");
    item.setLayer(kCarouselLayer);
    item.setPosition({6, 1, -1});
    item.add<eng::BoxCollider>(eng::Vec2{1, 1});
    shared().CharMenuScale.SelectedPersonagem = "Pink Sheep";

    input.pos = screenAt(item);
    input.down = input.up = true;
    frame();
    EXPECT_TRUE(shared().CharSwipe.IMoved);
    EXPECT_EQ(store.getString("LastGameCharacter"), "");
    EXPECT_EQ(engine.activeScene(), "Plovrin");  // the play area under it took the touch

    // The first half ended in Plovrin, so the menu and the item are set up again.
    // SelectedPersonagem still holds the name chosen above.
    open("Main Menu");
    eng::GameObject& owned = engine.create("CharPlay");
    owned.setLayer(kCarouselLayer);
    owned.setPosition({6, 1, -1});
    owned.add<eng::BoxCollider>(eng::Vec2{1, 1});
    // Ownership is kept under the character's own name. Both halves end in Plovrin, so only the
    // saved character tells a taken touch from one passed on.
    store.setInt("Pink Sheep", 1);
    input.pos = screenAt(owned);
    input.down = input.up = true;
    frame();
    EXPECT_EQ(shared().PlayerScript.Personagem, "Pink Sheep");
    EXPECT_EQ(store.getString("LastGameCharacter"), "Pink Sheep");
    EXPECT_EQ(engine.activeScene(), "Plovrin");
}
