/*
 * Plays the character selection in a headless session, where short scripts load the scene, tap and
 * drag, and the tests then read clips, colours, sizes and positions from the items. Ownership, the
 * last character and the sound setting go into the store before the scene loads, because the items
 * are dressed from them. A tap at x 3 brings the next item to the centre, and the second that
 * follows lets the strip settle. The friend list is tested in a small scene of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/CharMenuScale.h"
#include "characters/FriendsSwipe.h"
#include "engine/Animation.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "scenes/SceneKit.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "state/Layers.h"
#include "state/SharedVariables.h"
#include "support/RunScript.h"

namespace {

class CarouselTest : public ::testing::Test {
protected:
    void run(const std::string& script) { runScript(s, script, "carousel"); }
    // The result is used unchecked, so the name must belong to an object in the loaded scene.
    eng::GameObject& item(const std::string& name) { return *s.engine().findAny(name); }
    eng::Animator& anim(const std::string& name) { return *item(name).get<eng::Animator>(); }
    CharMenuScale& menu(const std::string& name) { return *item(name).get<CharMenuScale>(); }
    void CheckWings(bool owned);

    sim::Session s;
};

}  // namespace

TEST_F(CarouselTest, EachItemWearsItsCharactersClipsAndName) {
    run("scene CharSelection\nframes 1");
    struct Case {
        std::string name, menuName, up, roadkill;
    };
    // The names don't follow from each other: "Red Hood Girl" is shown as "Red Hood" and wears the
    // RedWood clips, and "GoldSheep" is shown on two lines and wears the GoldenSheep clips.
    const Case cases[] = {
        {"Pink Sheep", "Pink\nSheep", "PinkSheepUp", "PinkSheepRoadkill"},
        {"Red Hood Girl", "Red Hood", "RedWoodUp", "RedWoodRoadkill"},
        {"Random", "Random", "RandomSheepUp", "RandomSheepRoadkill"},
        {"GoldSheep", "Gold\nSheep", "GoldenSheepUp", "GoldenSheepRoadkill"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu(c.name).Nome, c.menuName);
        EXPECT_EQ(menu(c.name).Personagem, c.name);
        EXPECT_EQ(anim(c.name).clipFor("SheepUp"), c.up) << c.name;
        EXPECT_EQ(anim(c.name).clipFor("roadkill"), c.roadkill) << c.name;
        // Only one frame has run, so the item's own clip must replace the controller's without
        // waiting for a change of state.
        EXPECT_EQ(anim(c.name).currentClip(), anim(c.name).clipFor("SheepRight")) << "shown at once";
    }
    EXPECT_EQ(menu("Normal Sheep").Nome, "Sheep");
    EXPECT_TRUE(anim("Normal Sheep").overrides().empty()) << "the plain sheep keeps the controller's clips";
    EXPECT_EQ(anim("Butterfly").getInteger("Animation"), 1);
    EXPECT_EQ(anim("Fairy").getInteger("Animation"), 2);
}

TEST_F(CarouselTest, AnItemNamedForNoCharacterKeepsItsLooks) {
    run("scene CharSelection\nframes 1");
    eng::GameObject& stranger = s.engine().create("Nobody");
    auto& a = stranger.add<eng::Animator>();
    // The controller is in place before CharMenuScale is added, so the script meets a complete
    // animator.
    a.controller = anim("Wolf").controller;
    auto& m = stranger.add<CharMenuScale>();
    EXPECT_EQ(m.Nome, "");
    EXPECT_TRUE(a.overrides().empty());
}

// The wings follow the item's look, and flap only while it is owned and at the centre.
void CarouselTest::CheckWings(bool owned) {
    s.store().setInt("Butterfly", owned ? 1 : 0);
    // Storing Butterfly as the last character makes the carousel open with it at the centre, so no
    // swipe is needed first.
    run("store string LastGameCharacter Butterfly\nscene CharSelection\nframes 1");
    eng::GameObject& b = item("Butterfly");
    // A locked item is darkened to 50 but stays opaque at the centre. Away from it only the alpha
    // drops, to 175, and the shade still tells owned from locked.
    const eng::Color centre = owned ? eng::Color{255, 255, 255, 255} : eng::Color{50, 50, 50, 255};
    EXPECT_EQ(b.get<eng::SpriteRenderer>()->color, centre);
    EXPECT_EQ(b.get<eng::Animator>()->enabled(), owned);
    if (owned) {
        EXPECT_EQ(b.get<eng::Animator>()->currentState(), "Up");
    }
    ASSERT_EQ(b.children().size(), 2u);
    for (eng::GameObject* wing : b.children()) {
        EXPECT_EQ(wing->get<eng::SpriteRenderer>()->color, centre);
        EXPECT_EQ(wing->get<eng::Animator>()->enabled(), owned);
    }
    // Moves the butterfly off the centre. From here on its wings must stand still even when it is
    // owned.
    run("tap 3 0\nseconds 1");
    const eng::Color small = owned ? eng::Color{255, 255, 255, 175} : eng::Color{50, 50, 50, 175};
    for (eng::GameObject* wing : b.children()) {
        EXPECT_EQ(wing->get<eng::SpriteRenderer>()->color, small);
        EXPECT_FALSE(wing->get<eng::Animator>()->enabled());
    }
    EXPECT_FALSE(b.get<eng::Animator>()->enabled());
}

TEST_F(CarouselTest, AnOwnedButterflyFlapsAtTheCentre) { CheckWings(true); }

TEST_F(CarouselTest, ALockedButterflyIsADarkStillSilhouette) { CheckWings(false); }

TEST_F(CarouselTest, TheThreeLargeFiguresOnlyDoubleAndEveryItemReturnsToItsSize) {
    s.store().setInt("Dinosaur", 1);
    run("store string LastGameCharacter Dinosaur\nscene CharSelection\nframes 1");
    // Twice the resting 0.9, and at z -1 instead of 0 while it is at the centre. Both must return
    // to their resting values once the next item takes over.
    EXPECT_FLOAT_EQ(item("Dinosaur").localScale().x, 1.8f);
    EXPECT_FLOAT_EQ(item("Dinosaur").localPosition().z, -1);
    run("tap 3 0\nseconds 1");
    EXPECT_FLOAT_EQ(item("Dinosaur").localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(item("Dinosaur").localPosition().z, 0);
    EXPECT_FLOAT_EQ(item("Clip").localScale().x, 1.8f);
    EXPECT_EQ(shared().CharMenuScale.SelectedPersonagem, "Clip");
}

// With the strip at an odd x two items stand at -1 and 1; the one at 1 is the centre and stays grown.
TEST_F(CarouselTest, AnItemExactlyAtTheCentresEdgeSettles) {
    // The clear comes before the move, so the single click counted below belongs to this move and
    // not to the loading of the scene.
    run("scene CharSelection\nframes 1\nclear\nmove Personagens -23 0.4 -1\nframes 10");
    EXPECT_TRUE(menu("Wolf").ImScaledUp);
    EXPECT_FALSE(menu("Hello Sheepy").ImScaledUp);
    EXPECT_EQ(shared().CharMenuScale.SelectedPersonagem, "Wolf");
    run("expect played Click 1");  // "Random" left the centre; nothing else moved
}

TEST_F(CarouselTest, SoundOffLeavesTheCentreSilently) {
    // The tap still moves the strip as usual; only the click must be missing.
    run("store int SoundOn 0\nscene CharSelection\nframes 1\nclear\ntap 3 0\nseconds 1\nexpect played Click 0");
}

namespace {

// A friend list over a drag area, with the scroll limit a test can raise.
void buildFriends(eng::Engine& e) {
    // The drag needs a camera and a collider on the tap layer to land on. The box is wide enough
    // to hold every finger position used below.
    kit::cameras(e);
    eng::GameObject& area = e.create("DragArea");
    area.setLayer(kTapLayer);
    area.add<eng::BoxCollider>(eng::Vec2{40, 20});
    e.create("Friends").add<FriendsSwipe>();
}

}  // namespace

TEST_F(CarouselTest, TheFriendListStaysPutWithItsLimitAtZero) {
    // The scene must be registered before a script can load it by name.
    s.engine().registerScene("Friends", buildFriends);
    run("scene Friends\nframes 1\ndown 0 0\ndrag 0 2\nup\nseconds 1\nexpect pos Friends 0 0 0");
    EXPECT_FLOAT_EQ(s.engine().find("Friends")->get<FriendsSwipe>()->SwipeLimit, 0);
}

TEST_F(CarouselTest, TheFriendListScrollsByTheDragRulesUpToItsLimit) {
    s.engine().registerScene("Friends", buildFriends);
    run("scene Friends\nframes 1");
    auto& list = *s.engine().find("Friends")->get<FriendsSwipe>();
    // The limit starts at zero, which pins the list, so it is raised once the scene has loaded.
    list.SwipeLimit = 3;
    // A drag of 0.15 is too short to move the list, while dragging on to 1 brings it to 0.6.
    // Letting go clears the press and the start position, and the list glides on by itself until
    // it stops exactly at the limit of 3.
    run(R"sim(
down 0 0
drag 0 0.15
expect pos Friends 0 0 0
drag 0 1
expect pos Friends 0 0.6 0 0.0001
expect field Friends FriendsSwipe.DistanciaYFim 1
up
expect field Friends FriendsSwipe.Press false
expect field Friends FriendsSwipe.DistanciaYInicio 0
seconds 2
expect pos Friends 0 3 0
)sim");
    // Paused, nothing moves at all.
    run("down 0 0\nset HUDManager.InPause true\ndrag 0 -2\nup\nseconds 1\nexpect pos Friends 0 3 0");
}
