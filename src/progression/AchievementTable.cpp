/*
 * Builds the achievement table at compile time from the rows of AchievementList.h and looks
 * entries up in it. Callers get pointers and spans into this static array, so they stay valid for
 * the whole run.
 */
#include "progression/AchievementTable.h"

#include <array>

#include "state/SaveKeys.h"

namespace {

constexpr AchievementEntry kAchievements[] = {
#define ACHIEVEMENT(key, title, medal, value, operation, ...) {keys::key.name(), title, Medal::medal, value, operation},
#include "state/AchievementList.h"
#undef ACHIEVEMENT
};
static_assert(std::size(kAchievements) == kAchievementCount);

}  // namespace

std::string_view medalName(Medal m) {
    // Indexed by the enum's value, so the order must match Medal.
    static constexpr std::string_view kNames[] = {"Burro", "Bronze", "Prata", "Ouro", "Platina"};
    return kNames[static_cast<int>(m)];
}

std::span<const AchievementEntry> Achievements() { return kAchievements; }

const AchievementEntry* FindAchievement(std::string_view keyOrOperation) {
    for (const auto& a : kAchievements)
        if (a.key == keyOrOperation || a.operation == keyOrOperation) return &a;
    return nullptr;
}
