#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "engine/MemoryStore.h"
#include "progression/AchievementFire.h"
#include "scenes/AchievementPopUpKit.h"
#include "state/SharedVariables.h"

// Stands in for any class that fires achievements: it has the two fields they all have.
class TestFiring : public eng::Behaviour<TestFiring> {
public:
    static constexpr std::string_view kTypeName = "TestFiring";
    eng::ObjectRef AchievementPopUp;
    AchievementSlots AchievementObject;
};

// A headless engine with one scene's pop-up template and a firing object.
class ProgressionTest : public ::testing::Test {
protected:
    ProgressionTest() : engine(platform.services(store)) {
        resetSharedVariables();
        popUpTemplate = &kit::achievementPopUp(engine);
        firing = &engine.create("Firing").add<TestFiring>();
        firing->AchievementPopUp = popUpTemplate;
    }
    void frame(float dt = 1.0f / 60.0f) { platform.frame(engine, dt); }
    void seconds(float s, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < s; t += dt) frame(dt);
    }
    eng::GameObject* fire(std::string_view what) { return FireAchievement(*firing, what); }
    std::vector<eng::GameObject*> clones() { return engine.findAll("AchievementPopUp(Clone)"); }

    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine;
    eng::GameObject* popUpTemplate = nullptr;
    TestFiring* firing = nullptr;
};
