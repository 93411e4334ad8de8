/*
 * Drives the engine through scene loads, object creation, switching, destruction, copying and
 * delayed calls, and checks when each step happens. Probes write entries such as "A.awake" to a
 * shared journal, so the order of events can be compared as a list of strings. Entries pile up
 * from the moment a probe is made, so tests clear the journal before the frames they judge. Tests
 * about lookup and listing ask the engine directly instead.
 */
#include <algorithm>

#include "EngineFixture.h"

namespace {
// The component keeps a pointer to the journal, so the journal must outlive the object. The engine
// is a parameter so that scene builders can use this as well as test bodies.
Probe& probe(eng::Engine& e, std::vector<std::string>& j, const std::string& name, eng::GameObject* parent = nullptr) {
    return e.create(name, parent).add<Probe>(&j, name);
}

// Gives the index of the first match, or j.size() when the entry is absent. A missing entry
// therefore counts as later than every present one, and at(x) < at(y) fails when x was never
// written.
size_t at(const std::vector<std::string>& j, const std::string& entry) {
    return static_cast<size_t>(std::find(j.begin(), j.end(), entry) - j.begin());
}
}  // namespace

TEST_F(EngineTest, SceneBuildWakesEveryObjectOnlyAfterTheWholeSceneExists) {
    std::vector<std::string> seen;
    engine.registerScene("S", [&](eng::Engine& e) {
        auto& a = probe(e, journal, "A");
        a.onStart = [&](Probe&) {};
        probe(e, journal, "B");
        // Awake of A runs after B exists, so it could find B by name.
        EXPECT_EQ(e.find("B"), nullptr) << "nothing is active while the scene is still being built";
    });
    // Waking happens inside this call: the journal is compared next without a frame having run.
    engine.loadSceneNow("S");
    // Each object gets its awake and enable back to back, in creation order; it is not all awakes
    // followed by all enables.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable", "B.awake", "B.enable"}));
    EXPECT_NE(engine.find("B"), nullptr);
    journal.clear();
    frame();
    // Starts are held back until the first frame, where every pending start runs before any
    // update.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start", "B.start", "A.update", "B.update"}));
}

// An object made in the middle of the update phase wakes inside its create call, but is not
// slipped into the running phase.
TEST_F(EngineTest, ObjectMadeDuringUpdateStartsAndUpdatesNextFrame) {
    auto& maker = probe(engine, journal, "Maker");
    bool made = false;
    maker.onUpdate = [&](Probe&) {
        // The hook runs on every update, so without the flag the second frame would make another
        // "Late".
        if (!made) {
            made = true;
            probe(engine, journal, "Late");
        }
    };
    // Drops Maker.awake and Maker.enable, which were written at creation.
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Maker.start", "Maker.update", "Late.awake", "Late.enable"}));
    journal.clear();
    frame();
    // Late.start comes before Maker.update although Maker is older: the start phase finishes for
    // all objects before updates begin.
    EXPECT_EQ(journal, (std::vector<std::string>{"Late.start", "Maker.update", "Late.update"}));
}

// The start phase has to pick up objects added while it is running, unlike the update phase in the
// test above.
TEST_F(EngineTest, ObjectMadeDuringStartStartsInTheSamePhase) {
    auto& first = probe(engine, journal, "First");
    first.onStart = [&](Probe&) { probe(engine, journal, "Second"); };
    frame();
    // If Second never started, at() would return the journal's size and this would fail, so it
    // also proves the start took place.
    EXPECT_LT(at(journal, "Second.start"), at(journal, "First.update"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Second.update"), 1) << "it was made before phase 3 began";
}

// Two separate switches stop a behaviour: its own enabled flag and the active state of its object.
TEST_F(EngineTest, InactiveObjectsAndDisabledBehavioursTakeNoSteps) {
    auto& p = probe(engine, journal, "P");
    frame();
    journal.clear();
    p.setEnabled(false);
    frame();
    // The single entry shows both that disabling is reported once and that no update ran in the
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.disable"}));
    journal.clear();
    p.setEnabled(true);
    // The behaviour itself stays enabled here; losing its active object is enough to give it a
    // disable step.
    p.gameObject().setActive(false);
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"P.enable", "P.disable"}));
}

