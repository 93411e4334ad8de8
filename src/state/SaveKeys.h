#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Services.h"

// Every key of the save: its name, its kind and its value when absent. Game code reads and writes the store
// only through these objects, so a key is spelled once, here, and a read or write of the wrong kind does not
// compile. Three kinds of value have one door each: the wallet (SetWallet), character ownership
// (GrantCharacter) and achievement flags (UnlockAchievement); their keys can be read anywhere and written
// only there.

namespace keys {
class WalletKey;
class OwnershipKey;
class AchievementKey;
}  // namespace keys

// The one write of the wallet.
void SetWallet(eng::Store& store, int coins);
// The one write of ownership; only ever writes 1: a character once owned stays owned.
void GrantCharacter(eng::Store& store, std::string_view name);
// The one write of an achievement flag: 1, unlocked.
void UnlockAchievement(eng::Store& store, keys::AchievementKey key);

namespace keys {

// A key holding an int, a float or a string (T = std::string_view; reads give a std::string).
template <class T>
class Key {
public:
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string_view>);
    using Value = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

    constexpr Key(std::string_view name, T absent = T{}) : name_(name), absent_(absent) {}
    constexpr std::string_view name() const { return name_; }
    constexpr T absent() const { return absent_; }
    bool present(eng::Store& s) const { return s.has(name_); }

    Value get(eng::Store& s) const { return getOr(s, absent_); }
    // For the one read whose default differs by reader ("LastGameCharacter").
    Value getOr(eng::Store& s, T absent) const {
        if constexpr (std::is_same_v<T, int>) return s.getInt(name_, absent);
        else if constexpr (std::is_same_v<T, float>) return s.getFloat(name_, absent);
        else return s.getString(name_, absent);
    }
    void set(eng::Store& s, T v) const {
        if constexpr (std::is_same_v<T, int>) s.setInt(name_, v);
        else if constexpr (std::is_same_v<T, float>) s.setFloat(name_, v);
        else s.setString(name_, v);
    }
    // A number of another kind is refused rather than converted.
    // (clang-format 14 folds a requires clause into the declaration after it.)
    // clang-format off
    template <class V>
        requires(std::is_arithmetic_v<std::remove_cvref_t<V>> && !std::is_same_v<std::remove_cvref_t<V>, T>)
    void set(eng::Store&, V) const = delete;
    // clang-format on

private:
    std::string_view name_;
    T absent_;
};
using IntKey = Key<int>;
using FloatKey = Key<float>;
using StringKey = Key<std::string_view>;

// An int key read by anyone and written through its one door only.
class GuardedKey {
public:
    constexpr explicit GuardedKey(std::string_view name) : name_(name) {}
    constexpr std::string_view name() const { return name_; }
    int get(eng::Store& s) const { return s.getInt(name_, 0); }

protected:
    void write(eng::Store& s, int v) const { s.setInt(name_, v); }

private:
    std::string_view name_;
};

class WalletKey : public GuardedKey {
public:
    using GuardedKey::GuardedKey;
    // A wallet below zero can only come from a file edited or damaged outside the game: it holds no coins.
    int get(eng::Store& s) const {
        const int coins = GuardedKey::get(s);
        return coins < 0 ? 0 : coins;
    }
    friend void ::SetWallet(eng::Store&, int);
};
class OwnershipKey : public GuardedKey {
public:
    using GuardedKey::GuardedKey;
    friend void ::GrantCharacter(eng::Store&, std::string_view);
};
class AchievementKey : public GuardedKey {
public:
    using GuardedKey::GuardedKey;
    friend void ::UnlockAchievement(eng::Store&, AchievementKey);
};

// --- The wallet ---
inline constexpr WalletKey Carteira{"Carteira"};

// --- Families named by another table ---
// Ownership flag of a character: the key is the character's name (the character table's names, "Random"
// included). 1 = owned.
constexpr OwnershipKey Owned(std::string_view character) { return OwnershipKey{character}; }
// 1 once that character died under a vehicle while "roadkill" was locked; the name is the character table's
// kill-key column ("Pink_Sheep_Kill").
constexpr IntKey Kill(std::string_view killKey) { return IntKey{killKey}; }

