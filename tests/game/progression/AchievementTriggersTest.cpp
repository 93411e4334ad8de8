// Every achievement that has a trigger, won from that trigger through the game's own entry points: the taps,
// the contacts, the scenes and the operations the screens call. Where the trigger is a threshold, the same
// lines one step short of it leave the achievement locked.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "characters/CharacterCatalogue.h"
#include "progression/AchievementTable.h"
#include "sim/Session.h"
#include "support/RunScript.h"

namespace {

constexpr double kNoThreshold = NAN;

std::string num(double n) {
    std::ostringstream s;
    s << n;
    return s.str();
}

// A hop forward from where the player stands, and time for it to land.
const std::string kHop = "tap 0 0\nseconds 0.5\nexpect var PlayerScript.Dead false\n";
// A run on a first run's road, whose first lanes carry tutorial arrows only, so a hop after any wait lands
// safely; Baby Steps is won once the road is built.
const std::string kClearRoad = "store int baby_steps 0\nscene Plovrin\nframes 1\nstore int baby_steps 1\n";

// A run whose player stands on the first lane, where a vehicle of the template's kind is put on it.
std::string runOver(std::string_view vehicleTemplate) {
    return "move PLAYER -2.25 0 -1\ninstantiate " + std::string(vehicleTemplate) +
           " -2.25 0 0\nframes 1\nexpect var PlayerScript.Dead true\n";
}
const std::string kRun = "clock 2026-03-02 12:00:30\nscene Plovrin\nframes 1\n";

// A coin put on the start line and walked onto, then stepped off.
std::string coins(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "instantiate Moedas -4 2 2.1\nmove PLAYER -4 2 -1\nframes 1\nmove PLAYER -4 0 -1\nframes 1\n";
    return s;
}

// Owns the first n characters beyond the three every player has.
std::string own(int n) {
    std::string s;
    for (const CharacterEntry& c : CharacterCatalogue::characters()) {
        if (n == 0) break;
        if (c.number == 0 || c.powers.alwaysOwned) continue;
        s += "store int \"" + std::string(c.name) + "\" 1\n";
        --n;
    }
    return s;
}

// The character machine on the game-over screen, a coin in and the claw at the start.
const std::string kMachineWithCoin =
    "store int Carteira 250\nstore int Tutorial2 1\nstore int Tutorial3 1\nscene gameover\nframes 1\n"
    "touch Maquina\ntouch ForeGround\nuntil var MaquinaDePersonagens.NumeroDaTarefa 0 max 3\n";

// The game-over screen on a streak day with the five fruits of the day gathered: the bonus panel is up.
std::string bonusDay(double streakDay) {
    return "ads interstitial nofill\nclock 2026-03-04 18:00:00\nstore string OldWeekDay Wednesday\n"
           "store int DailyQuest 5\nstore int OldYearDay 63\nstore int Tutorial2 1\nstore int ContaDailys " +
           num(streakDay) + "\nscene gameover\nframes 1\nexpect active DailyQuestMenu true\n";
}
const std::string kCollectBonus = "touch DailyQuestMenu\nuntil field @DailyQuests DailyQuests.NumeroAcao 1 max 3\n";

struct Trigger {
    std::string_view key;
    double at;       // the setting that brings the trigger about
    double shortOf;  // one step short of it, or kNoThreshold
    std::string (*given)(double n);
    std::string trigger;
};
void PrintTo(const Trigger& t, std::ostream* os) { *os << t.key; }

// Every other achievement is won already, so that only the row's own can fire.
const Trigger kTriggers[] = {
    {"baby_steps", 4, 3,
     [](double n) { return "store int flash 1\nscene Plovrin\nframes 1\nset HUDManager.Points " + num(n) + "\n"; },
     kHop},
    {"beat_zero", 0, 1, [](double n) { return kRun + "set HUDManager.Points " + num(n) + "\n"; }, runOver("Carro_Up")},
    {"car_breaker", 9, 8, [](double n) { return "store int Times_Kill_By_Car " + num(n) + "\n" + kRun; },
     runOver("Carro_Up")},
    {"suvaddict", 9, 8, [](double n) { return "store int Times_Kill_By_SUV " + num(n) + "\n" + kRun; },
     runOver("Jeep_Up")},
    {"vanaddict", 9, 8, [](double n) { return "store int Times_Kill_By_Van " + num(n) + "\n" + kRun; },
     runOver("Carrinha_Down")},
    {"pickupaddict", 9, 8, [](double n) { return "store int Times_Kill_By_Pickup " + num(n) + "\n" + kRun; },
     runOver("Pickup_Up")},
    {"bus_addict", 9, 8, [](double n) { return "store int Times_Kill_By_Bus " + num(n) + "\n" + kRun; },
     runOver("Bus_Up")},
    {"truck_addict", 9, 8, [](double n) { return "store int Times_Kill_By_Truck " + num(n) + "\n" + kRun; },
     runOver("Camiao_Down")},
    {"tanker_addict", 9, 8, [](double n) { return "store int Times_Kill_By_Tanker " + num(n) + "\n" + kRun; },
     runOver("JellyCisterna_Up")},
    {"genosheep", 99, 98, [](double n) { return "store int Times_Kill " + num(n) + "\n" + kRun; }, runOver("Carro_Up")},
    // A window opened 30 s before at noon holds n deaths; this one is the (n + 1)th.
    {"ghost", 9, 8,
     [](double n) {
         return "store int LastDataActualemSegundos 43200\nstore int Times_Kill_Ghost " + num(n) + "\n" + kRun;
     },
     runOver("Pickup_Up")},
    {"roadkill", 29, 28, [](double n) { return "store int Number_roadkill " + num(n) + "\n" + kRun; },
     runOver("Carro_Up")},
    // The player's three timers run from the run scene's start; n seconds pass before the hop.
    {"flash", 9, 10.5, [](double n) { return kClearRoad + "set HUDManager.Points 4\nseconds " + num(n) + "\n"; }, kHop},
    {"usain_sheep_bolt", 29, 30.5,
     [](double n) { return kClearRoad + "set HUDManager.Points 49\nseconds " + num(n) + "\n"; }, kHop},
    {"mach_seven", 74, 75.5, [](double n) { return kClearRoad + "set HUDManager.Points 99\nseconds " + num(n) + "\n"; },
     kHop},
    {"gravel", 56, 55, [](double n) { return kClearRoad + "set HUDManager.Points " + num(n) + "\n"; }, kHop},
    {"dust", 119, 118, [](double n) { return kClearRoad + "set HUDManager.Points " + num(n) + "\n"; }, kHop},
    {"desert", 207, 206, [](double n) { return kClearRoad + "set HUDManager.Points " + num(n) + "\n"; }, kHop},
    {"swamp", 328, 327, [](double n) { return kClearRoad + "set HUDManager.Points " + num(n) + "\n"; }, kHop},
    {"santas_land", 508, 507, [](double n) { return kClearRoad + "set HUDManager.Points " + num(n) + "\n"; }, kHop},
    // Lanes ever crossed before this hop's.
    {"five_hundred_mile", 5000, 4999,
     [](double n) { return "store int Number_of_Lanes " + num(n) + "\n" + kClearRoad; }, kHop},
    {"around_world", 100000, 99999, [](double n) { return "store int Number_of_Lanes " + num(n) + "\n" + kClearRoad; },
     kHop},
    // The random character's draw: 1 keeps the random sheep itself.
    {"random_encounter", 1, 2,
     [](double n) { return "store string LastGameCharacter Random\nscene Options\nrng " + num(n) + " 0\n"; },
     "scene Plovrin\n"},
    {"difficult_choice", 9.8, 9, [](double n) { return kMachineWithCoin + "seconds " + num(n) + "\n"; },
     "seconds 0.4\n"},
    // Prizes taken before this one.
    {"gambling_addict", 14, 13,
     [](double n) { return "store int Times_Using_Gambling_Machine " + num(n) + "\n" + kMachineWithCoin + "rng 5\n"; },
     "touch Botoes\nuntil var MaquinaDePersonagens.NumeroDaTarefa 5 max 8\n"},
    // Characters owned besides the three everyone has.
    {"celebrate_diversity", 7, 6, [](double n) { return own(static_cast<int>(n)); }, "scene CharSelection\nframes 1\n"},
    {"gotta_catch_em_all", 47, 46, [](double n) { return own(static_cast<int>(n)); },
     "scene CharSelection\nframes 1\n"},
    {"time_waster", 3599.5, 3598,
     [](double n) {
         return "store float Time_in_Game " + num(n) + "\nscene Plovrin\nframes 1\nset HUDManager.Points 1\n";
     },
     "seconds 1\n"},
    // Coins picked up in this run before this one.
    {"ten_chiinng", 9, 8, [](double n) { return "scene Plovrin\nframes 1\n" + coins(static_cast<int>(n)); }, coins(1)},
    {"love_fruits", 1, 2, bonusDay, kCollectBonus},
    {"deserved", 3, 2, bonusDay, kCollectBonus},
    // Weekdays other than today's with a collected bonus.
    {"healthy", 6, 5,
     [](double n) {
         static constexpr const char* kOthers[] = {"Segunda", "Terca", "Quinta", "Sexta", "Sabado", "Domingo"};
         std::string s;
         for (int i = 0; i < static_cast<int>(n); ++i) s += std::string("store int DailyQuest") + kOthers[i] + " 1\n";
         return s + bonusDay(2);
     },
     kCollectBonus},
    {"we_love_you", 0, kNoThreshold, [](double) { return std::string("scene Credits\nframes 1\n"); },
     "touch BFiveStar\n"},
    // Rewarded bonuses completed before this one.
    {"ad_friend", 4, 3,
     [](double n) {
         return "store int Ad_Friend_Clicks " + num(n) +
                "\nstore int Carteira 250\nstore int Tutorial2 1\nscene gameover\nframes 2\n";
     },
     "touch Publicidade\nads earn\nads close\nseconds 1\n"},
    // Scene visit marks set, of the six; the Multiplayer scene sets the sixth.
    {"watch_sheep", 5, 4,
     [](double n) {
         static constexpr const char* kVisits[] = {"Scene_Char_Selection", "Scene_Game_Over", "Scene_Leader_Board",
                                                   "Scene_Credits", "Scene_Trofeus"};
         std::string s;
         for (int i = 0; i < static_cast<int>(n); ++i) s += std::string("store int ") + kVisits[i] + " 1\n";
         return s;
     },
     "scene Multiplayer\nframes 1\n"},
    // A launch once Baby Steps is won comes back to the menu as a returning player.
    {"comeback", 1, 0, [](double n) { return "store int baby_steps " + num(n) + "\nlaunch\n"; },
     "until scene \"Main Menu\" max 10\nframes 1\n"},
    {"god_sheep", 41, 40, [](double n) { return "store int Contador_Achievement_GodSheep " + num(n) + "\n"; },
     "scene Options\nframes 1\n"},
};

// Nothing in the game calls these.
constexpr std::string_view kWithoutTrigger[] = {"facefriends", "joining_herd", "welcome_friend", "bite_the_dust",
                                                "not_so_friendly"};

std::string everyOtherWon(std::string_view key) {
    std::string s;
    for (const AchievementEntry& a : Achievements())
        if (a.key != key) s += "store int " + std::string(a.key) + " 1\n";
    return s;
}

// Runs the row's lines with the setting n; returns the pop-ups paid by the trigger itself.
int popUpsOfTrigger(sim::Session& session, const Trigger& t, double n) {
    runScript(session, everyOtherWon(t.key) + t.given(n), std::string(t.key) + ":given");
    const int before = session.store().getInt("Contador_Achievement_GodSheep");
    runScript(session, t.trigger, std::string(t.key) + ":trigger");
    return session.store().getInt("Contador_Achievement_GodSheep") - before;
}

}  // namespace

