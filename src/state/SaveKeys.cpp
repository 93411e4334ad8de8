/*
 * Carries out the three guarded writes of the save and builds one flat table of keys with their
 * kinds. The writes go through the key objects to the store the caller passes in. The table is put
 * together on the first call of listed() and kept for the process, so later calls only hand out a
 * view of it.
 */
#include "state/SaveKeys.h"

// GuardedKey::write is protected; the friend declaration in WalletKey is what lets this function
// call it. The amount is stored as given, and WalletKey::get turns a negative one into 0 on
// reading: -5 reads back as 0.
void SetWallet(eng::Store& store, int coins) { keys::Carteira.write(store, coins); }

// Granting a character twice stores the same 1 again, so a repeat changes nothing.
void GrantCharacter(eng::Store& store, std::string_view name) { keys::Owned(name).write(store, 1); }

void UnlockAchievement(eng::Store& store, keys::AchievementKey key) { key.write(store, 1); }

namespace keys {

std::span<const Listed> listed() {
    using K = eng::Store::Kind;
    // For the achievement rows the macro keeps the key's name and drops the other columns.
    static const Listed kListed[] = {
        {Carteira.name(), K::Int},
#define ACHIEVEMENT(key, ...) {key.name(), K::Int},
#include "state/AchievementList.h"
#undef ACHIEVEMENT
        {Times_Kill_By_Car.name(), K::Int},
        {Times_Kill_By_SUV.name(), K::Int},
        {Times_Kill_By_Van.name(), K::Int},
        {Times_Kill_By_Pickup.name(), K::Int},
        {Times_Kill_By_Bus.name(), K::Int},
        {Times_Kill_By_Truck.name(), K::Int},
        {Times_Kill_By_Tanker.name(), K::Int},
        {Times_Kill.name(), K::Int},
        {Number_roadkill.name(), K::Int},
        {LastDataActualemSegundos.name(), K::Int},
        {Times_Kill_Ghost.name(), K::Int},
        {ContagemPublicidade.name(), K::Int},
        {Time_in_Game.name(), K::Float},
        {TempoJogo.name(), K::Float},
        {Number_of_Lanes.name(), K::Int},
        {Times_Using_Gambling_Machine.name(), K::Int},
        {Character_Unlock.name(), K::Int},
        {Contador_Achievement_GodSheep.name(), K::Int},
        {Ad_Friend_Clicks.name(), K::Int},
        {Amigos_Vencidos.name(), K::Int},
        {Beat_Friends.name(), K::Int},
        {Score.name(), K::Int},
        {HiScore.name(), K::Int},
        {LastGameCharacter.name(), K::String},
        {SoundOn.name(), K::Int},
        {Notification.name(), K::Int},
        {ColisionBoxHelp.name(), K::Int},
        {BlockedAtPortrait.name(), K::Int},
        {BlockedAtLandScape.name(), K::Int},
        {BlockedAtLandScapeLeft.name(), K::Int},
        {Tutorial2.name(), K::Int},
        {Tutorial3.name(), K::Int},
        {Scene_Char_Selection.name(), K::Int},
        {Scene_Game_Over.name(), K::Int},
        {Scene_Leader_Board.name(), K::Int},
        {Scene_Credits.name(), K::Int},
        {Scene_Multi_Player.name(), K::Int},
        {Scene_Trofeus.name(), K::Int},
        {OldWeekDay.name(), K::String},
        {OldYearDay.name(), K::Int},
        {DailyQuest.name(), K::Int},
        {DailyFeita.name(), K::Int},
        {ContaDailys.name(), K::Int},
        {DailyQuest1.name(), K::Int},
        {DailyQuest2.name(), K::Int},
        {MoedaNaMaquina.name(), K::Int},
        {CarteiraAntesDaMoeda.name(), K::Int},
        {DayBestRun.name(), K::String},
        {PlayerName.name(), K::String},
        {PlayerId.name(), K::Int},
        {BoardKey.name(), K::String},
        {BoardStanding.name(), K::String},
        {BoardFriends.name(), K::String},
    };
    static const auto kWithMarks = [] {
        // The size must match what is copied below: the families add 7 + 10 + 10 + 10 + 10 = 47
        // entries to kListed. A family copied but not counted here would write past the end; one
        // counted but not copied would leave blank entries.
        std::array<Listed, std::size(kListed) + DailyWeekMarks.size() + BestRuns.size() + Challenges.size() +
                               ChallengeScores.size() + BoardQueue.size()>
            all{};
        size_t i = 0;
        for (const Listed& l : kListed) all[i++] = l;
        for (const IntKey& k : DailyWeekMarks) all[i++] = {k.name(), K::Int};
        // One loop can take these three because they share a type, an array of ten StringKey; a
        // family of another length needs its own loop.
        for (const auto* family : {&BestRuns, &Challenges, &BoardQueue})
            for (const StringKey& k : *family) all[i++] = {k.name(), K::String};
        for (const IntKey& k : ChallengeScores) all[i++] = {k.name(), K::Int};
        return all;
    }();
    // The span points into the static array, so it stays valid after the return.
    return kWithMarks;
}

}  // namespace keys
