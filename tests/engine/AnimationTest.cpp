#include "EngineFixture.h"
#include "engine/Animation.h"

namespace {
eng::AnimationClip clip(const char* name, const char* sprite, float length, bool loop, std::vector<eng::AnimEvent> events = {}) {
    eng::AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    c.sprites = {{0, sprite}};
    c.events = std::move(events);
    return c;
}
}  // namespace

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        auto& r = engine.resources();
        r.addClip(clip("Walk", "walk0", 0.5f, true, {{0.25f, "Hit"}}));
        r.addClip(clip("Jump", "jump0", 0.3f, false));
        r.addClip(clip("GoldWalk", "gold0", 0.5f, true));
        eng::AnimatorController c;
        c.name = "Ctl";
        c.states = {{"Down", "Walk"}, {"Right", "Jump"}};
        c.transitions = {{"", "Right", "Animation", 2}, {"", "Down", "Animation", 0}};
        c.parameters = {{"Animation", 0}};
        r.addController(c);
        obj = &engine.create("Sheep");
        obj->add<eng::SpriteRenderer>();
        probe = &obj->add<Probe>();
        anim = &obj->add<eng::Animator>();
        anim->controller = engine.resources().controller("Ctl");
        anim->awake();
    }
    eng::GameObject* obj = nullptr;
    eng::Animator* anim = nullptr;
    Probe* probe = nullptr;
};

TEST_F(AnimatorTest, TheIntegerParameterPicksTheState) {
    frame();
    EXPECT_EQ(anim->currentState(), "Down");
    EXPECT_EQ(obj->get<eng::SpriteRenderer>()->sprite, "walk0");
    anim->setInteger("Animation", 2);
    frame();
    EXPECT_EQ(anim->currentState(), "Right");
    EXPECT_EQ(obj->get<eng::SpriteRenderer>()->sprite, "jump0");
}

TEST_F(AnimatorTest, OverridesSwapClipsByName) {
    anim->overrideClip("Walk", "GoldWalk");
    anim->play("Down");
    EXPECT_EQ(obj->get<eng::SpriteRenderer>()->sprite, "gold0");
    anim->overrideClip("Walk", "");
    anim->play("Down");
    EXPECT_EQ(obj->get<eng::SpriteRenderer>()->sprite, "walk0");
}

TEST_F(AnimatorTest, EventsCallOperationsOncePerLoop) {
    for (int i = 0; i < 60; ++i) frame(1.0f / 60.0f);  // two loops of 0.5 s
    EXPECT_EQ(probe->hits, 2);
}

TEST_F(AnimatorTest, DisabledControllerStandsStill) {
    anim->setEnabled(false);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(probe->hits, 0);
}
