#include "progression/AchievementTable.h"

#include <array>

namespace {

constexpr std::array<AchievementEntry, kAchievementCount> kAchievements{{
    {"baby_steps", "Baby Steps", Medal::Burro, 300, "Baby_Steps"},
    {"beat_zero", "Beat Zero", Medal::Burro, 10, "Beat_Zero"},
    {"car_breaker", "Car Breaker", Medal::Bronze, 20, "Car_Breaker"},
    {"suvaddict", "Suv'addict", Medal::Bronze, 20, "SuvAddict"},
    {"vanaddict", "Van'addict", Medal::Bronze, 20, "Vanaddict"},
    {"pickupaddict", "Pickup'addict", Medal::Bronze, 20, "Pickupaddict"},
    {"bus_addict", "bus'addict", Medal::Bronze, 20, "Bus_addict"},
    {"truck_addict", "Truck'addict", Medal::Bronze, 20, "Truck_addict"},
    {"tanker_addict", "Tanker'addict", Medal::Burro, 10, "Tanker_addict"},
    {"genosheep", "Genosheep", Medal::Prata, 50, "Genosheep"},
    {"ghost", "Ghost", Medal::Ouro, 100, "Ghost"},
    {"roadkill", "Roadkill", Medal::Prata, 50, "Roadkill"},
    {"flash", "Flash", Medal::Bronze, 20, "Flash"},
    {"usain_sheep_bolt", "Usain Sheep Bolt", Medal::Prata, 50, "Usain_Sheep_Bolt"},
    {"mach_seven", "Mach 7", Medal::Ouro, 100, "Mach_Seven"},
    {"gravel", "Gravel", Medal::Bronze, 20, "gravel"},
    {"dust", "Dust", Medal::Prata, 50, "Dust"},
    {"desert", "Desert", Medal::Prata, 50, "Desert"},
    {"swamp", "Swamp", Medal::Ouro, 100, "Swamp"},
    {"santas_land", "Santa's Land", Medal::Ouro, 100, "Santas_Land"},
    {"five_hundred_mile", "500 Mile", Medal::Prata, 50, "Five_Hundred_Mile"},
    {"around_world", "Around World", Medal::Ouro, 100, "Around_World"},
    {"random_encounter", "Random Encounter", Medal::Ouro, 100, "Random_Encounter"},
    {"difficult_choice", "Difficult Choice", Medal::Bronze, 20, "Difficult_Choice"},
    {"gambling_addict", "Gambling Addict", Medal::Bronze, 20, "Gambling_Addict"},
    {"celebrate_diversity", "Celebrate Diversity", Medal::Bronze, 20, "Celebrate_Diversity"},
    {"gotta_catch_em_all", "Gotta Catch'em All", Medal::Ouro, 100, "Gotta_Catch_em_all"},
    {"facefriends", "Face Friends", Medal::Prata, 50, "Facefriends"},
    {"joining_herd", "Joining Herd", Medal::Prata, 50, "Joining_Herd"},
    {"time_waster", "Time Waster", Medal::Prata, 50, "Time_Waster"},
    {"welcome_friend", "Welcome Friend", Medal::Ouro, 100, "Welcome_Friend"},
    {"bite_the_dust", "Bite The Dust", Medal::Bronze, 20, "Bite_the_Dust"},
    {"not_so_friendly", "Not_So_Friendly", Medal::Prata, 50, "Not_So_Friendly"},
    {"ten_chiinng", "Ten'Chiinng", Medal::Bronze, 20, "Ten_Chiinng"},
    {"love_fruits", "Love Fruits", Medal::Bronze, 20, "Love_Fruits"},
    {"deserved", "Deserved", Medal::Ouro, 100, "Deserved"},
    {"healthy", "Healthy", Medal::Ouro, 100, "healthy"},
    {"we_love_you", "We Love You", Medal::Bronze, 20, "we_love_you"},
    {"ad_friend", "Ad Friend", Medal::Prata, 50, "Ad_friend"},
    {"watch_sheep", "watch_sheep", Medal::Bronze, 20, "Watch_Sheep"},
    {"comeback", "Comeback", Medal::Bronze, 20, "Comeback"},
    {"god_sheep", "God Sheep", Medal::Platina, 1000, "God_Sheep"},
}};

}  // namespace

std::string_view medalName(Medal m) {
    static constexpr std::string_view kNames[] = {"Burro", "Bronze", "Prata", "Ouro", "Platina"};
    return kNames[static_cast<int>(m)];
}

std::span<const AchievementEntry> Achievements() { return kAchievements; }

const AchievementEntry* FindAchievement(std::string_view keyOrOperation) {
    for (const auto& a : kAchievements)
        if (a.key == keyOrOperation || a.operation == keyOrOperation) return &a;
    return nullptr;
}
