// Finding objects by name: the answer follows every change that can alter it, however often the same name is
// asked for (find keeps its recent answers).
#include <functional>

#include "EngineFixture.h"

namespace {
class FindTest : public EngineTest {
protected:
    // Asks once so the answer is remembered, changes the world, and returns what a second ask finds.
    eng::GameObject* askChangeAsk(std::string_view name, const std::function<void()>& change) {
        engine.find(name);
        change();
        return engine.find(name);
    }
};
}  // namespace

TEST_F(FindTest, TheAnswerFollowsEachChangeThatCanAlterIt) {
    eng::GameObject& first = engine.create("Camera");
    EXPECT_EQ(engine.find("Camera"), &first);

    // None yet, then one is made.
    EXPECT_EQ(engine.find("Player"), nullptr);
    eng::GameObject& player = engine.create("Player");
    EXPECT_EQ(engine.find("Player"), &player);

    // Switched off, the next of that name answers; switched back on, the first made answers again.
    eng::GameObject& second = engine.create("Camera");
    EXPECT_EQ(askChangeAsk("Camera", [&] { first.setActive(false); }), &second);
    EXPECT_EQ(askChangeAsk("Camera", [&] { first.setActive(true); }), &first);

    // A parent switched off hides its children.
    eng::GameObject& rig = engine.create("Rig");
    eng::GameObject& lens = engine.create("Lens", &rig);
    EXPECT_EQ(askChangeAsk("Lens", [&] { rig.setActive(false); }), nullptr);
    EXPECT_EQ(askChangeAsk("Lens", [&] { rig.setActive(true); }), &lens);

    // Renamed away and to.
    EXPECT_EQ(askChangeAsk("Player", [&] { player.setName("Ghost"); }), nullptr);
    EXPECT_EQ(engine.find("Ghost"), &player);
    EXPECT_EQ(askChangeAsk("Player", [&] { second.setName("Player"); }), &second);

    // Destroyed: gone from the answer at once, before the frame ends, and after.
    EXPECT_EQ(askChangeAsk("Player", [&] { engine.destroy(second); }), nullptr);
    frame();
    EXPECT_EQ(engine.find("Player"), nullptr);
    EXPECT_EQ(engine.find("Camera"), &first);
}

TEST_F(FindTest, ManyNamesAskedInTurnEachGetTheirOwnObject) {
    std::vector<eng::GameObject*> made;
    for (int i = 0; i < 40; ++i) made.push_back(&engine.create("Lane" + std::to_string(i)));
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 40; ++i) EXPECT_EQ(engine.find("Lane" + std::to_string(i)), made[i]);
    // A name too long to be remembered is still found.
    const std::string longName(80, 'x');
    eng::GameObject& lengthy = engine.create(longName);
    EXPECT_EQ(engine.find(longName), &lengthy);
    EXPECT_EQ(askChangeAsk(longName, [&] { lengthy.setActive(false); }), nullptr);
}

TEST_F(FindTest, ACopyOfATemplateIsFoundByItsCopyName) {
    eng::GameObject& tpl = engine.createTemplate("Car");
    EXPECT_EQ(engine.find("Car"), nullptr) << "templates are never active";
    EXPECT_EQ(engine.find("Car(Clone)"), nullptr);
    eng::GameObject& copy = engine.instantiate(tpl);
    EXPECT_EQ(engine.find("Car(Clone)"), &copy);
    EXPECT_EQ(engine.find("Car"), nullptr);
}