// --- Achievement flags, 1 = unlocked: one per row of AchievementList.h, named as its key ---
#define ACHIEVEMENT(key, ...) inline constexpr AchievementKey key{#key};
#include "state/AchievementList.h"
#undef ACHIEVEMENT
// The flag of an achievement named by the achievement table's key column.
constexpr AchievementKey Achievement(std::string_view key) { return AchievementKey{key}; }

// --- Statistics and progress counters ---
inline constexpr IntKey Times_Kill_By_Car{"Times_Kill_By_Car"}, Times_Kill_By_SUV{"Times_Kill_By_SUV"},
    Times_Kill_By_Van{"Times_Kill_By_Van"}, Times_Kill_By_Pickup{"Times_Kill_By_Pickup"},
    Times_Kill_By_Bus{"Times_Kill_By_Bus"}, Times_Kill_By_Truck{"Times_Kill_By_Truck"},
    Times_Kill_By_Tanker{"Times_Kill_By_Tanker"};
inline constexpr IntKey Times_Kill{"Times_Kill"};                              // counted while "genosheep" is locked
inline constexpr IntKey Number_roadkill{"Number_roadkill"};                    // kill keys at 1
inline constexpr IntKey LastDataActualemSegundos{"LastDataActualemSegundos"};  // start of the "ghost" window
inline constexpr IntKey Times_Kill_Ghost{"Times_Kill_Ghost"};                  // deaths inside that window
inline constexpr IntKey ContagemPublicidade{"ContagemPublicidade"};            // deaths over all launches
inline constexpr FloatKey Time_in_Game{"Time_in_Game"};                        // seconds towards "time_waster"
inline constexpr FloatKey TempoJogo{"TempoJogo"};                              // seconds in the run scene
inline constexpr IntKey Number_of_Lanes{"Number_of_Lanes"};                    // lanes crossed over all runs
inline constexpr IntKey Times_Using_Gambling_Machine{"Times_Using_Gambling_Machine"};
inline constexpr IntKey Character_Unlock{"Character_Unlock"};  // owned count, while collecting
inline constexpr IntKey Contador_Achievement_GodSheep{"Contador_Achievement_GodSheep"};    // pop-ups filled
inline constexpr IntKey Ad_Friend_Clicks{"Ad_Friend_Clicks"};                              // rewarded bonuses, up to 6
inline constexpr IntKey Amigos_Vencidos{"Amigos_Vencidos"}, Beat_Friends{"Beat_Friends"};  // never written

// --- Scores and the next run's character ---
inline constexpr IntKey Score{"Score"}, HiScore{"HiScore"};
// Absent reads as "Normal Sheep" for the player and as the empty text for the carousel: each names its own.
inline constexpr StringKey LastGameCharacter{"LastGameCharacter"};

// --- Options ---
inline constexpr IntKey SoundOn{"SoundOn", 1}, Notification{"Notification", 1};
inline constexpr IntKey ColisionBoxHelp{"ColisionBoxHelp"};
inline constexpr IntKey BlockedAtPortrait{"BlockedAtPortrait"}, BlockedAtLandScape{"BlockedAtLandScape"},
    BlockedAtLandScapeLeft{"BlockedAtLandScapeLeft"};

// --- Tutorials and scene visits ---
inline constexpr IntKey Tutorial2{"Tutorial2"}, Tutorial3{"Tutorial3"};
inline constexpr IntKey Scene_Char_Selection{"Scene_Char_Selection"}, Scene_Game_Over{"Scene_Game_Over"},
    Scene_Leader_Board{"Scene_Leader_Board"}, Scene_Credits{"Scene_Credits"}, Scene_Multi_Player{"Scene_Multi_Player"},
    Scene_Trofeus{"Scene_Trofeus"};

// --- Daily quest and daily bonus ---
inline constexpr StringKey OldWeekDay{"OldWeekDay"};
inline constexpr IntKey OldYearDay{"OldYearDay"}, DailyQuest{"DailyQuest"}, DailyFeita{"DailyFeita"},
    ContaDailys{"ContaDailys"}, DailyQuest1{"DailyQuest1"}, DailyQuest2{"DailyQuest2"};
