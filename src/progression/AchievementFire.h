#pragma once
#include <array>
#include <string_view>

#include "engine/Ref.h"

namespace eng {
class Engine;
class GameObject;
}

// Every class that fires achievements holds a pop-up template and this many object slots for it.
inline constexpr int kAchievementSlots = 20;
using AchievementSlots = std::array<eng::ObjectRef, kAchievementSlots>;

// Fires one achievement: puts the template in the slot of this scene's next pop-up, calls the achievement's
// unlock operation on the template's POPUPAchievement (which pays and sets the key) and instantiates the
// template at the origin. `keyOrOperation` is the store key ("baby_steps") or the unlock operation
// ("Baby_Steps"). An achievement already unlocked, an unknown name or a missing template does nothing.
// Past the 20th pop-up of a scene the slots are left alone and the template is copied directly, so the
// achievement still pays and its pop-up still queues.
// Returns the new pop-up, or nullptr when nothing fired.
eng::GameObject* FireAchievement(eng::Engine& engine, eng::ObjectRef& AchievementPopUp,
                                 AchievementSlots& AchievementObject, std::string_view keyOrOperation);

// The same for a firing behaviour that has the two fields `AchievementPopUp` and `AchievementObject`:
// FireAchievement(*this, "baby_steps").
template <class Firing>
eng::GameObject* FireAchievement(Firing& self, std::string_view keyOrOperation) {
    return FireAchievement(self.engine(), self.AchievementPopUp, self.AchievementObject, keyOrOperation);
}

// True once the achievement with this store key is unlocked (its key reads 1).
bool AchievementUnlocked(eng::Engine& engine, std::string_view key);
