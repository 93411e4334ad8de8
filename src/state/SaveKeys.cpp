#include "state/SaveKeys.h"

void SetWallet(eng::Store& store, int coins) { keys::Carteira.write(store, coins); }

void GrantCharacter(eng::Store& store, std::string_view name) { keys::Owned(name).write(store, 1); }

void UnlockAchievement(eng::Store& store, keys::AchievementKey key) { key.write(store, 1); }

namespace keys {

std::span<const Listed> listed() {
    using K = eng::Store::Kind;
    static const Listed kListed[] = {
        {Carteira.name(), K::Int},
        {baby_steps.name(), K::Int},
        {beat_zero.name(), K::Int},
        {car_breaker.name(), K::Int},
        {suvaddict.name(), K::Int},
        {vanaddict.name(), K::Int},
        {pickupaddict.name(), K::Int},
        {bus_addict.name(), K::Int},
        {truck_addict.name(), K::Int},
        {tanker_addict.name(), K::Int},
        {genosheep.name(), K::Int},
        {ghost.name(), K::Int},
        {roadkill.name(), K::Int},
        {flash.name(), K::Int},
        {usain_sheep_bolt.name(), K::Int},
        {mach_seven.name(), K::Int},
        {gravel.name(), K::Int},
        {dust.name(), K::Int},
        {desert.name(), K::Int},
        {swamp.name(), K::Int},
        {santas_land.name(), K::Int},
        {five_hundred_mile.name(), K::Int},
        {around_world.name(), K::Int},
        {random_encounter.name(), K::Int},
        {difficult_choice.name(), K::Int},
        {gambling_addict.name(), K::Int},
        {celebrate_diversity.name(), K::Int},
        {gotta_catch_em_all.name(), K::Int},
        {facefriends.name(), K::Int},
        {joining_herd.name(), K::Int},
        {time_waster.name(), K::Int},
        {welcome_friend.name(), K::Int},
        {bite_the_dust.name(), K::Int},
        {not_so_friendly.name(), K::Int},
        {ten_chiinng.name(), K::Int},
        {love_fruits.name(), K::Int},
        {deserved.name(), K::Int},
        {healthy.name(), K::Int},
        {we_love_you.name(), K::Int},
        {ad_friend.name(), K::Int},
        {watch_sheep.name(), K::Int},
        {comeback.name(), K::Int},
        {god_sheep.name(), K::Int},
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
    };
    static const auto kWithMarks = [] {
        std::array<Listed, std::size(kListed) + DailyWeekMarks.size() + BestRuns.size() + Challenges.size() +
                               ChallengeScores.size()>
            all{};
        size_t i = 0;
        for (const Listed& l : kListed) all[i++] = l;
        for (const IntKey& k : DailyWeekMarks) all[i++] = {k.name(), K::Int};
        for (const auto* family : {&BestRuns, &Challenges})
            for (const StringKey& k : *family) all[i++] = {k.name(), K::String};
        for (const IntKey& k : ChallengeScores) all[i++] = {k.name(), K::Int};
        return all;
    }();
    return kWithMarks;
}

}  // namespace keys
