/*
 * Tests two small shell components, a button's pressed face and the blanker of the loading
 * indicator, on objects built by hand, with the length of every frame set by the test so that a
 * countdown can be followed step by step.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "engine/MemoryStore.h"
#include "shell/ChangeBack.h"
#include "shell/LoadMenu.h"

class Widgets : public ::testing::Test {
protected:
    Widgets() : engine(platform.services(store)) {}
    void frame(float dt) { platform.frame(engine, dt); }
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine;
};

TEST_F(Widgets, APressShowsThePressedFaceForATenthOfASecondPlusAFrame) {
    eng::GameObject& button = engine.create("Play");
    auto& sr = button.add<eng::SpriteRenderer>();
    sr.sprite = "PlayUp";
    auto& cb = button.add<ChangeBack>();
    cb.BackBotao = &sr;
    cb.BotaoPress = "PlayDown";
    cb.BotaoUnpress = "PlayUp";
    frame(0.04f);
    cb.PressFirst();
    frame(0.04f);     // 0.06 left
    frame(0.04f);     // 0.02 left
    // Had this press set the count back to 0.1, the next two frames would leave 0.02 and the face
    // would still be down at the end.
    cb.PressFirst();  // keeps the face, does not restart the count
    frame(0.04f);     // below 0
    EXPECT_EQ(sr.sprite, "PlayDown");
    frame(0.04f);  // the first frame that finds it at 0 or less lets go
    EXPECT_EQ(sr.sprite, "PlayUp");
    EXPECT_FALSE(cb.BottomPress);
    // The count is back at its full length, ready for the next press.
    EXPECT_FLOAT_EQ(cb.TimePress, 0.1f);
}

TEST_F(Widgets, TheLoadingBlankerSwitchesTheIndicatorOffEveryFrame) {
    eng::GameObject& anim = engine.create("Loading");
    anim.add<eng::SpriteRenderer>();
    anim.add<eng::Animator>();
    eng::GameObject& label = engine.create("LoadingText");
    auto& text = label.add<eng::TextMesh>();
    text.text = "Loading...";
    auto& lm = engine.create("Blanker").add<LoadMenu>();
    // The blanker sits on an object of its own and is given the indicator and the label through
    // these two references.
    lm.LoadAnim = &anim;
    lm.Texto = &text;
    frame(0.016f);
    EXPECT_FALSE(anim.get<eng::SpriteRenderer>()->enabled());
    EXPECT_FALSE(anim.get<eng::Animator>()->enabled());
    EXPECT_EQ(text.text, "");
}
