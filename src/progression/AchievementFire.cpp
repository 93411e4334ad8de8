#include "progression/AchievementFire.h"

#include "engine/Engine.h"

eng::GameObject* FireAchievement(eng::Engine&, eng::ObjectRef&, AchievementSlots&, std::string_view) {
    return nullptr;
}

bool AchievementUnlocked(eng::Engine& engine, std::string_view key) {
    return engine.store().getInt(key, 0) == 1;
}
