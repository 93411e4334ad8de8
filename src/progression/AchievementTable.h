#pragma once
#include <span>
#include <string_view>

// The five medals, lowest first; each names the POPUPAchievement field that holds its sprite.
enum class Medal { Burro, Bronze, Prata, Ouro, Platina };
std::string_view medalName(Medal m);

// One achievement. `value` is what the unlock passes to ChangePopUp; the pop-up shows and pays ten times it.
struct AchievementEntry {
    std::string_view key;  // store key: 0 locked, 1 unlocked
    std::string_view title;
    Medal medal;
    int value;
    std::string_view operation;  // unlock operation of POPUPAchievement
};

// One for each row of the list.
inline constexpr int kAchievementCount = 0
#define ACHIEVEMENT(...) +1
#include "state/AchievementList.h"
#undef ACHIEVEMENT
    ;
std::span<const AchievementEntry> Achievements();
// By store key or by unlock operation; nullptr for neither.
const AchievementEntry* FindAchievement(std::string_view keyOrOperation);