// A daily bonus collected on that weekday, indexed by the clock's weekday, 0 Sunday … 6 Saturday.
inline constexpr std::array<IntKey, 7> DailyWeekMarks{{{"DailyQuestDomingo"},
                                                       {"DailyQuestSegunda"},
                                                       {"DailyQuestTerca"},
                                                       {"DailyQuestQuarta"},
                                                       {"DailyQuestQuinta"},
                                                       {"DailyQuestSexta"},
                                                       {"DailyQuestSabado"}}};

// --- The character machine ---
// 1 from the moment a coin goes in until its draw is written; a launch that finds it gives the coin back.
inline constexpr IntKey MoedaNaMaquina{"MoedaNaMaquina"};
// The wallet just before that coin was taken, written before the mark: a launch that finds the wallet still
// at this value knows the coin never left it. Absent (-1) in saves from before it existed: give the coin back.
inline constexpr IntKey CarteiraAntesDaMoeda{"CarteiraAntesDaMoeda", -1};

// --- Recorded runs (their codes, RunCode.h) and the player's name on them ---
// The device's ten best runs, best first.
inline constexpr std::array<StringKey, 10> BestRuns{{{"Best_Run_1"},
                                                     {"Best_Run_2"},
                                                     {"Best_Run_3"},
                                                     {"Best_Run_4"},
                                                     {"Best_Run_5"},
                                                     {"Best_Run_6"},
                                                     {"Best_Run_7"},
                                                     {"Best_Run_8"},
                                                     {"Best_Run_9"},
                                                     {"Best_Run_10"}}};
// The best run on the road of the day it was played on.
inline constexpr StringKey DayBestRun{"Day_Best_Run"};
// Challenges received from friends (their runs), newest first, and the best score played against each (-1:
// not played yet).
inline constexpr std::array<StringKey, 10> Challenges{{{"Challenge_1"},
                                                       {"Challenge_2"},
                                                       {"Challenge_3"},
                                                       {"Challenge_4"},
                                                       {"Challenge_5"},
                                                       {"Challenge_6"},
                                                       {"Challenge_7"},
                                                       {"Challenge_8"},
                                                       {"Challenge_9"},
                                                       {"Challenge_10"}}};
inline constexpr std::array<IntKey, 10> ChallengeScores{{{"Challenge_1_Score", -1},
                                                         {"Challenge_2_Score", -1},
                                                         {"Challenge_3_Score", -1},
                                                         {"Challenge_4_Score", -1},
                                                         {"Challenge_5_Score", -1},
                                                         {"Challenge_6_Score", -1},
                                                         {"Challenge_7_Score", -1},
                                                         {"Challenge_8_Score", -1},
                                                         {"Challenge_9_Score", -1},
                                                         {"Challenge_10_Score", -1}}};
inline constexpr StringKey PlayerName{"PlayerName"};
// A number that tells this device's runs from a friend's; made once, never 0 once made.
inline constexpr IntKey PlayerId{"PlayerId"};

// --- The online board (BoardSave.h) ---
// This device's secret for the board: 32 lowercase hex characters, made once; never logged or shown.
inline constexpr StringKey BoardKey{"BoardKey"};
// Finished runs (their codes) waiting to reach the board, oldest first.
inline constexpr std::array<StringKey, 10> BoardQueue{{{"Board_Queue_1"},
                                                       {"Board_Queue_2"},
                                                       {"Board_Queue_3"},
                                                       {"Board_Queue_4"},
                                                       {"Board_Queue_5"},
                                                       {"Board_Queue_6"},
                                                       {"Board_Queue_7"},
                                                       {"Board_Queue_8"},
                                                       {"Board_Queue_9"},
                                                       {"Board_Queue_10"}}};
// The board's last answers about the day: the player's standing and friends' best runs, as JSON.
inline constexpr StringKey BoardStanding{"Board_Standing"}, BoardFriends{"Board_Friends"};

// Every key above by name and kind, the families left out; for the checks.
struct Listed {
    std::string_view name;
    eng::Store::Kind kind;
};
std::span<const Listed> listed();

}  // namespace keys
