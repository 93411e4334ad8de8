// The engine's scene check: references that resolve to nothing, and names the resources lack.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/AudioSource.h"
#include "engine/SceneCheck.h"

namespace {

// Sits in many scenes; each wires what it shows.
class Screen : public eng::Behaviour<Screen> {
public:
    static constexpr std::string_view kTypeName = "Screen";
    eng::ObjectRef score, madeLater;
    // An empty score is reported once requireRefs names it, whereas Probe, which uses the visitor
    // directly, has its empty target reported without being asked.
    void describe(eng::FieldVisitor& visitor) override {
        eng::SceneWiring v(visitor);
        v.ref("score", score);
        v.optionalRef("madeLater", madeLater);
    }
};

class SceneCheck : public EngineTest {
protected:
    // Registers two scenes that differ in one thing: whether A's Probe has its target set.
    // Registering builds nothing; each test loads the scene it needs.
    SceneCheck() {
        engine.registerScene("Wired", [](eng::Engine& e) {
            eng::GameObject& a = e.create("A");
            eng::GameObject& b = e.create("B");
            a.add<Probe>().target = &b;
        });
        engine.registerScene("Unwired", [](eng::Engine& e) { e.create("A").add<Probe>(); });
    }
    std::vector<std::string> problems() { return eng::checkScene(engine); }
};

TEST_F(SceneCheck, AWiredSceneHasNothingToSay) {
    engine.loadSceneNow("Wired");
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(SceneCheck, AnEmptyReferenceIsNamedUnlessOptionalOrRequiredAnyway) {
    engine.loadSceneNow("Unwired");
    // A problem reads as object name, then behaviour type and field.
    EXPECT_EQ(problems(), std::vector<std::string>{"A: Probe.target is not wired"});
    engine.loadSceneNow("Wired");
    Screen& screen = engine.create("Screen").add<Screen>();
    EXPECT_EQ(problems(), std::vector<std::string>{});  // this scene shows no score
    screen.requireRefs({"score"});
    EXPECT_EQ(problems(), std::vector<std::string>{"Screen: Screen.score is not wired"});
    screen.score = &screen.gameObject();
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(SceneCheck, NamesTheResourcesLackOnceArtIsThere) {
    engine.loadSceneNow("Wired");
    engine.create("Picture").add<eng::SpriteRenderer>().sprite = "Missing";
    engine.create("Speaker").add<eng::AudioSource>().clip = "Quiet";
    EXPECT_EQ(problems(), std::vector<std::string>{});  // no art loaded: names are not checked
    // One sprite is enough to turn name checking on, for sounds as well as sprites, though no
    // sound was ever added.
    engine.resources().addSprite({"Present"});
    const auto found = problems();
    EXPECT_EQ(found, (std::vector<std::string>{"Picture: SpriteRenderer.sprite: no sprite \"Missing\"",
                                               "Speaker: AudioSource.clip: no sound \"Quiet\""}));
}

TEST_F(SceneCheck, AClipStateAndAnEventNobodyAnswersAreNamed) {
    engine.loadSceneNow("Wired");
    eng::AnimationClip clip;
    clip.name = "Wave";
    // The Probe on the same object offers "Hit", so that event has an answer and "Nobody" has
    // none.
    clip.events = {{0.1f, "Hit"}, {0.2f, "Nobody"}};
    engine.resources().addClip(clip);
    eng::AnimatorController ctl;
    ctl.name = "Waver";
    ctl.states = {{"Waving", "Wave"}, {"Lost", "NoSuchClip"}};
    engine.resources().addController(ctl);
    eng::GameObject& o = engine.create("Waver");
    // Pointing the Probe at its own object keeps an unwired target from adding a third problem.
    o.add<Probe>().target = &o;
    o.add<eng::Animator>().controller = engine.resources().controller("Waver");
    EXPECT_EQ(problems(), (std::vector<std::string>{"Waver: Animator clip Wave: nothing answers \"Nobody\"",
                                                    "Waver: Animator state Lost: no clip \"NoSuchClip\""}));
}

TEST_F(SceneCheck, TheWindowLogsEachProblemOnceAfterTheScenesFirstFrame) {
    engine.checkScenesAsTheyLoad(true);
    engine.loadSceneNow("Unwired");
    // Counts afresh in the platform's log at each call and matches whole lines, so the scene name
    // and prefix have to be right too.
    auto logged = [&] {
        return std::count(platform.recorder.logLines.begin(), platform.recorder.logLines.end(),
                          std::string("scene check: Unwired: A: Probe.target is not wired"));
    };
    // Loading alone logs nothing; the check waits for frames to run.
    EXPECT_EQ(logged(), 0);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(logged(), 1);
    engine.loadScene("Unwired");
    for (int i = 0; i < 3; ++i) frame();
    // Loading the same scene again finds the same problem, but the line is not repeated.
    EXPECT_EQ(logged(), 1);
}

}  // namespace
