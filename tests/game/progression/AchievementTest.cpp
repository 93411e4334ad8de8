/*
 * Checks the achievement table, the payment made when one is fired, and the pop-ups that announce
 * it. Firing looks up a row by key or operation name, marks it in the store, adds ten times its
 * value to the wallet and makes a clone of the template. On its first frame a clone takes the next
 * place from ContadorDeAchievements; PosicaoDosAchievements goes up as each one leaves, which lets
 * the next play. Pop-ups therefore need frames to pass before their place, height or end can be
 * checked.
 */
#include <set>
#include <string>

#include "ProgressionFixture.h"
#include "progression/AchievementTable.h"
#include "progression/ClassAchievementPOPUP.h"
#include "progression/POPUPAchievement.h"

namespace {

std::string text(const eng::Ref<eng::TextMesh>& t) { return t ? t->text : "<none>"; }

}  // namespace

// The sets drop duplicates, so a size of 42 means that every key, operation and title is unique.
// Comparing addresses shows that a lookup by either name lands on the row itself; a key equal to
// another row's operation would come out as the wrong row.
TEST(AchievementTable, HasFortyTwoDistinctRowsFoundByKeyOrOperation) {
    ASSERT_EQ(Achievements().size(), 42u);
    std::set<std::string_view> keys, ops, titles;
    for (const auto& a : Achievements()) {
        keys.insert(a.key);
        ops.insert(a.operation);
        titles.insert(a.title);
        EXPECT_EQ(FindAchievement(a.key), &a) << a.key;
        EXPECT_EQ(FindAchievement(a.operation), &a) << a.operation;
    }
    EXPECT_EQ(keys.size(), 42u);
    EXPECT_EQ(ops.size(), 42u);
    EXPECT_EQ(titles.size(), 42u);
    EXPECT_EQ(FindAchievement("no_such_thing"), nullptr);
}

// Key and operation may differ in capitals alone, as in baby_steps and Baby_Steps, or be the same,
// as in gravel. The value is a tenth of the coins paid: 300 here means 3000 in the wallet.
TEST(AchievementTable, RowsTheGameLeansOn) {
    struct Case {
        std::string_view key, title;
        Medal medal;
        int value;
        std::string_view op;
    };
    const Case cases[] = {
        {"baby_steps", "Baby Steps", Medal::Burro, 300, "Baby_Steps"},
        {"gravel", "Gravel", Medal::Bronze, 20, "gravel"},
        {"gotta_catch_em_all", "Gotta Catch'em All", Medal::Ouro, 100, "Gotta_Catch_em_all"},
        {"watch_sheep", "watch_sheep", Medal::Bronze, 20, "Watch_Sheep"},
        {"god_sheep", "God Sheep", Medal::Platina, 1000, "God_Sheep"},
    };
    for (const auto& c : cases) {
        const auto* a = FindAchievement(c.key);
        ASSERT_NE(a, nullptr) << c.key;
        EXPECT_EQ(a->title, c.title);
        EXPECT_EQ(a->medal, c.medal);
        EXPECT_EQ(a->value, c.value);
        EXPECT_EQ(a->operation, c.op);
    }
}

// Operations are called by string, so a misspelt one shows up only at run time. The calls go to
// the template itself, whose texts are overwritten each time, while the wallet and the counter
// build up from row to row.
TEST_F(ProgressionTest, EveryUnlockOperationIsCalledByNameOnTheTemplate) {
    auto* desk = popUpTemplate->get<POPUPAchievement>();
    auto* parts = popUpTemplate->get<ClassAchievementPOPUP>();
    int wallet = 0, shown = 0;
    for (const auto& a : Achievements()) {
        // A failed call ends the test, because the running totals below would be wrong for every
        // later row.
        ASSERT_TRUE(desk->callOperation(a.operation)) << a.operation;
        wallet += a.value * 10;
        ++shown;
        EXPECT_EQ(store.getInt(a.key), 1) << a.key;
        EXPECT_EQ(store.getInt("Carteira"), wallet) << a.key;
        EXPECT_EQ(store.getInt("Contador_Achievement_GodSheep"), shown);
        EXPECT_EQ(text(parts->TituloTexto), a.title);
        EXPECT_EQ(text(parts->TituloTexto1), a.title);
        EXPECT_EQ(text(parts->ValorMoeda), std::to_string(a.value * 10));
        EXPECT_EQ(text(parts->ValorMoeda1), std::to_string(a.value * 10));
        EXPECT_EQ(parts->LogoTitulo->sprite, desk->medalSprite(a.medal));
    }
}