class AchievementTriggers : public testing::TestWithParam<Trigger> {};

TEST_P(AchievementTriggers, FireFromTheirTriggerAndNotOneStepShort) {
    const Trigger& t = GetParam();
    {
        sim::Session session;
        const int paid = popUpsOfTrigger(session, t, t.at);
        if (HasFatalFailure()) return;
        EXPECT_EQ(session.store().getInt(t.key), 1) << t.key << " at " << t.at;
        EXPECT_EQ(paid, 1) << t.key;
    }
    if (std::isnan(t.shortOf)) return;
    sim::Session session;
    const int paid = popUpsOfTrigger(session, t, t.shortOf);
    if (HasFatalFailure()) return;
    EXPECT_EQ(session.store().getInt(t.key), 0) << t.key << " at " << t.shortOf;
    EXPECT_EQ(paid, 0) << t.key;
}

INSTANTIATE_TEST_SUITE_P(EveryTrigger, AchievementTriggers, testing::ValuesIn(kTriggers),
                         [](const testing::TestParamInfo<Trigger>& info) { return std::string(info.param.key); });

TEST(AchievementTriggerTable, NamesEveryAchievementOnce) {
    std::set<std::string_view> named;
    for (const Trigger& t : kTriggers) EXPECT_TRUE(named.insert(t.key).second) << t.key;
    for (std::string_view k : kWithoutTrigger) EXPECT_TRUE(named.insert(k).second) << k;
    for (const AchievementEntry& a : Achievements()) EXPECT_EQ(named.count(a.key), 1u) << a.key;
    EXPECT_EQ(named.size(), Achievements().size());
}
