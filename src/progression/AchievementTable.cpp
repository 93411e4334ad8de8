/*
 * Holds the fixed table that ties each achievement's store key to its title, medal, value and
 * unlock operation, and looks rows up in it. FireAchievement turns either name into a row through
 * FindAchievement, and POPUPAchievement walks Achievements() to register one operation per row.
 * The table is constexpr with static storage, so the pointers and spans handed out stay valid for
 * the whole run.
 */
#include "progression/AchievementTable.h"

#include <array>

#include "state/SaveKeys.h"

namespace {

// Keys come from the keys:: constants, so the table and the save share one spelling. The value
// follows the medal: Bronze 20, Prata 50, Ouro 100, Platina 1000 and Burro 10, except Baby Steps,
// whose 300 pays 3000 coins. Keep kAchievementCount equal to the number of rows: a row too many
// does not compile, but a missing one leaves a blank entry that is still searched and registered.
constexpr std::array<AchievementEntry, kAchievementCount> kAchievements{{
    {keys::baby_steps.name(), "Baby Steps", Medal::Burro, 300, "Baby_Steps"},
    {keys::beat_zero.name(), "Beat Zero", Medal::Burro, 10, "Beat_Zero"},
    {keys::car_breaker.name(), "Car Breaker", Medal::Bronze, 20, "Car_Breaker"},
    {keys::suvaddict.name(), "Suv'addict", Medal::Bronze, 20, "SuvAddict"},
    {keys::vanaddict.name(), "Van'addict", Medal::Bronze, 20, "Vanaddict"},
    {keys::pickupaddict.name(), "Pickup'addict", Medal::Bronze, 20, "Pickupaddict"},
    {keys::bus_addict.name(), "bus'addict", Medal::Bronze, 20, "Bus_addict"},
    {keys::truck_addict.name(), "Truck'addict", Medal::Bronze, 20, "Truck_addict"},
    {keys::tanker_addict.name(), "Tanker'addict", Medal::Burro, 10, "Tanker_addict"},
    {keys::genosheep.name(), "Genosheep", Medal::Prata, 50, "Genosheep"},
    {keys::ghost.name(), "Ghost", Medal::Ouro, 100, "Ghost"},
    {keys::roadkill.name(), "Roadkill", Medal::Prata, 50, "Roadkill"},
    {keys::flash.name(), "Flash", Medal::Bronze, 20, "Flash"},
    {keys::usain_sheep_bolt.name(), "Usain Sheep Bolt", Medal::Prata, 50, "Usain_Sheep_Bolt"},
    {keys::mach_seven.name(), "Mach 7", Medal::Ouro, 100, "Mach_Seven"},
    {keys::gravel.name(), "Gravel", Medal::Bronze, 20, "gravel"},
    {keys::dust.name(), "Dust", Medal::Prata, 50, "Dust"},
    {keys::desert.name(), "Desert", Medal::Prata, 50, "Desert"},
    {keys::swamp.name(), "Swamp", Medal::Ouro, 100, "Swamp"},
    {keys::santas_land.name(), "Santa's Land", Medal::Ouro, 100, "Santas_Land"},
    {keys::five_hundred_mile.name(), "500 Mile", Medal::Prata, 50, "Five_Hundred_Mile"},
    {keys::around_world.name(), "Around World", Medal::Ouro, 100, "Around_World"},
    {keys::random_encounter.name(), "Random Encounter", Medal::Ouro, 100, "Random_Encounter"},
    {keys::difficult_choice.name(), "Difficult Choice", Medal::Bronze, 20, "Difficult_Choice"},
    {keys::gambling_addict.name(), "Gambling Addict", Medal::Bronze, 20, "Gambling_Addict"},
    {keys::celebrate_diversity.name(), "Celebrate Diversity", Medal::Bronze, 20, "Celebrate_Diversity"},
    {keys::gotta_catch_em_all.name(), "Gotta Catch'em All", Medal::Ouro, 100, "Gotta_Catch_em_all"},
    {keys::facefriends.name(), "Face Friends", Medal::Prata, 50, "Facefriends"},
    {keys::joining_herd.name(), "Joining Herd", Medal::Prata, 50, "Joining_Herd"},
    {keys::time_waster.name(), "Time Waster", Medal::Prata, 50, "Time_Waster"},
    {keys::welcome_friend.name(), "Welcome Friend", Medal::Ouro, 100, "Welcome_Friend"},
    {keys::bite_the_dust.name(), "Bite The Dust", Medal::Bronze, 20, "Bite_the_Dust"},
    {keys::not_so_friendly.name(), "Not_So_Friendly", Medal::Prata, 50, "Not_So_Friendly"},
    {keys::ten_chiinng.name(), "Ten'Chiinng", Medal::Bronze, 20, "Ten_Chiinng"},
    {keys::love_fruits.name(), "Love Fruits", Medal::Bronze, 20, "Love_Fruits"},
    {keys::deserved.name(), "Deserved", Medal::Ouro, 100, "Deserved"},
    {keys::healthy.name(), "Healthy", Medal::Ouro, 100, "healthy"},
    {keys::we_love_you.name(), "We Love You", Medal::Bronze, 20, "we_love_you"},
    {keys::ad_friend.name(), "Ad Friend", Medal::Prata, 50, "Ad_friend"},
    {keys::watch_sheep.name(), "watch_sheep", Medal::Bronze, 20, "Watch_Sheep"},
    {keys::comeback.name(), "Comeback", Medal::Bronze, 20, "Comeback"},
    {keys::god_sheep.name(), "God Sheep", Medal::Platina, 1000, "God_Sheep"},
}};

}  // namespace

// The enum value is the index, so the names must stay in the order of Medal: Prata is 2 and reads
// the third name. A new medal needs its name at the same position, since the index is not checked.
std::string_view medalName(Medal m) {
    static constexpr std::string_view kNames[] = {"Burro", "Bronze", "Prata", "Ouro", "Platina"};
    return kNames[static_cast<int>(m)];
}

std::span<const AchievementEntry> Achievements() { return kAchievements; }

// Matching is exact and case-sensitive, and the first row that fits wins: "gravel" is an operation
// in lower case, while "Dust" is capitalised.
const AchievementEntry* FindAchievement(std::string_view keyOrOperation) {
    for (const auto& a : kAchievements)
        if (a.key == keyOrOperation || a.operation == keyOrOperation) return &a;
    return nullptr;
}
