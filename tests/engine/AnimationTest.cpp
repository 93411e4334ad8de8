/*
 * Drives animators frame by frame and checks the state, sprite, event calls and track values that
 * come out. Each fixture's SetUp registers its clips, then a controller that names them, and then
 * builds an object whose Animator takes that controller from the engine's resources before
 * awake(). The tests advance time with frame() or call play(), and compare the object with values
 * worked out from the clip's keys, or with a second animator running the same tracks.
 */
#include "EngineFixture.h"
#include "engine/Animation.h"

namespace {
// The clip has a single sprite key at time 0, so the sprite's name alone tells which clip is
// showing.
eng::AnimationClip clip(const char* name, const char* sprite, float length, bool loop,
                        std::vector<eng::AnimEvent> events = {}) {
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
        // Animation equal to 2 leads to Right and 0 to Down. The parameter starts at 0, so the
        // first frame settles on Down.
        c.transitions = {{"", "Right", "Animation", 2}, {"", "Down", "Animation", 0}};
        c.parameters = {{"Animation", 0}};
        r.addController(c);
        obj = &engine.create("Sheep");
        obj->add<eng::SpriteRenderer>();
        // The probe sits on the animator's own object, where Walk's "Hit" event finds the
        // operation that counts hits.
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

// The sprite is read straight after play() with no frame between, so play() itself must resolve
// the override and show the first key. The second override brings walk0 back.
TEST_F(AnimatorTest, OverridesSwapClipsByName) {
    anim->overrideClip("Walk", "GoldWalk");
    anim->play("Down");
    EXPECT_EQ(obj->get<eng::SpriteRenderer>()->sprite, "gold0");
    anim->overrideClip("Walk", "");
    anim->play("Down");
    EXPECT_EQ(obj->get<eng::SpriteRenderer>()->sprite, "walk0");
}

TEST_F(AnimatorTest, EventsCallOperationsOncePerLoop) {
    // The event at 0.25 s falls due at 0.25 and 0.75 s, well away from the ends of the laps, so
    // rounding in the summed steps cannot change the count.
    for (int i = 0; i < 60; ++i) frame(1.0f / 60.0f);  // two loops of 0.5 s
    EXPECT_EQ(probe->hits, 2);
}

TEST_F(AnimatorTest, DisabledControllerStandsStill) {
    // The same second of frames would give two hits if the animator were running.
    anim->setEnabled(false);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(probe->hits, 0);
}

namespace {
// A looping clip that rocks the scale and fades the colour of its object, and moves a child named "Wheel".
class TrackTest : public EngineTest {
protected:
    void SetUp() override {
        eng::AnimationClip c;
        c.name = "Rock";
        c.length = 1.0f;
        c.loop = true;
        // At 0.25 s the scale is halfway from 1 to 2, so 1.5; alpha is 255 - 200 * 0.25 = 205; the
        // wheel is at 4 * 0.25 = 1.
        c.tracks = {{eng::AnimProperty::ScaleX, "", {{0, 1}, {0.5f, 2}, {1, 1}}},
                    {eng::AnimProperty::ColorA, "", {{0, 255}, {1, 55}}},
                    {eng::AnimProperty::PosY, "Wheel", {{0, 0}, {1, 4}}}};
        engine.resources().addClip(c);
        eng::AnimatorController ctl;
        ctl.name = "RockCtl";
        ctl.states = {{"Rock", "Rock"}};
        engine.resources().addController(ctl);
        obj = &engine.create("Cart");
        obj->add<eng::SpriteRenderer>();
        engine.create("Wheel", obj);
        anim = &obj->add<eng::Animator>();
        anim->controller = engine.resources().controller("RockCtl");
        anim->awake();
    }
    // The object must have a child named "Wheel", as the result of findChild is used unchecked.
    static float wheelY(const eng::GameObject& o) { return o.findChild("Wheel")->localPosition().y; }
    eng::GameObject* obj = nullptr;
    eng::Animator* anim = nullptr;
};
}  // namespace

TEST_F(TrackTest, TracksFollowTheirKeysThroughEveryLoop) {
    struct Case {
        float at, scale, wheel;
        int alpha;
    };
    // Time moves on in steps of 0.25 s: forwards within a pair of keys, across pairs, and back to the start.
    const Case cases[] = {{0.25f, 1.5f, 1, 205}, {0.5f, 2, 2, 155}, {0.75f, 1.5f, 3, 105},
                          {1.25f, 1.5f, 1, 205}, {1.5f, 2, 2, 155}, {2.25f, 1.5f, 1, 205}};
    // The clock runs on from case to case, so the cases must be in rising order of time. The case
    // at 1.25 s is 0.25 s into the second lap and repeats the first row.
    float now = 0;
    for (const Case& c : cases) {
        // The small slack keeps a rounding error from adding a whole extra step.
        while (now < c.at - 1e-4f) {
            frame(0.25f);
            now += 0.25f;
        }
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(obj->localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(wheelY(*obj), c.wheel, 1e-4f);
        EXPECT_EQ(obj->get<eng::SpriteRenderer>()->color.a, c.alpha);
    }
}

TEST_F(TrackTest, ACopyAnimatesItselfAndLeavesTheOriginalAlone) {
    frame(0.25f);
    eng::GameObject& copy = engine.instantiate(*obj);
    // With the original stopped, a change in its values could only come from the copy writing to
    // the wrong object. The comparisons are exact because nothing should write there at all.
    anim->setEnabled(false);
    const float originalScale = obj->localScale().x;
    const int originalAlpha = obj->get<eng::SpriteRenderer>()->color.a;
    const float originalWheel = wheelY(*obj);
    frame(0.25f);
    EXPECT_EQ(obj->localScale().x, originalScale);
    EXPECT_EQ(obj->get<eng::SpriteRenderer>()->color.a, originalAlpha);
    EXPECT_EQ(wheelY(*obj), originalWheel);
    // The copy must go on from its original's time: at 0.5 s it has scale 2, alpha 155 and wheel
    // 2, against 1.5, 205 and 1. Had it restarted at 0, it would be at 0.25 s and equal the
    // original.
    EXPECT_NE(copy.localScale().x, originalScale);
    EXPECT_NE(copy.get<eng::SpriteRenderer>()->color.a, originalAlpha);
    EXPECT_NE(wheelY(copy), originalWheel);
}

// The first frame runs with no renderer, and the object has no "Wheel" child either, so tracks
// without a target must be passed over. The renderer added later must still be found: at 0.5 s
// alpha is 255 - 100 = 155.
TEST_F(TrackTest, AColourTrackReachesARendererAddedAfterItStarted) {
    eng::GameObject& bare = engine.create("Bare");
    auto& a = bare.add<eng::Animator>();
    a.controller = engine.resources().controller("RockCtl");
    a.awake();
    frame(0.25f);
    auto& sr = bare.add<eng::SpriteRenderer>();
    frame(0.25f);
    EXPECT_EQ(sr.color.a, 155);
}

// A clip that only sets its object's own transform takes a short way each frame; it must land on the same values,
// lap for lap, as a clip that also sets a colour and so goes the long way, and leave the state when told.
TEST_F(EngineTest, ATransformOnlyClipMatchesTheLongWayFrameForFrame) {
    // The keys are unevenly spaced, so the steps below land in long and short stretches alike.
    const std::vector<eng::AnimTrack> rock = {{eng::AnimProperty::PosX,
                                               "",
                                               {{0, 0}, {0.1f, 2}, {0.35f, -1}, {0.4f, 0}}},
                                              {eng::AnimProperty::ScaleY, "", {{0, 1}, {0.2f, 0.5f}, {0.4f, 1}}}};
    eng::AnimationClip plain{"Plain", 0.4f, true, {}, rock, {}};
    eng::AnimationClip coloured = plain;
    coloured.name = "Coloured";
    // This one extra track is the only difference that matters between the two clips; position and
    // scale come from the same keys.
    coloured.tracks.push_back({eng::AnimProperty::ColorG, "", {{0, 0}, {0.4f, 200}}});
    eng::AnimationClip still{"Still", 1, true, {}, {}, {}};
    for (auto& c : {plain, coloured, still}) engine.resources().addClip(c);
    auto animate = [&](const char* clip) -> eng::GameObject& {
        eng::AnimatorController ctl;
        ctl.name = std::string(clip) + "Ctl";
        ctl.states = {{"Go", clip}, {"Stop", "Still"}};
        ctl.transitions = {{"", "Stop", "Halt", 1}};
        engine.resources().addController(ctl);
        eng::GameObject& o = engine.create(clip);
        o.add<eng::SpriteRenderer>();
        auto& a = o.add<eng::Animator>();
        // The controller is fetched from the resources because the local ctl is gone once the
        // lambda returns.
        a.controller = engine.resources().controller(ctl.name);
        a.awake();
        return o;
    };
    eng::GameObject& quick = animate("Plain");
    eng::GameObject& slow = animate("Coloured");
    // One round of six steps is 1.53 s, so 120 frames cover 30.6 s, about 76 laps of 0.4 s. The
    // 0.9 step passes at least two lap ends in one frame.
    const float steps[] = {1 / 60.0f, 0.05f, 0.13f, 1 / 30.0f, 0.4f, 0.9f};  // within keys, across them, whole laps
    for (int i = 0; i < 120; ++i) {
        frame(steps[i % 6]);
        // Equality is exact, so both ways must do the same arithmetic; a change to one that rounds
        // differently fails here.
        ASSERT_EQ(quick.localPosition().x, slow.localPosition().x) << "frame " << i;
        ASSERT_EQ(quick.localScale().y, slow.localScale().y) << "frame " << i;
    }
    // Setting the parameter changes nothing by itself here; the next frame is given to take the
    // transition.
    quick.get<eng::Animator>()->setInteger("Halt", 1);
    frame();
    EXPECT_EQ(quick.get<eng::Animator>()->currentState(), "Stop");
}
