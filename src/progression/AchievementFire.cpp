#include "progression/AchievementFire.h"

#include "engine/Engine.h"
#include "progression/AchievementTable.h"
#include "progression/POPUPAchievement.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

eng::GameObject* FireAchievement(eng::Engine& engine, eng::ObjectRef& AchievementPopUp,
                                 AchievementSlots& AchievementObject, std::string_view keyOrOperation) {
    const AchievementEntry* a = FindAchievement(keyOrOperation);
    if (!a || AchievementUnlocked(engine, a->key)) return nullptr;  // pays once, whoever asks again
    eng::GameObject* popUp = AchievementPopUp.get();
    auto* desk = popUp ? popUp->get<POPUPAchievement>() : nullptr;
    if (!desk) return nullptr;

    // The slot is the one of this scene's next pop-up; past the last slot the template is copied directly
    // rather than writing beyond the array.
    const int slot = shared().DontDestroyVariables.ContadorDeAchievements;
    if (slot >= 0 && slot < kAchievementSlots) {
        AchievementObject[static_cast<size_t>(slot)] = popUp;
        popUp = AchievementObject[static_cast<size_t>(slot)].get();
    }
    desk->Unlock(*a);
    return &engine.instantiate(*popUp, {0, 0, 0}, 0);
}

bool AchievementUnlocked(eng::Engine& engine, std::string_view key) {
    return keys::Achievement(key).get(engine.store()) == 1;
}