TEST_F(ProgressionTest, BabyStepsPaysThreeThousandOnceAndItsPopUpShowsIt) {
    store.setInt("Carteira", 5);
    eng::GameObject* popUp = fire("baby_steps");
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->name(), "AchievementPopUp(Clone)");
    EXPECT_EQ(store.getInt("baby_steps"), 1);
    // The 5 coins held before stay: 5 + 300 * 10 = 3005.
    EXPECT_EQ(store.getInt("Carteira"), 3005);
    auto* parts = popUp->get<ClassAchievementPOPUP>();
    EXPECT_EQ(text(parts->ValorMoeda), "3000");
    EXPECT_EQ(text(parts->ValorMoeda1), "3000");
    EXPECT_EQ(text(parts->TituloTexto), "Baby Steps");
    EXPECT_EQ(parts->LogoTitulo->sprite, "MedalBurro");
    EXPECT_EQ(parts->LogoTitulo->gameObject().parent(), popUp);  // the copy's own parts, not the template's
    // The slot keeps the template, not the new copy, so later firings still have a clean original
    // to clone.
    EXPECT_EQ(firing->AchievementObject[0].get(), popUpTemplate);

    // Whoever asks again, and by either name, nothing more is paid or shown.
    EXPECT_EQ(fire("baby_steps"), nullptr);
    // Both names lead to the same stored key, so the second name cannot be used to collect the
    // reward again.
    EXPECT_EQ(fire("Baby_Steps"), nullptr);
    EXPECT_EQ(store.getInt("Carteira"), 3005);
    EXPECT_EQ(store.getInt("Contador_Achievement_GodSheep"), 1);
    EXPECT_EQ(clones().size(), 1u);
}

TEST_F(ProgressionTest, NothingFiresWithoutATemplateOrForAnUnknownName) {
    EXPECT_EQ(fire("not_an_achievement"), nullptr);
    // "flash" is a real achievement, so the missing template is the only thing that stops it.
    // Nothing is marked or paid, and it can still be earned later.
    firing->AchievementPopUp.reset();
    EXPECT_EQ(fire("flash"), nullptr);
    EXPECT_EQ(store.getInt("flash"), 0);
    EXPECT_EQ(store.getInt("Carteira"), 0);
}

// Two fired in one frame each show their own title and play one after the other.
TEST_F(ProgressionTest, PopUpsOfOneFrameQueueAndPlayInTurn) {
    eng::GameObject* first = fire("beat_zero");
    eng::GameObject* second = fire("roadkill");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(text(first->get<ClassAchievementPOPUP>()->TituloTexto), "Beat Zero");
    EXPECT_EQ(text(second->get<ClassAchievementPOPUP>()->TituloTexto), "Roadkill");
    // Ids are kept because the objects are destroyed further down. Their pointers would then
    // dangle, whereas resolve() gives null for an id that is gone.
    const eng::ObjectId firstId = first->id(), secondId = second->id();

    frame();  // both start: landscape start height 7
    auto* a = first->get<POPUPAchievement>();
    auto* b = second->get<POPUPAchievement>();
    EXPECT_EQ(a->LugarNaPilha, 0);
    EXPECT_EQ(b->LugarNaPilha, 1);
    EXPECT_EQ(shared().DontDestroyVariables.ContadorDeAchievements, 2);
    EXPECT_FLOAT_EQ(b->YDoPopUpAchievement, 4.0f);
    EXPECT_NEAR(first->position().z, -29.2f, 1e-4);

    // Slide in (3 units at 4 per second), then the 1.5 s hold at y = 4.
    seconds(0.8f);
    EXPECT_FALSE(a->MoveAchievmentDown);
    EXPECT_NEAR(first->position().y, 4.0f, 1e-4);
    EXPECT_NEAR(second->position().y, 7.0f, 1e-4);  // waits at its start
    // About 1.8 seconds in, the first is still inside its hold, which runs from 0.75 to 2.25. Its
    // target height is already back at 7, ready for the slide out.
    seconds(1.0f);
    EXPECT_NEAR(first->position().y, 4.0f, 1e-4);
    EXPECT_FLOAT_EQ(a->YDoPopUpAchievement, 7.0f);

    // Slide out; the first is gone and the second takes its turn.
    seconds(1.4f);
    // At 3.2 seconds the first has finished: 0.75 in, 1.5 held and 0.75 out make 3.0. The second
    // has had about 0.2 seconds of its own slide, enough to be below 7.
    EXPECT_EQ(engine.resolve(firstId), nullptr);
    EXPECT_EQ(shared().DontDestroyVariables.PosicaoDosAchievements, 1);
    ASSERT_NE(engine.resolve(secondId), nullptr);
    EXPECT_LT(second->position().y, 7.0f);
    seconds(3.2f);
    EXPECT_EQ(engine.resolve(secondId), nullptr);
    EXPECT_EQ(shared().DontDestroyVariables.PosicaoDosAchievements, 2);
}