TEST_F(EngineTest, AwakeWaitsUntilAnObjectFirstBecomesActive) {
    eng::GameObject& parent = engine.create("Parent");
    // Switched off before the child exists, so the child is not active in the hierarchy at any
    // time before the parent is switched on.
    parent.setActive(false);
    probe(engine, journal, "Child", &parent);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    // No frame is run in between: awake and enable happen within setActive.
    EXPECT_EQ(journal, (std::vector<std::string>{"Child.awake", "Child.enable"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto& victim = probe(engine, journal, "Victim");
    // Taken while the object lives, because victim must not be touched after the frame; the
    // reference can still be asked and then turns false.
    eng::ObjectRef handle(&victim.gameObject());
    auto& killer = probe(engine, journal, "Killer");
    killer.onUpdate = [&](Probe&) {
        if (auto* v = engine.find("Victim")) engine.destroy(*v);
        // Still there for the rest of the frame.
        EXPECT_NE(engine.resolve(handle.id()), nullptr);
    };
    frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.find("Victim"), nullptr);
    // An object that is destroyed still gets its disable step on the way out.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Victim.disable"), journal.end());
}

TEST_F(EngineTest, DestroyingAParentTakesItsChildren) {
    eng::GameObject& parent = engine.create("Parent");
    probe(engine, journal, "Child", &parent);
    engine.destroy(parent);
    frame();
    // Uses findAny because find skips inactive objects, so a child left behind but switched off
    // would go unnoticed.
    EXPECT_EQ(engine.findAny("Child"), nullptr);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineTest, SceneLoadKeepsLaunchWideObjectsAndRebuildsTheRest) {
    engine.registerScene("One", [&](eng::Engine& e) {
        probe(e, journal, "Kept");
        probe(e, journal, "Local");
    });
    engine.registerScene("Two", [&](eng::Engine& e) { probe(e, journal, "Fresh"); });
    engine.loadSceneNow("One");
    // Done after the load, since find returns null while a scene is still being built.
    engine.keepAcrossLoads(*engine.find("Kept"));
    frame();
    // Leaves only the change of scene in the journal, so the checks below cannot match entries
    // from scene One's start.
    journal.clear();
    engine.loadScene("Two");
    EXPECT_EQ(engine.activeScene(), "One") << "a load waits for the end of the frame";
    frame();
    EXPECT_EQ(engine.activeScene(), "Two");
    EXPECT_NE(engine.find("Kept"), nullptr);
    EXPECT_EQ(engine.find("Local"), nullptr);
    EXPECT_NE(engine.find("Fresh"), nullptr);
    // The old scene's disable steps run before the new scene wakes.
    EXPECT_LT(at(journal, "Local.disable"), at(journal, "Fresh.awake"));
    // A kept object is not switched off and on again during the load; it passes through untouched.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Kept.disable"), 0);
}

// A reference to something inside the copied tree must move to the copy, while one to something
// outside must stay. p.target covers the first case and q.target the second.
TEST_F(EngineTest, InstantiateNamesTheCopyAndPointsInnerReferencesAtTheCopy) {
    eng::GameObject& outside = engine.create("Outside");
    eng::GameObject& tpl = engine.createTemplate("Popup");
    eng::GameObject& part = engine.create("Part", &tpl);
    part.setLocalPosition({1, 0, 0});
    auto& p = tpl.add<Probe>();
    p.target = &part;
    auto& q = part.add<Probe>();
    q.target = &outside;
    EXPECT_EQ(engine.find("Popup"), nullptr) << "templates are never found as live objects";

    // The given position goes to the copy's root. Part keeps its local offset of 1 in x, so its
    // world position is 5 + 1 = 6, 2, 0.
    eng::GameObject& copy = engine.instantiate(tpl, {5, 2, 0});
    EXPECT_EQ(copy.name(), "Popup(Clone)");
    eng::GameObject* copiedPart = copy.findChild("Part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_EQ(copy.get<Probe>()->target.get(), copiedPart);
    EXPECT_EQ(copiedPart->get<Probe>()->target.get(), &outside);
    EXPECT_EQ(copiedPart->position(), (eng::Vec3{6, 2, 0}));
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(p.target.get(), &part) << "the template keeps its own references";
}

TEST_F(EngineTest, DelayedCallsRunByNameWhenDue) {
    auto& p = probe(engine, journal, "P");
    // With frames of 0.02 the clock reaches 0.02, 0.04 and 0.06, so the call becomes due only in
    // the third frame.
    engine.invoke(p, "Hit", 0.05f);
    frame(0.02f);
    frame(0.02f);
    EXPECT_EQ(p.hits, 0);
    frame(0.02f);
    EXPECT_EQ(p.hits, 1);
    engine.invoke(p, "Hit", 0.01f);
    engine.cancelInvoke(p, "Hit");
    frame(0.02f);
    // Still 1 for two reasons: the cancelled call did not run, and the earlier one does not
    // repeat.
    EXPECT_EQ(p.hits, 1);
}

TEST_F(EngineTest, FindPrefersTheFirstActiveObject) {
    eng::GameObject& a = engine.create("Twin");
    eng::GameObject& b = engine.create("Twin");
    a.setActive(false);
    EXPECT_EQ(engine.find("Twin"), &b);
    // An active object wins even here, although the inactive a was made first. Only when no twin
    // is active does findAny fall back to an inactive one, the earliest made.
    EXPECT_EQ(engine.findAny("Twin"), &b);
    b.setActive(false);
    EXPECT_EQ(engine.find("Twin"), nullptr);
    EXPECT_EQ(engine.findAny("Twin"), &a);
}

// The list of objects follows every make and destroy, in creation order, also when a later object takes a
// destroyed one's slot; asked again with nothing changed it is the same.
TEST_F(EngineTest, ObjectsAreListedInCreationOrderThroughMakesAndDestroys) {
    // Copies the names out at once, so a result stays valid when objects are destroyed later.
    auto names = [&] {
        std::vector<eng::GameObject*> all;
        engine.objects(all);
        std::vector<std::string> out;
        for (auto* o : all) out.push_back(o->name());
        return out;
    };
    using V = std::vector<std::string>;
    eng::GameObject& a = engine.create("A");
    engine.create("B");
    EXPECT_EQ(names(), (V{"A", "B"}));
    EXPECT_EQ(names(), (V{"A", "B"})) << "asked again";
    engine.destroy(a);
    EXPECT_EQ(names(), (V{"B"})) << "gone from the list as soon as it is asked for";
    // The destroyed object leaves the list at once but is only removed at the end of a frame; this
    // step lets its slot be reused by the next create.
    engine.step(1.0f / 60);
    engine.create("C");  // takes A's slot, comes after B
    EXPECT_EQ(names(), (V{"B", "C"}));
    eng::GameObject& parent = engine.create("D");
    engine.create("E", &parent);
    engine.destroy(parent);
    EXPECT_EQ(names(), (V{"B", "C"})) << "a destroyed parent takes its children";
    engine.step(1.0f / 60);
    EXPECT_EQ(names(), (V{"B", "C"}));
    // The overload without an argument must agree with the one that fills a vector.
    EXPECT_EQ(engine.objects().size(), 2u);
}
