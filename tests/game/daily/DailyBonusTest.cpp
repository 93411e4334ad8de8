/*
 * Checks the daily bonus panel, the weekday marks and the trophy table. The panel tests share one
 * fixture, which builds the panel on the engine, store and queued random source that the base
 * fixture supplies. A test puts the streak or wallet in the store, queues the draw, calls the
 * panel's step directly, then reads the outcome from the store, the panel's fields and the spawned
 * coin bursts. The draw has to be queued before the call that uses it. The weekday and trophy
 * tests need no panel.
 */
#include <string>
#include <vector>

#include "../progression/ProgressionFixture.h"
#include "characters/CharacterCatalogue.h"
#include "progression/AchievementTable.h"
#include "shell/DailyQuests.h"
#include "progression/DailyWeek.h"
#include "progression/TabelaTrofeus.h"
#include "scenes/DailyBonusKit.h"
#include "shell/HUDManager.h"

// The bonus menu as the game over builds it, shown when the test says so.
class DailyBonusTest : public ProgressionTest {
protected:
    // The HUD manager comes first because the panel builder takes it by reference.
    DailyBonusTest() {
        hud = &engine.create("HUDManager").add<HUDManager>();
        daily = &kit::dailyBonusPanel(engine, *hud, popUpTemplate);
    }
    // The streak is stored before the panel becomes active, so the activation and the first frame
    // both run with it in place.
    void open(int streak) {
        store.setInt("ContaDailys", streak);
        daily->gameObject().setActive(true);
        frame();
    }
    // Counts the instances present now, not all those ever spawned, so the number can also fall
    // when a burst is removed.
    int bursts(const char* side) {
        return static_cast<int>(engine.findAll(std::string("ExplosaoMoedaPub") + side + "(Clone)").size());
    }

    HUDManager* hud = nullptr;
    DailyQuests* daily = nullptr;
};

TEST_F(DailyBonusTest, CoinBurstsGoRightLeftRightAtLeastAGapApartAndEndTheCollection) {
    open(1);
    daily->BonusCarregado = true;
    std::vector<std::pair<std::string, double>> seen;
    int right = 0, left = 0;
    // The call is repeated each frame, and the loop ends once the panel leaves action 0; 120
    // frames is only a bound against hanging. Any change in a count is logged, so exactly three
    // entries also means that no burst vanished meanwhile.
    for (int i = 0; i < 120 && daily->NumeroAcao == 0; ++i) {
        daily->ChamaMoedas(0, 0, -4);
        if (bursts("Direita") != right) seen.push_back({"right", engine.time()});
        if (bursts("Esquerda") != left) seen.push_back({"left", engine.time()});
        right = bursts("Direita");
        left = bursts("Esquerda");
        frame();
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "right");
    EXPECT_EQ(seen[1].first, "left");
    EXPECT_EQ(seen[2].first, "right");
    EXPECT_GE(seen[1].second - seen[0].second, 0.3 - 1e-6);
    EXPECT_GE(seen[2].second - seen[1].second, 0.3 - 1e-6);
    EXPECT_EQ(daily->NumeroAcao, 1);
    EXPECT_FALSE(daily->BonusCarregado);
    EXPECT_EQ(daily->NumeroDeRodasPublicidade, 1);
}

TEST_F(DailyBonusTest, EachStreakDayPaysItsRangeOnceAndKeepsWhatItPaid) {
    struct Case {
        int day;
        int draw;
        const char* key;
        int paid;
    };
    // A draw is worth ten coins per unit: 20 on day 1 pays 200, and 120 on day 2 pays 1200.
    const Case cases[] = {{1, 20, "DailyQuest1", 200},
                          {1, 100, "DailyQuest1", 1000},
                          {2, 120, "DailyQuest2", 1200},
                          {2, 200, "DailyQuest2", 2000}};
    for (const Case& c : cases) {
        store.setInt("Carteira", 0);
        // All cases share one panel, so its paid flag is lowered here; otherwise the once-only
        // rule would stop every case after the first.
        daily->AuxiliarAtribuicaoPontos = false;
        platform.random.queue(c.draw);
        daily->ValueCoin(c.day);
        EXPECT_EQ(store.getInt(c.key), c.paid) << c.day << " " << c.draw;
        EXPECT_EQ(store.getInt("Carteira"), c.paid);
        // Days count from 1 and the labels from 0, so day 2 is read from index 1.
        EXPECT_EQ(daily->ValorDaily[static_cast<size_t>(c.day - 1)]->text, std::to_string(c.paid));
        // Paid once per panel, however often the done step repeats.
        daily->ValueCoin(c.day);
        EXPECT_EQ(store.getInt("Carteira"), c.paid);
    }
}

TEST_F(DailyBonusTest, StreaksAboveThreeAreReadAsTheThirdDay) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 3}, {9, 3}};
    for (auto [stored, day] : cases) {
        store.setInt("ContaDailys", stored);
        EXPECT_EQ(daily->StreakDay(), day) << stored;
    }
}