TEST_F(ProgressionTest, PortraitStartsHigher) {
    platform.screen.turnDevice(eng::Orientation::Portrait);
    eng::GameObject* p = fire("flash");
    frame();
    // The first frame already moves it: from 10 down by 4 units a second for one sixtieth, to
    // about 9.93.
    EXPECT_NEAR(p->position().y, 10.0f - 4.0f / 60.0f, 1e-4);
    EXPECT_EQ(p->get<POPUPAchievement>()->OrientacaoEcran, "portrait");
}

// Turning between landscape and portrait moves the pop-up by 6, up or down. Going from one
// landscape to the other, or to upside-down portrait, leaves it alone.
TEST_F(ProgressionTest, TurningWhileHeldFollowsTheScreen) {
    struct Case {
        eng::Orientation from, to;
        float shift;
    };
    const Case cases[] = {
        {eng::Orientation::LandscapeLeft, eng::Orientation::Portrait, 6},
        {eng::Orientation::LandscapeLeft, eng::Orientation::LandscapeRight, 0},
        {eng::Orientation::Portrait, eng::Orientation::LandscapeRight, -6},
        {eng::Orientation::LandscapeLeft, eng::Orientation::PortraitUpsideDown, 0},
    };
    for (const auto& c : cases) {
        platform.screen.setAllowed({true, true, true, true});
        platform.screen.turnDevice(c.from);
        // The case's index picks a different achievement each time, since one that is already
        // earned would return null.
        eng::GameObject* p = FireAchievement(engine, firing->AchievementPopUp, firing->AchievementObject,
                                             Achievements()[&c - cases].key);
        ASSERT_NE(p, nullptr);
        seconds(1.0f);  // holding
        auto* pop = p->get<POPUPAchievement>();
        ASSERT_FALSE(pop->MoveAchievmentDown);
        const float y = p->position().y, target = pop->YDoPopUpAchievement;
        platform.screen.turnDevice(c.to);
        frame();
        EXPECT_NEAR(p->position().y, y + c.shift, 1e-4) << (&c - cases);
        // Position and target must shift by the same amount, otherwise the slide out would be
        // longer or shorter than planned.
        EXPECT_NEAR(pop->YDoPopUpAchievement, target + c.shift, 1e-4);
        // With the second already spent this reaches the full 3.0 a pop-up lasts, so the next case
        // starts with an empty queue.
        seconds(2.0f);  // let it finish before the next case
        EXPECT_TRUE(clones().empty());
    }
}

// The slot array has 20 places; later pop-ups of the same scene still pay, queue and play.
TEST_F(ProgressionTest, MoreThanTwentyPopUpsInOneScene) {
    const int n = 25;
    // One frame after each firing lets the pop-up take its place before the next one is made. The
    // 25 frames last about 0.4 seconds, so the first is still sliding in and all 25 exist at once.
    for (int i = 0; i < n; ++i) {
        ASSERT_NE(fire(Achievements()[static_cast<size_t>(i)].key), nullptr) << i;
        frame();
    }
    EXPECT_EQ(clones().size(), static_cast<size_t>(n));
    EXPECT_EQ(shared().DontDestroyVariables.ContadorDeAchievements, n);
    // All 20 slots still hold the template after 25 firings.
    for (const auto& slot : firing->AchievementObject) EXPECT_EQ(slot.get(), popUpTemplate);
    int paid = 0;
    for (int i = 0; i < n; ++i) paid += Achievements()[static_cast<size_t>(i)].value * 10;
    EXPECT_EQ(store.getInt("Carteira"), paid);

    std::vector<int> places;
    for (auto* c : clones()) places.push_back(c->get<POPUPAchievement>()->LugarNaPilha);
    for (int i = 0; i < n; ++i) EXPECT_EQ(places[static_cast<size_t>(i)], i);

    // Each pop-up needs 3.0 seconds of its own; the extra 0.1 covers rounding to whole frames. The
    // longer step of a thirtieth halves the number of frames for these 77.5 seconds.
    seconds(3.1f * n, 1.0f / 30.0f);
    EXPECT_TRUE(clones().empty());
    EXPECT_EQ(shared().DontDestroyVariables.PosicaoDosAchievements, n);
}
