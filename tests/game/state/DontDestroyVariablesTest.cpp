/*
 * Checks that a second DontDestroyVariables, created in a scene other than the splash, leaves the
 * shared values and the screen rotation alone and disappears with its scene.
 */
#include <gtest/gtest.h>

#include "scenes/Scenes.h"
#include "sim/Session.h"
#include "state/DontDestroyVariables.h"
#include "state/SharedVariables.h"

TEST(DontDestroyVariables, AnInstanceOutsideTheSplashChangesNothing) {
    sim::Session s;
    s.engine().registerScene("Elsewhere",
                             [](eng::Engine& e) { e.create("DontDestroyVariables").add<DontDestroyVariables>(); });
    // Has to be saved before launchGame, so that the launch finds it and holds the screen in
    // portrait.
    s.store().setInt("BlockedAtPortrait", 1);
    launchGame(s.engine());
    s.frame();
    ASSERT_EQ(s.engine().screen().orientation(), eng::Orientation::Portrait);

    // Values a reset would change, so any action by the second instance shows.
    shared().DontDestroyVariables.MortesAdMob = 4;
    shared().DontDestroyVariables.ComeBackAchievement = true;
    s.store().setInt("BlockedAtPortrait", 0);  // a second instance that acted would now free the rotation
    s.engine().loadScene("Elsewhere");
    s.frame();
    EXPECT_EQ(shared().DontDestroyVariables.MortesAdMob, 4);
    EXPECT_TRUE(shared().DontDestroyVariables.ComeBackAchievement);
    EXPECT_EQ(s.engine().screen().allowed(), (eng::AllowedRotations{true, false, false, false}));
    // The one from the launch, which outlives scene changes, and the one that Elsewhere created.
    EXPECT_EQ(s.engine().findAll("DontDestroyVariables").size(), 2u);

    s.engine().loadScene("Options");
    s.frame();
    EXPECT_EQ(s.engine().findAll("DontDestroyVariables").size(), 1u) << "the inert one dies with its scene";
}