TEST_F(DailyBonusTest, TheThirdDayGivesACharacterNotYetOwnedAndCountsTheCollection) {
    open(3);
    // Leaves Snowman as the only character not owned, so draw 0 can pick nothing else.
    for (std::string_view name : CharactersNotYetOwned(store))
        if (name != "Snowman") GrantCharacter(store, name);
    platform.random.queue(0);
    daily->PersonagemRandom();
    EXPECT_EQ(store.getInt("Snowman"), 1);
    EXPECT_EQ(daily->PremioDaily3->get<eng::SpriteRenderer>()->sprite, "SnowMan");
    EXPECT_TRUE(daily->PremioDaily3->get<eng::Animator>()->enabled());
    EXPECT_EQ(daily->NumeroAcao, 1);
    EXPECT_FALSE(daily->BonusCarregado);
    EXPECT_FALSE(daily->Trevo->activeSelf());
    EXPECT_EQ(store.getInt("gotta_catch_em_all"), 1);  // 52 owned now
    EXPECT_EQ(bursts("Direita") + bursts("Esquerda"), 0);
}

TEST_F(DailyBonusTest, WithEveryCharacterOwnedTheThirdDayPaysCoinsWithBursts) {
    open(3);
    for (std::string_view name : CharactersNotYetOwned(store)) GrantCharacter(store, name);
    // Both collection achievements are marked as won beforehand, so neither can be won during the
    // call and the 3000 coins come from the bonus alone.
    store.setInt("gotta_catch_em_all", 1);
    store.setInt("celebrate_diversity", 1);
    platform.random.queue(300);
    daily->PersonagemRandom();
    EXPECT_EQ(store.getInt("Carteira"), 3000);
    EXPECT_TRUE(daily->IconMoeda3->activeSelf());
    EXPECT_FALSE(daily->PremioDaily3->activeSelf());
    EXPECT_TRUE(daily->AuxiliarDoTerceiroDiaEmCasoDeCoins);
    EXPECT_EQ(daily->ValorDaily[2]->text, "3000");
    EXPECT_EQ(bursts("Direita"), 1);
    // Coins leave the action at 0 after the first burst, since the collection ends with the third;
    // a character prize moves it to 1 at once.
    EXPECT_EQ(daily->NumeroAcao, 0);
}

TEST_F(DailyBonusTest, WithoutAScreenManagerTheCoinsStillReachTheWallet) {
    daily->TheHUDManager = nullptr;
    store.setInt("Carteira", 7);
    // The prize is added to what the wallet holds: 7 + 50 * 10 = 507.
    platform.random.queue(50);
    daily->ValueCoin(1);
    EXPECT_EQ(store.getInt("Carteira"), 507);
}

TEST(DailyWeek, MarksFollowTheClocksWeekdays) {
    // Sunday is 0, and numbers outside 0 to 6 wrap both ways: 7 gives Sunday and -1 gives
    // Saturday. A bare % would leave -1 negative.
    const std::pair<int, std::string_view> cases[] = {{0, "DailyQuestDomingo"}, {1, "DailyQuestSegunda"},
                                                      {3, "DailyQuestQuarta"},  {6, "DailyQuestSabado"},
                                                      {7, "DailyQuestDomingo"}, {-1, "DailyQuestSabado"}};
    for (auto [weekday, key] : cases) EXPECT_EQ(DailyWeek::MarkKey(weekday), key) << weekday;
}

TEST_F(ProgressionTest, WeekdayMarksCountOnlyOnes) {
    EXPECT_EQ(DailyWeek::CountMarks(store), 0);
    store.setInt("DailyQuestSegunda", 1);
    // A mark of 2 is set but not counted, so three stored marks give 2.
    store.setInt("DailyQuestTerca", 2);
    store.setInt("DailyQuestDomingo", 1);
    EXPECT_EQ(DailyWeek::CountMarks(store), 2);
}

TEST(TabelaTrofeus, ProgressIsWrittenWithItsDigits) {
    struct Case {
        int value, digits;
        const char* shown;
    };
    // The digits are a minimum width: shorter numbers get leading zeros, longer ones are never cut
    // (12345 at width 2), and width 0 still writes the number.
    const Case cases[] = {{7, 2, "07"},        {0, 4, "0000"}, {91, 4, "0091"}, {4321, 6, "004321"},
                          {12345, 2, "12345"}, {3, 0, "3"},    {0, 1, "0"}};
    for (const Case& c : cases) EXPECT_EQ(TabelaTrofeus::FormatProgress(c.value, c.digits), c.shown);
}

TEST(TabelaTrofeus, HasARowForEveryAchievementWithItsMedal) {
    const auto& table = TabelaTrofeus::Table();
    ASSERT_EQ(table.size(), Achievements().size());
    for (const auto& row : table) {
        const AchievementEntry* a = FindAchievement(row.key);
        ASSERT_NE(a, nullptr) << row.key;
        // The rows show the pop-up's medal, but the tanker's row shows bronze.
        constexpr std::string_view kRowMedals[] = {"LogoBurro", "LogoBronze", "LogoPrata", "LogoGold", "LogoPlatina"};
        // The medal's enum value is the index, so the names above must stay in the order of Medal.
        if (row.key != "tanker_addict") {
            EXPECT_EQ(row.medal, kRowMedals[static_cast<int>(a->medal)]) << row.key;
        }
    }
    const AchievementEntry* tanker = FindAchievement("tanker_addict");
    ASSERT_NE(tanker, nullptr);
    EXPECT_EQ(tanker->medal, Medal::Burro);
    EXPECT_EQ(tanker->value, 10);
    // Fixes the row's position as well, so moving rows in the table means changing this index.
    EXPECT_EQ(table[8].key, "tanker_addict");
    EXPECT_EQ(table[8].medal, "LogoBronze");
}
